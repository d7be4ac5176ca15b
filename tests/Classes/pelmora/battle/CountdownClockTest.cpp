/*
 * Drives the two countdown clocks with a real TurnTimer under stepped time and checks what they
 * show at chosen numbers of frames left. Each step moves the engine clock, updates the timer and
 * only then lets the clock read it through adjustTime, so a step that skips the update would show
 * the old time. The dial needs its pictures in the texture cache and the puzzle mission counter
 * needs its layout; without them create returns null. The inner nodes are reached through
 * TestAccess.
 */
#include "Classes/pelmora/battle/CountdownClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/support/TestAccess.h"

using testsupport::TestAccess;

namespace {
// Puts an opaque white picture into the texture cache under the path the clock asks for, so no
// image file is needed. A failed ASSERT leaves only this helper, not the test that called it.
void addPicture(const std::string& key, int w, int h) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    engine::TextureCache::getInstance()->addImage(&image, key);
}
} // namespace

class CountdownClockTest : public BattleLayoutFixture {
protected:
    void SetUp() override {
        BattleLayoutFixture::SetUp();
        engine::clock::useSteppedTime(1000000);
    }
    void TearDown() override {
        // The cache is shared by the whole process, and the dial test begins by expecting no clock
        // while the pictures are absent.
        engine::TextureCache::getInstance()->removeAllTextures();
        BattleLayoutFixture::TearDown();
    }
    // Timers count 30 frames a second: from 300 frames to 150 the clock moves on 5 s. Steps must
    // go downwards, since a higher target would turn the time back; the same target moves nothing.
    static void toFramesLeft(TurnTimer& timer, int left) {
        engine::clock::advance((timer.getRemainingFrames() - left) / 30.0);
        timer.update();
    }
};

TEST_F(CountdownClockTest, DialWarnsOverTheLastThreeSecondsAndFlashesOnceASecond) {
    EXPECT_EQ(NormalCountdownClock::create(3), nullptr); // no dial pictures: no clock
    for (const char* path :
         {"pelmora/images/quest/countdown_tokei_03.png", "pelmora/images/quest/countdown_tokei_02.png",
          "pelmora/images/quest/countdown_tokei_01.png", "pelmora/images/quest/countdown_tenmetu.png"})
        addPicture(path, 20, 40);
    NormalCountdownClock* clock = NormalCountdownClock::create(3);
    ASSERT_NE(clock, nullptr);
    scene->addChild(clock);
    EXPECT_FALSE(TestAccess::clockNodeOf(*clock)->isVisible());
    ASSERT_NE(TestAccess::warningLeftOf(*clock), nullptr);
    EXPECT_TRUE(TestAccess::warningLeftOf(*clock)->isFlippedX());

    TurnTimer timer(10, 4, 4);
    clock->show(&timer);
    EXPECT_TRUE(TestAccess::clockNodeOf(*clock)->isVisible());
    EXPECT_FALSE(TestAccess::countdownNumberOf(*clock)->isVisible());
    frames(20);
    // By 20 frames after show, the dial must have come to rest at its own position.
    EXPECT_EQ(TestAccess::clockNodeOf(*clock)->getPosition(), clock->getClockPosition());
    timer.startTurn(); // the frames above are not the turn's

    // The number is the whole seconds left plus one: 75 / 30 gives 2, so 3 is shown. The opacity
    // falls to 0 at mid-second: 15 frames in it is 0, one frame in it is 255 x 14 / 15 = 238. The
    // anchor is 0.5 plus the share of the 300 frames used up: at 90 left, 0.5 + 210 / 300 = 1.2.
    struct Step {
        int framesLeft;
        bool warning;
        int number;
        int opacity;
        float fillAnchorY;
    } steps[] = {
        {150, false, -1, -1, 1.0f},                              // half the turn: the fill has sunk by half
        {91, false, -1, -1, 1.19667f}, {90, true, 4, 255, 1.2f}, // the first frame of the warning shows 4
        {75, true, 3, 0, 1.25f},                                 // mid-second: the edges are dark
        {59, true, 2, 238, 1.30333f},                            // p = 1 of the next second
        {29, true, 1, 238, 1.40333f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.framesLeft);
        toFramesLeft(timer, s.framesLeft);
        clock->adjustTime(&timer, false);
        EXPECT_EQ(TestAccess::countdownNumberOf(*clock)->isVisible(), s.warning);
        EXPECT_EQ(TestAccess::warningRightOf(*clock)->isVisible(), s.warning);
        EXPECT_NEAR(TestAccess::fillSpriteOf(*clock)->getAnchorPoint().y, s.fillAnchorY, 1e-4);
        // Outside the warning, the number and opacity in the table are only the filler -1.
        if (!s.warning) continue;
        EXPECT_EQ(TestAccess::countdownNumberOf(*clock)->getNumber(), s.number);
        EXPECT_EQ(TestAccess::warningLeftOf(*clock)->getOpacity(), s.opacity);
    }
    // p = 1 scales the number up at the change of second; from p = 6 on it is 0.7.
    toFramesLeft(timer, 29);
    clock->adjustTime(&timer, false);
    // (5 / 6) cubed is about 0.579, so the scale here is about 1.121.
    EXPECT_NEAR(TestAccess::countdownNumberOf(*clock)->getScale(),
                0.7f + (1 - (5.f / 6) * (5.f / 6) * (5.f / 6)), 1e-4);
    // 20 frames left is p = 10, past the end of the scaling.
    toFramesLeft(timer, 20);
    clock->adjustTime(&timer, false);
    EXPECT_FLOAT_EQ(TestAccess::countdownNumberOf(*clock)->getScale(), 0.7f);

    clock->hide();
    EXPECT_FALSE(TestAccess::clockNodeOf(*clock)->isVisible());
    EXPECT_FALSE(TestAccess::countdownNumberOf(*clock)->isVisible());
    EXPECT_FALSE(TestAccess::warningLeftOf(*clock)->isVisible());
}

TEST_F(CountdownClockTest, PuzzleMissionCounterShowsTheSecondsItsCapAllows) {
    PuzzleMissionCountdownClock* clock = PuzzleMissionCountdownClock::create(3);
    ASSERT_NE(clock, nullptr);
    scene->addChild(clock);
    TurnTimer timer(30, 4, 2);
    clock->show(&timer);
    auto* value = dynamic_cast<engine::Label*>(TestAccess::timerPartsOf(*clock)->getObject("_value"));
    // The cast gives null both for a missing object and for one that is not a label, so this check
    // covers both.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "30");
    toFramesLeft(timer, 100);
    // 100 + 60 = 160 frames are 5.33 s, and the counter rounds up to 6.
    timer.startFever(); // 60 frames more, the cap grows with them
    clock->adjustTime(&timer, false);
    EXPECT_EQ(value->getString(), "6");

    useNoLayouts();
    EXPECT_EQ(PuzzleMissionCountdownClock::create(3), nullptr);
}
