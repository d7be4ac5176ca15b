#include "Classes/pelmora/logic/CharacterLogic.h"

#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"

std::string CharacterLogic::getCharacterId(std::int64_t cardId) {
    const std::int64_t mainCardId = CardSelectLogic::getMainCardId(cardId);
    auto [it, end] = MCharacterDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == mainCardId) return it->second.characterId;
    return {};
}
