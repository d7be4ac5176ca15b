/*
 * Checks which stage event fires at a given moment of a quest and that events survive being saved
 * and restored. Rows go in through setup as a value map; queries then take a trigger type, a
 * parameter, the stage and the enemies present, and answer with the unit to appear or 0 for none.
 * The last test runs the same path through ConfigQuest, whose resume map also carries the monster
 * action table.
 */
#include "Classes/pelmora/data/QuestStageEvent.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "tests/support/EngineFixture.h"

namespace {
// The unit id travels as a string, so ids too large for 32 bits keep their value.
engine::Value event(int seq, int stage, long long unit, int type, long long param, int sub = 0) {
    return engine::Value(engine::ValueMap{{"stageSeq", seq},
                                          {"stageSeqNo", stage},
                                          {"unitId", std::to_string(unit)},
                                          {"triggerType", type},
                                          {"triggerParam", param},
                                          {"triggerSubParam", sub}});
}
} // namespace

class QuestStageEventTest : public EngineFixture {
protected:
    // The test owns the reference that comes with new and keeps it in configs for TearDown. With a
    // configured HP of 100, the hp argument reads equally as points or as a percentage.
    QuestMonster* monster(std::int64_t id, int hp) {
        auto* config = new ConfigMonster();
        config->_monsterId = id;
        config->_hp = 100;
        configs.push_back(config);
        QuestMonster* m = QuestMonster::create(config);
        m->setHPValue(hp);
        return m;
    }
    void TearDown() override {
        // Gives up the test's own references before the base fixture shuts the engine down.
        for (ConfigMonster* c : configs)
            c->release();
        EngineFixture::TearDown();
    }
    std::vector<ConfigMonster*> configs;
};

TEST_F(QuestStageEventTest, MatchingByMoment) {
    QuestStageEvent events;
    events.setup(engine::ValueMap{{"stageEventList", engine::ValueVector{
                                                         event(3, 0, 30, 4, 0),
                                                         event(1, 0, 10, 4, 0),
                                                         event(2, 0, 0, 4, 0),  // no unit: never fires
                                                         event(4, 1, 40, 4, 0), // another stage
                                                         event(5, 0, 50, 1, 501, 50),
                                                         event(6, 0, 60, 2, 3),
                                                         event(7, 0, 70, 9, 0),
                                                     }}});
    const std::vector<QuestMonster*> none;
    // Units 30 and 10 both match, and the lower stageSeq wins although its row comes second in the
    // list. Once unit 10 is erased, 30 is next.
    EXPECT_EQ(events.getUnitId(4, 0, 0, none), 10);
    EXPECT_EQ(events.getStageSeq(4, 0, 0, none), 1);
    EXPECT_EQ(events.getStageEventCount(4, 0, 0, none), 2);
    events.eraseStageEvent(10);
    EXPECT_EQ(events.getUnitId(4, 0, 0, none), 30);
    EXPECT_EQ(events.getUnitId(4, 0, 1, none), 40);
    // The row for unit 70 has this trigger type, yet the type is not one that fires.
    EXPECT_EQ(events.getUnitId(9, 0, 0, none), 0);

    struct Case {
        std::int64_t id;
        int hp;
        std::int64_t unit;
    };
    // The event names monster 501 with limit 50: 51 HP is too many, 50 is just enough, and monster
    // 502 does not count however low its HP is.
    for (const Case& c : {Case{501, 51, 0}, Case{501, 50, 50}, Case{502, 10, 0}})
        EXPECT_EQ(events.getUnitId(1, 0, 0, {monster(c.id, c.hp)}), c.unit) << c.id << " at " << c.hp;
    // The count works per enemy and leaves HP aside: one event row and two monsters 501 at full HP
    // give 2.
    EXPECT_EQ(events.getStageEventCount(1, 0, 0, {monster(501, 100), monster(501, 100), monster(502, 1)}), 2);
    EXPECT_EQ(events.getUnitId(2, 2, 0, none), 0);
    EXPECT_EQ(events.getUnitId(2, 3, 0, none), 60);

    QuestStageEvent back;
    // putBack returns rows in the form setup reads, so a second round must give the same list.
    back.setup(engine::ValueMap{{"stageEventList", events.putBack()}});
    EXPECT_EQ(back.putBack(), events.putBack());

    // A broken row naming monster 0 meets an empty place in the enemy list: no enemy, no event.
    QuestStageEvent broken;
    broken.setup(engine::ValueMap{{"stageEventList", engine::ValueVector{event(1, 0, 90, 1, 0, 100)}}});
    const std::vector<QuestMonster*> gap{nullptr};
    EXPECT_EQ(broken.getUnitId(1, 0, 0, gap), 0);
    EXPECT_EQ(broken.getStageEventCount(1, 0, 0, gap), 0);
}

TEST_F(QuestStageEventTest, TheQuestInPlayKeepsEventsAndActionTablesInItsResumeMap) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setupAll(engine::ValueMap{
        {"stageEventList", engine::ValueVector{event(1, 0, 4000000000LL, 3, 0)}},
        {"monsterActionList",
         engine::ValueVector{engine::Value(engine::ValueMap{{"monsterId", "9001"}, {"actionCount", 2}})}}});
    EXPECT_EQ(quest->questStageEvent.getUnitId(3, 0, 0, {}), 4000000000LL);
    EXPECT_EQ(quest->findMonsterAction(9001).actionCount, 2);
    // The map is a copy, so it outlives the instance it came from. After destroyInstance the quest
    // pointer is dead, and the checks fetch the new instance.
    const engine::ValueMap saved = quest->putBackAll();
    ConfigQuest::destroyInstance();
    ConfigQuest::getInstance()->setupAll(saved);
    // 4000000000 is above the 32-bit signed limit of 2147483647, so a narrowing anywhere in the
    // round trip would show here.
    EXPECT_EQ(ConfigQuest::getInstance()->questStageEvent.getUnitId(3, 0, 0, {}), 4000000000LL);
    EXPECT_EQ(ConfigQuest::getInstance()->findMonsterAction(9001).actionCount, 2);
    ConfigQuest::destroyInstance();
}
