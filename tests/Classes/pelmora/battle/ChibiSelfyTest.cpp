#include "Classes/pelmora/battle/ChibiSelfy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"

// The figure of card 1 from the test figures: each motion a loop of 0.5 s.
class ChibiSelfyTest : public PartsFixture {
protected:
    ChibiSelfy* figure(std::int64_t card = 1) {
        ChibiSelfy* f = ChibiSelfy::create();
        f->setPosition(engine::Vec2(160, 200));
        scene->addChild(f);
        f->setupView(card);
        return f;
    }
    // The motion the skeleton itself plays.
    static std::string playing(ChibiSelfy* f) {
        auto* body = dynamic_cast<engine::SkeletonAnimation*>(f->getBodyNode());
        engine::TrackEntry* entry = body ? body->getCurrent(0) : nullptr;
        return entry ? entry->getAnimationName() : "";
    }
    // The motion the figure reports in the scene dump.
    static std::string motionOf(const ChibiSelfy* f) { return testsupport::dumpedField(f, "motion"); }
    // The middle of the body's box, on the screen.
    static engine::Vec2 bodyMiddle(ChibiSelfy* f) {
        const engine::Rect box = f->getBodyNode()->getBoundingBox();
        return f->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
};

// An attack plays one loop and goes back to waiting; every other motion loops on.
TEST_F(ChibiSelfyTest, AnAttackPlaysOnceAndTheOtherMotionsLoop) {
    const struct {
        void (ChibiSelfy::*start)();
        const char* motion;
        const char* after; // two loops later
    } cases[] = {
        {&ChibiSelfy::doAttackAction, "attack", "wait"},   {&ChibiSelfy::doRunAction, "run", "run"},
        {&ChibiSelfy::doWaitAction, "wait", "wait"},       {&ChibiSelfy::doPoseAction, "pose", "pose"},
        {&ChibiSelfy::doDamageAction, "damage", "damage"}, {&ChibiSelfy::doVictoryAction, "win", "win"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motion);
        ChibiSelfy* f = figure();
        ASSERT_NE(f->getBodyNode(), nullptr);
        EXPECT_EQ(f->getBodyNode()->getPosition(), engine::Vec2(0, -14));
        EXPECT_EQ(playing(f), "wait");
        (f->*c.start)();
        EXPECT_EQ(motionOf(f), c.motion);
        EXPECT_EQ(playing(f), c.motion);
        seconds(0.4f);
        EXPECT_EQ(motionOf(f), c.motion);
        seconds(1.0f);
        EXPECT_EQ(motionOf(f), c.after);
        EXPECT_EQ(playing(f), c.after);
        f->removeFromParent();
    }
}

// The end callback runs once, at the end of the loop playing when it was set. At an
// attack's end the wait comes one step after it, so it replaces a motion the callback starts.
TEST_F(ChibiSelfyTest, TheEndCallbackRunsOnceAtTheNextLoopEnd) {
    ChibiSelfy* f = figure();
    seconds(0.2f);
    int ended = 0;
    f->setAnimEndedCallback([&] { ++ended; });
    seconds(0.2f);
    EXPECT_EQ(ended, 0);
    seconds(0.2f); // the wait's first loop ended at 0.5 s
    EXPECT_EQ(ended, 1);
    seconds(1.0f);
    EXPECT_EQ(ended, 1);

    std::string seen;
    f->doAttackAction();
    f->setAnimEndedCallback([&] {
        seen = motionOf(f);
        f->doPoseAction();
    });
    int waited = 0;
    for (int i = 0; i < 30 && seen.empty(); ++i, ++waited)
        frames(1);
    EXPECT_EQ(seen, "attack");
    EXPECT_GE(waited, 14);
    frames(2);
    EXPECT_EQ(motionOf(f), "wait");
}

// A touch calls back only inside the body's box, with a callback set and touches on.
TEST_F(ChibiSelfyTest, ATouchInsideTheBodyCallsBack) {
    const struct {
        const char* name;
        bool callback, enabled;
        engine::Vec2 offset; // from the body's middle
        int calls;
    } cases[] = {
        {"inside", true, true, {0, 0}, 1},
        {"outside", true, true, {0, 60}, 0},
        {"no callback", false, true, {0, 0}, 0},
        {"touches off", true, false, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChibiSelfy* f = figure();
        int calls = 0;
        ChibiSelfy* with = nullptr;
        if (c.callback)
            f->setonTouchCallback([&](ChibiSelfy* touched) {
                ++calls;
                with = touched;
            });
        f->setTouchEnable(true);
        if (!c.enabled) f->setTouchEnable(false); // switched off again
        const engine::Vec2 at = bodyMiddle(f) + c.offset;
        engine::input::tap(at.x, at.y);
        frames(1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(with, c.calls ? f : nullptr);
        f->removeFromParent();
    }
}

// A card without figure files leaves the figure empty: motions, callbacks and touches
// do nothing and nothing fails.
TEST_F(ChibiSelfyTest, ACardWithoutFilesLeavesTheFigureEmpty) {
    EXPECT_EQ(motionOf(ChibiSelfy::create()), "wait"); // before any figure
    ChibiSelfy* f = figure(99);
    EXPECT_EQ(f->getBodyNode(), nullptr);
    EXPECT_TRUE(f->getChildren().empty());
    int touched = 0, ended = 0;
    f->setonTouchCallback([&](ChibiSelfy*) { ++touched; });
    f->setTouchEnable(true);
    f->setAnimEndedCallback([&] { ++ended; });
    f->doAttackAction();
    engine::input::tap(160, 200);
    seconds(1.0f);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(f->getChildren().empty());
    EXPECT_EQ(motionOf(f), "attack"); // no end of a loop brings it back

    ChibiSelfy* red = ChibiSelfy::create();
    scene->addChild(red);
    red->setupView(1, engine::Color3B(255, 0, 0));
    ASSERT_NE(red->getBodyNode(), nullptr);
    EXPECT_EQ(red->getBodyNode()->getParent(), red);
    EXPECT_EQ(playing(red), "wait");
}
