// The party's side of an attack: erased pieces booked for the princes of their colour.
#include <cstdlib>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"

namespace {
// The tuning default of "SkillAddRate" (gauge points per erased piece).
constexpr float kSkillAddRate = 1.0f;
} // namespace

void QuestBattle::clearErasePeaceCountForAttack() {
    questparty::clearErasedCounts(getPlayerList());
}

void QuestBattle::applyPlayerPreparedAttackFlg(const std::vector<int>& colourTypes) {
    // The speaker's voice 9 waits for the party voices of the battle.
    questparty::prepareMembers(getPlayerList(), colourTypes, std::rand());
}

void QuestBattle::applyErasePeaceCountForAttack(const int* counts, bool chargeSkill, QuestPlayer* excluded,
                                                bool recordForMission) {
    // The puzzle-mission erase records wait for the mission's erase data.
    (void)recordForMission;
    questparty::bookErasedPieces(getPlayerList(), counts, chargeSkill, excluded, kSkillAddRate, false);
}

std::vector<int> QuestBattle::getAttrListByCardIdList(const std::vector<std::int64_t>& cardIds) const {
    return questparty::attrsByCardIds(getPlayerList(), cardIds);
}
