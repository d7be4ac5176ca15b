// The hideout menu: the points still missing to the next level, the life-time button's two
// popups, the forward roads, and the back road that leaves once and locks every button.
#include "Classes/pelmora/Scene/hideout/scene/HideoutMenuTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeNotChangePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/support/PressSelector.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

using MenuTestBase = screenrecord::RecordedScreenTest<HideoutLayerParameter>;

// These tests write rows straight into the data tables, put a real menu layer in a scene, call its
// handlers, and read the outcome from its labels, its popup children and the scene types the
// manager recorded. SetUp stores the hideout row, the level table and the level limit. A test adds
// the prince row before open(), because the checks expect the screen to show what the tables held
// when it opened. The helpers share the layer pointer, so textOf and childrenOf need a successful
// open() first, and close() lets one test open the menu again with other rows.
class HideoutMenuTopLayerTest : public MenuTestBase {
protected:
    // The base fixture comes up first. The hideout then starts awake with no greeting pending, and
    // a test may rewrite that row before it opens the menu.
    void SetUp() override {
        MenuTestBase::SetUp();
        hideout(0, 0);
        for (int level = 1; level <= 5; ++level) {
            MDearnessLevel row;
            row.dearnessLevelId = level;
            row.dearnessLevel = level;
            // This gives 0, 2500, 2000, 3000 and 4000 for levels 1 to 5. Level 2 is raised out of
            // line, so reading the wrong level's row shows up: with 1000 points, the level 2 row
            // alone leaves 1,500.
            row.totalExp = level * 1000 - 1000 + (level == 2 ? 1500 : 0);
            MDearnessLevelDao::updateEntity(row);
        }
        HideoutApiResponseManager::getInstance()->limitDearnessLevel = 5;
    }
    // The menu leaves the scene before the base takes its own part down. The null check covers
    // tests that have already closed it.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        MenuTestBase::TearDown();
    }
    // The account id is fixed, so a later call replaces the row that SetUp wrote; the life-time
    // cases switch state this way.
    static void hideout(int sleepStatus, int goodMorningFlg) {
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        hideout.sleepStatus = sleepStatus;
        hideout.goodMorningFlg = goodMorningFlg;
        TAccountHideoutDao::updateEntity(hideout);
    }
    // The character is the one the hideout row names as its set character, so these points are the
    // ones the menu counts.
    static void prince(int level, std::int64_t points) {
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        prince.dearnessLevel = level;
        prince.totalDearnessPoint = points;
        TAccountHideoutPrinceDao::updateEntity(prince);
    }
    // Null means the layer could not be built, and callers stop on it with ASSERT_NE. Otherwise
    // the wait and the three frames let the screen settle before anything is read from it.
    HideoutMenuTopLayer* open() {
        layer = HideoutMenuTopLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        waitIdle();
        frames(3);
        return layer;
    }
    // Clearing the pointer keeps TearDown from touching a removed layer, and the two frames let
    // the removal finish before the next open().
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    std::string textOf(const char* member) {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject(member));
        return label ? label->getString() : "<none>";
    }
    // Looks at direct children and not deeper; an object of a class derived from P counts too.
    template <class P> int childrenOf() {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            n += dynamic_cast<P*>(child) ? 1 : 0;
        return n;
    }

    // Null while no menu is open, which TearDown and close() rely on.
    HideoutMenuTopLayer* layer = nullptr;
};

// Required points: level 2 needs 2500, level 3 2000 ... level 5 4000.
TEST_F(HideoutMenuTopLayerTest, MissingPointsToTheNextLevel) {
    struct Case {
        int level;
        std::int64_t points;
        const char* level_text;
        const char* missing;
        bool shown;
    };
    // 2500 - 1000 leaves 1,500 and 4000 - 3200 leaves 800. In the last case 4000 - 4700 is -700,
    // which is shown as 0, and the point node is hidden although its label is still filled in.
    for (const Case& c : {Case{1, 1000, "Lv.1/5", "1,500 to next level", true},
                          Case{4, 3200, "Lv.4/5", "800 to next level", true},
                          // At the limit the requirement is the limit level's own, floored at 0.
                          Case{5, 4700, "Lv.5/5", "0 to next level", false}}) {
        SCOPED_TRACE(c.level_text);
        prince(c.level, c.points);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(textOf("_levelLabel"), c.level_text);
        EXPECT_EQ(textOf("_pointLabel"), c.missing);
        EXPECT_EQ(layer->getObject("_pointNode")->isVisible(), c.shown);
        EXPECT_FALSE(layer->getObject("_rewardBadge")->isVisible());
        EXPECT_FALSE(layer->getObject("_recordPlayerBadge")->isVisible());
        close();
    }
}

TEST_F(HideoutMenuTopLayerTest, LifeTimeCannotChangeWhileAsleepOrBeforeTheGreeting) {
    struct Case {
        const char* name;
        int sleep, morning;
        bool changeable;
    };
    // Sleep and the pending greeting are tried one at a time, so each is shown to block the change
    // without the other.
    for (const Case& c :
         {Case{"awake", 0, 0, true}, Case{"asleep", 1, 0, false}, Case{"greeting pending", 0, 1, false}}) {
        SCOPED_TRACE(c.name);
        hideout(c.sleep, c.morning);
        prince(1, 0);
        ASSERT_NE(open(), nullptr);
        testsupport::pressSelector(layer, "pressedLifeTime:");
        frames(2);
        // Both counts are checked so that the wrong popup cannot open beside the right one: awake
        // gives 1 and 0, the two blocked cases give 0 and 1.
        EXPECT_EQ(childrenOf<HideoutLifeTimePopup>(), c.changeable ? 1 : 0);
        EXPECT_EQ(childrenOf<HideoutLifeTimeNotChangePopup>(), c.changeable ? 0 : 1);
        close();
    }
}

TEST_F(HideoutMenuTopLayerTest, ForwardRoadsChangeScene) {
    prince(1, 0);
    ASSERT_NE(open(), nullptr);
    testsupport::pressSelector(layer, "pressedReward:");
    layer->pressedStory(nullptr, PartsBase::kTouchUpInside);
    testsupport::pressSelector(layer, "pressedItem:");
    layer->pressedRight(nullptr);
    // The same handler with event 1 must not change the scene, so five calls leave four recorded
    // types.
    layer->pressedStory(nullptr, 1u);
    // Comparing the whole list also fixes the order and catches a road that is recorded twice.
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_HIDEOUT_REWARD, SCENE_HIDEOUT_STORY,
                                                SCENE_HIDEOUT_PRINCE_ITEM, SCENE_HIDEOUT_PRINCE_SELECT}));
    // Touch stays on after a forward road, which is why four of them can be pressed in a row on
    // one layer here.
    EXPECT_TRUE(layer->isTouchEnabledNow());
}

// The recording scene manager keeps no history, so the kept return is watched instead.
TEST_F(HideoutMenuTopLayerTest, BackLeavesOnceAndLocksEveryButton) {
    prince(1, 0);
    ASSERT_NE(open(), nullptr);
    // The back key does not leave at once. It locks touch and stores the return, which runs when
    // the caption has finished hiding.
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->isTouchEnabledNow());
    ASSERT_TRUE(static_cast<bool>(layer->afterCaptionHideAction));
    int returns = 0;
    // A counter takes the place of the stored return. If one of the presses below stored a new
    // action, the counter would be lost and the wait for it would time out.
    layer->afterCaptionHideAction = [&returns] { ++returns; };
    layer->keyBackClicked(nullptr);
    layer->pressedBack(static_cast<HideoutCaption*>(nullptr));
    layer->pressedStory(nullptr, PartsBase::kTouchUpInside);
    layer->pressedRight(nullptr);
    testsupport::pressSelector(layer, "pressedLifeTime:");
    EXPECT_EQ(childrenOf<HideoutLifeTimePopup>(), 0);
    // The caption's hide timeline runs the return once.
    ASSERT_TRUE(pumpUntil([&] { return returns > 0; }, std::chrono::seconds(3)));
    // A second end of the hide must find nothing left to run, so the count stays at 1.
    layer->onCompletedAnimationHide(nullptr);
    EXPECT_EQ(returns, 1);
    // An empty list shows that the story and right presses were ignored while the menu was locked.
    EXPECT_TRUE(manager->types.empty());
}

// The menu's three screens come from the scene factory by type.
TEST_F(HideoutMenuTopLayerTest, TheSceneFactoryBuildsTheMenuScreens) {
    prince(1, 0);
    // The factory builds by registered type, so registration has to come before the first build.
    registerHideoutScreens();
    engine::Layer* menu = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_MENU_TOP, nullptr);
    // The cast is null for a failed build and for a wrong class, so one check covers both. EXPECT
    // does not end the test, so the unregistering below is still reached.
    EXPECT_NE(dynamic_cast<HideoutMenuTopLayer*>(menu), nullptr);
    engine::Layer* story = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_STORY, nullptr);
    EXPECT_NE(dynamic_cast<HideoutStoryLayer*>(story), nullptr);
    engine::Layer* reward = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_REWARD, nullptr);
    EXPECT_NE(dynamic_cast<HideoutRewardLayer*>(reward), nullptr);
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

// An open help popup takes the back key alone; the screen stays and can still leave after.
TEST_F(HideoutMenuTopLayerTest, BackClosesTheHelpPopupFirst) {
    prince(1, 0);
    ASSERT_NE(open(), nullptr);
    // A plain node under the popup's name is enough, since the menu finds it by name. It has no
    // closing of its own to play, so it is gone as soon as the key is handled.
    engine::Node* help = engine::Node::create();
    help->setName("HowToPlayPopup");
    layer->addChild(help, HideoutMenuTopLayer::kPopupZOrder);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getChildByName("HowToPlayPopup"), nullptr);
    EXPECT_TRUE(layer->isTouchEnabledNow());
    // No return was stored, so the first key was spent on the popup alone; the second one starts
    // the back road.
    EXPECT_FALSE(static_cast<bool>(layer->afterCaptionHideAction));
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->isTouchEnabledNow());
}

// The help popup opened by its button closes through its own close, on OK as on the back
// key: it stays until its close has played, and a second key meanwhile closes nothing more.
TEST_F(HideoutMenuTopLayerTest, TheHelpPopupClosesRatherThanVanishing) {
    prince(1, 0);
    hideoutrows::howToPage();
    ASSERT_NE(open(), nullptr);
    layer->pressedHelp(nullptr, PartsBase::kTouchUpInside);
    auto* help = dynamic_cast<HowToPlayPopup*>(layer->getChildByName("HowToPlayPopup"));
    ASSERT_NE(help, nullptr);
    // Waiting for the open state first means that the closing state seen next was brought about by
    // the key.
    ASSERT_TRUE(pumpUntil([&] { return help->getState() == PelmoraPopupBase::kOpen; }, 3s));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(help->getState(), PelmoraPopupBase::kClosing);
    EXPECT_EQ(layer->getChildByName("HowToPlayPopup"), help);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return layer->getChildByName("HowToPlayPopup") == nullptr; }, 3s));
    // Touch is still on after two back keys, so the second was not taken as a wish to leave the
    // menu.
    EXPECT_TRUE(layer->isTouchEnabledNow());
    // The DAO is a singleton, so the how-to rows are reset here and not left for later tests.
    MHowtoInfoDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
