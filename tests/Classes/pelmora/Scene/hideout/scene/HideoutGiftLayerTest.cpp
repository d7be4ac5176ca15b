// The gift screen: the bonus area from the last reply, a claim sent once with the button off
// until its answer (the reward popup opens once, the area follows the new count), and a
// failed claim that gives the button back.
#include "Classes/pelmora/Scene/hideout/scene/HideoutGiftLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using GiftTestBase = screenrecord::RecordedScreenTest<HideoutLayerParameter>;
using namespace std::chrono_literals;

constexpr int kGiftTutorialId = 149; // the gift screen's section tutorial

// Each test runs in a fixed order: SetUp fills the shared data and replies, the test changes what
// it needs, and open() builds the screen from that state. Expectations then read the layer's
// members by their layout names. The data tables and the reply manager are shared, so a value a
// case depends on must be written before open(), and TearDown takes the layer away before it
// clears the replies.
class HideoutGiftLayerTest : public GiftTestBase {
protected:
    void SetUp() override {
        GiftTestBase::SetUp();
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        // Finished, so the explanation does not lock the screen on opening; the tutorial tests set
        // this back to false before they call open().
        fixture::setSectionTutorialFinished(kGiftTutorialId, true);
        HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
        // Two pieces of one object: the "x2" in the bonus text comes from this rewardCount. The
        // reward itself starts as null, so a reward popup can only come from a claim's reply.
        replies->presentBonusInfo = std::make_shared<HideoutRewardDto>();
        replies->presentBonusInfo->objectType = 20;
        replies->presentBonusInfo->objectId = 40401;
        replies->presentBonusInfo->rewardCount = 2;
        replies->presentBonusReward = nullptr;
    }
    void TearDown() override {
        // The layer is null when open() failed or a test already removed it.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        HideoutApiResponseManager::getInstance()->presentBonusInfo = nullptr;
        HideoutApiResponseManager::getInstance()->presentBonusReward = nullptr;
        GiftTestBase::TearDown();
    }
    // The counts go in before the layer is created, because the tests expect them on its labels as
    // soon as this returns. Null means the layout could not be built, so callers assert on the
    // result.
    HideoutGiftLayer* open(int n, int d) {
        HideoutApiResponseManager::getInstance()->presentBonusNumerator = n;
        HideoutApiResponseManager::getInstance()->presentBonusDenominator = d;
        layer = HideoutGiftLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        frames(3);
        return layer;
    }
    std::string textOf(const char* member) {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject(member));
        return label ? label->getString() : "<none>";
    }
    // A missing member reads as disabled too, so only a true result proves that the button was
    // found.
    bool enabled(const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject(member));
        return button && button->isEnabled();
    }
    // Looks at the layer's direct children only.
    int bonusPopups() {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<HideoutGiftBonusPopup*>(child)) ++n;
        return n;
    }

    // Not an owning pointer: the scene keeps the layer alive. Whoever removes it must also set
    // this to null, or TearDown would use a layer that may be gone.
    HideoutGiftLayer* layer = nullptr;
};

TEST_F(HideoutGiftLayerTest, BonusAreaFromTheLastReply) {
    struct Case {
        int n, d;
        const char* progress;
        bool claimable;
    };
    // The bonus is claimable once n reaches d: 3 of 5 is short, 11 of 5 is enough and its label is
    // not capped at 5, and 0 of 0 counts as reached.
    for (const Case& c : {Case{3, 5, "3/5", false}, Case{11, 5, "11/5", true}, Case{0, 0, "0/0", true}}) {
        SCOPED_TRACE(c.progress);
        ASSERT_NE(open(c.n, c.d), nullptr);
        EXPECT_EQ(textOf("_bonusProgressLabel"), c.progress);
        // rfind with position 0 matches at the start only, so this is a prefix test: for 3/5 the
        // text must begin with "Every 5 gifts: x2 ". What follows is left open.
        EXPECT_EQ(textOf("_bonusDescribeLabel").rfind("Every " + std::to_string(c.d) + " gifts: x2 ", 0), 0u)
            << textOf("_bonusDescribeLabel");
        EXPECT_EQ(layer->getObject("_clearNode")->isVisible(), c.claimable);
        EXPECT_EQ(layer->getObject("_bonusBadge")->isVisible(), c.claimable);
        EXPECT_EQ(enabled("_receiveButton"), c.claimable);
        auto* gauge = dynamic_cast<HideoutGiftBonusGauge*>(layer->getObject("_gauge"));
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->getObject("_maximumNode")->isVisible(), c.claimable);
        // No gifts listed: no pages, no arrows.
        EXPECT_EQ(textOf("_kindDenominatorLabel"), "0");
        EXPECT_FALSE(layer->getObject("_pagerNode")->isVisible());
        // open() overwrites the pointer, so each round has to remove its own layer first.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(HideoutGiftLayerTest, AClaimIsSentOnceAndItsRewardShownOnce) {
    // The answer brings both the reward and the new count. Opened at 6/5, the screen goes to 1/5,
    // which is below the denominator, so the button stays off after the answer as well.
    server->setReply("hideout/information/presentBonus",
                     R"({"status":0,"result":{"presentBonusNumerator":1,"presentBonusDenominator":5,)"
                     R"("presentBonusInfo":{"objectType":20,"objectId":40401,"rewardCount":2},)"
                     R"("presentBonusReward":{"objectType":20,"objectId":40401,"rewardCount":2}}})");
    fixture::Fault slow;
    // The delay keeps the first claim unanswered while the second press is made, so it is the
    // pending claim that has to stop that press.
    slow.delay = 300ms;
    server->setFault("hideout/information/presentBonus", slow);
    ASSERT_NE(open(6, 5), nullptr);
    layer->pressedReceive(nullptr, PartsBase::kTouchUpInside);
    EXPECT_FALSE(enabled("_receiveButton"));
    // The handler is called directly, past the disabled button, so the handler itself must refuse
    // the second press.
    layer->pressedReceive(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return bonusPopups() == 1; }, 5s));
    // Extra frames after the first popup, so that a second popup or request would have time to
    // show.
    frames(5);
    EXPECT_EQ(count("hideout/information/presentBonus"), 1);
    EXPECT_EQ(bonusPopups(), 1);
    EXPECT_EQ(textOf("_bonusProgressLabel"), "1/5");
    EXPECT_FALSE(enabled("_receiveButton"));
    // The reward is taken out of the shared replies once shown; left there, it could be shown
    // again.
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->presentBonusReward, nullptr);
}

TEST_F(HideoutGiftLayerTest, AFailedClaimGivesTheButtonBack) {
    server->setReply("hideout/information/presentBonus", R"({"status":2})");
    // 5/5 is the smallest claimable count for this denominator, and the failed reply carries no
    // new one, so the bonus is still there to claim.
    ASSERT_NE(open(5, 5), nullptr);
    layer->pressedReceive(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/information/presentBonus") == 1; }, 5s));
    ASSERT_TRUE(pumpUntil([&] { return enabled("_receiveButton"); }, 5s));
    EXPECT_EQ(bonusPopups(), 0);
}

TEST_F(HideoutGiftLayerTest, TheBackKeyLocksTheScreenWhileItLeaves) {
    ASSERT_NE(open(6, 5), nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->touchEnabled);
    // Leaving is stored as an action for after the caption has hidden, so the layer is still there
    // for the press below.
    ASSERT_TRUE(static_cast<bool>(layer->afterCaptionHideAction));
    // While it leaves, a claim does nothing.
    layer->pressedReceive(nullptr, PartsBase::kTouchUpInside);
    frames(5);
    // 6/5 is claimable, so the missing request is due to the lock and not to the count.
    EXPECT_EQ(count("hideout/information/presentBonus"), 0);
}

TEST_F(HideoutGiftLayerTest, TheFirstVisitStartsTheExplanationWithTheScreenLocked) {
    fixture::setSectionTutorialFinished(kGiftTutorialId, false);
    MTutorial row;
    row.tutorialId = kGiftTutorialId;
    // The explanation needs both an unfinished section and this master row; without the row the
    // screen opens unlocked.
    MTutorialDao::updateEntity(row);
    ASSERT_NE(open(6, 5), nullptr);
    EXPECT_FALSE(layer->touchEnabled);
    layer->pressedReceive(nullptr, PartsBase::kTouchUpInside);
    layer->keyBackClicked(nullptr);
    frames(5);
    EXPECT_EQ(count("hideout/information/presentBonus"), 0);
    // The back key was ignored as well: no leaving action was stored.
    EXPECT_FALSE(static_cast<bool>(layer->afterCaptionHideAction));
    // The finish answered: the screen is the player's.
    layer->eventConnectionEnd("tutorial/exec/finish", nullptr);
    EXPECT_TRUE(layer->touchEnabled);
    EXPECT_EQ(layer->tutorial, nullptr);
}

// An explanation whose start or finish fails leaves the screen to the player, not locked.
TEST_F(HideoutGiftLayerTest, AFailedExplanationRequestUnlocksTheScreen) {
    fixture::setSectionTutorialFinished(kGiftTutorialId, false);
    MTutorial row;
    row.tutorialId = kGiftTutorialId;
    MTutorialDao::updateEntity(row);
    ASSERT_NE(open(6, 5), nullptr);
    ASSERT_FALSE(layer->touchEnabled);
    layer->eventConnectionError("tutorial/exec/start", nullptr);
    EXPECT_TRUE(layer->touchEnabled) << "the start failed";
    // The failed start has just unlocked the screen. It is locked again by hand, or the check
    // after the failed finish would pass without that failure doing anything.
    layer->setTouchEnabled(false);
    layer->eventConnectionEnd("tutorial/exec/start", nullptr);
    layer->eventConnectionError("tutorial/exec/finish", nullptr);
    EXPECT_TRUE(layer->touchEnabled) << "the finish failed";
    EXPECT_EQ(layer->tutorial, nullptr);
}

// The explanation cannot start without its master row: the screen must not stay locked.
TEST_F(HideoutGiftLayerTest, AnExplanationWithoutItsMasterRowLeavesTheScreenUsable) {
    fixture::setSectionTutorialFinished(kGiftTutorialId, false);
    // Drops the whole table, so a row 149 stored earlier cannot start the explanation.
    MTutorialDao::destroyInstance();
    ASSERT_NE(open(6, 5), nullptr);
    EXPECT_TRUE(layer->touchEnabled);
    EXPECT_EQ(layer->tutorial, nullptr);
    EXPECT_EQ(count("tutorial/exec/start"), 0);
}

TEST_F(HideoutGiftLayerTest, NoBonusNamedOffersNothingToClaim) {
    // Clears what SetUp stored. The count of 6/5 alone would allow a claim, so the button is off
    // because no bonus is named.
    HideoutApiResponseManager::getInstance()->presentBonusInfo = nullptr;
    ASSERT_NE(open(6, 5), nullptr);
    EXPECT_FALSE(enabled("_receiveButton"));
    EXPECT_FALSE(layer->getObject("_bonusBadge")->isVisible());
}

TEST_F(HideoutGiftLayerTest, ThirteenGiftsMakeTwoPagesFilledAsTheyComeNear) {
    // The rows below need level 1, under this limit of 3, and belong to c001, the character set in
    // SetUp.
    HideoutApiResponseManager::getInstance()->limitDearnessLevel = 3;
    for (int i = 0; i < 13; ++i) {
        MHideoutPrincePresent row;
        row.hideoutPrincePresentId = "p" + std::to_string(100 + i);
        row.characterId = "c001";
        row.needDearnessLevel = 1;
        row.itemId = 40401 + i;
        MHideoutPrincePresentDao::updateEntity(row);
    }
    ASSERT_NE(open(0, 5), nullptr);
    EXPECT_EQ(textOf("_kindNumeratorLabel"), "0");
    EXPECT_EQ(textOf("_kindDenominatorLabel"), "13");
    EXPECT_EQ(textOf("_countLabel"), "0");
    EXPECT_TRUE(layer->getObject("_pagerNode")->isVisible());
    // Two pages for 13 gifts means that a page holds between 7 and 12 of them.
    ASSERT_EQ(layer->getPageCount(), 2);
    layer->changePage(0);
    ASSERT_NE(layer->pageView, nullptr);
    EXPECT_FALSE(layer->pageView->getPage(0)->getChildren().empty());
    // Page 1 is filled while page 0 is the current one, because it is the next neighbour.
    EXPECT_FALSE(layer->pageView->getPage(1)->getChildren().empty());
    EXPECT_FALSE(layer->getObject("_prevPageButton")->isVisible());
    EXPECT_TRUE(layer->getObject("_nextPageButton")->isVisible());
}

TEST_F(HideoutGiftLayerTest, TheSceneFactoryBuildsTheGiftScreen) {
    registerHideoutScreens();
    engine::Layer* built = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_GIFT, nullptr);
    EXPECT_NE(dynamic_cast<HideoutGiftLayer*>(built), nullptr);
    // Registrations belong to the factory and not to this fixture, so they are taken back for the
    // tests that follow.
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

} // namespace
