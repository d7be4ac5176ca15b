/*
 * Drives one button by hand: touches go straight to its handlers, and a fake millisecond clock
 * replaces the real one. The delegate writes each callback into a list of words, so a test can
 * compare which events came and in what order. The fixture centres a 40x40 button at (100, 100),
 * so it covers 80 to 120 on both axes. Time stands still unless a test calls wait.
 */
#include "Classes/zelklib/widget/SpriteButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// Kept at namespace scope because the clock is a lambda without captures. SetUp puts it back to
// 1000, so no test inherits the time of another.
std::int64_t g_ms = 0;

struct Recorder : SpriteButtonDelegate {
    std::vector<std::string> events;
    void buttonTouchBegan(SpriteButtonBase*, engine::Touch*) override { events.push_back("began"); }
    void buttonTapped(SpriteButtonBase*) override { events.push_back("tap"); }
    void buttonMoved(SpriteButtonBase*) override { events.push_back("move"); }
    void buttonLongTapped(SpriteButtonBase*) override { events.push_back("long"); }
};

} // namespace

class SpriteButtonBaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_ms = 1000;
        SpriteButtonBase::setClock([] { return g_ms; });
        button = SpriteButtonBase::create();
        button->setContentSize(engine::Size(40, 40));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setPosition(engine::Vec2(100, 100));
        scene->addChild(button);
        button->setDelegate(&recorder);
    }
    void TearDown() override {
        // The button was given a plain pointer to a member of this test object, so it is detached
        // here while both still exist.
        button->setDelegate(nullptr);
        SpriteButtonBase::setClock(nullptr);
        EngineFixture::TearDown();
    }
    bool begin(float x, float y) {
        touch.setTouchInfo(0, engine::Vec2(x, y));
        return button->onTouchBegan(&touch, nullptr);
    }
    // The clock moves before the frame runs, so that frame already sees the new time.
    void wait(std::int64_t ms) {
        g_ms += ms;
        frames(1);
    }
    engine::Touch touch;
    SpriteButtonBase* button = nullptr;
    Recorder recorder;
};

TEST_F(SpriteButtonBaseTest, HitBoxAndBoundsBothCount) {
    // Half of 40 is 20, so 19 hits and 21 misses. A 20x20 collision box narrows the reach to 10.
    // An 80x80 box would reach 40, yet 30 is refused because the point must also lie within the
    // button's own bounds.
    struct Case {
        engine::Size collision;
        float dx;
        bool accepted;
    } cases[] = {
        {{0, 0}, 19, true},   {{0, 0}, 21, false},   {{20, 20}, 9, true}, {{20, 20}, 11, false},
        {{80, 80}, 19, true}, {{80, 80}, 30, false}, {{20, 0}, 19, true}, // one side 0: the content size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        button->setCollisionSize(c.collision);
        EXPECT_EQ(begin(100 + c.dx, 100), c.accepted);
        button->longTapEventClear();
    }
}

TEST_F(SpriteButtonBaseTest, LongTapAfterHalfASecond) {
    ASSERT_TRUE(begin(100, 100));
    wait(499);
    EXPECT_FALSE(button->isLongTapped());
    wait(1);
    EXPECT_TRUE(button->isLongTapped());
    wait(600);
    button->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "long"}));

    recorder.events.clear();
    ASSERT_TRUE(begin(100, 100));
    wait(499);
    button->onTouchEnded(&touch, nullptr);
    // This wait would carry the touch past 500 ms, but it has already ended, so no "long" may
    // follow the tap.
    wait(100);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "tap"}));
}

TEST_F(SpriteButtonBaseTest, MovingFarStopsTheLongTap) {
    ASSERT_TRUE(begin(100, 100));
    touch.setTouchInfo(0, engine::Vec2(100.5f, 100)); // a little: nothing
    button->onTouchMoved(&touch, nullptr);
    EXPECT_TRUE(button->isTouching());
    touch.setTouchInfo(0, engine::Vec2(160, 100));
    button->onTouchMoved(&touch, nullptr);
    EXPECT_FALSE(button->isTouching());
    wait(600);
    button->onTouchEnded(&touch, nullptr); // a moved touch still ends in a tap
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "move", "tap"}));
}

TEST_F(SpriteButtonBaseTest, TapDisabledStillReportsMovesAndLongTaps) {
    button->setTapEnable(false);
    ASSERT_TRUE(begin(100, 100));
    wait(500);
    touch.setTouchInfo(0, engine::Vec2(160, 100));
    button->onTouchMoved(&touch, nullptr);
    button->onTouchEnded(&touch, nullptr);
    // With taps disabled the list lacks "began" as well as "tap", although the touch itself was
    // accepted.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"long", "move"}));
}
