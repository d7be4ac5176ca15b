// The two scripted tutorial battles: their stages, monsters and background replace what
// the record held, and any other number leaves an empty battle.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

// Sets up the scripted battles on local ConfigQuestBattle objects and compares the result field by
// field. The first test covers the stage layout, the last monster and the reset of values set
// beforehand; the second walks a table of expected monsters, with names served from a temporary
// language file. Battles are built anew for each case, while the quest singleton, the search paths
// and the text parser outlive a battle and are reset explicitly.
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
        // Set beforehand, so that the false expected below must come from the setup and not from a
        // default.
        battle.isScoreAttack = true;
        battle.setupTutorialBattleData(c.number);
        EXPECT_EQ(battle.getQuestBackgroundId(), c.background);
        EXPECT_FALSE(battle.isScoreAttack);
        // Stops the test on a mismatch, because the loop runs to the battle's stage count and uses
        // it to index monstersPerStage.
        ASSERT_EQ(battle.getStageNum(), static_cast<int>(c.monstersPerStage.size()));
        for (int stage = 0; stage < battle.getStageNum(); ++stage) {
            EXPECT_EQ(battle.getMonsterList(stage).size(), c.monstersPerStage[stage]);
            EXPECT_TRUE(battle.isTargetMarkEnabled(stage));
        }
        // Index 1 is the second stage: its only monster in battle 1, the second of two in battle
        // 2.
        const ConfigMonster* last = battle.getMonsterList(1).back();
        EXPECT_EQ(last->getMonsterId(), c.lastMonsterId);
        EXPECT_EQ(last->getHP(), c.lastMonsterHp);
        EXPECT_EQ(last->_attr, c.lastMonsterAttr); // from the colour code of the image id
        EXPECT_FALSE(last->getBattleSkill().isPresent());
    }
    ConfigQuestBattle second;
    second.setupTutorialBattleData(2);
    const auto pair = second.getMonsterList(0);
    // Compares pointers: equal monsters must still be separate objects, not one listed twice.
    EXPECT_NE(pair[0], pair[1]); // two monsters of equal values
    EXPECT_EQ(pair[0]->getHP(), pair[1]->getHP());

    ConfigQuestBattle none;
    none.isPuzzleMission = true;
    // Non-default values again, to show that an unknown number clears old state besides adding no
    // stages.
    none._hideoutPieceInfo._max = 3;
    none.setupTutorialBattleData(3);
    EXPECT_EQ(none.getStageNum(), 0);
    EXPECT_TRUE(none.getPlayerList().empty());
    EXPECT_FALSE(none.isPuzzleMission);
    EXPECT_EQ(none._hideoutPieceInfo._max, 0);
}

TEST_F(ConfigQuestBattleTutorialTest, EveryMonsterRowNamedFromTheLanguageFileWithItsParty) {
    // Stages count from 0, and rows of one stage must stand in the order of the battle's monster
    // list.
    struct Row {
        int stage;
        std::int64_t id;
        const char* name;
        int hp, strength, defense, turnCount;
        const char* image;
        int scaleType;
    };
    struct Battle {
        int number;
        size_t party;
        std::vector<Row> rows;
    };
    const Battle battles[] = {
        {1,
         5,
         {{0, 102010000, "Imp", 500, 100, 0, 2, "ch_zako_RE_017.png", 2},
          {0, 103050000, "Goblin", 500, 100, 0, 2, "ch_zako_PU_028.png", 2},
          {0, 102630000, "Slime", 500, 100, 0, 1, "ch_zako_GR_023.png", 2},
          {1, 999999999, "Dragon king", 200000, 999, 0, 2, "ch_Boss_PU_001.png", 0}}},
        {2,
         1,
         {{0, 100130000, "Wolf", 150, 23, 0, 1, "ch_zako_GR_001.png", 2},
          {0, 100130000, "Wolf", 150, 23, 0, 1, "ch_zako_GR_001.png", 2},
          {1, 100120000, "Wolf", 150, 27, 0, 1, "ch_zako_BL_001.png", 1},
          {1, 100840000, "Golem", 900, 18, 0, 3, "ch_zako_YE_007.png", 1}}},
    };
    testsupport::TempDir lang{"tutorial-names"};
    lang.write(testsupport::kLanguageFile,
               "00223=Imp\n00224=Goblin\n00225=Slime\n00226=Dragon king\n00227=Wolf\n00230=Golem\n");
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->addSearchPath(lang.path() + "/", true);
    // Dropped after the path is added and before the first setup, so no parser created under the
    // old paths supplies the names.
    CCINIParserManager::destroyInstance();
    for (const Battle& b : battles) {
        SCOPED_TRACE(b.number);
        ConfigQuestBattle battle;
        battle.setupTutorialBattleData(b.number);
        EXPECT_EQ(battle.getPlayerList().size(), b.party);
        // One read position per stage. In battle 1 the three rows of stage 0 bring it to {3, 0},
        // so the last row reads entry 0 of stage 1.
        std::vector<size_t> next(2, 0);
        for (const Row& r : b.rows) {
            SCOPED_TRACE(r.id);
            const auto list = battle.getMonsterList(r.stage);
            // Guards the index below; exact monster counts per stage are checked in the test
            // above.
            ASSERT_LT(next[r.stage], list.size());
            const ConfigMonster* m = list[next[r.stage]++];
            EXPECT_EQ(m->getMonsterId(), r.id);
            EXPECT_EQ(m->getName(), r.name); // the language text, not its id
            EXPECT_EQ(m->getHP(), r.hp);
            EXPECT_EQ(m->_monsterStrength, r.strength);
            EXPECT_EQ(m->_defense, r.defense);
            EXPECT_EQ(m->_turnCount, r.turnCount);
            EXPECT_EQ(m->getMonsterImageId(), r.image);
            EXPECT_EQ(m->_imageScaleType, r.scaleType);
        }
    }
    files->setSearchPaths(oldPaths);
    // Dropped again once the old paths are back, so later tests do not get this file's names.
    CCINIParserManager::destroyInstance();
}
