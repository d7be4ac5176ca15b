// The dream popups: the give-dream preview (points still missing, the items a next level
// needs rounded up, the cap's maximum state), one "send" per decision with the back key held
// off until it is answered, and the get-dream popup reading the collected dreams once.
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDateReservePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGetDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Opens the dream popups against a small level table and a prince whose points, dreams and items
// are known, so the expected previews can be worked out by hand. Rows and the shared level cap are
// set before a popup is opened. Button presses then go through the layout's selectors or straight
// to the handlers, and the recorded server counts the calls and delays, refuses or loses their
// answers.
class HideoutDreamPopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The totals are cumulative: level 2 begins at 1000 points and level 3 at 2500. Level n is
        // read from index n - 1.
        const std::int64_t totals[] = {0, 1000, 2500, 4000, 6000};
        for (int level = 1; level <= 5; ++level) {
            MDearnessLevel row;
            row.dearnessLevelId = level;
            row.dearnessLevel = level;
            row.totalExp = totals[level - 1];
            MDearnessLevelDao::updateEntity(row);
        }
        HideoutApiResponseManager::getInstance()->limitDearnessLevel = 5;
        // The prince stands exactly at the start of level 2 and is 1500 points short of level 3,
        // with 500 dreams and 3 items to give.
        setPrince(2, 1000, 500, 3);
    }
    // The dreams belong to the account's hideout row, while level, points and items belong to the
    // prince's row, so both are written together. Points have to fit the level table, as in level
    // 5 with 6000. A test that needs other values calls this before it opens its popup.
    static void setPrince(int level, std::int64_t points, std::int64_t dreams, int items) {
        const auto account = PlatformUtils::getAccountId<long long>();
        TAccountHideout hideout;
        hideout.accountId = account;
        hideout.setCharacterId = "c001";
        hideout.dearnessPoint = dreams;
        TAccountHideoutDao::updateEntity(hideout);
        TAccountHideoutPrince prince;
        prince.accountId = account;
        prince.characterId = "c001";
        prince.dearnessLevel = level;
        prince.totalDearnessPoint = points;
        prince.hideoutItemNum = items;
        TAccountHideoutPrinceDao::updateEntity(prince);
    }
    // Works for any popup class with createFromCcb() and the states of AbstractPopupBase. As the
    // scene holds the popup, a test that uses it after closing takes a RefPtr of its own.
    template <class P> P* openPopup() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
    static std::string text(PartsBaseObj* popup, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
        return label ? label->getString() : "<none>";
    }
    // A member that is missing or is no button counts as not enabled, too.
    static bool enabled(PartsBaseObj* popup, const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(popup->getObject(member));
        return button && button->isEnabled();
    }
    static constexpr unsigned int kUp = PartsBase::kTouchUpInside;
    // A tap on the layout's button of that selector.
    template <class P> static void press(P& popup, const char* selector) {
        // Resolves the handler by name, as the layout does, and calls it directly. A disabled
        // button does not stop this call, so a handler's own limits are tested as well. The ASSERT
        // leaves only this helper, not the test that called it.
        engine::SEL_CCControlHandler handler = popup.onResolveCCBCCControlSelector(&popup, selector);
        ASSERT_NE(handler, nullptr) << selector;
        (popup.*handler)(nullptr, kUp);
    }
};

TEST_F(HideoutDreamPopupsTest, ThePreviewFollowsThePlannedGift) {
    engine::RefPtr<HideoutGiveDreamPopup> popup(openPopup<HideoutGiveDreamPopup>());
    ASSERT_NE(popup.get(), nullptr);
    // Nothing planned: 1500 points to level 3, nothing to give.
    EXPECT_EQ(text(popup.get(), "_pointLabel"), "1,500 to the next level");
    EXPECT_FALSE(enabled(popup.get(), "_decisionButton"));
    EXPECT_FALSE(popup->getObject("_afterLevelNode")->isVisible());

    // 1500 missing at 1000 a piece: two items, 500 past level 3.
    press(*popup, "pressedNextLevelItem:");
    // Items are counted in whole pieces and rounded up: 1500 / 1000 gives 2.
    EXPECT_EQ(testsupport::TestAccess::useItemCountOf(*popup), 2);
    EXPECT_EQ(popup->getAfterLevel(), 3);
    // 1000 points plus two items of 1000 make 3000. Level 4 begins at 4000, so 1000 are still
    // missing.
    EXPECT_EQ(text(popup.get(), "_pointLabel"), "1,000 to the next level");
    EXPECT_TRUE(popup->getObject("_afterLevelNode")->isVisible());
    // While a later level is previewed, the cap is shown beside that level and the label beside
    // the current one is emptied.
    EXPECT_EQ(text(popup.get(), "_limitLevelLabel"), "");
    EXPECT_EQ(text(popup.get(), "_afterLimitLevelLabel"), "/5");
    EXPECT_TRUE(enabled(popup.get(), "_decisionButton"));

    // Dreams run out before the cap: all of them are planned, never more.
    press(*popup, "pressedAllDream:");
    EXPECT_EQ(testsupport::TestAccess::useDreamCountOf(*popup), 500);
    // A step beyond the 500 dreams he owns is cut off at 500, and the step down then starts from
    // there: 500 - 100 = 400.
    popup->countUpOrDownDreamButtonAction(100);
    EXPECT_EQ(testsupport::TestAccess::useDreamCountOf(*popup), 500);
    popup->countUpOrDownDreamButtonAction(-100);
    EXPECT_EQ(testsupport::TestAccess::useDreamCountOf(*popup), 400);

    // Clears both plans at once: 400 dreams and the two items from before go back to 0, which also
    // turns the decision off again.
    popup->pressedReset(nullptr, kUp);
    EXPECT_EQ(testsupport::TestAccess::useDreamCountOf(*popup), 0);
    EXPECT_EQ(testsupport::TestAccess::useItemCountOf(*popup), 0);
    EXPECT_FALSE(enabled(popup.get(), "_decisionButton"));
    popup->removeFromParent();
}

TEST_F(HideoutDreamPopupsTest, AtTheCapTheGaugeIsFullAndNothingCanBeAdded) {
    // Level 5 is the cap set in SetUp, and 6000 is the total at which it begins.
    setPrince(5, 6000, 500, 3);
    engine::RefPtr<HideoutGiveDreamPopup> popup(openPopup<HideoutGiveDreamPopup>());
    ASSERT_NE(popup.get(), nullptr);
    auto* gauge = popup->getObject("_gauge");
    ASSERT_NE(gauge, nullptr);
    // The maximum node belongs to the gauge's own layout, so it is asked of the gauge and not of
    // the popup.
    EXPECT_TRUE(dynamic_cast<PartsBaseObj*>(gauge)->getObject("_maximumNode")->isVisible());
    for (const char* b : {"_nextLevelDreamButton", "_allDreamButton", "_nextLevelItemButton",
                          "_allItemButton", "_decisionButton"})
        EXPECT_FALSE(enabled(popup.get(), b)) << b;
    // These two calls go round the disabled buttons. The plan must stay at 0 because the handlers
    // respect the cap themselves, though he still has 500 dreams and 3 items.
    popup->countUpOrDownDreamButtonAction(1);
    press(*popup, "pressedAllItem:");
    EXPECT_EQ(testsupport::TestAccess::useDreamCountOf(*popup), 0);
    EXPECT_EQ(testsupport::TestAccess::useItemCountOf(*popup), 0);
    popup->removeFromParent();
}

TEST_F(HideoutDreamPopupsTest, OneSendPerDecisionAndTheBackKeyWaitsForItsAnswer) {
    struct Case {
        bool fails;
        const char* callback;
    } cases[] = {{false, "decided"}, {true, "cancelled"}};
    for (const Case& c : cases) {
        // The recorded calls are cleared for each case, so the count of 1 at the end stands for
        // this round alone.
        server->clearRequests();
        fixture::Fault fault;
        fault.delay = std::chrono::milliseconds(300);
        if (c.fails) fault.httpStatus = 500;
        server->setFault("hideout/information/send", fault);
        server->setReply("hideout/information/send", R"({"status":0,"result":{}})");
        HideoutGiveDreamPopup* popup = openPopup<HideoutGiveDreamPopup>();
        ASSERT_NE(popup, nullptr);
        std::string ran;
        popup->_decisionCallback = [&] { ran += "decided"; };
        popup->_cancelCallback = [&] { ran += "cancelled"; };
        // 1500 points are missing but he has only 500 dreams, so 500 are planned; that is the
        // "usePoint" in the body below.
        press(*popup, "pressedNextLevelDream:");
        popup->pressedDecision(nullptr, kUp);
        // The second press and the back key both come while the first answer is still out. Neither
        // may send a call or close the popup.
        popup->pressedDecision(nullptr, kUp);
        popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        ASSERT_TRUE(
            pumpUntil([&] { return count("hideout/information/send") >= 1; }, std::chrono::seconds(5)));
        // 30 more frames give the answer and any second call time to arrive, so the later count is
        // not taken too early.
        frames(30);
        if (c.fails) {
            EXPECT_TRUE(ran.empty());
            // After the failed call nothing has been reported and the popup is still open; the
            // touch outside then closes it as cancelled.
            popup->onTouchedOutOfFrame();
        }
        ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(5))) << c.fails;
        EXPECT_EQ(ran, c.callback);
        EXPECT_EQ(count("hideout/information/send"), 1);
        EXPECT_EQ(lastBody(), R"({"useItem":0,"usePoint":500})");
    }
}

// A refused gift keeps the decision (the back key stays off) until its error popup is closed;
// then the decision sends a new call, and its success closes the popup as decided.
TEST_F(HideoutDreamPopupsTest, AfterARefusedGiftItsErrorClosedTheDecisionSendsAgain) {
    auto* host = engine::createAutoreleased<PelmoraCoreLayer>();
    addToScene(host);
    fixture::Fault fault;
    fault.replyStatus = 2;
    fault.result = R"({"errorCode":7,"errorMsg":"no","closeAble":true})";
    // The refusal is set as a fault on top of a successful reply. Removing the fault later is
    // enough to make the same call succeed.
    server->setFault("hideout/information/send", fault);
    server->setReply("hideout/information/send", R"({"status":0,"result":{}})");
    HideoutGiveDreamPopup* popup = HideoutGiveDreamPopup::createFromCcb();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    popup->open();
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2)));
    std::string ran;
    popup->_decisionCallback = [&] { ran += "decided"; };
    popup->_cancelCallback = [&] { ran += "cancelled"; };
    press(*popup, "pressedNextLevelDream:");
    popup->pressedDecision(nullptr, kUp);
    auto errorShown = [&] {
        PelmoraPopupBase* p = host->getCurrentPopup();
        return p && p->getState() == PelmoraPopupBase::kOpen;
    };
    ASSERT_TRUE(pumpUntil(errorShown, std::chrono::seconds(5)));
    popup->pressedDecision(nullptr, kUp); // the error is still up: nothing goes
    EXPECT_EQ(count("hideout/information/send"), 1);
    // The answer is already in, yet the popup still counts as sending until the error is closed.
    // This is what blocks the press above.
    EXPECT_TRUE(popup->isSending());
    PelmoraPopupBase* error = host->getCurrentPopup();
    const std::vector<std::string> labels = error->getButtonLabels();
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    error->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    EXPECT_FALSE(popup->isSending());
    // Two separate states are at work: the sending state ends with the error and frees the button,
    // while the decided state remains and keeps the back key off.
    EXPECT_TRUE(testsupport::TestAccess::decidedOf(*popup));
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(20);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest)
        << "the back key stays off";
    EXPECT_TRUE(ran.empty());

    server->clearFault("hideout/information/send");
    popup->pressedDecision(nullptr, kUp);
    ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(ran, "decided");
    EXPECT_EQ(count("hideout/information/send"), 2);
    // The plan outlives the refusal, so the second call carries the same 500 dreams without a new
    // choice.
    EXPECT_EQ(lastBody(), R"({"useItem":0,"usePoint":500})");
    host->removeFromParent();
}

// Outside a screen no error popup closes for a gift the server refused: once nothing is on its
// way the decision sends again, one call per press; after a lost answer it stays off.
TEST_F(HideoutDreamPopupsTest, OutsideAScreenARefusedGiftFreesTheDecisionOnceItsCallEnds) {
    fixture::Fault fault;
    fault.replyStatus = 2;
    fault.result = R"({"errorCode":7,"errorMsg":"no","closeAble":true})";
    server->setFault("hideout/information/send", fault);
    HideoutGiveDreamPopup* popup = openPopup<HideoutGiveDreamPopup>();
    ASSERT_NE(popup, nullptr);
    // Makes sure of the test's premise: the popup's parent is the bare scene and not a
    // PelmoraCoreLayer.
    ASSERT_EQ(dynamic_cast<PelmoraCoreLayer*>(popup->getParent()), nullptr);
    press(*popup, "pressedNextLevelDream:");
    popup->pressedDecision(nullptr, kUp);
    EXPECT_TRUE(popup->isSending());
    popup->pressedDecision(nullptr, kUp); // on its way: nothing goes
    // With no error popup to wait for, the end of the call itself ends the sending state. The
    // press made meanwhile must not have added a call.
    ASSERT_TRUE(pumpUntil([&] { return !popup->isSending(); }, std::chrono::seconds(5)));
    EXPECT_EQ(count("hideout/information/send"), 1);
    popup->pressedDecision(nullptr, kUp);
    ASSERT_TRUE(pumpUntil([&] { return count("hideout/information/send") == 2; }, std::chrono::seconds(5)));

    // A lost answer may have spent: the decision stays off.
    fixture::Fault lost;
    // An HTTP error carries no answer from the game, so it is unknown whether the dreams were
    // spent. A refusal with status 2, in contrast, is a clear no.
    lost.httpStatus = 500;
    server->setFault("hideout/information/send", lost);
    // A fresh popup is needed for the lost answer, because the first one has already sent its
    // second gift.
    HideoutGiveDreamPopup* again = openPopup<HideoutGiveDreamPopup>();
    ASSERT_NE(again, nullptr);
    press(*again, "pressedNextLevelDream:");
    again->pressedDecision(nullptr, kUp);
    // Waits for the third call and for the application lock to be released. Without the second
    // condition, isSending() could be true just because the call was still running, and the check
    // below would prove nothing.
    pumpUntil(
        [&] {
            return count("hideout/information/send") == 3 && !ApplicationManager::getInstance()->isLocked();
        },
        std::chrono::seconds(5));
    frames(10);
    EXPECT_TRUE(again->isSending());
    again->pressedDecision(nullptr, kUp);
    frames(10);
    // Two calls from the first popup and one from this one; the last press added none.
    EXPECT_EQ(count("hideout/information/send"), 3);
}

// A gift whose reply is lost is not sent again: its popup offers the title only.
TEST_F(HideoutDreamPopupsTest, ALostGiftIsNotSentAgainAndLeadsToTheTitle) {
    auto* host = engine::createAutoreleased<PelmoraCoreLayer>();
    addToScene(host);
    fixture::Fault fault;
    fault.httpStatus = 500;
    server->setFault("hideout/information/send", fault);
    server->setReply("hideout/information/send", R"({"status":0,"result":{}})");
    HideoutGiveDreamPopup* popup = HideoutGiveDreamPopup::createFromCcb();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    popup->open();
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2)));
    std::string ran;
    popup->_decisionCallback = [&] { ran += "decided"; };
    popup->_cancelCallback = [&] { ran += "cancelled"; };
    press(*popup, "pressedNextLevelDream:");
    popup->pressedDecision(nullptr, kUp);
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = host->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5)));
    popup->pressedDecision(nullptr, kUp); // the error is still up: nothing goes
    PelmoraPopupBase* error = host->getCurrentPopup();
    // Comparing the whole list shows that "To title" is the one button there, so index 0 below is
    // sure to be it.
    EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"To title"}) << "no close, no retry";
    error->pressButton(0);
    frames(20);
    // back() on an empty vector is undefined, so the test stops here if no scene change was
    // recorded.
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
    EXPECT_EQ(count("hideout/information/send"), 1);
    // Leaving for the title runs neither callback, so the lost gift is reported neither as given
    // nor as cancelled.
    EXPECT_TRUE(ran.empty());
    host->removeFromParent();
}

TEST_F(HideoutDreamPopupsTest, TheCollectedDreamsAreShownOnce) {
    // The amount lies in a shared manager and is set once for both popups. The one created first
    // takes it and shows 1,234, which leaves 0 for the second although nothing wrote to it in
    // between.
    HideoutApiResponseManager::getInstance()->getDearnessFountainPoint = 1234;
    engine::RefPtr<HideoutGetDreamPopup> first(HideoutGetDreamPopup::createFromCcb());
    engine::RefPtr<HideoutGetDreamPopup> second(HideoutGetDreamPopup::createFromCcb());
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(text(first.get(), "_itemNumLabel"), "You got 1,234 dreams");
    EXPECT_EQ(text(second.get(), "_itemNumLabel"), "You got 0 dreams");
}

TEST_F(HideoutDreamPopupsTest, DuringTheFirstVisitTheGetDreamDecisionIsOff) {
    // This row puts the game into the first visit, and it has to be stored before the popup is
    // opened.
    MTutorial row;
    row.tutorialId = 144;
    MTutorialDao::updateEntity(row);
    HideoutGetDreamPopup* popup = openPopup<HideoutGetDreamPopup>();
    ASSERT_NE(popup, nullptr);
    std::string ran;
    popup->_decisionCallback = [&] { ran += "decided"; };
    popup->_cancelCallback = [&] { ran += "cancelled"; };
    // The press must have no effect, and 20 frames give a wrong callback time to run. The back key
    // then shows that the popup can still be left.
    popup->pressedDecision(nullptr, kUp);
    frames(20);
    EXPECT_TRUE(ran.empty());
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(2)));
    EXPECT_EQ(ran, "cancelled");
}

// The date-item invitation runs its decision only from the decision button, once however often
// it is pressed; every other way out runs the cancel only.
TEST_F(HideoutDreamPopupsTest, TheDateItemInvitationDecidesOnlyOnItsButtonAndOnce) {
    struct Case {
        const char* road;
        void (*leave)(HideoutDateReservePopup*);
        const char* ran;
    };
    const Case cases[] = {
        {"decision twice",
         [](HideoutDateReservePopup* p) {
             p->pressedDecision(nullptr, kUp);
             p->pressedDecision(nullptr, kUp);
         },
         "decided"},
        {"cancel button", [](HideoutDateReservePopup* p) { p->pressedCancel(nullptr, kUp); }, "cancelled"},
        {"back key", [](HideoutDateReservePopup* p) { p->onKeyBackClicked(nullptr); }, "cancelled"},
        {"touch outside", [](HideoutDateReservePopup* p) { p->onTouchedOutOfFrame(); }, "cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // The RefPtr keeps the popup valid while it closes and leaves the scene.
        engine::RefPtr<HideoutDateReservePopup> popup(openPopup<HideoutDateReservePopup>());
        ASSERT_NE(popup.get(), nullptr);
        std::string ran;
        popup->_decisionCallback = [&ran] { ran += "decided"; };
        popup->_cancelCallback = [&ran] { ran += "cancelled"; };
        c.leave(popup.get());
        ASSERT_TRUE(pumpUntil([&] { return !ran.empty(); }, std::chrono::seconds(3)));
        // The wait above ends with the first callback. Ten more frames let a second one add its
        // text, so "decided" alone proves that it ran once.
        frames(10);
        EXPECT_EQ(ran, c.ran);
    }
}

// A layout that leaves the trigger out is reported once it is read; the popups' own layouts
// name it and report nothing.
TEST_F(HideoutDreamPopupsTest, ALayoutWithoutItsTriggerIsReported) {
    const struct {
        const char* layout;
        const char* source;
    } cases[] = {
        {HideoutGiveDreamPopup::kLayout, "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup"},
        {HideoutDateStartConfirmPopup::kLayout,
         "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup"},
    };
    auto* files = engine::FileUtils::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::string whole =
            files->getStringFromFile(files->fullPathForFilename(std::string(c.layout) + ".ccbi"));
        const std::string leftOut = layoutWithoutMember(c.layout, "_triggerNode");
        ASSERT_FALSE(leftOut.empty());
        // Each layout is read twice: as it stands it must give no report, and without its trigger
        // exactly one. The first reading shows that the report comes from the missing member and
        // not from loading as such.
        for (const auto& [doc, reports] : {std::pair{whole, 0}, std::pair{leftOut, 1}}) {
            // Collects from here on, so it must exist before the layout is read; a new one per
            // reading keeps the counts apart.
            ErrorLines errors;
            engine::RefPtr<engine::Node> popup(readLayoutText(doc));
            ASSERT_NE(popup.get(), nullptr);
            // Counts only the member reports under this class's source, so other error lines do
            // not disturb the result.
            EXPECT_EQ(std::count_if(errors.lines.begin(), errors.lines.end(),
                                    [&](const std::string& line) {
                                        return ErrorLines::isMemberReport(line, c.source);
                                    }),
                      reports);
        }
    }
}

// A trigger or caption member of another kind is reported in the member assertion's form,
// under the class's own source, and left empty.
TEST(HideoutMemberReports, AMistypedTriggerOrCaptionIsReportedUnderItsClass) {
    // Each case names a class made without its layout, one of its members and the source its
    // report must carry. HideoutDateTopLayer appears twice because its caption and its trigger are
    // checked separately.
    struct Case {
        const char* name;
        std::function<engine::Node*()> make;
        const char* member;
        const char* source;
    };
    const Case cases[] = {
        {"give dream", [] { return HideoutGiveDreamPopup::create(); }, "_triggerNode",
         "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup"},
        {"date start", [] { return HideoutDateStartConfirmPopup::create(); }, "_triggerNode",
         "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup"},
        {"date top caption", [] { return HideoutDateTopLayer::create(); }, "_captionView",
         "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer"},
        {"date top trigger", [] { return HideoutDateTopLayer::create(); }, "_triggerNode",
         "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer"},
        {"prince choice trigger", [] { return HideoutPrinceSelectLayer::create(); }, "_triggerNode",
         "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorLines errors;
        engine::Node* owner = c.make();
        auto* assigner = dynamic_cast<engine::LayoutMemberVariableAssigner*>(owner);
        ASSERT_NE(assigner, nullptr);
        // A plain Node stands in for the wrong kind. The assigner still returns true, since the
        // name is its own and only the type is refused; the mistake shows in the report and not in
        // the return value.
        EXPECT_TRUE(assigner->onAssignCCBMemberVariable(owner, c.member, engine::Node::create()));
        // Exactly one line is required before errors.lines[0] is read. Creating the object falls
        // within the collector's time as well, so it must not write an error of its own.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], c.source)) << errors.lines[0];
    }
}

} // namespace
