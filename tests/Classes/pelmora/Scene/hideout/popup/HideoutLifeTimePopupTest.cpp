// The life-time popups: which times a picker offers beside the other time (the window of
// two hours either side wraps past midnight), the save through "lifeStyle" with the switch
// stored only after the reply, a close during the save, and the first-visit lock on cancel.
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeNotChangePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectItem.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectedPopup.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Times = std::vector<std::shared_ptr<HideoutLifeTimeData>>;

// A null entry becomes the word null, so a gap in a list shows up in a failure message instead of
// crashing the helper.
std::vector<std::string> texts(const Times& times) {
    std::vector<std::string> out;
    for (const auto& t : times)
        out.push_back(t ? t->toString() : "null");
    return out;
}

bool has(const std::vector<std::string>& list, const std::string& time) {
    return std::find(list.begin(), list.end(), time) != list.end();
}

// Builds a full day of half-hour steps from the given hour, wrapping at midnight through the
// modulo. With first = 5 the list starts at 05:00, passes 23:30 and 00:00 and ends at 04:30, 48
// entries in all.
Times halfHours(int first) {
    Times out;
    for (int i = 0; i < 24; ++i) {
        out.push_back(HideoutLifeTimeData::makeShared((first + i) % 24, 0));
        out.push_back(HideoutLifeTimeData::makeShared((first + i) % 24, 30));
    }
    return out;
}

// Both ends of the window are dropped too. Beside 23:30 that is 21:30 to 01:30, nine half hours,
// so 48 - 9 = 39 stay. Beside 07:15 the window runs from 05:15 to 09:15 and holds only 05:30 to
// 09:00, eight entries, so 40 stay and 05:00 is kept.
TEST(HideoutLifeTimeOffer, TheWindowAroundTheOtherTimeIsLeftOut) {
    struct Case {
        int listStart;
        const char* other; // "" for none
        std::size_t offered;
        std::vector<std::string> kept, dropped;
        const char* first;
    } cases[] = {
        {5, "23:30", 39, {"21:00", "02:00", "04:30"}, {"21:30", "23:30", "00:00", "01:30"}, "05:00"},
        {17, "07:00", 39, {"04:30", "09:30"}, {"05:00", "07:00", "09:00"}, "17:00"},
        {5, "22:00", 39, {"00:30", "19:30"}, {"20:00", "00:00"}, "05:00"},
        {17, "07:15", 40, {"05:00", "09:30"}, {"05:30", "09:00"}, "17:00"},
        {5, "", 48, {"05:00", "04:30"}, {}, "05:00"},
    };
    for (const Case& c : cases) {
        const auto other = *c.other ? HideoutLifeTimeData::makeShared(c.other) : nullptr;
        const auto offered = texts(HideoutLifeTimePopup::createTimeList(halfHours(c.listStart), other));
        // The size is asserted, not just expected, because front() on the next line needs a list
        // with at least one entry.
        ASSERT_EQ(offered.size(), c.offered) << c.other;
        // The offer keeps the order of the list passed in: one that starts at 17:00 still starts
        // there after the filter and is not sorted from midnight.
        EXPECT_EQ(offered.front(), c.first) << c.other;
        for (const auto& t : c.kept)
            EXPECT_TRUE(has(offered, t)) << c.other << " keeps " << t;
        for (const auto& t : c.dropped)
            EXPECT_FALSE(has(offered, t)) << c.other << " drops " << t;
    }
}

class HideoutLifeTimePopupTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    // The base set-up has to run first, since the inherited server is used right after it. The
    // plain success set here is the reply for each test that does not replace it.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        server->setReply("hideout/information/lifeStyle", R"({"status":0,"result":{}})");
    }
    // Writes the strings as given, without checking or padding them, so a test can store an odd
    // form such as 6:30 or a word that is no time. A popup must be created after this call to be
    // sure of seeing the row.
    static void storeTimes(const std::string& wakeUp, const std::string& bed) {
        TAccountHideout row;
        row.accountId = PlatformUtils::getAccountId<long long>();
        row.goodMorningTime = wakeUp;
        row.goodNightTime = bed;
        TAccountHideoutDao::updateEntity(row);
    }
    // Returns null if the popup cannot be created, which callers assert on. Otherwise it waits up
    // to two seconds for the opening animation to finish, because the tests press buttons straight
    // away and need a popup at rest.
    template <class P> P* openPopup() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
    // A member that is missing or is not a label gives a marker text, so the comparison in the
    // test fails with a readable value instead of dereferencing null.
    static std::string text(PartsBaseObj* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
    static bool checked(HideoutLifeTimePopup* popup) { return popup->getObject("_checkSprite")->isVisible(); }
};

TEST_F(HideoutLifeTimePopupTest, LoadsTheStoredTimesOrTheDefaults) {
    storeTimes("6:30", "22:00");
    // This popup is never added to a scene, so the RefPtr is what keeps it alive while its labels
    // and lists are read.
    engine::RefPtr<HideoutLifeTimePopup> stored(HideoutLifeTimePopup::createFromCcb());
    ASSERT_NE(stored.get(), nullptr);
    // The stored 6:30 is read without its leading zero and shown padded as 06:30.
    EXPECT_EQ(text(stored.get(), "_wakeUpTimeLabel"), "06:30");
    EXPECT_EQ(text(stored.get(), "_bedTimeLabel"), "22:00");
    // The popup's own lists hold the whole day, although a bed time of 22:00 is set. Leaving out
    // the times near the other one is the work of createTimeList, not of these lists.
    ASSERT_EQ(testsupport::TestAccess::wakeUpTimeListOf(*stored).size(), 48u);
    EXPECT_EQ(testsupport::TestAccess::wakeUpTimeListOf(*stored).front()->toString(), "05:00");
    EXPECT_EQ(testsupport::TestAccess::bedTimeListOf(*stored).back()->toString(), "16:30");

    // The word late cannot be read as a time, so the bed time falls back to 23:30 instead of
    // failing the load.
    storeTimes("", "late");
    engine::RefPtr<HideoutLifeTimePopup> defaults(HideoutLifeTimePopup::createFromCcb());
    ASSERT_NE(defaults.get(), nullptr);
    EXPECT_EQ(text(defaults.get(), "_wakeUpTimeLabel"), "07:00");
    EXPECT_EQ(text(defaults.get(), "_bedTimeLabel"), "23:30");
    // The saved-times popups fill in no defaults.
    engine::RefPtr<HideoutLifeTimeSelectedPopup> saved(HideoutLifeTimeSelectedPopup::createFromCcb());
    // Reads the same row as the popup before it, so the unreadable bed time that became 23:30
    // there must stay a row of dashes here.
    engine::RefPtr<HideoutLifeTimeNotChangePopup> locked(HideoutLifeTimeNotChangePopup::createFromCcb());
    ASSERT_NE(saved.get(), nullptr);
    ASSERT_NE(locked.get(), nullptr);
    EXPECT_EQ(text(saved.get(), "_wakeUpTimeLabel"), "--:--");
    EXPECT_EQ(text(locked.get(), "_bedTimeLabel"), "--:--");
}

TEST_F(HideoutLifeTimePopupTest, SavesTheTimesAndStoresTheSwitchOnlyAfterTheReply) {
    storeTimes("07:00", "23:30");
    HideoutWork::setLifeTimePushEnabled(true);
    fixture::Fault slow;
    // The delay keeps the reply away long enough to look at the stored switch while the save is
    // still running. With an instant reply the check right after the decision would prove little.
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("hideout/information/lifeStyle", slow);
    HideoutLifeTimePopup* popup = openPopup<HideoutLifeTimePopup>();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->pressedCheck(nullptr, PartsBase::kTouchUpInside);
    // Only the sprite has changed at this point. The stored switch is still on, and the check
    // after the decision shows that sending the save does not change it either.
    EXPECT_FALSE(checked(popup));
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(HideoutWork::getLifeTimePushEnabled());
    ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(5)));
    // The body carries the two times and not the switch, which is kept on the device through
    // HideoutWork.
    EXPECT_EQ(lastBody(), R"({"bedTime":"23:30","wakeUpTime":"07:00"})");
    EXPECT_FALSE(HideoutWork::getLifeTimePushEnabled());
    // A few more frames give a second close callback the chance to run, so the count below proves
    // that it ran exactly once.
    frames(3);
    EXPECT_EQ(closed, 1);
}

// A refused save leaves the popup open and decided, with the switch unstored; once its error
// is closed, deciding again sends the times anew and its success closes the popup.
TEST_F(HideoutLifeTimePopupTest, AFailedSaveKeepsThePopupAndADecisionSendsAgain) {
    storeTimes("07:00", "23:30");
    HideoutWork::setLifeTimePushEnabled(true);
    server->setReply("hideout/information/lifeStyle",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    // The popup hangs under a core layer here because the error popup is fetched from that layer
    // with getCurrentPopup. That is why this test does not use openPopup.
    auto* host = engine::createAutoreleased<PelmoraCoreLayer>();
    addToScene(host);
    HideoutLifeTimePopup* popup = HideoutLifeTimePopup::createFromCcb();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    popup->open();
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2)));
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->pressedCheck(nullptr, PartsBase::kTouchUpInside);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    PelmoraPopupBase* error = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The pointer is fetched anew on each poll and stays null until an error popup exists.
            // Waiting for kOpen matters, since its button is pressed further down.
            error = host->getCurrentPopup();
            return error && error->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5)));
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
    EXPECT_TRUE(popup->isDecided());
    EXPECT_TRUE(HideoutWork::getLifeTimePushEnabled());
    const std::vector<std::string> labels = error->getButtonLabels();
    // The button is looked up by its text and pressed by its position, so the test does not depend
    // on how many buttons the error shows or in which order.
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    error->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    // Closing the error must neither close the popup beneath it nor send the save again by itself,
    // so the request count is still one.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(count("hideout/information/lifeStyle"), 1);

    server->setReply("hideout/information/lifeStyle", R"({"status":0,"result":{}})");
    // The popup already counts as decided, yet this second press must go through. The check was
    // not touched again, so the switch turned off before the failure is the one stored after this
    // success.
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(count("hideout/information/lifeStyle"), 2);
    EXPECT_FALSE(HideoutWork::getLifeTimePushEnabled());
    host->removeFromParent();
}

TEST_F(HideoutLifeTimePopupTest, TheBackKeyDuringTheSaveLeavesTheReplyNothingToTouch) {
    storeTimes("07:00", "23:30");
    HideoutWork::setLifeTimePushEnabled(true);
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(400);
    server->setFault("hideout/information/lifeStyle", slow);
    HideoutLifeTimePopup* popup = openPopup<HideoutLifeTimePopup>();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->pressedCheck(nullptr, PartsBase::kTouchUpInside);
    popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    // From here on the popup may be freed at any frame, so the test no longer uses the pointer and
    // checks only the counter and the stored switch.
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // The popup closes and is freed while the call runs; its reply must not reach it.
    ASSERT_TRUE(
        pumpUntil([&] { return count("hideout/information/lifeStyle") == 1; }, std::chrono::seconds(5)));
    // Lets the delayed reply arrive and gives it some frames to be handled. Checking earlier would
    // pass even if the reply still ran the close callback or stored the switch.
    waitIdle();
    frames(5);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(HideoutWork::getLifeTimePushEnabled());
}

// The tutorial row is written before the popup is created. With it in place the cancel button, the
// back key and a touch outside must all leave the popup at rest and in the scene.
TEST_F(HideoutLifeTimePopupTest, DuringTheFirstVisitOnlyTheSaveClosesIt) {
    MTutorial row;
    row.tutorialId = 145;
    MTutorialDao::updateEntity(row);
    // The reference keeps the popup valid for the checks below even if one of the three attempts
    // did close it, so a broken lock fails the test instead of reading freed memory.
    engine::RefPtr<HideoutLifeTimePopup> popup(openPopup<HideoutLifeTimePopup>());
    ASSERT_NE(popup.get(), nullptr);
    popup->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    popup->onTouchedOutOfFrame();
    frames(20);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
    EXPECT_NE(popup->getParent(), nullptr);
    popup->removeFromParent();
}

TEST_F(HideoutLifeTimePopupTest, APickerHandsBackARowOrTheEditedTime) {
    const auto edited = HideoutLifeTimeData::makeShared(7, 0);
    // The first pass leaves by the back key and gets the edited 07:00 back, not null. The second
    // pass taps a row and gets that row's time.
    for (bool tapRow : {false, true}) {
        HideoutLifeTimeSelectPopup* picker = openPopup<HideoutLifeTimeSelectPopup>();
        ASSERT_NE(picker, nullptr);
        picker->setData("Wake-up time", HideoutLifeTimePopup::createTimeList(halfHours(5), nullptr), edited);
        EXPECT_EQ(text(picker, "_titleLabel"), "Wake-up time");
        ASSERT_EQ(picker->getRows().size(), 48u);
        // This marker differs from both a time and the word for a null result, so the wait below
        // ends on any answer, and a null one still fails the comparison.
        std::string handed = "<none>";
        picker->callbackOnClose = [&](std::shared_ptr<HideoutLifeTimeData> t) {
            handed = t ? t->toString() : "null";
        };
        if (tapRow) {
            // Through the fourth row's own button, as a player taps it.
            HideoutLifeTimeSelectItem* cell = nullptr;
            ASSERT_NE(picker->getListView(), nullptr);
            EXPECT_EQ(picker->getListView()->getParent(), picker->getObject("_scrollArea"));
            NodeUtility::recursiveFunction(picker->getListView(), [&](engine::Node* n) {
                auto* c = dynamic_cast<HideoutLifeTimeSelectItem*>(n);
                // The cell is found by the identity of its data, not by its place among the nodes.
                // Row 3 of a list that starts at 05:00 is 06:30, after 05:00, 05:30 and 06:00.
                if (c && c->getData() == picker->getRows()[3]) cell = c;
            });
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(text(cell, "_titleLabel"), "06:30");
            // One tap on the row is enough: the picker closes and hands over the time with no
            // separate decision.
            cell->pressedSelect(nullptr, PartsBase::kTouchUpInside);
        } else

            picker->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return handed != "<none>"; }, std::chrono::seconds(2)));
        EXPECT_EQ(handed, tapRow ? "06:30" : "07:00");
    }
}

} // namespace
