// The date menu: the bonus area from the top reply, and today's date started once, the back
// key and the buttons off from the start until its answer (the story opens) or its failure
// (the menu is the player's again).
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDatePushNotificationSettingPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using DateTopTestBase = screenrecord::RecordedScreenTest<ScenarioLayerParameter>;
using namespace std::chrono_literals;

// The layer fills itself from the reply to its top request, so a test sets that reply before
// open(). Presses are made by calling the layer's and popups' handlers directly, and the results
// are read from the server's request counts and the manager's recorded scenes.
class HideoutDateTopLayerTest : public DateTopTestBase {
protected:
    void SetUp() override {
        DateTopTestBase::SetUp();
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        // The clock override and the time singleton outlive the layer. Left in place, the date set
        // by the time-of-day test would reach whatever test runs next.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        DateTopTestBase::TearDown();
    }
    // The reply says that there is a date today, so pressedGoToDate leads to the confirmation and
    // not to a notice, provided the prince is awake. Just the bonus progress varies.
    void top(int numerator, int denominator) {
        server->setReply("hideout/date/top",
                         R"({"status":0,"result":{"dateTodayFlg":true,"dateReservePrince":"c001",)"
                         R"("dateBonusInfo":{"objectType":20,"objectId":40401,"rewardCount":2},)"
                         R"("dateBonusNumerator":)" +
                             std::to_string(numerator) + R"(,"dateBonusDenominator":)" +
                             std::to_string(denominator) + "}}");
    }
    // Waits until the requests are done and then runs a few frames, so the reply has been applied
    // to the nodes when this returns.
    HideoutDateTopLayer* open() {
        layer = HideoutDateTopLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        waitIdle();
        frames(3);
        return layer;
    }
    // The marker text keeps a missing label apart from a label that is empty.
    std::string textOf(const char* member) {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject(member));
        return label ? label->getString() : "<none>";
    }
    bool enabled(const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject(member));
        return button && button->isEnabled();
    }
    // Today's date through the start confirmation.
    void goToDate() {
        layer->pressedGoToDate(nullptr, PartsBase::kTouchUpInside);
        HideoutDateStartConfirmPopup* confirm = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                // The cast writes to confirm for each child it visits, so a later child of another
                // type would set it back to null. Returning at the first match keeps the pointer
                // valid for the press below.
                for (engine::Node* child : layer->getChildren())
                    if ((confirm = dynamic_cast<HideoutDateStartConfirmPopup*>(child)) &&
                        testsupport::TestAccess::stateOf(*confirm) == AbstractPopupBase::kAtRest)
                        return true;
                return false;
            },
            3s));
        confirm->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(pumpUntil([&] { return count("hideout/date/playStart") == 1; }, 5s));
    }
    // Two different story ids, so a test can tell which one is opened: with this reply it is the
    // pre-date story, 8001, and not 8002.
    static const char* playStart() {
        return R"({"status":0,"result":{"hasDateStatusInfoFlg":true,"tAccountDateStatus":{"accountId":100001,)"
               R"("characterId":"c001","dateSpotId":1,"dateTimeType":1,"preDateStoryId":8001,)"
               R"("dateStoryId":8002,"dateStatus":0}}})";
    }

    HideoutDateTopLayer* layer = nullptr;
};

TEST_F(HideoutDateTopLayerTest, BonusAreaFromTheTopReply) {
    struct Case {
        int n, d;
        const char* progress;
        bool due;
    };
    // 3 of 5 is short of the goal: the gauge is at 0.6 of its full width and nothing can be
    // received. 12 of 5 is past it: the text keeps the real numbers, while the bar stops at the
    // full width and the badge and button come on.
    for (const Case& c : {Case{3, 5, "3/5", false}, Case{12, 5, "12/5", true}}) {
        SCOPED_TRACE(c.progress);
        top(c.n, c.d);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(textOf("_bonusProgressLabel"), c.progress);
        EXPECT_EQ(layer->getObject("_clearNode")->isVisible(), c.due);
        EXPECT_EQ(layer->getObject("_bonusBadge")->isVisible(), c.due);
        EXPECT_EQ(enabled("_receiveButton"), c.due);
        auto* gauge = dynamic_cast<HideoutGiftBonusGauge*>(layer->getObject("_gauge"));
        ASSERT_NE(gauge, nullptr);
        auto* bar = dynamic_cast<engine::Sprite*>(gauge->getObject("_progressBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getTextureRect().size.width, gauge->getFullWidth() * (c.due ? 1.0f : 0.6f));
        EXPECT_EQ(gauge->getObject("_maximumNode")->isVisible(), c.due);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// Going on a date or inviting when it cannot be done: each road names its reason in a
// one-button popup and starts nothing; today's date while awake asks for confirmation.
TEST_F(HideoutDateTopLayerTest, WhatTheDateButtonsSayWhenNoDateCanStart) {
    struct Case {
        const char* name;
        bool invite; // else go on today's date
        bool today, reserved, sleeping;
        const char* dateItem; // the reply's "dateItem", "" none
        const char* notice;   // "" for the confirmation popup
    };
    // The first two cases differ just in the reservation, the next two just in the prince's sleep,
    // so each pair pins down what picks the notice. In the last, a rewardCount of 0 stands for
    // having no date items left.
    const Case cases[] = {
        {"no date today, none reserved", false, false, false, false, "", "03163"},
        {"no date today, one reserved", false, false, true, false, "", "03164"},
        {"today while the prince sleeps", false, true, false, true, "", "03165"},
        {"today while awake", false, true, false, false, "", ""},
        {"an invitation without date items", true, false, false, false,
         R"(,"dateItem":{"objectType":19,"objectId":7,"rewardCount":0})", "03162"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored row is read, changed and written back, so the character chosen in SetUp stays
        // as it was. It is done before open(), as is the reply.
        TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
        hideout.sleepStatus = c.sleeping ? 1 : 0;
        TAccountHideoutDao::updateEntity(hideout);
        // The item part brings its own leading comma, so an empty one leaves the reply well-formed
        // JSON.
        server->setReply("hideout/date/top", std::string(R"({"status":0,"result":{"dateTodayFlg":)") +
                                                 (c.today ? "true" : "false") + R"(,"dateReserveFlg":)" +
                                                 (c.reserved ? "true" : "false") + c.dateItem + "}}");
        ASSERT_NE(open(), nullptr);
        if (c.invite)
            layer->pressedInvite(nullptr, PartsBase::kTouchUpInside);
        else
            layer->pressedGoToDate(nullptr, PartsBase::kTouchUpInside);
        frames(20);
        bool confirming = false;
        for (engine::Node* child : layer->getChildren())
            confirming = confirming || dynamic_cast<HideoutDateStartConfirmPopup*>(child) != nullptr;
        // A notice is the layer's current popup, but the start confirmation is not reported there
        // and has to be found among the children. Both are checked in each case, so a notice and a
        // confirmation together would fail.
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (*c.notice) {
            EXPECT_FALSE(confirming);
            ASSERT_NE(popup, nullptr);
            ASSERT_FALSE(popup->getTexts().empty());
            // The expected text is looked up by its id, so the test checks which notice is shown
            // and not how it is worded.
            EXPECT_EQ(popup->getTexts().front(), CCINIParserManager::getInstance()->getCNLang(c.notice));
        } else {
            EXPECT_TRUE(confirming);
            EXPECT_EQ(popup, nullptr);
        }
        // This holds for the awake prince too: opening the confirmation sends nothing until it is
        // decided.
        EXPECT_EQ(count("hideout/date/playStart"), 0);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The date bonus received: its popup shows once, the menu takes no touch while it is up and
// takes them again once it has closed; asked to show again it shows nothing.
TEST_F(HideoutDateTopLayerTest, AReceivedBonusIsShownOnceAndGivesTheMenuBackOnClose) {
    // 5 of 5 makes the bonus due. The answer to receiving it puts the progress back to 0 of 5 and
    // carries the reward that the popup shows.
    top(5, 5);
    server->setReply("hideout/date/bonus",
                     R"({"status":0,"result":{"dateBonusReward":{"objectType":20,"objectId":40401,)"
                     R"("rewardCount":2},"dateBonusNumerator":0,"dateBonusDenominator":5}})");
    ASSERT_NE(open(), nullptr);
    // Searches afresh on each call, so the count follows popups being added and removed, and no
    // pointer to a closed one is used.
    auto bonusPopups = [&] {
        std::vector<HideoutGiftBonusPopup*> found;
        for (engine::Node* child : layer->getChildren())
            if (auto* popup = dynamic_cast<HideoutGiftBonusPopup*>(child)) found.push_back(popup);
        return found;
    };
    layer->pressedReceive(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !bonusPopups().empty(); }, 5s));
    frames(10);
    EXPECT_EQ(count("hideout/date/bonus"), 1);
    EXPECT_FALSE(layer->isTouchEnabledNow());
    // Asks for the popup a second time while the first is still up; the count has to stay at one.
    layer->displayBonusPopup();
    EXPECT_EQ(bonusPopups().size(), 1u) << "the reward is shown once";
    HideoutGiftBonusPopup* popup = bonusPopups().front();
    // Closing starts from the resting state, and touch is checked after the popup has left the
    // layer, since the menu gets it back on close.
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; }, 3s));
    popup->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return bonusPopups().empty(); }, 3s));
    EXPECT_TRUE(layer->isTouchEnabledNow());
}

TEST_F(HideoutDateTopLayerTest, TheBackKeyWaitsForTheDateStart) {
    top(0, 5);
    fixture::Fault slow;
    // The delay holds the answer back long enough for the presses below to fall between request
    // and reply. Answered at once, the story could open before the back key was tried.
    slow.delay = 400ms;
    server->setFault("hideout/date/playStart", slow);
    server->setReply("hideout/date/playStart", playStart());
    ASSERT_NE(open(), nullptr);
    goToDate();
    EXPECT_FALSE(layer->isTouchEnabledNow());
    // Neither press may have an effect while the start is pending. The back key would show up as a
    // second scene in the list, and another press of the date button as a second start request.
    layer->keyBackClicked(nullptr);
    layer->pressedGoToDate(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    frames(3);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_PLAY_TOP});
    EXPECT_EQ(manager->last.storyId, 8001);
    EXPECT_EQ(count("hideout/date/playStart"), 1);
}

TEST_F(HideoutDateTopLayerTest, AFailedStartGivesTheMenuBack) {
    top(0, 5);
    fixture::Fault refused;
    // A non-zero reply status makes the start fail, although the request itself reaches the server
    // and is counted, as goToDate() needs.
    refused.replyStatus = 2;
    server->setFault("hideout/date/playStart", refused);
    ASSERT_NE(open(), nullptr);
    goToDate();
    // goToDate() may return before the answer is in, so the failure has to be waited for before
    // touch is checked.
    waitIdle();
    frames(3);
    EXPECT_TRUE(layer->isTouchEnabledNow()) << logText;
    EXPECT_TRUE(manager->types.empty());
}

// The time-of-day warning before a date, shared with the room: shown only at the other time of
// day, its go-ahead starting the date and its back-off starting nothing.
TEST_F(HideoutDateTopLayerTest, TheDateWarningAsksOnlyAtTheOtherTimeOfDay) {
    // Slot 1 is the day and slot 2 the night. The night's end lies before its start because it
    // runs past midnight: 23:00 belongs to it, 12:00 to slot 1.
    for (auto [id, start, end] : {std::tuple{1, "05:00", "17:59"}, std::tuple{2, "18:00", "04:59"}}) {
        MHideoutTimeSlot slot;
        slot.hideoutTimeSlotId = id;
        slot.startTime = start;
        slot.endTime = end;
        MHideoutTimeSlotDao::updateEntity(slot);
    }
    MDatePrince night;
    night.characterId = "c001";
    // A night prince, so 23:00 raises no question and starts the date straight away, while 12:00
    // asks first.
    night.dateConditionType = DateConditionType::NIGHT;
    MDatePrinceDao::updateEntity(night);
    top(0, 5);
    ASSERT_NE(open(), nullptr);
    const struct {
        const char* now;
        bool asked;
        std::size_t button; // 0 backs off, 1 goes ahead
        bool started;
    } cases[] = {
        {"2026-06-10 23:00:00", false, 0, true},
        {"2026-06-10 12:00:00", true, 1, true},
        {"2026-06-10 12:00:00", true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " button " + std::to_string(c.button));
        // Reset first, so that no time held from an earlier step stands in for the clock set next.
        // That clock counts in milliseconds, hence the factor of 1000 on a value in seconds; t is
        // captured by value because the clock outlives this pass of the loop.
        TimeSyncLogic::getInstance()->resetForTesting();
        const std::int64_t t = DateUtil::timeValueOf(c.now);
        TimeSyncLogic::setDeviceClockForTesting([t] { return t * 1000; });
        EXPECT_EQ(layer->needDateWarningPopup("c001"), c.asked);
        int starts = 0;
        layer->displayDateWarningPopup("c001", [&starts] { ++starts; });
        if (c.asked) {
            ASSERT_TRUE(pumpUntil(
                [&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
            frames(30);
            // While the question is open the date must not have started; the callback may run only
            // after the answer. The button number is the index into the labels, so 0 is Stay and 1
            // is Go on.
            EXPECT_EQ(starts, 0);
            EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(),
                      (std::vector<std::string>{"Stay", "Go on"}));
            layer->getCurrentPopup()->pressButton(c.button);
            frames(30);
        }
        EXPECT_EQ(starts, c.started ? 1 : 0);
    }
}

// The date notification setting: its mark follows the stored setting, a press of the mark
// only turns it, and only the decision stores it and tells the player; cancel, the back key
// and a touch outside leave the setting as it was.
TEST_F(HideoutDateTopLayerTest, TheNotificationSettingIsStoredOnlyByTheDecision) {
    enum class Leave { Decision, Cancel, BackKey, Outside };
    // The mark is pressed in all cases, so after differs from stored just where the decision is
    // taken. The decision is tried from both values; the three other ways out must give back the
    // stored one.
    struct Case {
        bool stored;
        Leave leave;
        bool after;
    } cases[] = {{true, Leave::Decision, false},
                 {false, Leave::Decision, true},
                 {true, Leave::Cancel, true},
                 {true, Leave::BackKey, true},
                 {false, Leave::Outside, false}};
    top(0, 5);
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.leave));
        // Set before the popup opens, because its mark is drawn from the stored setting. The layer
        // is shared by all cases, so this also wipes out what the previous one stored.
        HideoutWork::setDatePushEnabled(c.stored);
        layer->pressedNotification(nullptr, PartsBase::kTouchUpInside);
        HideoutDatePushNotificationSettingPopup* popup = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (engine::Node* child : layer->getChildren())
                    if ((popup = dynamic_cast<HideoutDatePushNotificationSettingPopup*>(child)) &&
                        testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest)
                        return true;
                return false;
            },
            3s));
        EXPECT_EQ(popup->getNodeVisible("_checkSprite"), c.stored);
        popup->pressedCheck(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(popup->getNodeVisible("_checkSprite"), !c.stored);
        EXPECT_EQ(HideoutWork::getDatePushEnabled(), c.stored) << "the mark stores nothing";
        switch (c.leave) {
        case Leave::Decision:
            popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
            break;
        case Leave::Cancel:
            popup->pressedCancel(nullptr, PartsBase::kTouchUpInside);
            break;
        case Leave::BackKey:
            popup->onKeyBackClicked(nullptr);
            break;
        case Leave::Outside:
            popup->onTouchedOutOfFrame();
            break;
        }
        frames(60);
        EXPECT_EQ(HideoutWork::getDatePushEnabled(), c.after);
        // A popup that is merely current is not enough: it has to be open and carry the name of
        // the change notice. After the other three ways out no such notice may appear.
        const bool told = layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen() &&
                          layer->getCurrentPopup()->getName() == "DateNotiChangePopup";
        EXPECT_EQ(told, c.leave == Leave::Decision);
        // The notice left by a decision is closed here, or the cancel case that follows would find
        // it still open and count as told.
        if (layer->getCurrentPopup()) layer->hidePopup(false);
        frames(30);
    }
}

} // namespace
