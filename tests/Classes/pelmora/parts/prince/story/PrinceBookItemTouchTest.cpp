// A prince tile's own gestures: a tap, a double tap and a long press told apart by time and by
// how far the finger went, and a touch outside its list's view refused.
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/Scene/prince/PrinceScreenTestBase.h"

namespace {

class PrinceBookItemTouchTest : public princescreentest::PrinceScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        PrinceScreenTest::SetUp();
        item = PrinceBookItem::createFromFile();
        ASSERT_NE(item, nullptr);
        addToScene(item);
        auto* button = dynamic_cast<engine::ControlButton*>(item->getObject("btn_select"));
        ASSERT_NE(button, nullptr);
        centre = button->getParent()->convertToWorldSpace(button->getPosition());
        item->setCallbackOnClick([this](PrinceBookItem*) { gestures += "click "; });
        item->setCallbackOnDoubleClick([this](PrinceBookItem*) { gestures += "double "; });
        item->setCallbackOnLongClick([this](PrinceBookItem*) { gestures += "long "; });
    }
    void TearDown() override {
        if (item) item->removeFromParent();
        item = nullptr;
        PrinceScreenTest::TearDown();
    }
    // A gesture as steps: "down", "move:DX", "up", "wait:SECONDS" (the tile's timer, in steps of
    // at most 0.1 s, as frames would run it).
    void play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            const bool wait = step.rfind("wait:", 0) == 0;
            if (step == "down") {
                touch = &touches.emplace_back(); // each touch starts where it goes down
                touch->setTouchInfo(1, centre);
                taken = item->onTouchBeganButton(touch, nullptr);
            } else if (wait) {
                for (float left = std::stof(step.substr(5));
                     left > 1e-4f && item->isScheduled(PrinceBookItem::kTapTimerKey); left -= 0.1f)
                    item->updateTapEvent(left < 0.1f ? left : 0.1f);
            } else if (!taken) {
                continue; // a refused touch gets nothing more from the dispatcher
            } else if (step == "up") {
                item->onTouchEndedButton(touch, nullptr);
            } else if (step.rfind("move:", 0) == 0) {
                touch->setTouchInfo(1, engine::Vec2(centre.x + std::stof(step.substr(5)), centre.y));
                item->onTouchMovedButton(touch, nullptr);
            }
        }
    }

    PrinceBookItem* item = nullptr;
    engine::Vec2 centre;
    std::deque<engine::Touch> touches;
    engine::Touch* touch = nullptr;
    bool taken = false;
    std::string gestures;
};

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gestures.clear();
        item->setDoubleTapEnable(c.doubleTap);
        play(c.steps);
        EXPECT_TRUE(taken);
        EXPECT_EQ(gestures, c.reported);
        play({"wait:1"}); // the gesture is over either way
    }
}

TEST_F(PrinceBookItemTouchTest, AThirdTapInsideTheWindowIsTakenAndIgnored) {
    item->setDoubleTapEnable(true);
    play({"down", "up", "wait:0.05", "down", "up"});
    gestures.clear();
    play({"down"});
    EXPECT_TRUE(taken);
    play({"up", "wait:0.05"});
    EXPECT_EQ(gestures, "double ");
    play({"wait:1"});
    EXPECT_EQ(gestures, "double ") << "nothing more for the swallowed tap";
}

TEST_F(PrinceBookItemTouchTest, ATouchOutsideTheListsViewIsRefused) {
    struct NoRows : engine::TableViewDataSource {
        engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {320, 50}; }
        engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t) override { return nullptr; }
        ssize_t numberOfCellsInTableView(engine::TableView*) override { return 0; }
    } noRows;
    engine::TableView* table = engine::TableView::create(&noRows, engine::Size(320, 200));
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
    item->setTableView(nullptr);
    table->removeFromParent();
}

} // namespace
