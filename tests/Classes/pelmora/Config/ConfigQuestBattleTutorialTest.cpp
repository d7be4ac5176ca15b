// The two scripted tutorial battles: their stages, monsters and background replace what
// the record held, and any other number leaves an empty battle.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "tests/support/EngineFixture.h"

class ConfigQuestBattleTutorialTest : public EngineFixture {
protected:
    void TearDown() override {
        ConfigQuest::destroyInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(ConfigQuestBattleTutorialTest, ScriptedStagesByBattleNumber) {
    struct Case {
        int number;
        const char* background;
        std::vector<size_t> monstersPerStage;
        std::int64_t lastMonsterId;
        int lastMonsterHp, lastMonsterAttr;
    };
    for (const Case& c : {Case{1, "bgq_00029_01", {3, 1}, 999999999, 200000, 5},
                          Case{2, "bgq_00013_01", {2, 2}, 100840000, 900, 4}}) {
        SCOPED_TRACE(c.number);
        ConfigQuestBattle battle;
        battle.isScoreAttack = true;
        battle.setupTutorialBattleData(c.number);
        EXPECT_EQ(battle.getQuestBackgroundId(), c.background);
        EXPECT_FALSE(battle.isScoreAttack);
        ASSERT_EQ(battle.getStageNum(), static_cast<int>(c.monstersPerStage.size()));
        for (int stage = 0; stage < battle.getStageNum(); ++stage) {
            EXPECT_EQ(battle.getMonsterList(stage).size(), c.monstersPerStage[stage]);
            EXPECT_TRUE(battle.isTargetMarkEnabled(stage));
        }
        const ConfigMonster* last = battle.getMonsterList(1).back();
        EXPECT_EQ(last->getMonsterId(), c.lastMonsterId);
        EXPECT_EQ(last->getHP(), c.lastMonsterHp);
        EXPECT_EQ(last->_attr, c.lastMonsterAttr); // from the colour code of the image id
        EXPECT_FALSE(last->getBattleSkill().isPresent());
    }
    ConfigQuestBattle second;
    second.setupTutorialBattleData(2);
    const auto pair = second.getMonsterList(0);
    EXPECT_NE(pair[0], pair[1]); // two monsters of equal values
    EXPECT_EQ(pair[0]->getHP(), pair[1]->getHP());

    ConfigQuestBattle none;
    none.isPuzzleMission = true;
    none._hideoutPieceInfo._max = 3;
    none.setupTutorialBattleData(3);
    EXPECT_EQ(none.getStageNum(), 0);
    EXPECT_TRUE(none.getPlayerList().empty());
    EXPECT_FALSE(none.isPuzzleMission);
    EXPECT_EQ(none._hideoutPieceInfo._max, 0);
}
