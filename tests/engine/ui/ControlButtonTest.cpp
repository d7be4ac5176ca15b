/*
 * Drives ControlButton and ControlSlider with simulated touches and compares the event numbers
 * their callbacks receive with expected lists. The fixture's place() puts a button at a known spot
 * and hooks a callback that appends each event to a shared vector, so a test feeds input and then
 * reads that vector. Tests that make several checks clear the vector in between, because it keeps
 * growing otherwise. Other tests look at state, title, scale, size, handler removal and the
 * mapping from touch position to slider value.
 */
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlSlider.h"
#include "tests/engine/ui/WidgetTestSupport.h"

namespace engine::testing {
namespace {

using EventType = Control::EventType;
using State = Control::State;
// The nine lowest bits, 1 to 256, so one registration hears each event number the expectations
// below use.
constexpr unsigned kAllEvents = 0x1FF;

// A handler object for the target-and-selector form.
struct Handler : Ref {
    void onEvent(Ref*, unsigned int event) { events.push_back(event); }
    std::vector<unsigned> events;
};

// Reports touches as outside once told to, as buttons inside scrolling lists do after a drag.
class DragAwareButton : public ControlButton {
public:
    static DragAwareButton* create() { return createAutoreleased<DragAwareButton>(); }
    // The flag is tested first, so once it is set the geometry no longer matters and even a touch
    // in the middle counts as outside.
    bool isTouchInside(Touch* touch) override { return !outside && ControlButton::isTouchInside(touch); }
    bool outside = false;
};

// A 100x40 button centred at (160, 240): it covers x 110..210, y 220..260.
class ControlButtonTest : public UiTest {
protected:
    // Returns the type it was given, so a test can still reach members of a derived button such as
    // DragAwareButton::outside. The callback writes to the fixture's vector, so two placed buttons
    // in one test would mix their events.
    template <class B = ControlButton> B* place(B* b) {
        b->setTitleForState("OK", State::NORMAL);
        b->setPreferredSize(Size(100, 40));
        b->setPosition(160, 240);
        scene->addChild(b);
        b->addCallbackForControlEvents([this](Ref*, unsigned e) { events.push_back(e); }, kAllEvents);
        return b;
    }
    std::vector<unsigned> events;
};

enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
struct Step {
    Phase phase;
    float x, y;
};

// Plays the steps as one finger, always with touch id 1. A list should finish with ENDED or
// CANCELLED, otherwise the touch is still down when the next list starts.
void run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.phase) {
        case Phase::BEGAN:
            input::touchBegan(1, s.x, s.y);
            break;
        case Phase::MOVED:
            input::touchMoved(1, s.x, s.y);
            break;
        case Phase::ENDED:
            input::touchEnded(1, s.x, s.y);
            break;
        case Phase::CANCELLED:
            input::touchCancelled(1, s.x, s.y);
            break;
        }
    }
}

TEST_F(ControlButtonTest, EventsFollowTheFinger) {
    // With x 110..210 covered, 170 is a move within the button and 300 is well past its right
    // edge.
    const Step inDown{Phase::BEGAN, 160, 240}, in{Phase::MOVED, 170, 245}, out{Phase::MOVED, 300, 240};
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<unsigned> events;
    };
    // Crossing the edge replaces the plain move event: the move that leaves gives 16 rather than
    // 4, and the move that returns gives 8 rather than 2. So down, out, in, release reads 1, 16,
    // 8, 32. A touch that begins outside gives nothing, even if it later moves onto the button and
    // ends there.
    const Case cases[] = {
        {"tap", {inDown, {Phase::ENDED, 160, 240}}, {1, 32}},
        {"leave and release outside", {inDown, out, {Phase::ENDED, 300, 240}}, {1, 16, 64}},
        {"drag inside", {inDown, in, {Phase::ENDED, 170, 245}}, {1, 2, 32}},
        {"leave and come back", {inDown, out, in, {Phase::ENDED, 170, 245}}, {1, 16, 8, 32}},
        {"stay outside", {inDown, out, {Phase::MOVED, 310, 240}, {Phase::ENDED, 310, 240}}, {1, 16, 4, 64}},
        {"cancelled", {inDown, {Phase::CANCELLED, 160, 240}}, {1, 128}},
        {"begins outside",
         {{Phase::BEGAN, 300, 240}, {Phase::MOVED, 160, 240}, {Phase::ENDED, 160, 240}},
         {}},
        {"begins just outside the edge", {{Phase::BEGAN, 211, 240}, {Phase::ENDED, 160, 240}}, {}},
    };
    // One button serves all cases, so state left behind by one sequence would show up in the next;
    // the highlight and pushed checks after each run catch that early.
    ControlButton* b = place(ControlButton::create());
    for (const Case& c : cases) {
        events.clear();
        run(c.steps);
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FALSE(b->isHighlighted()) << c.name;
        EXPECT_FALSE(b->isPushed()) << c.name;
    }
}

TEST_F(ControlButtonTest, TouchExtendMarginWidensWhereATouchBegins) {
    struct Case {
        const char* name;
        float margin, x, y;
        std::vector<unsigned> events;
    };
    // A margin of 5 stretches the area to x 105..215 and y 215..265, so 214 and y 216 hit while
    // 216 misses. With -5 the area stays 110..210: 214 still misses, and 208 still hits although a
    // shrunken edge would lie at 205.
    const Case cases[] = {
        {"no margin, just outside", 0, 214, 240, {}},
        {"inside the margin right", 5, 214, 240, {1, 32}},
        {"inside the margin below", 5, 160, 216, {1, 32}},
        {"past the margin", 5, 216, 240, {}},
        {"a negative margin is none", -5, 214, 240, {}},
        {"a negative margin keeps the button", -5, 208, 240, {1, 32}},
    };
    ControlButton* b = place(ControlButton::create());
    for (const Case& c : cases) {
        b->setTouchExtendMargin(c.margin);
        events.clear();
        input::tap(c.x, c.y);
        EXPECT_EQ(events, c.events) << c.name;
    }
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsGetNothing) {
    ControlButton* b = place(ControlButton::create());
    b->setEnabled(false);
    input::tap(160, 240);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(b->getState(), State::DISABLED);
    // Enabled again before hiding, so that only the visibility can stop the second tap. The last
    // tap, with both restored, shows that the ignored taps left nothing stuck.
    b->setEnabled(true);
    b->setVisible(false);
    input::tap(160, 240);
    EXPECT_TRUE(events.empty());
    b->setVisible(true);
    input::tap(160, 240);
    EXPECT_EQ(events, (std::vector<unsigned>{1, 32}));
}

TEST_F(ControlButtonTest, OverriddenInsideTestTurnsUpInsideIntoUpOutside) {
    auto* b = place(DragAwareButton::create());
    input::touchBegan(1, 160, 240);
    // Switched on only after the touch has begun, since a touch that begins outside gives no
    // events at all. The finger then moves one unit and stays over the button, yet the override
    // makes that a leave (16) and an outside release (64).
    b->outside = true;
    input::touchMoved(1, 161, 240);
    input::touchEnded(1, 161, 240);
    EXPECT_EQ(events, (std::vector<unsigned>{1, 16, 64}));
}

TEST_F(ControlButtonTest, StateTitleAndZoomWhilePressed) {
    ControlButton* b = place(ControlButton::create());
    b->setTitleForState("PRESSED", State::HIGH_LIGHTED);
    b->setTitleColorForState(Color3B::RED, State::HIGH_LIGHTED);
    EXPECT_EQ(b->getState(), State::NORMAL);
    input::touchBegan(1, 160, 240);
    EXPECT_EQ(b->getState(), State::HIGH_LIGHTED);
    EXPECT_EQ(b->getCurrentTitle(), "PRESSED");
    EXPECT_EQ(b->getTitleLabel()->getColor(), Color3B::RED);
    // State and title change at once on touch, but the scale is animated, so a few frames must
    // pass before it reaches 1.1. The same wait is needed after the release.
    frames(3);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    EXPECT_NE(dump(b).find("title=PRESSED"), std::string::npos) << dump(b);
    input::touchEnded(1, 160, 240);
    EXPECT_EQ(b->getCurrentTitle(), "OK");
    frames(3);
    EXPECT_FLOAT_EQ(b->getScale(), 1.f);

    b->setZoomOnTouchDown(false);
    input::touchBegan(1, 160, 240);
    frames(3);
    EXPECT_FLOAT_EQ(b->getScale(), 1.f);
    input::touchEnded(1, 160, 240);

    b->setSelected(true);
    EXPECT_EQ(b->getState(), State::SELECTED);
    // The dump prints the state as a number, and SELECTED is 8.
    EXPECT_NE(dump(b).find("state=8"), std::string::npos);
}

TEST_F(ControlButtonTest, SizeFollowsPreferredSizeOrTitle) {
    ControlButton* b = ControlButton::create("Start", "", 20);
    scene->addChild(b);
    Size title = b->getTitleLabel()->getContentSize();
    // The expected size is computed from the measured label, so it holds for whatever font is
    // used. A zero-width label would make the sums below prove little, hence the early stop.
    ASSERT_GT(title.width, 0.f);
    // Adjusting: the title plus the margins.
    EXPECT_FLOAT_EQ(b->getContentSize().width, title.width + 2 * ControlButton::MARGIN_LR);
    EXPECT_FLOAT_EQ(b->getContentSize().height, title.height + 2 * ControlButton::MARGIN_TB);
    // Setting a preferred size also turns off the adjusting to the title, so the size is now
    // exactly 200x60 with no margins added.
    b->setPreferredSize(Size(200, 60));
    EXPECT_FALSE(b->doesAdjustBackgroundImage());
    EXPECT_EQ(b->getContentSize(), Size(200, 60));
    EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), Size(200, 60));
    // A background set later for a state gets the preferred size too.
    Scale9Sprite* pressed = Scale9Sprite::create();
    b->setBackgroundSpriteForState(pressed, State::HIGH_LIGHTED);
    b->setHighlighted(true);
    EXPECT_EQ(b->getBackgroundSprite(), pressed);
    EXPECT_EQ(pressed->getContentSize(), Size(200, 60));
    EXPECT_TRUE(pressed->isVisible());
}

TEST_F(ControlButtonTest, TargetHandlersCanBeRemoved) {
    ControlButton* b = place(ControlButton::create());
    Handler h;
    const auto sel = cccontrol_selector(Handler::onEvent);
    // One call registers the handler for two events. Removing 32 later must leave 64 in place: the
    // second tap adds nothing, the swipe that ends at x 300 adds 64, and the event sent by hand
    // adds the third entry.
    b->addTargetWithActionForControlEvents(&h, sel, 32 | 64);
    input::tap(160, 240);
    EXPECT_EQ(h.events, (std::vector<unsigned>{32}));
    b->removeTargetWithActionForControlEvents(&h, sel, 32);
    input::tap(160, 240);
    swipe(1, Vec2(160, 240), {{300, 240}});
    EXPECT_EQ(h.events, (std::vector<unsigned>{32, 64}));
    b->sendActionsForControlEvents(EventType::TOUCH_UP_OUTSIDE);
    EXPECT_EQ(h.events.size(), 3u);
}

TEST_F(ControlButtonTest, HandlerMayRemoveTheButton) {
    ControlButton* b = place(ControlButton::create());
    // The button is detached from the scene while it is still sending its own release event, so it
    // has to cope with losing its parent in the middle of the dispatch.
    b->addCallbackForControlEvents([b](Ref*, unsigned) { b->removeFromParent(); }, 32);
    input::tap(160, 240);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(1);
}

TEST_F(ControlButtonTest, SliderReportsValueChanges) {
    Sprite* track = Sprite::create();
    // Giving the sprites a texture rect gives them a size without loading an image; the track's
    // 200 units set the slider's width.
    track->setTextureRect(Rect(0, 0, 200, 20));
    Sprite* thumb = Sprite::create();
    thumb->setTextureRect(Rect(0, 0, 20, 20));
    ControlSlider* s = ControlSlider::create(track, nullptr, thumb);
    ASSERT_NE(s, nullptr);
    s->setPosition(160, 100); // x 60..260
    scene->addChild(s);
    std::vector<float> values;
    s->addCallbackForControlEvents(
        [&](Ref*, unsigned e) {
            EXPECT_EQ(e, 256u);
            values.push_back(s->getValue());
        },
        static_cast<unsigned>(EventType::VALUE_CHANGED));
    // Value is the distance from the left edge over the width: (110 - 60) / 200 = 0.25, (210 - 60)
    // / 200 = 0.75, and 400 is held at 1. Three values for one press and two moves mean the
    // release reports nothing more.
    swipe(1, Vec2(110, 100), {{210, 100}, {400, 100}});
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.75f);
    EXPECT_FLOAT_EQ(values[2], 1.f);
    EXPECT_FLOAT_EQ(thumb->getPositionX(), 200.f);
    s->setValue(-3.f);
    EXPECT_FLOAT_EQ(s->getValue(), 0.f);
    // Resized to stand in for a laid-out slider: touches map onto the new width.
    s->setContentSize(Size(400, 20)); // x -40..360
    // Drops the swipe's values and anything setValue may have reported. On the new width a tap at
    // 260 gives (260 + 40) / 400 = 0.75, where the old width would give 1.
    values.clear();
    input::tap(260, 100);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 0.75f);
    s->setEnabled(false);
    values.clear();
    input::tap(110, 100);
    EXPECT_TRUE(values.empty());
}

} // namespace
} // namespace engine::testing
