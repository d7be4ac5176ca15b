// Automatic play driven inside a real battle: switched on, it thinks, finds the party's
// chain and traces it frame by frame with no touch at all, and the battle judges it.
#include "Classes/CN/QuestBattleAIDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/quest/BattleScreenSetup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class QuestBattleAIDriverTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-ai-driver");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        oldPaths = files->getSearchPaths();
        files->setWritablePath(tmp->path() + "/");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
        AIController::destroyInstance();
    }
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        ConfigQuest::destroyInstance();
        AIController::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MQuestDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(oldWritable);
        files->setSearchPaths(oldPaths);
        PlatformUtils::resetForTests();
        tmp.reset();
        EngineFixture::TearDown();
    }

    // One red prince against one enemy that cannot be beaten in one chain.
    void enter() {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        MQuestDao::updateEntity(q);
        MCard card;
        card.cardId = 10001;
        card.attr = 1;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000001;
        owned.cardId = 10001;
        owned.hp = 500;
        owned.attackPoint = 50;
        TUserCardDao::updateEntity(owned);
        TUserDeck deck;
        deck.accountId = 42;
        deck.deckNo = 1;
        deck.deckCardList.push_back({});
        deck.deckCardList.back().slotNo = 1;
        deck.deckCardList.back().userCardId = 5000001;
        deck.deckCardList.back().leaderFlg = 1;
        TUserDeckDao::updateEntity(deck);
        MMonster monster;
        monster.monsterId = 9001;
        monster.monsterHp = 1000000;
        monster.monsterStrength = 1;
        monster.monsterActionTurn = 3;
        quest->monsterList = {monster};
        quest->stageList = {Value(ValueMap{
            {"playIndex", Value(0)},
            {"monsterList",
             Value(ValueVector{Value(ValueMap{
                 {"seq", Value(1)}, {"monsterId", Value("9001")}, {"dropList", Value(ValueVector{})}})})}})};
        config = std::make_shared<ConfigQuestBattle>();
        config->setup();
        config->configPanelProbs.clear();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        battle = QuestBattle::create();
        battlescreen::bindFeverBackLayer(battle.get());
        battle->setConfig(config);
        scene->addChild(battle.get());
        frames(2);
    }

    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
    std::vector<std::string> oldPaths;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<QuestBattle> battle;
};

TEST_F(QuestBattleAIDriverTest, SwitchedOnItTracesTheRedChainAndTheBattleJudgesIt) {
    enter();
    auto* driver = dynamic_cast<QuestBattleAIDriver*>(battle->getChildByName(QuestBattleAIDriver::kName));
    ASSERT_NE(driver, nullptr);
    EXPECT_FALSE(driver->getAI().isAIOn()); // every battle starts with automatic play off

    // Red (colour 0) fills column 0; every other column mixes the four other colours.
    std::string text;
    int red = 0;
    for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk()) {
        text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
        if (c.x == 0) ++red;
    }
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    ASSERT_GE(red, 3);

    ASSERT_TRUE(driver->getAI().aiOnOff());
    EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), 1);
    int frame = 0;
    for (; frame < 120 && battle->getChainCounter() == 0; ++frame)
        frames(1);
    ASSERT_EQ(battle->getChainCounter(), 1) << "no chain judged in " << frame << " frames";
    EXPECT_EQ(battle->getErasePeaceCount()[0], red); // the whole red column, traced piece by piece
    EXPECT_GT(frame, red);                           // one piece per frame after the thinking time
    EXPECT_EQ(driver->getAI().getAIState(), QuestBattleAI::Thinking);
}

// While the battle is paused (its menu or a cut-in over it) automatic play stands still: no skill,
// no trace under the popup. It goes on once the pause ends.
TEST_F(QuestBattleAIDriverTest, APausedBattleHoldsAutomaticPlayUntilItResumes) {
    enter();
    auto* driver = dynamic_cast<QuestBattleAIDriver*>(battle->getChildByName(QuestBattleAIDriver::kName));
    ASSERT_NE(driver, nullptr);
    std::string text;
    for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk())
        text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    battle->pauseInternal();
    ASSERT_TRUE(driver->getAI().aiOnOff());
    frames(120);
    EXPECT_EQ(battle->getChainCounter(), 0);
    EXPECT_EQ(driver->getAI().getAIState(), QuestBattleAI::Thinking);
    EXPECT_TRUE(driver->getAI().getAITouchList().empty()) << "nothing traced under the pause";
    battle->resumeInternal(0);
    for (int frame = 0; frame < 120 && battle->getChainCounter() == 0; ++frame)
        frames(1);
    EXPECT_EQ(battle->getChainCounter(), 1);
}

// While automatic play is on the battle takes no touch at all: not on a piece, not on an
// enemy, not below the board in the ready phase (which would start the turn). A finger
// tracing when it goes on loses its chain. Switched off, the touches come back.
TEST_F(QuestBattleAIDriverTest, WhileOnTheBattleRefusesEveryTouch) {
    enter();
    auto* driver = dynamic_cast<QuestBattleAIDriver*>(battle->getChildByName(QuestBattleAIDriver::kName));
    ASSERT_NE(driver, nullptr);
    std::string text;
    for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk())
        text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    auto pos = [this](int x, int y) { return battle->getPeacePosition(battle->getPeaceFromCell(x, y)); };
    auto touchAt = [](const engine::Vec2& at) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        touch->setTouchInfo(1, at);
        return touch;
    };
    ASSERT_TRUE(battle->onTouchBegan(touchAt(pos(0, 0)), nullptr));
    battle->onTouchMoved(touchAt(pos(0, 2)), nullptr);
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 2);

    ASSERT_TRUE(driver->getAI().aiOnOff());
    EXPECT_TRUE(battle->isAIEnabled());
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0); // the finger's half-built chain is gone
    battle->onTouchMoved(touchAt(pos(0, 4)), nullptr);
    battle->onTouchEnded(touchAt(pos(0, 4)), nullptr);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    EXPECT_EQ(battle->getChainCounter(), 0);

    ASSERT_FALSE(battle->getMonsterList().empty());
    QuestMonster* enemy = battle->getMonsterList().front();
    ASSERT_NE(enemy, nullptr);
    const engine::Vec2 enemyAt = enemy->getParent()->convertToWorldSpace(enemy->getPosition());
    struct Case {
        const char* name;
        engine::Vec2 at;
        int mode;
    } cases[] = {
        {"a piece", pos(0, 4), QUEST_MODE_PLAYER_TURN},
        {"an enemy", enemyAt, QUEST_MODE_PLAYER_TURN},
        {"below the board, ready", engine::Vec2(10, 10), QUEST_MODE_READY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->setQuestMode(c.mode);
        EXPECT_FALSE(battle->onTouchBegan(touchAt(c.at), nullptr));
        EXPECT_EQ(battle->getQuestMode(), c.mode);
        EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    }

    ASSERT_TRUE(driver->getAI().aiOnOff());
    EXPECT_FALSE(battle->isAIEnabled());
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    EXPECT_TRUE(battle->onTouchBegan(touchAt(pos(0, 4)), nullptr));
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 1);
}

TEST_F(QuestBattleAIDriverTest, TheButtonSwitchesOnlyTheDriverInPlace) {
    enter();
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    QuestBattleAIDriver::attach(battle.get(), button.get(), nullptr, nullptr);
    QuestBattleAIDriver* driver = QuestBattleAIDriver::attach(battle.get(), button.get(), nullptr, nullptr);
    frames(2); // the replaced driver is gone
    ASSERT_EQ(battle->getChildByName(QuestBattleAIDriver::kName), driver);
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(driver->getAI().isAIOn());
    EXPECT_EQ(ConfigQuest::getInstance()->getAutoplayCount(), 1); // one switch-on, not two
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(driver->getAI().isAIOn());
}

// What the driver passes on to the battle: the skill meters' taps follow the switch, a
// trace that the AI reorders or rids of repeats is the battle's chain as it stands, and
// a recovery piece taken counts in the battle's recovery.
TEST_F(QuestBattleAIDriverTest, TheBattleFollowsTheSwitchTheTraceAndTheRecoveryCounter) {
    enter();
    auto* driver = dynamic_cast<QuestBattleAIDriver*>(battle->getChildByName(QuestBattleAIDriver::kName));
    ASSERT_NE(driver, nullptr);
    std::vector<engine::RefPtr<QuestSkillPeace>> meters;
    for (QuestPlayer* p : battle->getPlayerList()) {
        ASSERT_NE(p, nullptr);
        meters.emplace_back(engine::createAutoreleased<QuestSkillPeace>()); // a meter without its art
        ASSERT_NE(meters.back(), nullptr);
        p->setSkillMeterNode(meters.back().get());
        meters.back()->setTapEnable(true);
    }
    ASSERT_FALSE(meters.empty());
    ASSERT_TRUE(driver->getAI().aiOnOff());
    for (const auto& meter : meters)
        EXPECT_FALSE(meter->getTapEnable());
    // A new turn's ready set-up frees the meters; the driver holds them while it plays, from
    // the set-up itself on, and asks again when a ready state is set up from ready.
    for (int again = 0; again < 2; ++again) {
        battle->setupReadyMode();
        for (const auto& meter : meters)
            EXPECT_FALSE(meter->getTapEnable());
        EXPECT_EQ(driver->getAI().getAIState(), QuestBattleAI::Thinking);
    }
    ASSERT_TRUE(driver->getAI().aiOnOff());
    for (const auto& meter : meters)
        EXPECT_TRUE(meter->getTapEnable());

    std::string text;
    for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk())
        text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
    battle->loadPuzzlePeaceFromData(text, {}, {});
    PeaceView* a = battle->getPeaceFromCell(0, 0);
    PeaceView* b = battle->getPeaceFromCell(0, 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const float scale = b->getScaleX();
    driver->setSelectedPeaceList({a, b});
    EXPECT_EQ(battle->getSelectedPeaceList(), (std::vector<PeaceView*>{a, b}));
    EXPECT_EQ(battle->getCurrentPeace(), b);
    // Appended only: the mark and the touch action are the AI's (a piece traced again, a
    // bomb or a recovery piece does not bounce here).
    EXPECT_FALSE(b->isSelected());
    EXPECT_FLOAT_EQ(b->getScaleX(), scale);
    driver->setCurrentPeace(a);
    EXPECT_EQ(battle->getCurrentPeace(), a);
    driver->setSelectedPeaceList({a, b, a}); // a piece traced twice
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 3);
    driver->setSelectedPeaceList({b, a}); // the repeat dropped, the order changed
    EXPECT_EQ(battle->getSelectedPeaceList(), (std::vector<PeaceView*>{b, a}));

    const int before = battle->getRecoveryPeaceCounter();
    driver->addRecoveryPeaceCounter(2);
    EXPECT_EQ(battle->getRecoveryPeaceCounter(), before + 2);
    for (QuestPlayer* p : battle->getPlayerList())
        p->setSkillMeterNode(nullptr);
}

// The turn's time runs out while the AI is still tracing: nothing more is traced or judged
// in the turn result, and the next turn traces a fresh chain.
TEST_F(QuestBattleAIDriverTest, ATraceCutByTheTurnTimeIsDroppedAndTheNextTurnTracesAgain) {
    enter();
    auto* driver = dynamic_cast<QuestBattleAIDriver*>(battle->getChildByName(QuestBattleAIDriver::kName));
    ASSERT_NE(driver, nullptr);
    std::string text;
    for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk())
        text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    frames(1);
    ASSERT_TRUE(driver->getAI().aiOnOff());
    for (int frame = 0; frame < 120 && battle->getSelTargetPeaceCount() < 2; ++frame)
        frames(1);
    ASSERT_EQ(driver->getAI().getAIState(), QuestBattleAI::Touch);
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 2);

    battle->onTurnTimeUp();
    ASSERT_NE(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);
    frames(10);
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    EXPECT_EQ(battle->getChainCounter(), 0);
    EXPECT_NE(driver->getAI().getAIState(), QuestBattleAI::Touch);

    // The next turn: the board again, then the ready phase hands over to the AI.
    battle->loadPuzzlePeaceFromData(text, {}, {});
    battle->setupReadyMode();
    frames(1);
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    for (int frame = 0; frame < 120 && battle->getChainCounter() == 0; ++frame)
        frames(1);
    EXPECT_EQ(battle->getChainCounter(), 1);
}
