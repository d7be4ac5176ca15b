/*
 * Drives a ColorFader through its fades and watches three things: the opacity and visibility of
 * its cover, the order in which completions reach a log, and whether a touch gets through to the
 * scene below. Time moves only when a test steps it, so states in the middle of a fade can be
 * checked. A fade of zero length finishes inside the call that starts it.
 */
#include "Classes/pelmora/parts/common/ColorFader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/scene/Layer.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class ColorFaderTest : public PartsFixture {};

namespace {
// The cover is the fader's only child.
engine::Node* coverOf(ColorFader* fader) {
    return fader->getChildren().at(0);
}
} // namespace

TEST_F(ColorFaderTest, FadesOutAndInAndBlocksTouchesWhileShown) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    // The listener hangs on the scene itself, below the fader in the graph, so it counts just the
    // touches that the fader lets through.
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    ColorFader* fader = ColorFader::create(engine::Color3B(0, 0, 0));
    ASSERT_NE(fader, nullptr);
    scene->addChild(fader, 10);
    engine::input::tap(100, 100);
    EXPECT_EQ(below, 1);
    std::vector<std::string> log;
    // With a duration of 0 the completion runs before fadeOut returns, which is why the log is
    // checked without stepping time.
    fader->fadeOut(0, [&] {
        log.push_back("out");
        EXPECT_EQ(coverOf(fader)->getOpacity(), 255);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"out"}));
    engine::input::tap(100, 100);
    EXPECT_EQ(below, 1);
    fader->fadeIn(0.3f, [&] { log.push_back("in"); });
    // After 0.2 s of a 0.3 s fade the cover is still shown. The next 0.2 s bring the total to 0.4
    // s, past the end, and it is hidden.
    seconds(0.2f);
    EXPECT_TRUE(coverOf(fader)->isVisible());
    seconds(0.2f);
    EXPECT_FALSE(coverOf(fader)->isVisible());
    fader->fadeOutAndIn(
        0.2f, [&] { log.push_back("middle"); }, [&] { log.push_back("done"); });
    // Each half takes 0.2 s, so both are over after 0.4 s and the hidden cover lets the next tap
    // through.
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"out", "in", "middle", "done"}));
    engine::input::tap(100, 100);
    EXPECT_EQ(below, 2);
}

TEST_F(ColorFaderTest, FadeOutAndInCallsMiddleUnderAFullCoverAndEndsHidden) {
    // Both lengths must give the same order and the same cover states. Only the 0.2 s round needs
    // time stepped before its log fills.
    for (float duration : {0.f, 0.2f}) {
        ColorFader* fader = ColorFader::create(engine::Color3B(255, 255, 255));
        ASSERT_NE(fader, nullptr);
        scene->addChild(fader);
        engine::Node* cover = coverOf(fader);
        std::vector<std::string> log;
        fader->fadeOutAndIn(
            duration,
            [&] {
                log.push_back("middle");
                EXPECT_TRUE(cover->isVisible()) << duration;
                EXPECT_EQ(cover->getOpacity(), 255) << duration;
            },
            [&] {
                log.push_back("done");
                EXPECT_FALSE(cover->isVisible()) << duration;
                EXPECT_EQ(cover->getOpacity(), 0) << duration;
            });
        if (duration > 0) {
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(cover->isVisible()); // shown from the start, at opacity 0
            seconds(2 * duration + 0.1f);
        }
        EXPECT_EQ(log, (std::vector<std::string>{"middle", "done"})) << duration;
        fader->fadeOutAndIn(duration, nullptr, nullptr); // unset callbacks are skipped
        seconds(2 * duration + 0.1f);
        EXPECT_FALSE(cover->isVisible());
        fader->removeFromParent();
    }
}

TEST_F(ColorFaderTest, AFadeOverARunningFadeKeepsBothCompletions) {
    ColorFader* fader = ColorFader::create(engine::Color3B(0, 0, 0));
    ASSERT_NE(fader, nullptr);
    scene->addChild(fader);
    std::vector<std::string> log;
    fader->fadeOut(0.3f, [&] { log.push_back("out"); });
    // The second fade starts 0.1 s into the first, which has 0.2 s left. The first completion must
    // still be called, and ahead of the second, or its owner would wait for ever.
    seconds(0.1f);
    fader->fadeIn(0.3f, [&] { log.push_back("in"); });
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(coverOf(fader)->isVisible());
}
