// A prince tile's own gestures: a tap, a double tap and a long press told apart by time and by
// how far the finger went, and a touch outside its list's view refused.
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

#include <deque>
#include <string>
#include <vector>

#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

// Drives one PrinceBookItem by calling its touch handlers and tap timer directly, so that no real
// clock or event dispatcher takes part. Each test plays a list of steps and then reads the two
// results that play leaves behind: taken, and the gestures text that the three callbacks append
// to.
class PrinceBookItemTouchTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        item = PrinceBookItem::createFromFile();
        ASSERT_NE(item, nullptr);
        addToScene(item);
        auto* button = dynamic_cast<engine::ControlButton*>(item->getObject("btn_select"));
        ASSERT_NE(button, nullptr);
        // The button's position is in its parent's coordinates, so the parent does the conversion.
        // Converting through the button itself would add its own offset a second time.
        centre = button->getParent()->convertToWorldSpace(button->getPosition());
        // Each callback appends a word and a space and never overwrites, so a gesture reported
        // twice would read "click click " and fail the comparison.
        item->setCallbackOnClick([this](PrinceBookItem*) { gestures += "click "; });
        item->setCallbackOnDoubleClick([this](PrinceBookItem*) { gestures += "double "; });
        item->setCallbackOnLongClick([this](PrinceBookItem*) { gestures += "long "; });
    }
    void TearDown() override {
        // The check matters when SetUp stopped at its first ASSERT: TearDown still runs then, with
        // item null. The tile leaves the scene before the base class tears the screen down.
        if (item) item->removeFromParent();
        item = nullptr;
        RecordedScreenTest::TearDown();
    }
    // A gesture as steps: "down", "move:DX", "up", "wait:SECONDS" (the tile's timer, in steps of
    // at most 0.1 s, as frames would run it).
    void play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            // Waits are handled ahead of the taken check, so time also passes after a refused
            // touch.
            const bool wait = step.rfind("wait:", 0) == 0;
            if (step == "down") {
                // A deque keeps the addresses of its elements when one is added at the end, so a
                // pointer to an earlier touch stays good after the next "down". A vector could
                // move them.
                touch = &touches.emplace_back(); // each touch starts where it goes down
                touch->setTouchInfo(1, centre);
                // The answer is kept in the fixture because the later steps of this gesture depend
                // on it, and tests read it after play returns.
                taken = item->onTouchBeganButton(touch, nullptr);
            } else if (wait) {
                // Runs the timer only while it is scheduled, so a "wait:1" after a finished
                // gesture does nothing. "wait:0.5" becomes five calls of 0.1; the 1e-4 limit stops
                // the rounding left over from the subtractions from causing a sixth, tiny call.
                for (float left = std::stof(step.substr(5));
                     left > 1e-4f && item->isScheduled(PrinceBookItem::kTapTimerKey); left -= 0.1f)
                    item->updateTapEvent(left < 0.1f ? left : 0.1f);
            } else if (!taken) {
                continue; // a refused touch gets nothing more from the dispatcher
            } else if (step == "up") {
                item->onTouchEndedButton(touch, nullptr);
            } else if (step == "cancel") {
                item->onTouchCancelledButton(touch, nullptr);
            } else if (step.rfind("move:", 0) == 0) {
                // The distance is measured from the centre, not from the last move: "move:10"
                // followed by "move:11" would put the finger 11 points away, not 21.
                touch->setTouchInfo(1, engine::Vec2(centre.x + std::stof(step.substr(5)), centre.y));
                item->onTouchMovedButton(touch, nullptr);
            }
        }
    }

    PrinceBookItem* item = nullptr;
    engine::Vec2 centre;
    // Grows by one for each "down" and is not emptied before the fixture goes, since touch points
    // at its last element.
    std::deque<engine::Touch> touches;
    engine::Touch* touch = nullptr;
    // Holds the tile's answer to the latest "down" only; a play without a "down" leaves it as it
    // was.
    bool taken = false;
    std::string gestures;
};

// In single mode a click is due at the release, which is why the 10 point drag expects it with no
// wait after "up". In double mode a lone tap must first outlast the window: nothing after 0.1 s,
// "click " after 0.2 s. Holding for 0.5 s is long enough for a long press in both modes.
TEST_F(PrinceBookItemTouchTest, EachGestureReportsOnceAndOnlyWhenTheFingerStayed) {
    struct Case {
        const char* what;
        bool doubleTap;
        std::vector<std::string> steps;
        const char* reported;
    } cases[] = {
        {"a tap", false, {"down", "wait:0.1", "up", "wait:1"}, "click "},
        {"a hold: the release adds nothing", false, {"down", "wait:0.5", "up", "wait:1"}, "long "},
        {"a drag of exactly 10 points is still a tap", false, {"down", "move:10", "up"}, "click "},
        {"a drag past 10 points scrolls", false, {"down", "move:10.1", "up", "wait:1"}, ""},
        {"a drag then a hold", false, {"down", "move:11", "wait:0.6"}, ""},
        {"double mode: one tap, reported after the window", true, {"down", "up", "wait:0.1"}, ""},
        {"double mode: one tap, the window passed", true, {"down", "up", "wait:0.2"}, "click "},
        {"double mode: two taps", true, {"down", "up", "wait:0.1", "down", "up", "wait:0.1"}, "double "},
        {"double mode: a hold", true, {"down", "wait:0.5", "up", "wait:1"}, "long "},
        {"double mode: a drag", true, {"down", "move:20", "up", "wait:1"}, ""},
        // A cancelled touch is no gesture, however long the clock then runs.
        {"a cancelled touch", false, {"down", "wait:0.1", "cancel", "wait:1"}, ""},
        {"double mode: a cancelled touch", true, {"down", "wait:0.1", "cancel", "wait:1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing here also drops what the wait at the end of the previous round reported, such
        // as the late click of the double mode tap that was checked after only 0.1 s.
        gestures.clear();
        item->setDoubleTapEnable(c.doubleTap);
        play(c.steps);
        EXPECT_TRUE(taken);
        EXPECT_EQ(gestures, c.reported);
        // Runs the timer out so that a tap still waiting for its partner cannot pair with the
        // first tap of the next case. It comes after the checks, so what it reports does not
        // count.
        play({"wait:1"}); // the gesture is over either way
    }
}

TEST_F(PrinceBookItemTouchTest, AThirdTapInsideTheWindowIsTakenAndIgnored) {
    item->setDoubleTapEnable(true);
    play({"down", "up", "wait:0.05", "down", "up"});
    // Drops anything reported so far, so the "double " expected below must arrive after the third
    // touch has gone down. The last wait then shows that the third tap adds no click of its own.
    gestures.clear();
    play({"down"});
    EXPECT_TRUE(taken);
    play({"up", "wait:0.05"});
    EXPECT_EQ(gestures, "double ");
    play({"wait:1"});
    EXPECT_EQ(gestures, "double ") << "nothing more for the swallowed tap";
}

TEST_F(PrinceBookItemTouchTest, ATouchOutsideTheListsViewIsRefused) {
    // An empty data source: the row count is zero, so the size and the null cell are there only to
    // satisfy the interface.
    struct NoRows : engine::TableViewDataSource {
        engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {320, 50}; }
        engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t) override { return nullptr; }
        ssize_t numberOfCellsInTableView(engine::TableView*) override { return 0; }
    } noRows;
    engine::TableView* table = engine::TableView::create(&noRows, engine::Size(320, 200));
    // The view is 200 high, so it covers centre.y + 1 to centre.y + 201 and misses the touch by
    // one point. Moved to centre.y - 100 further down, it covers 100 points on either side and the
    // same touch is accepted.
    table->setPosition(engine::Vec2(0, centre.y + 1)); // the tile lies just below the view
    addToScene(table);
    item->setTableView(table);
    frames(1);
    play({"down", "up", "wait:1"});
    EXPECT_FALSE(taken);
    EXPECT_EQ(gestures, "");
    table->setPosition(engine::Vec2(0, centre.y - 100));
    frames(1);
    play({"down", "up", "wait:1"});
    EXPECT_TRUE(taken);
    EXPECT_EQ(gestures, "click ");
    // The tile lives until TearDown, while noRows ends with this test, so the tile lets go of the
    // table before the table is removed.
    item->setTableView(nullptr);
    table->removeFromParent();
}

// The table and page views a tile hands its touch to, each telling what it got.
struct ForwardLog {
    std::string got;
};
class RecordingTable : public engine::TableView {
public:
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return note("table-began"); }
    void onTouchMoved(engine::Touch*, engine::Event*) override { note("table-moved"); }
    void onTouchEnded(engine::Touch*, engine::Event*) override { note("table-ended"); }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { note("table-cancelled"); }
    // Returns true so that onTouchBegan can log and claim the touch in one expression. It uses log
    // unchecked, so log must be set before the first touch arrives.
    bool note(const char* what) {
        log->got += std::string(what) + " ";
        return true;
    }
    ForwardLog* log = nullptr;
};
class RecordingPages : public ImprovedPageView {
public:
    void handlePressLogic(engine::Touch*) override { note("page-pressed"); }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return note("page-began"); }
    void onTouchMoved(engine::Touch*, engine::Event*) override { note("page-moved"); }
    void onTouchEnded(engine::Touch*, engine::Event*) override { note("page-ended"); }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { note("page-cancelled"); }
    bool note(const char* what) {
        log->got += std::string(what) + " ";
        return true;
    }
    ForwardLog* log = nullptr;
};

// A tile in a table inside a page view sends a drag to the view of the drag's first axis only;
// a tile in one view sends it everything. A cancelled touch ends both views' drags.
TEST_F(PrinceBookItemTouchTest, ADragGoesToTheViewOfItsFirstAxis) {
    const struct {
        const char* name;
        bool both;
        std::vector<engine::Vec2> moves; // from the touch's start
        bool cancel;
        std::string got;
    } cases[] = {
        {"across first",
         true,
         {{15, 0}, {15, 40}, {40, 0}},
         false,
         "table-began page-pressed page-began page-moved page-moved table-ended page-ended "},
        {"down first",
         true,
         {{0, 15}, {40, 15}, {0, 60}},
         false,
         "table-began page-pressed page-began table-moved table-moved table-ended page-ended "},
        {"within 10 points",
         true,
         {{10, 0}, {0, 10}},
         false,
         "table-began page-pressed page-began table-ended page-ended "},
        {"cancelled in both",
         true,
         {{15, 0}},
         true,
         "table-began page-pressed page-began page-moved table-ended page-ended "},
        {"a table alone",
         false,
         {{15, 0}, {0, 40}},
         true,
         "table-began table-moved table-moved table-cancelled "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the two views, so it is destroyed after them and their log pointers stay
        // valid for as long as they live.
        ForwardLog log;
        // The views are never added to the scene, so these references are what keeps them alive
        // through the round.
        engine::RefPtr<RecordingTable> table(engine::createAutoreleased<RecordingTable>());
        engine::RefPtr<RecordingPages> pages(engine::createAutoreleased<RecordingPages>());
        table->log = &log;
        table->setViewSize(engine::Size(2000, 2000)); // the tile lies inside the list's view
        pages->log = &log;
        item->setWarehouseStatus(0, false, false, 0, false, c.both ? pages.get() : nullptr, c.both);
        item->setTableView(table.get());
        item->setCallScrollTouchBegan(true);
        engine::Touch finger;
        finger.setTouchInfo(1, centre);
        ASSERT_TRUE(item->onTouchBeganButton(&finger, nullptr));
        for (const engine::Vec2& m : c.moves) {
            // Offsets do not add up: {15, 40} followed by {40, 0} is a step of (25, -40) that ends
            // 40 points to the right of the start.
            finger.setTouchInfo(1, centre + m);
            item->onTouchMovedButton(&finger, nullptr);
        }
        if (c.cancel)
            item->onTouchCancelledButton(&finger, nullptr);
        else
            item->onTouchEndedButton(&finger, nullptr);
        EXPECT_EQ(log.got, c.got);
        // Table, pages and finger all end with this round while the tile goes on to the next, so
        // both views are taken from it first. The one second step then runs out the tap timer this
        // touch may have left.
        item->setTableView(nullptr);
        item->setWarehouseStatus(0, false, false, 0, false, nullptr, false);
        item->updateTapEvent(1.f);
    }
}

} // namespace

namespace {

class PrinceBookItemStatusTest : public PrinceBookItemTouchTest {
protected:
    // Lists the marks that can really be seen: a mark counts only if it and each parent below the
    // tile are visible. The tile's own visibility is not looked at, and a name the layout lacks
    // reads as hidden. The result follows the order of the names here, so expected lists must be
    // written in that order.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const char* mark : {"node_mask", "img_lock", "node_profile", "node_favorite", "node_member",
                                 "node_support", "node_selected_count_base", "ccb_light", "node_base"}) {
            engine::Node* n = item->getObject(mark);
            bool visible = n && n->isVisible();
            for (engine::Node* p = n ? n->getParent() : nullptr; visible && p && p != item;
                 p = p->getParent())
                visible = p->isVisible();
            if (visible) out.push_back(mark);
        }
        return out;
    }
};

// The rows go down the order of precedence: profile, favourite, deck, locked, chosen, full. Most
// rows also switch on weaker reasons, as "locked" does with selected, to show that the stronger
// one wins. One tile serves all rows without a reset, so each call must also hide the marks of the
// row before, down to "free", which shows none.
TEST_F(PrinceBookItemStatusTest, TheFarewellListShowsTheFirstReasonAPrinceStaysOrItsChosenCount) {
    using Marks = std::vector<std::string>;
    struct Case {
        const char* what;
        bool locked, member, profile, favorite, selected, full;
        Marks marks;
        int dispType;
    } cases[] = {
        {"profile before all", true, true, true, true, true, true, {"node_mask", "node_profile"}, 4},
        {"favourite", true, true, false, true, false, false, {"node_mask", "node_favorite"}, 4},
        {"in a deck", true, true, false, false, false, false, {"node_mask", "node_member"}, 4},
        {"locked", true, false, false, false, true, false, {"node_mask", "img_lock"}, 6},
        {"chosen", false, false, false, false, true, true, {"node_selected_count_base", "node_base"}, 6},
        {"the selection full", false, false, false, false, false, true, {"node_mask"}, 6},
        {"free", false, false, false, false, false, false, {}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        item->setGoodbyStatus(1, c.locked, c.member, c.profile, c.favorite, c.selected, c.full, 3);
        EXPECT_EQ(shown(), c.marks);
        EXPECT_EQ(item->getDispType(), c.dispType);
    }
    // The loop ended on the "free" row, so the tile is set to chosen again before its count is
    // read; the last argument, 3, comes out as "x3".
    item->setGoodbyStatus(1, false, false, false, false, true, false, 3);
    auto* count = dynamic_cast<engine::Label*>(item->getObject("txt_count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "x3");
}

TEST_F(PrinceBookItemStatusTest, TheEvolutionListLightsAPrinceThatCanEvolveAndKeepsItsDeckMark) {
    TUserCard card;
    card.userCardId = 77; // not the profile prince
    item->setDispDataTuserCard(card, nullptr, nullptr);
    item->setEvolutionStatus(true, true, false, true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"img_lock", "node_member", "ccb_light"}));
    // The same tile is used again, so the second call must hide all three marks of the first as
    // well as show the mask.
    item->setEvolutionStatus(false, false, true, false);
    EXPECT_EQ(shown(), (std::vector<std::string>{"node_mask"}));
}

} // namespace
