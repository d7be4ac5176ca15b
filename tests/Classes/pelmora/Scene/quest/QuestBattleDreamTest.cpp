// The gathering-dream battle: its dream phase at the dream count, its resume by chain
// count, a battle that never ends a turn by time, and the ball, counter and gauge that
// show the count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestMonsterRemainTurn.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/gatheringDream/DreamGauge.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
struct DreamBattle : GatheringDreamQuestBattle {
    static DreamBattle* create() { return engine::createAutoreleased<DreamBattle>(); }
    using QuestBattle::_chainCounter;
    using QuestBattle::_feverLevel;
    using QuestBattle::_groupSelect;
    using QuestBattle::_pauseCount;
    int executeCommand(int command, void* argument) override {
        if (command == COMMAND_SEND_FINISH) {
            ++finishSent;
            return 0;
        }
        return GatheringDreamQuestBattle::executeCommand(command, argument);
    }
    int finishSent = 0;
    using QuestBattle::_leavingScene;
    using QuestBattle::_monsterList;
    using QuestBattle::setupMonsterView;
};

// The ordinary battle, for what it shows that this one leaves out.
struct PlainBattle : QuestBattle {
    static PlainBattle* create() { return engine::createAutoreleased<PlainBattle>(); }
    using QuestBattle::_monsterList;
    using QuestBattle::setupMonsterView;
};

// One stage of one enemy.
void addStageOfOneEnemy(ConfigQuestBattle& config) {
    auto* enemy = new ConfigMonster();
    enemy->_hp = 1000;
    enemy->_turnCount = 3;
    auto* stage = new ConfigQuestBattle::StageInfo({enemy}, 0); // takes the enemy's reference
    config.configStage.emplace_back(stage);
    stage->release();
}

engine::ValueMap savedData() {
    engine::ValueMap data;
    PelmoraSaveDataManager::getInstance()->loadQuestData(data);
    return data;
}
} // namespace

// A resume file root of its own and the battle's tuning table.
class DreamBattleFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        PelmoraSaveDataManager::destroyInstance();
        DebugParam::getInstance()->setup(nullptr,
                                         testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, 0);
    }
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        PelmoraSaveDataManager::destroyInstance();
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        root.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<testsupport::TempFileRoot> root;
    engine::RefPtr<DreamBattle> battle;
};

class QuestBattleDreamTest : public DreamBattleFixture {
protected:
    void SetUp() override {
        DreamBattleFixture::SetUp();
        battle = DreamBattle::create();
        battle->setConfig(std::make_shared<ConfigQuestBattle>());
        scene->addChild(battle.get());
    }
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
    // Left before its stage clear (a retire, the title), the battle takes the flag with it.
    battle->removeFromParent();
    EXPECT_FALSE(ConfigQuest::getInstance()->isNoDamage);
}

TEST_F(QuestBattleDreamTest, TheDreamPhaseStartsOnceInTheTurnThatReachesTheMaximum) {
    const int max = GatheringDreamQuestBattleWork::getDreamCountMax();
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    battle->_chainCounter = max - 1;
    battle->render(1.0f / 30);
    EXPECT_FALSE(testsupport::TestAccess::dreamPhaseStartedOf(*battle));
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);

    battle->_groupSelect = true; // a fever is running
    battle->_feverLevel = 10;
    battle->_chainCounter = max;
    const int pauses = battle->_pauseCount;
    battle->render(1.0f / 30);
    EXPECT_TRUE(testsupport::TestAccess::dreamPhaseStartedOf(*battle));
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

// Souls that still fly as the battle leaves write nothing: the battle that removed its
// resume data would find it back.
TEST_F(QuestBattleDreamTest, SoulsSentAsTheBattleLeavesWriteNoResumeData) {
    PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
    battle->_chainCounter = 12;
    battle->_leavingScene = true;
    battle->moveSoul(engine::Vec2(10, 10));
    EXPECT_TRUE(savedData().empty());
    battle->_leavingScene = false;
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
    EXPECT_EQ(testsupport::TestAccess::restoredDreamCountOf(*resumed), 12);
    resumed->resumeQuestBattleEnemyTurn();
    EXPECT_EQ(resumed->getChainCounter(), 12);
    EXPECT_EQ(savedData()["chainCounter"].asInt(), 12);
    EXPECT_FALSE(testsupport::TestAccess::dreamPhaseStartedOf(*resumed));

    resumed->resumeQuestBattleStageEnd();
    EXPECT_TRUE(testsupport::TestAccess::dreamPhaseStartedOf(*resumed));
    resumed->removeFromParent();
}

// The battle read from its own layout, with its ball, counter and gauge.
class QuestBattleDreamLayoutTest : public DreamBattleFixture {
protected:
    void SetUp() override {
        DreamBattleFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // The battle the layout names is the test's own, so the finish request is only counted.
        engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader("GatheringDreamQuestBattle");
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("GatheringDreamQuestBattle",
                                                                     BaseNodeLoader<DreamBattle>::loader());
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        // The game's own battle loader comes back; the other loaders stay as the run had them.
        engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader("GatheringDreamQuestBattle");
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        DreamBattleFixture::TearDown();
    }

    // Reads the layout and enters the battle; complaints about members are collected.
    void enter() {
        int sink = engine::addLogSink([this](engine::LogLevel, const std::string& line) {
            if (line.find("member") != std::string::npos) complaints.push_back(line);
        });
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        engine::Node* node =
            reader->readNodeGraphFromFile(GatheringDreamQuestBattle::kLayout, nullptr, engine::Size());
        reader->release();
        engine::removeLogSink(sink);
        battle = dynamic_cast<DreamBattle*>(node);
        ASSERT_NE(battle.get(), nullptr);
        battle->setConfig(std::make_shared<ConfigQuestBattle>());
        scene->addChild(battle.get());
    }
    // Pumps frames until the condition holds or the limit passes; the game time spent.
    float secondsUntil(const std::function<bool()>& done, float limit) {
        float spent = 0;
        while (!done() && spent < limit) {
            spent += static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
            frames(1);
        }
        return spent;
    }
    std::string counterText() const {
        engine::Label* label =
            testsupport::TestAccess::dreamCountLabelOf(*testsupport::TestAccess::dreamCounterOf(*battle));
        return label ? label->getString() : "";
    }
    int filledSegments() const {
        int n = 0;
        for (DreamGaugePart* part : testsupport::TestAccess::dreamGaugeOf(*battle)->getParts())
            n += testsupport::TestAccess::playedOf(*part) ? 1 : 0;
        return n;
    }

    std::vector<std::string> oldPaths;
    std::vector<std::string> complaints;
};

TEST_F(QuestBattleDreamLayoutTest, AResumedBattleShowsItsSavedCountOnBallCounterAndGauge) {
    {
        // A chain step of an earlier run wrote the count.
        engine::RefPtr<DreamBattle> earlier(DreamBattle::create());
        earlier->setConfig(std::make_shared<ConfigQuestBattle>());
        earlier->_chainCounter = 60;
        earlier->moveSoul(engine::Vec2(10, 10));
    }
    enter();
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    ASSERT_NE(testsupport::TestAccess::dreamBallOf(*battle), nullptr);
    ASSERT_NE(testsupport::TestAccess::dreamCounterOf(*battle), nullptr);
    ASSERT_NE(testsupport::TestAccess::dreamGaugeOf(*battle), nullptr);
    ASSERT_EQ(testsupport::TestAccess::dreamGaugeOf(*battle)->getParts().size(), 8u);
    EXPECT_EQ(testsupport::TestAccess::restoredDreamCountOf(*battle), 60);
    // At once, without replaying the steps in between.
    EXPECT_EQ(counterText(), "60/100");
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*testsupport::TestAccess::dreamBallOf(*battle)), 2);
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*testsupport::TestAccess::dreamCounterOf(*battle)), 2);
    EXPECT_EQ(filledSegments(), 5); // 12 dreams a segment
}

TEST_F(QuestBattleDreamLayoutTest, SoulsFillTheBallAndTheFullBallEndsTheBattleOnce) {
    enter();
    EXPECT_EQ(counterText(), "0/100");
    battle->_chainCounter = 30;
    // The soul flies to the ball for 0.5 s; the count shows when it arrives.
    battle->moveSoulToDreamBall(engine::Vec2(100, 100));
    EXPECT_EQ(counterText(), "0/100");
    const float flight = secondsUntil([this] { return counterText() == "30/100"; }, 2.0f);
    EXPECT_NEAR(flight, 0.5f, 0.1f);
    frames(20);
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*testsupport::TestAccess::dreamBallOf(*battle)), 1);
    EXPECT_EQ(filledSegments(), 2);

    battle->_chainCounter = 100;
    battle->moveSoulToDreamBall(engine::Vec2(100, 100));
    secondsUntil([this] { return counterText() == "100/100"; }, 2.0f); // the flight
    frames(30);                                                        // the three step timelines
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*testsupport::TestAccess::dreamBallOf(*battle)), 4);
    EXPECT_EQ(filledSegments(), 8);
    EXPECT_TRUE(ConfigQuest::getInstance()->isNoDamage); // the party is safe until the fade ends
    EXPECT_EQ(battle->finishSent, 0);
    // The finish animation, 2 s, then the 3 s fade: 5 s at whatever frame rate the battle set.
    const float spent = secondsUntil([this] { return battle->finishSent > 0; }, 10.0f);
    EXPECT_NEAR(spent, 5.0f, 0.2f);
    EXPECT_FALSE(ConfigQuest::getInstance()->isNoDamage);
    EXPECT_EQ(battle->finishSent, 1);

    // A later soul at the full count does not clear the stage again.
    battle->moveSoulToDreamBall(engine::Vec2(100, 100));
    secondsUntil([] { return false; }, 6.0f);
    EXPECT_EQ(battle->finishSent, 1);
}

// A battle left in its dream phase at the full count: the ball is full at entry, the stage
// clears once and the phase is not entered again.
TEST_F(QuestBattleDreamLayoutTest, AResumeInTheDreamPhaseAtTheFullCountClearsTheStageOnce) {
    {
        engine::RefPtr<DreamBattle> earlier(DreamBattle::create());
        earlier->setConfig(std::make_shared<ConfigQuestBattle>());
        earlier->_chainCounter = 100;
        earlier->saveQuestData(RESTORE_PHASE_STAGE_END);
    }
    enter();
    battle->resumeQuestBattleStageEnd();
    EXPECT_EQ(testsupport::TestAccess::restoredDreamCountOf(*battle), 100);
    EXPECT_EQ(counterText(), "100/100");
    EXPECT_TRUE(testsupport::TestAccess::dreamPhaseStartedOf(*battle));
    const float spent = secondsUntil([this] { return battle->finishSent > 0; }, 10.0f);
    EXPECT_LT(spent, 10.0f);
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*testsupport::TestAccess::dreamBallOf(*battle)), 4);
    EXPECT_FALSE(ConfigQuest::getInstance()->isNoDamage);
    secondsUntil([] { return false; }, 6.0f);
    EXPECT_EQ(battle->finishSent, 1);
    EXPECT_EQ(savedData()["restorePhase"].asInt(), static_cast<int>(RESTORE_PHASE_STAGE_END));
}

// Enemies wait hidden until they walk in; in this battle they show no remaining turns.
TEST_F(QuestBattleDreamLayoutTest, ItsEnemiesShowNoTurnCounterAndWaitHiddenUntilTheyWalkIn) {
    // An enemy builds its counter only over a picture of its own; any picture will do.
    testsupport::TempDir pictures("pelmora-dream-enemy");
    std::filesystem::create_directories(pictures.path() + "/images/monsters");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::filesystem::copy_file(std::string(src ? src : ".") + "/resources/pelmora/images/quest/peace_0.png",
                               pictures.path() + "/images/monsters/ch_default.png");
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(pictures.path() + "/");
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    battle = DreamBattle::create();
    battle->setConfig(std::make_shared<ConfigQuestBattle>());
    scene->addChild(battle.get());
    frames(1);
    addStageOfOneEnemy(*battle->getConfig());
    engine::RefPtr<PlainBattle> plain(PlainBattle::create());
    plain->setConfig(std::make_shared<ConfigQuestBattle>());
    scene->addChild(plain.get());
    frames(1);
    addStageOfOneEnemy(*plain->getConfig()); // after its entry, which reads the resume file
    struct Case {
        const char* what;
        std::function<std::vector<QuestMonster*>()> build;
        std::function<void()> walkIn;
        bool counter;
    };
    const Case cases[] = {
        {"the dream battle",
         [this] {
             battle->setupMonsterView(0);
             return battle->_monsterList;
         },
         [this] { battle->entryMonster(0.01f); }, false},
        {"an ordinary battle",
         [plain] {
             plain->setupMonsterView(0);
             return plain->_monsterList;
         },
         [plain] { plain->entryMonster(0.01f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QuestMonster*> enemies = c.build();
        ASSERT_EQ(enemies.size(), 1u);
        bool counter = false; // the remaining-turn counter among the enemy's children
        for (engine::Node* child : enemies[0]->getChildren())
            counter = counter || dynamic_cast<QuestMonsterRemainTurn*>(child) != nullptr;
        EXPECT_EQ(counter, c.counter);
        EXPECT_FALSE(enemies[0]->isVisible());
        c.walkIn();
        EXPECT_TRUE(enemies[0]->isVisible());
    }
    plain->removeFromParent();
}
