// The scripted battles opened as the scene factory opens them, from the battle layout:
// their guide walks its table from the first message to the first trace, refuses every
// touch but the guided trace, holds the turn's clock for it and plays the turn after it,
// with no resume file on the way.
#include "Classes/pelmora/Scene/tutorial/TutorialQuestBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "Classes/pelmora/Scene/tutorial/TutorialScreens.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Scene/quest/BattleScreenSetup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using Wait = TutorialQuestBattleCommon::GuideWait;

MStoryText line(int unit) {
    MStoryText text;
    text.unitId = unit;
    text.seqNo = 1;
    text.textString = "guide";
    return text;
}

struct BattleCase {
    int sceneType;
    ConfigTutorialInfo::BattleLoader loader;
    std::vector<int> traceRows;
    std::vector<int> arrowRows; // rows that show only the arrow while the turn plays
};

class TutorialQuestBattleTest : public EngineFixture, public ::testing::WithParamInterface<BattleCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        battlescreen::prepare("100002");
        ApplicationManager::getInstance()->unLock();
        PopupButton::set_DoNowDeleteCallBack(false);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        registerTutorialScreens();
        const unsigned seed = 11;
        QuestBattle::s_random.seed(seed);
        engine::random::seed(seed);
        std::srand(seed);
        // The quest the tutorial sets for its battles, its piece chances and the princes.
        MQuest quest;
        quest.questId = 111;
        quest.panelProbGroupId = 1;
        MQuestDao::updateEntity(quest);
        for (int type = 0; type < 5; ++type)
            MPanelProbDao::updateEntity({1, type, 2000});
        for (long long id : {46LL, 10046LL, 10004LL, 10009LL, 10011LL, 10005LL}) {
            MCard card;
            card.cardId = id;
            card.attr = 1;
            card.criticalDamageRate = 150;
            MCardDao::updateEntity(card);
        }
        ConfigQuest::getInstance()->questId = 111;
        ConfigQuest::getInstance()->deckNo = 1;
        // The battle's step has two message units; the later messages have none.
        ConfigTutorialInfo::getInstance()->setNextSceneMessageList({{line(1)}, {line(2)}});
        ConfigTutorialInfo::registerBattleLoader(GetParam().loader);
    }
    void TearDown() override {
        if (controller) controller->removeFromParent();
        EngineFixture::TearDown();
        engine::clock::useWallTime();
        ConfigTutorialInfo::registerBattleLoader(ConfigTutorialInfo::BattleLoader::Ordinary);
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        ConfigQuest::destroyInstance();
        DebugParam::destroyInstance();
        MQuestDao::destroyInstance();
        MPanelProbDao::destroyInstance();
        MCardDao::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        PelmoraOptionManager::destroyInstance();
        PlatformUtils::resetForTests();
        root.reset();
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    TutorialQuestBattleCommon* open() {
        controller = QuestBattleController::create(GetParam().sceneType);
        if (!controller) return nullptr;
        scene->addChild(controller);
        for (engine::Node* child : controller->getChildren())
            if (auto* b = dynamic_cast<TutorialQuestBattleCommon*>(child)) return b;
        return nullptr;
    }
    // Runs frames until the guide waits for the player (or the battle has ended).
    void settle(TutorialQuestBattleCommon* battle, int limit = 3000) {
        for (int i = 0; i < limit && !battle->isReturnedToBase(); ++i) {
            const Wait wait = battle->getGuideWait();
            if (wait == Wait::Tap && battle->getQuestMode() == QUEST_MODE_READY) return;
            // A trace is offered once the board is set, the opening fill at rest.
            if (battle->isGuideTraceReady()) return;
            frames(1);
            noteArrowRow(battle);
        }
    }
    // An arrow row on screen: the overlay shows the arrow alone and takes no touch.
    void noteArrowRow(TutorialQuestBattleCommon* battle) {
        const tutorial::GuideRow* row = battle->currentGuideRow();
        TutorialMessageParts* overlay = testsupport::TestAccess::guideOverlayOf(*battle);
        if (!row || !overlay || battle->getGuideWait() != Wait::Battle) return;
        engine::Node* arrow = overlay->getGuideArrow(0);
        if (!overlay->isVisible() || !arrow || !arrow->isVisible()) return;
        if (overlay->isWindowVisible() || overlay->getCallbackEnable()) return;
        if (std::find(arrowRows.begin(), arrowRows.end(), battle->getGuideRow()) == arrowRows.end())
            arrowRows.push_back(battle->getGuideRow());
    }
    static engine::Vec2 at(TutorialQuestBattleCommon* battle, PeaceView* piece) {
        return battle->getPeacePosition(piece);
    }
    void trace(TutorialQuestBattleCommon* battle, const std::vector<PeaceView*>& pieces) {
        ASSERT_FALSE(pieces.empty());
        const engine::Vec2 first = at(battle, pieces.front());
        engine::input::touchBegan(0, first.x, first.y);
        frames(1);
        for (PeaceView* piece : pieces) {
            const engine::Vec2 p = at(battle, piece);
            engine::input::touchMoved(0, p.x, p.y);
            frames(1);
        }
        const engine::Vec2 last = at(battle, pieces.back());
        engine::input::touchEnded(0, last.x, last.y);
        frames(1);
    }
    void tapWindow() {
        // The middle of the screen: the overlay's own area, away from its skip button.
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        engine::input::touchBegan(0, win.width / 2, win.height / 2);
        engine::input::touchEnded(0, win.width / 2, win.height / 2);
        frames(1);
    }

    std::unique_ptr<testsupport::TempFileRoot> root;
    QuestBattleController* controller = nullptr;
    std::vector<int> arrowRows;
};

TEST_P(TutorialQuestBattleTest, GuideWalksItsTableThroughTheTracesAndReturnsToTheBase) {
    // A resume file left behind is no tutorial battle's: it is removed, and none is written.
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(
                  engine::ValueMap{{"restorePhase", engine::Value(2)}}),
              0);
    TutorialQuestBattleCommon* battle = open();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());

    settle(battle);
    ASSERT_EQ(battle->getGuideWait(), Wait::Tap);
    EXPECT_EQ(battle->getGuideRow(), 0);
    // The quest start took the dark cover away before the guide's first message.
    ASSERT_NE(battle->dimLayer(), nullptr);
    EXPECT_FALSE(battle->dimLayer()->isVisible());
    TutorialMessageParts* overlay = testsupport::TestAccess::guideOverlayOf(*battle);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getTag(), 101);
    EXPECT_EQ(overlay->getLocalZOrder(), 2147483643);
    // The first message is the step's first unit, shown in the window.
    EXPECT_TRUE(overlay->isWindowVisible());
    ASSERT_EQ(overlay->getMessageList().size(), 1u);
    EXPECT_EQ(overlay->getMessageList()[0].unitId, 1);

    // Every message by a tap, every trace as the guide shows it, until the battle ends.
    std::vector<int> traced;
    int lastRow = -1;
    for (int step = 0; step < 200 && !battle->isReturnedToBase(); ++step) {
        settle(battle);
        if (battle->isReturnedToBase()) break;
        EXPECT_GE(battle->getGuideRow(), lastRow) << "the guide never goes back";
        lastRow = battle->getGuideRow();
        if (battle->getGuideWait() == Wait::Tap) {
            tapWindow();
            continue;
        }
        ASSERT_EQ(battle->getGuideWait(), Wait::Trace) << "row " << battle->getGuideRow();
        const int row = battle->getGuideRow();
        EXPECT_FALSE(overlay->isWindowVisible());
        const std::vector<PeaceView*> targets = testsupport::TestAccess::guideTargetsOf(*battle);
        ASSERT_EQ(static_cast<int>(targets.size()), battle->getSelectTargetCount()) << "row " << row;
        // A trace is one colour or a lone bomb: the script has set the board for it. The
        // pieces the finger is shown are where they are drawn: the opening fill has landed.
        for (PeaceView* piece : targets) {
            const engine::Vec2 drawn = piece->getParent()->convertToWorldSpace(piece->getPosition());
            EXPECT_LT(drawn.distance(at(battle, piece)), 1.f) << "row " << row;
            if (targets.size() == 1)
                EXPECT_EQ(piece->kind, PIECE_KIND_BOMB) << "row " << row;
            else
                EXPECT_EQ(piece->colorType, targets.front()->colorType) << "row " << row;
        }
        traced.push_back(row);
        trace(battle, targets);
        // The guided trace moves the guide on: to the next trace of the turn, or to the
        // turn's end.
        ASSERT_TRUE(battle->getGuideRow() > row || battle->getGuideWait() == Wait::Battle) << "row " << row;
    }
    EXPECT_EQ(traced, GetParam().traceRows);
    EXPECT_EQ(arrowRows, GetParam().arrowRows);
    // The field fell at the last row and the battle handed back to the base.
    EXPECT_TRUE(battle->isReturnedToBase());
    EXPECT_EQ(battle->getGuideRow(), battle->getGuideRowCount() - 1);
    EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
}

TEST_P(TutorialQuestBattleTest, TouchesOtherThanTheGuidedTraceAreRefused) {
    TutorialQuestBattleCommon* battle = open();
    ASSERT_NE(battle, nullptr);
    settle(battle);
    // The skip button goes on to the last message before the first trace.
    battle->skipGuideMessage();
    const int firstTrace = GetParam().traceRows.front();
    EXPECT_EQ(battle->getGuideRow(), firstTrace - 1);
    EXPECT_TRUE(battle->isGuideSkipHidden());
    tapWindow();
    settle(battle);
    ASSERT_EQ(battle->getGuideWait(), Wait::Trace);
    ASSERT_EQ(battle->getGuideRow(), firstTrace);
    const std::vector<PeaceView*> targets = testsupport::TestAccess::guideTargetsOf(*battle);
    ASSERT_GE(targets.size(), 3u);
    std::vector<int> hp;
    for (QuestMonster* m : battle->getMonsterList())
        hp.push_back(m->getHPValue());

    // A touch that starts off the first piece (on its nearest neighbour of the lower board,
    // below the ready banner) does nothing.
    PeaceView* other = nullptr;
    for (PeaceView* piece : battle->getPeaceViewList()) {
        if (std::find(targets.begin(), targets.end(), piece) != targets.end()) continue;
        if (at(battle, piece).y >= 300) continue;
        const engine::Vec2 first = at(battle, targets.front());
        if (!other || at(battle, piece).distance(first) < at(battle, other).distance(first)) other = piece;
    }
    ASSERT_NE(other, nullptr);
    const int refused = testsupport::TestAccess::refusedTouchCountOf(*battle);
    trace(battle, {other});
    EXPECT_EQ(testsupport::TestAccess::refusedTouchCountOf(*battle), refused + 1);
    // Part of the trace is no trace: nothing is judged, the step waits.
    trace(battle, {targets[0], targets[1]});
    EXPECT_EQ(testsupport::TestAccess::refusedTouchCountOf(*battle), refused + 2);
    EXPECT_TRUE(battle->getSelectedPeaceList().empty());
    EXPECT_EQ(battle->getGuideRow(), firstTrace);
    // The clock stands while the guide waits, however long the player takes.
    frames(900);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_PLAYER_TURN);
    EXPECT_EQ(battle->getGuideRow(), firstTrace);
    std::vector<int> hpAfter;
    for (QuestMonster* m : battle->getMonsterList())
        hpAfter.push_back(m->getHPValue());
    EXPECT_EQ(hpAfter, hp);
    trace(battle, testsupport::TestAccess::guideTargetsOf(*battle));
    EXPECT_EQ(battle->getGuideWait(), Wait::Battle);
}

INSTANTIATE_TEST_SUITE_P(Battles, TutorialQuestBattleTest,
                         ::testing::Values(BattleCase{SCENE_TUTORIAL_QUEST_BATTLE,
                                                      ConfigTutorialInfo::BattleLoader::First,
                                                      {6, 9, 10, 19, 20},
                                                      {21, 22}},
                                           BattleCase{SCENE_TUTORIAL_SECOND_QUEST_BATTLE,
                                                      ConfigTutorialInfo::BattleLoader::Second,
                                                      {3, 10, 19, 22, 23},
                                                      {}}),
                         [](const ::testing::TestParamInfo<BattleCase>& info) {
                             return info.index == 0 ? "First" : "Second";
                         });

} // namespace
