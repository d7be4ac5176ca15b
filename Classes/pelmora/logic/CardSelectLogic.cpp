#include "Classes/pelmora/logic/CardSelectLogic.h"

#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"

namespace {
// The first evolution row (table order) that evolves into the card, or null.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}
} // namespace

CardSelectCondtion CardSelectLogic::createDefaultCondition(const std::string& text) {
    CardSelectCondtion c;
    c.label = text;
    c.subLabel = text;
    c.predicate = [](const MCard&) { return true; };
    c.cardId = 0;
    return c;
}

std::int64_t CardSelectLogic::getMainCardId(std::int64_t cardId) {
    std::int64_t id = cardId;
    const MCardEvolution* into = evolutionInto(id);
    if (into) id = into->cardId;
    // The twinkle form stands two evolutions away from its base.
    if (into && into->characterType == CharacterType::Twinkle)
        if (const MCardEvolution* again = evolutionInto(id)) id = again->cardId;
    if (MAlternativeCardDao::isById(id)) id = MAlternativeCardDao::selectById(id).mainCardId;
    return id;
}

std::vector<std::int64_t> CardSelectLogic::getAllBaseCardIdList(std::int64_t mainCardId) {
    std::vector<std::int64_t> ids{mainCardId};
    auto [it, end] = MAlternativeCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.mainCardId == mainCardId) ids.push_back(it->second.cardId);
    return ids;
}
