// Which priority action a monster uses now: the situation rules, the used-once record and
// the order among candidates.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "tests/support/EngineFixture.h"

namespace {

// One row of the priority table. As the cases show, spotType 0 applies once the turn count has
// reached spotCondition, 1 on its multiples, 2 when the HP rate is at or below it, 3 when the list
// entry at that index has fallen, and 4 when the monster is the last one alive.
struct Entry {
    int spotId, spotType, spotCondition, priority;
};

// One situation with the entry it should select; name is printed when the case fails.
struct Case {
    const char* name;
    std::vector<Entry> entries;
    int attackTurns;
    int hp; // of 100
    std::vector<int> used;
    // HP of the monster list's entries; -1 is a null entry, -2 the monster itself.
    std::vector<int> list;
    int expected; // spot id, 0 for none
};

// Ids are written as text and the rest as numbers. The skill id follows from the spot id, spot 2
// giving "102", so the test can tell that both returned ids come from the same row.
engine::ValueMap entryRow(const Entry& e) {
    return {{"monsterActionSpotId", std::to_string(e.spotId)},
            {"spotType", e.spotType},
            {"spotCondition", e.spotCondition},
            {"monsterId", "9001"},
            {"skillId", std::to_string(100 + e.spotId)},
            {"priority", e.priority}};
}

} // namespace

class ConfigQuestBattleMonsterActionTest : public EngineFixture {
protected:
    // The action table lives in the ConfigQuest singleton and would otherwise reach the next test.
    void TearDown() override {
        ConfigQuest::destroyInstance();
        EngineFixture::TearDown();
    }
    // Builds a monster in mid-battle by loading a saved state; the ids of the entries already used
    // are passed as text, as in a resume map.
    engine::RefPtr<QuestMonster> monster(ConfigMonster& config, int hp, int attackTurns,
                                         const std::vector<int>& used) {
        engine::RefPtr<QuestMonster> m(QuestMonster::create(&config));
        engine::ValueVector spots;
        for (int id : used)
            spots.emplace_back(std::to_string(id));
        m->loadFromData({{"hp", hp}, {"attackTurnCount", attackTurns}, {"spotActionOnceList", spots}});
        return m;
    }
};

TEST_F(ConfigQuestBattleMonsterActionTest, PicksTheApplicableEntryOfHighestPriority) {
    // At turn count 4 both entries apply, as 4 has reached 3 and is a multiple of 2; with equal
    // priority 5 the turn-count entry wins until it has been used.
    const std::vector<Entry> turnAndPeriodic = {{1, 0, 3, 5}, {2, 1, 2, 5}};
    // Deliberately out of order. At an HP rate of 45 both 80 and 50 qualify and 50 is the closer,
    // so spot 2 is chosen; once spot 2 is used, the search does not fall back to 80.
    const std::vector<Entry> thresholds = {{3, 2, 80, 1}, {1, 2, 30, 1}, {2, 2, 50, 1}};
    // For spotType 3 the condition is an index into the monster list: with {-2, 0}, index 1 is the
    // fallen ally and index 2 is already past the end.
    const Case cases[] = {
        {"turn count before periodic at equal priority", turnAndPeriodic, 4, 100, {}, {-2}, 1},
        {"a used turn-count entry leaves the periodic one", turnAndPeriodic, 4, 100, {1}, {-2}, 2},
        {"periodic needs a multiple", turnAndPeriodic, 3, 100, {1}, {-2}, 0},
        {"periodic ignores its use", {{2, 1, 2, 5}}, 6, 100, {2}, {-2}, 2},
        {"condition -1 applies at count 0", {{7, 1, -1, 1}}, 0, 100, {}, {-2}, 7},
        {"condition 0 never applies", {{7, 0, 0, 1}, {8, 1, 0, 1}}, 5, 100, {}, {-2}, 0},
        // A damaged resume file's count is kept as it is, and never makes a trapping INT_MIN % -1.
        {"condition -1 at a damaged count", {{7, 1, -1, 1}}, INT_MIN, 100, {}, {-2}, 7},
        {"a damaged count is no multiple of 3", {{8, 1, 3, 1}}, INT_MIN, 100, {}, {-2}, 0},
        {"a negative multiple of 3", {{8, 1, 3, 1}}, -3, 100, {}, {-2}, 8},
        {"a negative count meets no turn-count condition", {{6, 0, 1, 1}}, -1, 100, {}, {-2}, 0},
        {"tightest threshold at or above the HP rate", thresholds, 0, 45, {}, {-2}, 2},
        {"no threshold reaches the HP rate", thresholds, 0, 90, {}, {-2}, 0},
        {"HP 0 takes the lowest threshold", thresholds, 0, 0, {}, {-2}, 1},
        {"a used chosen threshold offers none", thresholds, 0, 45, {2}, {-2}, 0},
        {"higher priority beats an earlier rule", {{1, 0, 1, 1}, {2, 2, 100, 9}}, 2, 50, {}, {-2}, 2},
        {"fallen ally by index", {{4, 3, 1, 1}}, 0, 100, {}, {-2, 0}, 4},
        {"a null ally counts as fallen", {{4, 3, 1, 1}}, 0, 100, {}, {-2, -1}, 4},
        {"a living ally does not", {{4, 3, 1, 1}}, 0, 100, {}, {-2, 10}, 0},
        {"an index past the list never applies", {{4, 3, 2, 1}}, 0, 100, {}, {-2, 0}, 0},
        {"last survivor", {{5, 4, 0, 1}}, 0, 100, {}, {-2, 0, -1}, 5},
        {"two alive: no last survivor", {{5, 4, 0, 1}}, 0, 100, {}, {-2, 10}, 0},
        {"the survivor must be this monster", {{5, 4, 0, 1}}, 0, 0, {}, {-2, 10}, 0},
        {"an empty list has no last survivor", {{5, 4, 0, 1}}, 0, 100, {}, {}, 0},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty table, so no rows of the case before can be chosen.
        ConfigQuest::destroyInstance();
        engine::ValueVector rows;
        for (const Entry& e : c.entries)
            rows.emplace_back(entryRow(e));
        // Another monster's entry never takes part.
        rows.emplace_back(engine::ValueMap{{"monsterActionSpotId", "99"},
                                           {"spotType", 1},
                                           {"spotCondition", -1},
                                           {"monsterId", "9002"},
                                           {"priority", 100}});
        ConfigQuest::getInstance()->monsterSpecialAction.setupMonsterActionInfo(
            {{"monsterActionPriorityList", rows}});
        // A maximum of 100 makes the HP numbers in the cases percentages as well.
        ConfigMonster self, other;
        self._monsterId = 9001;
        self._hp = 100;
        other._monsterId = 9003;
        other._hp = 100;
        engine::RefPtr<QuestMonster> me = monster(self, c.hp, c.attackTurns, c.used);
        // Owns the allies while list holds bare pointers to them. It has to live until the search
        // returns; its growth moves the references, not the monsters.
        std::vector<engine::RefPtr<QuestMonster>> keep;
        std::vector<QuestMonster*> list;
        for (int hp : c.list) {
            if (hp == -2) {
                list.push_back(me.get());
            } else if (hp == -1) {
                list.push_back(nullptr);
            } else {
                keep.push_back(monster(other, hp, 0, {}));
                list.push_back(keep.back().get());
            }
        }
        ConfigQuestBattle battle;
        // When no entry applies, the result has both its spot id and its skill id at 0, which the
        // two checks rely on.
        const auto chosen = battle.findMonsterActionPriorityByQuestMonster(me.get(), list);
        EXPECT_EQ(chosen.monsterActionSpotId, c.expected) << c.name;
        EXPECT_EQ(chosen.skillId, c.expected ? 100 + c.expected : 0) << c.name;
    }
}
