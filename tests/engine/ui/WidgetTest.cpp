/*
 * Touches are injected through the input layer into a running scene, and what one widget's
 * listeners receive is compared with what its parent panel is offered. The fixture's two listeners
 * write into events and clicks, while the panel logs into seen, so a test clears the log it is
 * about to read before the next gesture. The swallow and clipping checks carry settings and counts
 * from one step to the next, so their order matters. The last test copies the widget and checks
 * the copy against it.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/LayoutWidget.h"
#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

using T = Widget::TouchEventType;

// Logs what its child widgets offer it on their way up.
class Panel : public Layout {
public:
    static Panel* create() { return createAutoreleased<Panel>(); }
    // The base version is not called, so a phase offered here is recorded and nothing more.
    void interceptTouchEvent(TouchEventType event, Widget*, Touch*) override { seen.push_back(event); }
    std::vector<TouchEventType> seen;
};

// A 100x100 widget at (100, 100)..(200, 200) inside a 200x200 panel at (50, 50).
class WidgetTest : public UiTest {
protected:
    // The base fixture goes first because it creates the scene that the panel is added to.
    void SetUp() override {
        UiTest::SetUp();
        panel = Panel::create();
        panel->setContentSize(Size(200, 200));
        panel->setPosition(50, 50);
        scene->addChild(panel);
        widget = Widget::create();
        widget->setContentSize(Size(100, 100));
        // Half of 100 off each side gives 50..150 in the panel; the panel's own 50 makes that
        // 100..200 in the world.
        widget->setPosition(100, 100); // centre, in the panel
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this](Ref*, T t) { events.push_back(t); });
        widget->addClickEventListener([this](Ref*) { ++clicks; });
        panel->addChild(widget);
    }
    Panel* panel = nullptr;
    Widget* widget = nullptr;
    std::vector<T> events;
    int clicks = 0;
};

TEST_F(WidgetTest, TouchAndClickListenersFollowTheFinger) {
    struct Case {
        const char* name;
        Vec2 from;
        std::vector<Vec2> through;
        std::vector<T> events;
        int clicks;
        std::vector<T>
            parentSaw; // the raw phases go up; the widget itself reports a release outside as cancelled
    };
    const Case cases[] = {
        {"tap", {150, 150}, {}, {T::BEGAN, T::ENDED}, 1, {T::BEGAN, T::ENDED}},
        {"moved inside",
         {150, 150},
         {{160, 160}},
         {T::BEGAN, T::MOVED, T::ENDED},
         1,
         {T::BEGAN, T::MOVED, T::ENDED}},
        {"released outside",
         {150, 150},
         {{300, 300}},
         {T::BEGAN, T::MOVED, T::CANCELED},
         0,
         {T::BEGAN, T::MOVED, T::ENDED}},
        {"outside from the start", {20, 20}, {{150, 150}}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        // The listeners append for the whole test, so without these resets a case would be
        // compared with its predecessors' events too.
        events.clear();
        clicks = 0;
        panel->seen.clear();
        swipe(1, c.from, c.through);
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(panel->seen, c.parentSaw) << c.name;
    }
}

TEST_F(WidgetTest, SwallowPropagateEnabledAndClipping) {
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning false claims no touch, so the listener just counts the ones that get past the
    // widget.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);

    input::tap(150, 150);
    EXPECT_EQ(below, 0); // swallowed
    widget->setSwallowTouches(false);
    input::tap(150, 150);
    EXPECT_EQ(below, 1);

    panel->seen.clear();
    widget->setPropagateTouchEvents(false);
    input::tap(150, 150);
    EXPECT_TRUE(panel->seen.empty());

    // The earlier taps have clicked the widget as well, so the count starts over.
    clicks = 0;
    panel->setEnabled(false); // a disabled ancestor
    input::tap(150, 150);
    EXPECT_EQ(clicks, 0);
    panel->setEnabled(true);

    // Half the widget hangs out of a clipping panel: only the inside half takes touches.
    widget->setPosition(200, 100); // x 150..250 in the panel, 200..300 in the world
    // World x 280 lies beyond the panel's right edge at 250, while 220 lies within it.
    input::tap(280, 150);
    EXPECT_EQ(clicks, 1);
    panel->setClippingEnabled(true);
    input::tap(280, 150);
    EXPECT_EQ(clicks, 1);
    input::tap(220, 150);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, CloneKeepsSettingsAndWidgetChildren) {
    Widget* inner = Widget::create();
    inner->setName("inner");
    widget->addChild(inner);
    widget->setName("w");
    widget->setTag(7);
    Widget* copy = widget->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "w");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getContentSize(), Size(100, 100));
    EXPECT_TRUE(copy->isTouchEnabled());
    EXPECT_NE(copy->getChildByName("inner"), nullptr);
    // The child must be a copy of its own, not the original's node shared between two parents.
    EXPECT_NE(copy->getChildByName("inner"), inner);
}

} // namespace
} // namespace engine::testing
