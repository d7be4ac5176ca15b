// The prince list: the ring laid out with its own constants, the table following the finger,
// the glide on release to the slot the flick points at, and a touch without a drag that
// snaps at once and reports a tap.
#include "Classes/pelmora/parts/common/PrinceListView.h"

#include <cmath>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"
#include "engine/base/Clock.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "tests/support/EngineFixture.h"

namespace {

class PrinceListViewTest : public EngineFixture {
protected:
    void SetUp() override {
        engine::clock::useSteppedTime(1000);
        EngineFixture::SetUp();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::clock::useWallTime();
    }
    PrinceListView* make(const std::vector<bool>& filled) {
        view = new PrinceListView(); // made as its screens make it
        EXPECT_TRUE(view->init());
        view->autorelease();
        for (bool f : filled)
            view->addTurningNode(f ? TurnTableShadingObject::create(engine::Node::create()) : nullptr);
        view->relocate();
        view->setCallbackOnSwipeBegan([this](PrinceListView*) { events.push_back("began"); });
        view->setCallbackOnSwipeEnded([this](PrinceListView*) { events.push_back("ended"); });
        view->setCallbackOnTapped([this](PrinceListView*) { events.push_back("tap"); });
        scene->addChild(view);
        frames(1);
        return view;
    }
    // A finger down at the first x, moved to each later one a frame apart, lifted on the last.
    void drag(const std::vector<float>& xs) {
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(xs.front(), 200));
        view->onTouchBegan(&touch, nullptr);
        for (std::size_t i = 1; i < xs.size(); ++i) {
            touch.setTouchInfo(0, engine::Vec2(xs[i], 200));
            view->onTouchMoved(&touch, nullptr);
            frames(1);
        }
        view->onTouchEnded(&touch, nullptr);
    }
    PrinceListView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(PrinceListViewTest, FiveSlotsStandOnItsOwnPerspectiveTable) {
    make({true, true, true, true, true});
    struct Row {
        int slot;
        float x, y, scale;
        int z;
        unsigned char grey;
    };
    const std::vector<Row> rows = {{0, 0, 0, 1.0f, 0, 255},
                                   {1, 130.59f, 71.16f, 0.7628f, -124, 206},
                                   {2, 58.32f, 134.62f, 0.5513f, -326, 152},
                                   {4, -130.59f, 71.16f, 0.7628f, -124, 206}};
    for (const Row& row : rows) {
        engine::Node* container = view->getTurningNode(row.slot)->getParent();
        EXPECT_NEAR(container->getPositionX(), row.x, 0.01f) << row.slot;
        EXPECT_NEAR(container->getPositionY(), row.y, 0.01f) << row.slot;
        EXPECT_NEAR(container->getScale(), row.scale, 0.0001f) << row.slot;
        EXPECT_EQ(container->getLocalZOrder(), row.z) << row.slot;
        EXPECT_EQ(view->getTurningNode(row.slot)->getBodyObject()->getColor().r, row.grey) << row.slot;
    }
    view->updateTableAngle(view->getUnitAngle());
    EXPECT_EQ(view->getCurrentIndex(), 4);
}

TEST_F(PrinceListViewTest, TheTableFollowsTheDragAndGlidesToTheSlotTheFlickPointsAt) {
    const float travel = 1.4f * 180.0f * 6.283185f / 5; // 1.4 units of the rim
    const float t = 100 + travel;
    // The direction is read over the last few points of the drag.
    struct Case {
        std::vector<float> xs;
        float units;
    } cases[] = {{{100, t - 60, t - 45, t - 30, t - 15, t}, 2}, // ends moving right
                 {{100, t + 60, t + 45, t + 30, t + 15, t}, 1}, // ends moving left
                 {{100, t, t, t, t, t, t}, 1}};                 // ends still
    for (const Case& c : cases) {
        make({true, false, true, true, true}); // an empty slot is turned past like the others
        events.clear();
        drag(c.xs);
        frames(20);
        EXPECT_NEAR(view->tableAngle, c.units * view->getUnitAngle(), 1e-4) << c.units << " from " << c.xs[1];
        EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"})) << c.units << " from " << c.xs[1];
        view->removeFromParent();
    }
}

TEST_F(PrinceListViewTest, ATouchWithoutADragSnapsAtOnceAndIsATap) {
    make({true, true, true, true, true});
    view->updateTableAngle(0.4f * view->getUnitAngle());
    drag({100, 104});
    EXPECT_NEAR(view->tableAngle, 0, 1e-6);
    EXPECT_EQ(events, std::vector<std::string>{"tap"});

    // A table with no slots has nowhere to snap to, yet the tap is still reported.
    view->removeFromParent();
    make({});
    events.clear();
    drag({100, 104});
    EXPECT_EQ(events, std::vector<std::string>{"tap"});
}

// A finger put down during the glide holds the table where it stands; lifted without a drag,
// the table snaps from there to the nearest slot.
TEST_F(PrinceListViewTest, ATouchDuringTheGlideStopsItWhereItIs) {
    make({true, true, true, true, true});
    const float unit = view->getUnitAngle();
    const float t = 100 + 1.4f * 180.0f * 6.283185f / 5;
    drag({100, t - 60, t - 45, t - 30, t - 15, t}); // glides on to 2 units
    frames(3);
    const float caught = view->tableAngle;
    ASSERT_GT(caught, 1.4f * unit);
    ASSERT_LT(caught, 2.0f * unit - 1e-3f);
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(300, 200));
    view->onTouchBegan(&touch, nullptr);
    frames(20);
    EXPECT_FLOAT_EQ(view->tableAngle, caught);
    view->onTouchEnded(&touch, nullptr);
    EXPECT_NEAR(view->tableAngle, std::round(caught / unit) * unit, 1e-4);
    EXPECT_EQ(events.back(), "tap");
}

// In a tuning mode a drag sets the radius and the table neither follows nor reports it.
TEST_F(PrinceListViewTest, ATuningDragSetsTheRadiusAndLeavesTheTableStill) {
    make({true, true, true, true, true});
    const float radius = view->radius;
    view->setTouchFunctionToRadius();
    drag({100, 120, 140});
    frames(60);
    EXPECT_FLOAT_EQ(view->radius, radius + 40);
    EXPECT_FLOAT_EQ(view->tableAngle, 0.0f);
    EXPECT_TRUE(events.empty());
    view->setTouchFunctionToNormal();
    drag({100, 100});
    EXPECT_EQ(events, std::vector<std::string>{"tap"});
}

// A tuning mode's replacements get the touch and the event each handler was given.
TEST_F(PrinceListViewTest, TheTuningReplacementsGetTheHandlersEvent) {
    make({true, true, true});
    std::vector<std::string> seen;
    engine::EventTouch event;
    auto record = [&](const char* step) {
        return [&seen, &event, step](engine::Touch*, engine::Event* given) {
            seen.push_back(std::string(step) + (given == &event ? " with the event" : " without"));
        };
    };
    view->touchBeganFunction = record("began");
    view->touchMovedFunction = record("moved");
    view->touchEndedFunction = record("ended");
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(100, 200));
    EXPECT_TRUE(view->onTouchBegan(&touch, &event));
    view->onTouchMoved(&touch, &event);
    view->onTouchEnded(&touch, &event);
    EXPECT_EQ(seen, (std::vector<std::string>{"began with the event", "moved with the event",
                                              "ended with the event"}));
    EXPECT_TRUE(events.empty());
}

} // namespace
