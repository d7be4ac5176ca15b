// Which priority action of the quest's action table a monster uses now; it reads the battle's
// monster units, so it is built with them.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/battle/QuestMonster.h"

namespace {

using Priority = MonsterSpecialAction::MonsterActionPriority;

// The type decides how spotCondition is read: as a turn count, a period in turns, an HP rate or an
// index into the monster list. The last-survivor rule doesn't read it.
enum SpotType : int {
    SPOT_TURN_COUNT = 0,
    SPOT_PERIODIC = 1,
    SPOT_HP_THRESHOLD = 2,
    SPOT_ALLY_DOWN = 3,
    SPOT_LAST_SURVIVOR = 4,
};

} // namespace

// Collects every entry of this monster whose rule holds now, then returns the one with the highest
// priority, or a default-constructed entry when none holds.
MonsterSpecialAction::MonsterActionPriority
ConfigQuestBattle::findMonsterActionPriorityByQuestMonster(const QuestMonster* monster,
                                                           const std::vector<QuestMonster*>& monsters) const {
    if (!monster || !monster->getConfig()) return {};
    const std::int64_t id = monster->getConfig()->getMonsterId();
    std::vector<Priority> own;
    for (const Priority& entry : ConfigQuest::getInstance()->getMonsterActionPriorityList())
        if (entry.monsterId == id) own.push_back(entry);
    const int turns = monster->getAttackTurnCount();
    // Periodic entries skip this test and can therefore repeat. The record is only read here;
    // nothing in this method marks an entry as used.
    auto used = [monster](const Priority& e) { return monster->hasSpotActionOnce(e.monsterActionSpotId); };

    std::vector<Priority> candidates;
    // A turn-count entry stays eligible from its turn onwards until it is used: with condition 3
    // it still qualifies on turn 5.
    for (const Priority& e : own)
        if (e.spotType == SPOT_TURN_COUNT && !used(e) && e.spotCondition != 0 && turns >= e.spotCondition)
            candidates.push_back(e);
    // In 64 bits: a period of -1 (every turn) at an int32 minimum count would trap in 32.
    for (const Priority& e : own)
        if (e.spotType == SPOT_PERIODIC && e.spotCondition != 0 &&
            static_cast<std::int64_t>(turns) % e.spotCondition == 0)
            candidates.push_back(e);

    std::vector<Priority> thresholds;
    for (const Priority& e : own)
        if (e.spotType == SPOT_HP_THRESHOLD) thresholds.push_back(e);
    // Ascending order lets the search below stop at the lowest threshold that still covers the HP
    // rate.
    std::stable_sort(thresholds.begin(), thresholds.end(),
                     [](const Priority& a, const Priority& b) { return a.spotCondition < b.spotCondition; });
    if (!thresholds.empty()) {
        const int rate = monster->getHPRate();
        const Priority* picked = nullptr;
        if (rate <= 0) {
            picked = &thresholds.front();
        } else {
            // With thresholds 30, 50 and 80 and a rate of 45, 50 is picked. At a rate of 90 none
            // is.
            for (const Priority& e : thresholds)
                if (e.spotCondition >= rate) {
                    picked = &e;
                    break;
                }
        }
        // If the picked threshold was already used, no other one takes its place, so 80 isn't
        // tried again after 50.
        if (picked && !used(*picked)) candidates.push_back(*picked);
    }

    const int count = static_cast<int>(monsters.size());
    for (const Priority& e : own) {
        if (e.spotType != SPOT_ALLY_DOWN || used(e)) continue;
        // The condition is a position in the list, so it is checked before indexing. A null slot
        // there counts as a fallen ally.
        if (e.spotCondition < 0 || e.spotCondition >= count) continue;
        const QuestMonster* ally = monsters[e.spotCondition];
        if (!ally || ally->getHPValue() < 1) candidates.push_back(e);
    }

    if (!monsters.empty()) {
        // Requiring this monster to be alive as well makes it the single survivor, provided it is
        // in the list.
        int alive = 0;
        for (const QuestMonster* m : monsters)
            if (m && m->getHPValue() > 0) ++alive;
        for (const Priority& e : own)
            if (e.spotType == SPOT_LAST_SURVIVOR && !used(e) && alive == 1 && monster->getHPValue() > 0)
                candidates.push_back(e);
    }

    if (candidates.empty()) return {};
    // The stable sort keeps collection order on equal priority, so a turn-count entry wins over a
    // periodic one, and table order decides within one type.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Priority& a, const Priority& b) { return a.priority > b.priority; });
    return candidates.front();
}

MonsterSpecialAction::MonsterActionPriority
ConfigQuestBattle::findMonsterActionPriorityStartSkillByQuestMonster(const QuestMonster* monster) const {
    // The lookup needs only the monster's id; turn count, HP and earlier use play no part.
    if (!monster || !monster->getConfig()) return {};
    return ConfigQuest::getInstance()->findMonsterActionPriorityStartSkill(
        monster->getConfig()->getMonsterId());
}
