// The bonus-hour popups from their layouts: the hours offered around the other window, the
// windows shown unwrapped, and one button event per popup, a release acting.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/event/EventBonusTimePopup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/ErrorLines.h"

namespace {

// Shares what the bonus-hour tests need: the language texts, a way to show a popup, and an event
// that differs only by its type.
class EventBonusTimePopupTest : public scoremodetest::PartsTest {
protected:
    // The base set-up runs first; the language file is read for the titles that are later compared
    // with lang().
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    // Hands a null popup straight back, so the caller's ASSERT_NE reports a failed load instead of
    // the helper crashing. A loaded popup joins the scene before it is opened.
    template <class T> T* opened(T* popup) {
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    static MPlanEvent event(int type) {
        MPlanEvent e;
        e.planEventId = 3001;
        e.planEventType = type;
        return e;
    }
};

// Each popup and the row bind their members cleanly from their layouts; a listed member given a
// node of another class is reported and left empty, and each one left out is reported.
TEST_F(EventBonusTimePopupTest, AMemberOfAnotherKindOrMissingIsReportedAndLeftEmpty) {
    const std::string source = "Classes/pelmora/parts/event/EventBonusTimePopup";
    // Declared ahead of the popups, so that what is logged while their layouts load is among the
    // lines checked below.
    ErrorLines errors;
    ASSERT_NE(EventBonusTimePopup::createPopup(), nullptr);
    ASSERT_NE(EventChangeBonusTimePopup::createPopup(), nullptr);
    ASSERT_NE(EventSelectBonusTimePopup::createPopup(), nullptr);
    ASSERT_NE(EventSelectBonusTimeItem::createFromFile(), nullptr);
    for (const std::string& line : errors.lines)
        EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
    // Offers a plain engine::Node under the given name, which is not the class the typed members
    // expect. The result of the call is dropped, as the checks look at the member and the error
    // lines instead.
    auto offer = [](auto* part, const char* name) {
        return part->onAssignCCBMemberVariable(part, name, engine::Node::create());
    };
    // typed holds the names that are offered a node of the wrong class, and listed is the number
    // of reports expected when nothing is bound. The two can differ: the choice popup has one
    // typed name but two listed members.
    const struct {
        const char* what;
        std::function<PartsBaseObj*(const char*)> bind;
        std::vector<const char*> typed;
        std::size_t listed;
    } cases[] = {
        {"hours",
         [&](const char* n) {
             auto* p = EventBonusTimePopup::create();
             offer(p, n);
             return p;
         },
         {"firstTime", "secondTime", "txt_title", "txt_description"},
         4},
        {"confirmation",
         [&](const char* n) {
             auto* p = EventChangeBonusTimePopup::create();
             offer(p, n);
             return p;
         },
         {"firstTime", "secondTime", "txt_title"},
         3},
        {"choice",
         [&](const char* n) {
             auto* p = EventSelectBonusTimePopup::create();
             offer(p, n);
             return p;
         },
         {"txt_title"},
         2},
        {"row",
         [&](const char* n) {
             auto* p = EventSelectBonusTimeItem::create();
             offer(p, n);
             return p;
         },
         {"txt_title", "btn_select"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : c.typed) {
            SCOPED_TRACE(name);
            // Cleared for each name, so the single line expected below can only come from this
            // offer.
            errors.lines.clear();
            PartsBaseObj* part = c.bind(name);
            EXPECT_EQ(part->getObject(name), nullptr);
            ASSERT_EQ(errors.lines.size(), 1u);
            EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
        }
        // Made with create() and not from the layout, and offered only the name "other", so its
        // listed members are all still empty when they are checked.
        PartsBaseObj* bare = c.bind("other");
        // Cleared after the bind, so that only the reports of checkAfterLoad are counted.
        errors.lines.clear();
        layoutmembers::checkAfterLoad(dynamic_cast<engine::Ref*>(bare));
        EXPECT_EQ(errors.lines.size(), c.listed);
    }
}

// An hour is left out when it is the one just before the other window's start, or when it lies
// after that start and before start plus period. The start hour itself stays on offer. For start
// 12 and period 2, 11 and 13 go and 10, 12 and 14 stay; with period 0 only 11 goes; for start 10
// and period 3, 11 and 12 go.
TEST_F(EventBonusTimePopupTest, TheChoiceLeavesOutTheOtherWindowAndTheHourBeforeIt) {
    const std::vector<std::string> hours{"10", "11", "12", "13", "14"};
    struct Case {
        int other;
        int period;
        std::vector<std::string> offered;
    } cases[] = {{12, 2, {"10", "12", "14"}}, {12, 0, {"10", "12", "13", "14"}}, {10, 3, {"10", "13", "14"}}};
    for (const Case& c : cases) {
        // Joins both inputs into one number that tells the cases apart in a failure: 1202, 1200
        // and 1003.
        SCOPED_TRACE(c.other * 100 + c.period);
        auto* popup = EventSelectBonusTimePopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->setDispData("title", hours, c.other, c.period);
        EXPECT_EQ(popup->getOfferedHours(), c.offered);
        EXPECT_EQ(text(*popup, "txt_title"), "title");
        ASSERT_NE(popup->getTableView(), nullptr);
        EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()),
                  static_cast<ssize_t>(c.offered.size()));
        EXPECT_EQ(popup->getScrollBar(), nullptr) << "the rows fit the view";
        popup->removeFromParent();
    }
    auto* empty = EventSelectBonusTimePopup::createPopup();
    ASSERT_NE(empty, nullptr);
    scene->addChild(empty);
    // No hours at all must still give a working table, with no rows and no scroll bar.
    empty->setDispData("title", {}, 12, 2);
    EXPECT_EQ(empty->numberOfCellsInTableView(empty->getTableView()), 0);
    EXPECT_EQ(empty->getScrollBar(), nullptr);
    std::vector<std::string> day;
    for (int h = 0; h < 24; ++h)
        day.push_back(std::to_string(h));
    auto* tall = EventSelectBonusTimePopup::createPopup();
    ASSERT_NE(tall, nullptr);
    scene->addChild(tall);
    // Start 30 with period 0 would leave out only hour 29, so all 24 hours of the day stay and the
    // rows outgrow the view.
    tall->setDispData("title", day, 30, 0);
    EXPECT_NE(tall->getScrollBar(), nullptr) << "24 rows are taller than the view";

    // Every text is read by its leading number (0 without one) and offered unless a window
    // rule leaves it out; a number past an int is held at its top, not wrapped (4294967308
    // would wrap to 12, which the window 11..13 leaves out).
    const std::vector<std::string> odd{"4294967308", "24", "-1", "abc", "9"};
    auto* oddPopup = EventSelectBonusTimePopup::createPopup();
    ASSERT_NE(oddPopup, nullptr);
    scene->addChild(oddPopup);
    // Start 11 with period 2 leaves out 10 and 12. None of these texts reads as either number, so
    // the list must come back whole and in its order.
    oddPopup->setDispData("title", odd, 11, 2);
    EXPECT_EQ(oddPopup->getOfferedHours(), odd);
    const struct {
        const char* text;
        int value;
    } rows[] = {
        {"4294967308", std::numeric_limits<int>::max()}, {"24", 24}, {"-1", -1}, {"abc", 0}, {"9", 9}};
    for (const auto& r : rows) {
        auto* item = EventSelectBonusTimeItem::createFromFile();
        ASSERT_NE(item, nullptr);
        item->setDispData(r.text);
        EXPECT_EQ(item->getSelectValue(), r.value) << r.text;
    }
    // A text read as hour 0 takes the window rules as 0 does: the hour before 1 is left out.
    auto* zero = EventSelectBonusTimePopup::createPopup();
    ASSERT_NE(zero, nullptr);
    scene->addChild(zero);
    zero->setDispData("title", {"abc", "5"}, 1, 0);
    EXPECT_EQ(zero->getOfferedHours(), std::vector<std::string>{"5"});
}

// Follows a tap from the row to the popup: the row's button event reaches the popup's click
// callback with the row's hour, and the popup starts to close.
TEST_F(EventBonusTimePopupTest, ARowHandsItsHourOnceAndClosesThePopup) {
    auto* popup = opened(EventSelectBonusTimePopup::createPopup());
    ASSERT_NE(popup, nullptr);
    // Start 0 with period 0 leaves out neither hour, so row 0 is 9 and row 1 is 15.
    popup->setDispData("title", {"9", "15"}, 0, 0);
    frames(15);
    // -1 is none of the hours on offer, so it shows that the click callback has not run yet.
    int chosen = -1, noChange = 0;
    popup->setCallbackOnClick([&](EventSelectBonusTimePopup*, int hour) { chosen = hour; });
    popup->setCallbackOnNoChange([&](EventSelectBonusTimePopup*) { ++noChange; });
    engine::TableViewCell* cell = popup->tableCellAtIndex(popup->getTableView(), 1);
    ASSERT_NE(cell, nullptr);
    auto* row =
        dynamic_cast<EventSelectBonusTimeItem*>(cell->getChildByTag(EventSelectBonusTimePopup::kRowTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "txt_title"), "15:00");
    EXPECT_EQ(row->getSelectValue(), 15);
    row->btnEvent(row->getObject("btn_select"), 1); // a touch-down picks nothing
    EXPECT_EQ(chosen, -1);
    row->btnEvent(row->getObject("btn_select"), 64);
    EXPECT_EQ(chosen, 15);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    // A second tap while it closes, on another row or on no-change, answers nothing more.
    auto* other = dynamic_cast<EventSelectBonusTimeItem*>(
        popup->tableCellAtIndex(popup->getTableView(), 0)->getChildByTag(EventSelectBonusTimePopup::kRowTag));
    ASSERT_NE(other, nullptr);
    // This is the row for hour 9, so chosen would turn from 15 to 9 if the closing popup still
    // answered.
    other->btnEvent(other->getObject("btn_select"), 32);
    popup->onClickedNoChange(nullptr, 32);
    EXPECT_EQ(chosen, 15);
    EXPECT_EQ(noChange, 0);

    // A new popup is needed here, since the first is closing and no longer answers. The counter
    // goes on from 0, as the no-change tap on the first popup added nothing.
    auto* keep = opened(EventSelectBonusTimePopup::createPopup());
    ASSERT_NE(keep, nullptr);
    keep->setDispData("title", {"9", "15"}, 0, 0);
    frames(15);
    keep->setCallbackOnNoChange([&](EventSelectBonusTimePopup*) { ++noChange; });
    // Event 1 is the one the row ignored above; here it is enough to run the callback, and it uses
    // up the popup's one answer.
    keep->onClickedNoChange(nullptr, 1);
    EXPECT_EQ(noChange, 1) << "no-change tests no event";
    keep->onClickedNoChange(nullptr, 32);
    EXPECT_EQ(noChange, 1) << "and answers once";
}

TEST_F(EventBonusTimePopupTest, TheWindowsAndTitlesByEventType) {
    auto* change = opened(EventChangeBonusTimePopup::createPopup());
    ASSERT_NE(change, nullptr);
    // Read before setDispData, so it holds the title the layout itself gives, to compare with
    // after an event type that sets none.
    const std::string layoutTitle = text(*change, "txt_title");
    // The end of a window is its start plus the period and is not wrapped at midnight: 23 plus 2
    // shows as 25:00, and 8 plus 2 as 10:00.
    change->setDispData(23, 8, 2, event(6));
    EXPECT_EQ(text(*change, "firstTime"), "23:00~25:00");
    EXPECT_EQ(text(*change, "secondTime"), "8:00~10:00");
    EXPECT_EQ(text(*change, "txt_title"), layoutTitle) << "no title of its own for another type";
    // The same popup is filled again, now with type 4, which replaces the layout's title.
    change->setDispData(1, 2, 2, event(4));
    EXPECT_EQ(text(*change, "txt_title"), lang("01848"));

    auto* bonus = opened(EventBonusTimePopup::createPopup());
    ASSERT_NE(bonus, nullptr);
    // This popup takes no period, so it shows the two start hours alone, and the getters return
    // the same hours as numbers.
    bonus->setDispData(12, 20, event(3));
    EXPECT_EQ(text(*bonus, "firstTime"), "12:00");
    EXPECT_EQ(text(*bonus, "secondTime"), "20:00");
    EXPECT_EQ(text(*bonus, "txt_title"), lang("01843"));
    EXPECT_EQ(text(*bonus, "txt_description"), lang("01844"));
    EXPECT_EQ(bonus->getSelectedFirst(), 12);
    EXPECT_EQ(bonus->getSelectedSecond(), 20);
}

// The first event that reaches a button latches the popup; only a release runs a callback.
TEST_F(EventBonusTimePopupTest, TheFirstButtonEventLatchesThePopup) {
    // calls tells whether the event is one that runs the callback of the button it reaches first;
    // the latch is expected either way.
    struct Case {
        unsigned int event;
        bool calls;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{4, false}, Case{8, false}, Case{16, false},
                         Case{32, true}, Case{64, true}}) {
        SCOPED_TRACE(c.event);
        // New popups are made for every event, because a latched one would ignore the next case.
        auto* bonus = opened(EventBonusTimePopup::createPopup());
        ASSERT_NE(bonus, nullptr);
        std::vector<std::string> calls;
        bonus->setCallbackOnFirst([&](EventBonusTimePopup*) { calls.push_back("first"); });
        bonus->setCallbackOnSecond([&](EventBonusTimePopup*) { calls.push_back("second"); });
        bonus->setCallbackOnNoChange([&](EventBonusTimePopup*) { calls.push_back("keep"); });
        bonus->setCallbackOnChange([&](EventBonusTimePopup*) { calls.push_back("change"); });
        // The event under test goes to the second button first. The other three buttons then get
        // 32 or 64, which would run their callbacks on a popup not yet latched, so their silence
        // shows that the latch holds.
        bonus->onClickedSecondButton(nullptr, c.event);
        EXPECT_TRUE(bonus->isLatched());
        bonus->onClickedFirstButton(nullptr, 32);
        bonus->onClickedNoChangeButton(nullptr, 64);
        bonus->onClickedChangeButton(nullptr, 32);
        // Comparing the whole list checks both which callbacks ran and how often.
        EXPECT_EQ(calls, c.calls ? std::vector<std::string>{"second"} : std::vector<std::string>{});

        auto* change = opened(EventChangeBonusTimePopup::createPopup());
        ASSERT_NE(change, nullptr);
        int oks = 0, backs = 0;
        change->setCallbackOnOk([&](EventChangeBonusTimePopup*) { ++oks; });
        change->setCallbackOnBack([&](EventChangeBonusTimePopup*) { ++backs; });
        change->onClickedOkButton(nullptr, c.event);
        // Here the same button is pressed again. After an event such as 1, this release comes too
        // late and oks stays 0; after 32 or 64 it must not raise the count to 2.
        change->onClickedOkButton(nullptr, 32);
        change->onClickedBackButton(nullptr, 32);
        EXPECT_TRUE(change->isLatched());
        EXPECT_EQ(oks, c.calls ? 1 : 0);
        EXPECT_EQ(backs, 0);
    }
}

// Through the layout's buttons a touch-down or a drag never reaches the handlers, so a tap
// still acts, and once only.
TEST_F(EventBonusTimePopupTest, ALaidOutButtonActsOnItsRelease) {
    auto* change = opened(EventChangeBonusTimePopup::createPopup());
    ASSERT_NE(change, nullptr);
    int oks = 0, backs = 0;
    change->setCallbackOnOk([&](EventChangeBonusTimePopup*) { ++oks; });
    change->setCallbackOnBack([&](EventChangeBonusTimePopup*) { ++backs; });
    auto* ok = dynamic_cast<engine::ControlButton*>(change->getObject("btn_ok"));
    auto* back = dynamic_cast<engine::ControlButton*>(change->getObject("btn_back"));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(back, nullptr);
    // These codes latch the popup when a handler is called directly, as in the test before. Sent
    // through the button they must leave it unlatched, or the release that follows would be
    // ignored.
    for (unsigned int event : {1u, 2u, 4u, 8u, 16u})
        ok->sendActionsForControlEvents(event);
    EXPECT_FALSE(change->isLatched());
    ok->sendActionsForControlEvents(32);
    // The second release on the same button and the one on the back button both meet a latched
    // popup, so the counts stay at 1 and 0.
    ok->sendActionsForControlEvents(32);
    back->sendActionsForControlEvents(64);
    EXPECT_EQ(oks, 1) << "the registration is asked for once";
    EXPECT_EQ(backs, 0);
}

} // namespace
