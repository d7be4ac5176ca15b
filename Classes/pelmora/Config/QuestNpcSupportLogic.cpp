/*
 * Finds the NPCs that can support a quest and builds their supporter and card data from the master
 * tables. The supporter methods all start from the quest's MQuestNpc rows and, where a row belongs
 * to an event, compare the NPC's card with the current event's partner card. createNpcUserCard
 * works from an npcId alone and shapes the NPC into a TUserCard, with stats scaled to the NPC's
 * level. No results are kept here, so each call reads the tables again.
 */
#include "Classes/pelmora/logic/QuestNpcSupportLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"
#include "Classes/pelmora/data/quest/MNpcSkillLvDao.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"

namespace {

constexpr int kHiddenSkillDivision = 3;

// The pointers lead into the Dao's own table and are meant for use within the call. A quest
// without NPCs gives an empty list.
std::vector<const MQuestNpc*> npcRowsOf(long questId) {
    std::vector<const MQuestNpc*> out;
    auto [it, end] = MQuestNpcDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questId == questId) out.push_back(&it->second);
    return out;
}

// The current event's partner card, from the last event top reply.
std::int64_t eventCardId() {
    return ConfigEvent::getInstance()->getEventCardId();
}

// The partner card of the current event; 0 while no event names one.
std::int64_t eventPartnerCardId() {
    const std::int64_t id = eventCardId();
    return id == 0 ? 0 : MEventCardDao::selectById(id).cardId;
}

// A card of one level interpolates between its base and max value; a card that has a single
// level keeps its base value.
// Worked in doubles and kept within int: master values at the ends of the range must not
// overflow the level difference or the conversion back.
int interpolate(int base, int max, int level, int maxLevel) {
    const double m = static_cast<double>(maxLevel) - 1;
    if (m <= 0) return base;
    const double step = (static_cast<double>(max) - base) / m;
    // Rounds up, so a fraction counts in the card's favour when the value grows: base 100, max 200
    // and maxLevel 4 give a step of 33.33, and level 2 gives 133.33, kept as 134. Level 1 gives
    // the base exactly.
    const double value = std::ceil(base + (static_cast<double>(level) - 1) * step);
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

bool QuestNpcSupportLogic::isNpcSupporterExist(long questId) {
    for (const MQuestNpc* row : npcRowsOf(questId))
        if (MNpcDao::selectById(row->npcId).npcId > 0) return true;
    return false;
}

bool QuestNpcSupportLogic::isNpcOnly(long questId) {
    const std::vector<const MQuestNpc*> rows = npcRowsOf(questId);
    if (rows.empty()) return false;
    const MPlanEvent& event = MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
    // The first row decides for the whole quest whether the event rule applies. Under it, one row
    // with otherFriendListFlg 1 whose NPC has the partner card is enough for false. Otherwise the
    // answer is false only when the event has escortFlg 1 and some row has otherFriendListFlg 1.
    if (rows.front()->planEventId != 0 && eventCardId() > 0) {
        for (const MQuestNpc* row : rows)
            if (row->otherFriendListFlg == 1 &&
                MNpcDao::selectById(row->npcId).cardId == eventPartnerCardId())
                return false;
        return true;
    }
    if (event.escortFlg != 1) return true;
    return std::none_of(rows.begin(), rows.end(),
                        [](const MQuestNpc* row) { return row->otherFriendListFlg == 1; });
}

std::vector<ConfigSupporter*> QuestNpcSupportLogic::createNpcSupporterList(long questId) {
    std::vector<ConfigSupporter*> out;
    for (const MQuestNpc* row : npcRowsOf(questId)) {
        const MNpc& npc = MNpcDao::selectById(row->npcId);
        // Rows with planEventId 0 pass in any event. The test for 0 comes first because the
        // partner card id is 0 without an event, which would match an NPC whose card id is 0.
        if (row->planEventId != 0 && (eventCardId() == 0 || npc.cardId != eventPartnerCardId())) continue;
        if (npc.npcId <= 0) continue;
        auto* supporter = new ConfigSupporter();
        supporter->setupNpcSupporter(static_cast<long>(npc.cardId), npc.lv, static_cast<long>(npc.npcId),
                                     row->eventUprateFlg == 1, row->otherFriendListFlg == 1, false, 0);
        out.push_back(supporter);
    }
    return out;
}

// An unknown NPC or card gives back a default TUserCard, so callers have to check cardId before
// using it.
TUserCard QuestNpcSupportLogic::createNpcUserCard(long npcId, bool withHiddenSkills) {
    TUserCard card;
    const MNpc& npc = MNpcDao::selectById(npcId);
    if (npc.npcId <= 0) return card;
    const MCard& master = MCardDao::selectById(npc.cardId);
    if (master.cardId <= 0) return card;
    card.userCardId = 0;
    card.cardId = npc.cardId;
    card.cardLevel = npc.lv;
    card.maxCardLevel = master.maxCardLevel;
    card.accountId = 0;
    card.attackPoint =
        interpolate(master.baseAttackPoint, master.maxAttackPoint, npc.lv, master.maxCardLevel);
    card.hp = interpolate(master.baseHp, master.maxHp, npc.lv, master.maxCardLevel);
    card.recoveryPoint =
        interpolate(master.baseRecoveryPoint, master.maxRecoveryPoint, npc.lv, master.maxCardLevel);
    card.luck = 0;
    card.totalExp = 0;
    card.skillUpFailCount = 0;
    card.saleGold = master.baseSaleGold;
    card.limitBreakCount = 0;

    std::vector<const MCardHaveSkill*> skills;
    auto [it, end] = MCardHaveSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == npc.cardId) skills.push_back(&it->second);
    std::stable_sort(skills.begin(), skills.end(),
                     [](const MCardHaveSkill* a, const MCardHaveSkill* b) { return a->seqNo < b->seqNo; });
    // Counted before the hidden skills are filtered out: with three skills, one of them hidden,
    // skillCount is 3 while skillJson gets two entries unless withHiddenSkills is set.
    card.skillCount = static_cast<int>(skills.size());
    for (const MCardHaveSkill* s : skills) {
        if (!withHiddenSkills && s->skillDivision == kHiddenSkillDivision) continue;
        TUserCardSkill entry;
        entry.skillId = s->skillId;
        entry.skillDivision = s->skillDivision;
        const int level = MNpcSkillLvDao::selectById(npcId, s->skillId).skillLevel;
        // A skill without a level row, or with a level below 1, counts as level 1.
        entry.skillLevel = level > 1 ? level : 1;
        card.skillJson.push_back(entry);
    }
    return card;
}
