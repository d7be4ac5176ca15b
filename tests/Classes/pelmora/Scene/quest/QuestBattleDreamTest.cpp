// The gathering-dream battle: its dream phase at the dream count, its resume by chain
// count, and a battle that never ends a turn by time.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/GatheringDreamQuestBattleWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {
struct DreamBattle : GatheringDreamQuestBattle {
    static DreamBattle* create() { return engine::createAutoreleased<DreamBattle>(); }
    using QuestBattle::_chainCounter;
    using QuestBattle::_feverLevel;
    using QuestBattle::_groupSelect;
    using QuestBattle::_pauseCount;
};

engine::ValueMap savedData() {
    engine::ValueMap data;
    PelmoraSaveDataManager::getInstance()->loadQuestData(data);
    return data;
}
} // namespace

class QuestBattleDreamTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        PelmoraSaveDataManager::destroyInstance();
        DebugParam::getInstance()->setup(nullptr, QuestBattle::defaultDebugParams(), 0, 0);
        battle = DreamBattle::create();
        battle->setConfig(std::make_shared<ConfigQuestBattle>());
        scene->addChild(battle.get());
    }
    void TearDown() override {
        battle->removeFromParent();
        battle = nullptr;
        PelmoraSaveDataManager::destroyInstance();
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        root.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<testsupport::TempFileRoot> root;
    engine::RefPtr<DreamBattle> battle;
};

TEST_F(QuestBattleDreamTest, EnteringSetsNoDamageAndTheTurnHasNoTimeLimit) {
    EXPECT_TRUE(ConfigQuest::getInstance()->isNoDamage);
    EXPECT_EQ(battle->getRemainTurnTime(), std::numeric_limits<double>::max());
    EXPECT_TRUE(battle->isSpecial());
    EXPECT_FALSE(battle->isShowStageStepCutIn());
    EXPECT_FALSE(battle->isVisibleEnemyRemainTurn());
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(1000);
    battle->applyDamageToPlayerHP(400);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 1000.0f);
}

TEST_F(QuestBattleDreamTest, TheDreamPhaseStartsOnceInTheTurnThatReachesTheMaximum) {
    const int max = GatheringDreamQuestBattleWork::getDreamCountMax();
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    battle->_chainCounter = max - 1;
    battle->render(1.0f / 30);
    EXPECT_FALSE(battle->isDreamPhaseStarted());
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);

    battle->_groupSelect = true; // a fever is running
    battle->_feverLevel = 10;
    battle->_chainCounter = max;
    const int pauses = battle->_pauseCount;
    battle->render(1.0f / 30);
    EXPECT_TRUE(battle->isDreamPhaseStarted());
    EXPECT_FALSE(battle->_groupSelect);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_DREAM);
    EXPECT_EQ(battle->_pauseCount, pauses + 1);
    engine::ValueMap saved = savedData();
    EXPECT_EQ(saved["restorePhase"].asInt(), RESTORE_PHASE_STAGE_END);
    EXPECT_EQ(saved["chainCounter"].asInt(), max);

    // Past the phase nothing starts it again.
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    battle->render(1.0f / 30);
    EXPECT_EQ(battle->_pauseCount, pauses + 1);
}

TEST_F(QuestBattleDreamTest, ResumingATurnKeepsCountingFromTheSavedCount) {
    battle->_chainCounter = 12;
    battle->moveSoul(engine::Vec2(10, 10)); // a chain step writes the count with phase 2
    engine::ValueMap saved = savedData();
    EXPECT_EQ(saved["restorePhase"].asInt(), RESTORE_PHASE_ENEMY_TURN);
    EXPECT_EQ(saved["chainCounter"].asInt(), 12);

    engine::RefPtr<DreamBattle> resumed(DreamBattle::create());
    resumed->setConfig(std::make_shared<ConfigQuestBattle>());
    scene->addChild(resumed.get());
    EXPECT_EQ(resumed->getRestoredDreamCount(), 12);
    resumed->resumeQuestBattleEnemyTurn();
    EXPECT_EQ(resumed->getChainCounter(), 12);
    EXPECT_EQ(savedData()["chainCounter"].asInt(), 12);
    EXPECT_FALSE(resumed->isDreamPhaseStarted());

    resumed->resumeQuestBattleStageEnd();
    EXPECT_TRUE(resumed->isDreamPhaseStarted());
    resumed->removeFromParent();
}
