#include "Classes/pelmora/logic/CharacterTypeUtil.h"

#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"

CharacterType CharacterTypeUtil::getType(std::int64_t cardId) {
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId))
        return row.characterType;
    return CharacterType::None;
}
