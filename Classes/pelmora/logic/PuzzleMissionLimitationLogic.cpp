/*
 * Decides whether a deck, or a single card in it, meets the party limitation of a puzzle mission
 * row. The deck check branches on the limitation type: cost is settled on the whole deck, leader
 * types on the flagged leader, card types on one matching card, and other types on a count of
 * passing cards. Outside the cost case, cards are judged by the overload taking a mission and a
 * card, which goes from deck card to player card to master card. No state is kept between calls.
 */
#include "Classes/pelmora/logic/PuzzleMissionLimitationLogic.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/StrUtil.h"

namespace {

// The mask 0xf03e has bits 1 to 5 and 12 to 15 set, so type 3 gives true and type 6 false. The
// range test comes first because shifting by a negative or too large count is undefined.
bool isLeaderType(int type) {
    return type >= 0 && type < 32 && ((0xf03eu >> type) & 1u) != 0;
}

// The skill types a leader-skill limitation accepts.
std::vector<int> leaderSkillTypesOf(int limitation) {
    switch (limitation) {
    case PUZZLE_LIMITATION_LEADER_SKILL_FIRST:
        return {1, 7, 56, 59, 77, 80};
    case 13:
        return {2, 57, 60};
    case 14:
        return {42, 51};
    case PUZZLE_LIMITATION_LEADER_SKILL_LAST:
        return {3, 58};
    default:
        return {};
    }
}

// Whole pieces are compared as text: card 12 is not found in "112,120", and a piece with a space
// or a leading zero matches no id.
bool listsCard(const std::string& param, std::int64_t cardId) {
    for (const std::string& piece : StrUtil::componentsSeparatedByString(param, ","))
        if (!piece.empty() && piece == std::to_string(cardId)) return true;
    return false;
}

std::int64_t masterCardIdOf(const TUserDeckCard& card) {
    return TUserCardDao::selectById(card.userCardId).cardId;
}

} // namespace

bool PuzzleMissionLimitationLogic::isLeaderLimitation(int puzzleMissionId) {
    return isLeaderType(MPuzzleMissionDao::selectById(puzzleMissionId).limitationType);
}

// Leadership is not checked here: whichever card is passed in is judged, so the caller has to pick
// the leader. A cost limitation, or a type without a branch, gives false.
bool PuzzleMissionLimitationLogic::isMatchLimitation(const MPuzzleMission& mission,
                                                     const TUserDeckCard& deckCard) {
    const int type = mission.limitationType;
    if (type == PUZZLE_LIMITATION_NONE) return true;
    const TUserCard& card = TUserCardDao::selectById(deckCard.userCardId);
    const MCard& master = MCardDao::selectById(card.cardId);
    // The range covers the five attributes twice: types 2 and 7 both ask for attribute 2, since (7
    // - 1) % 5 + 1 = 2.
    if (type >= PUZZLE_LIMITATION_ATTR_FIRST && type <= PUZZLE_LIMITATION_ATTR_LAST)
        return master.attr == (type - 1) % 5 + 1;
    if (type >= PUZZLE_LIMITATION_SKILL_CLASS_FIRST && type <= PUZZLE_LIMITATION_SKILL_CLASS_LAST) {
        for (const TUserCardSkill& skill : CardSkillLogic::findSpecificSkill(card))
            if (MCardSkillDao::selectById(skill.skillId).classificationId ==
                type - PUZZLE_LIMITATION_LEADER_SKILL_LAST)
                return true;
        return false;
    }
    if (type >= PUZZLE_LIMITATION_LEADER_SKILL_FIRST && type <= PUZZLE_LIMITATION_LEADER_SKILL_LAST) {
        // Only the first leader skill counts. Its effects are found by scanning the effect table,
        // and one effect of an accepted type is enough.
        const std::vector<TUserCardSkill> leaders = CardSkillLogic::findLeaderSkill(card);
        if (leaders.empty()) return false;
        const std::int64_t skillId = MCardSkillDao::selectById(leaders.front().skillId).skillId;
        const std::vector<int> accepted = leaderSkillTypesOf(type);
        auto [it, end] = MCardSkillEffectDao::selectAll();
        for (; it != end; ++it)
            if (it->second.skillId == skillId &&
                std::find(accepted.begin(), accepted.end(), it->second.skillType) != accepted.end())
                return true;
        return false;
    }
    if (type == PUZZLE_LIMITATION_CARD) return listsCard(mission.limitationParam, card.cardId);
    if (type == PUZZLE_LIMITATION_MAIN_CARD)
        return listsCard(mission.limitationParam, CardSelectLogic::getMainCardId(card.cardId));
    return false;
}

bool PuzzleMissionLimitationLogic::isMatchLimitation(int puzzleMissionId, const TUserDeckCard& card) {
    return isMatchLimitation(MPuzzleMissionDao::selectById(puzzleMissionId), card);
}

bool PuzzleMissionLimitationLogic::isMatchLimitation(int puzzleMissionId, const TUserDeck& deck,
                                                     std::vector<std::int64_t>& offending) {
    const MPuzzleMission& mission = MPuzzleMissionDao::selectById(puzzleMissionId);
    const int type = mission.limitationType;
    if (puzzleMissionId == 0 || type == PUZZLE_LIMITATION_NONE) return true;
    // This number is the cost ceiling or the needed count of passing cards; the leader and card
    // types leave it unused.
    const int param = gamedata::parseTextInt(mission.limitationParam.c_str()); // master text: clamped
    if (type == PUZZLE_LIMITATION_COST) {
        int cost = 0; // kept within int: the table's costs can be anything
        for (const TUserDeckCard& c : deck.deckCardList)
            saturate::addTo(cost, MCardDao::selectById(masterCardIdOf(c)).cost);
        return param >= cost;
    }
    if (isLeaderType(type)) {
        auto leader = std::find_if(deck.deckCardList.begin(), deck.deckCardList.end(),
                                   [](const TUserDeckCard& c) { return c.leaderFlg == 1; });
        // A deck without a flagged leader fails with nothing appended, so a false result can come
        // with an unchanged list, as it does for cost.
        if (leader == deck.deckCardList.end()) return false;
        if (isMatchLimitation(mission, *leader)) return true;
        offending.push_back(masterCardIdOf(*leader));
        return false;
    }
    // One listed card is enough. Cards ahead of the match have already been appended when true is
    // returned, so the list explains a failure only after false.
    if (type == PUZZLE_LIMITATION_CARD || type == PUZZLE_LIMITATION_MAIN_CARD) {
        for (const TUserDeckCard& c : deck.deckCardList) {
            if (isMatchLimitation(mission, c)) return true;
            offending.push_back(masterCardIdOf(c));
        }
        return false;
    }
    // The whole deck is walked even once enough cards pass. With param 3 and five cards of which
    // three match, the result is true and two ids are appended.
    int passing = 0;
    for (const TUserDeckCard& c : deck.deckCardList) {
        if (isMatchLimitation(mission, c))
            ++passing;
        else
            offending.push_back(masterCardIdOf(c));
    }
    return passing >= param;
}
