/*
 * Finds a card's leader or specific skill row through one shared scan of the table.
 */
#include "Classes/pelmora/data/card/MCardHaveSkillCustomDao.h"

#include "Classes/pelmora/data/card/CardTypes.h"

namespace {

const MCardHaveSkill* firstOfDivision(std::int64_t cardId, SkillDivisionType division) {
    const int skillDivision = static_cast<int>(division);
    // Rows arrive in key order, so if seqNo 1 and 3 both have the wanted division, the row with
    // seqNo 1 is returned.
    auto [it, end] = MCardHaveSkillDao::selectAll(); // keyed by (cardId, seqNo)
    for (; it != end; ++it)
        if (it->second.cardId == cardId && it->second.skillDivision == skillDivision) return &it->second;
    return nullptr;
}

} // namespace

const MCardHaveSkill* MCardHaveSkillCustomDao::getCardHaveLeaderSkill(std::int64_t cardId) {
    return firstOfDivision(cardId, SkillDivisionType::Leader);
}

const MCardHaveSkill* MCardHaveSkillCustomDao::getCardHaveSpecificSkill(std::int64_t cardId) {
    return firstOfDivision(cardId, SkillDivisionType::Specific);
}
