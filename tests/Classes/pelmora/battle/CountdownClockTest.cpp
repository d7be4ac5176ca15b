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

namespace {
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
        engine::TextureCache::getInstance()->removeAllTextures();
        BattleLayoutFixture::TearDown();
    }
    static void toFramesLeft(TurnTimer& timer, int left) {
        engine::clock::advance((timer.getRemainingFrames() - left) / 30.0);
        timer.update();
    }
};

TEST_F(CountdownClockTest, DialWarnsOverTheLastThreeSecondsAndFlashesOnceASecond) {
    EXPECT_EQ(NormalCountdownClock::create(3), nullptr); // no dial pictures: no clock
    for (const char* path : {NormalCountdownClock::kBackImage, NormalCountdownClock::kFillImage,
                             NormalCountdownClock::kFrontImage, CountdownClock::kWarningImage})
        addPicture(path, 20, 40);
    NormalCountdownClock* clock = NormalCountdownClock::create(3);
    ASSERT_NE(clock, nullptr);
    scene->addChild(clock);
    EXPECT_FALSE(clock->getClockNode()->isVisible());
    ASSERT_NE(clock->getWarningLeft(), nullptr);
    EXPECT_TRUE(clock->getWarningLeft()->isFlippedX());

    TurnTimer timer(10, 4, 4);
    clock->show(&timer);
    EXPECT_TRUE(clock->getClockNode()->isVisible());
    EXPECT_FALSE(clock->getCountdownNumber()->isVisible());
    frames(20);
    EXPECT_EQ(clock->getClockNode()->getPosition(), clock->getClockPosition());
    timer.startTurn(); // the frames above are not the turn's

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
        EXPECT_EQ(clock->getCountdownNumber()->isVisible(), s.warning);
        EXPECT_EQ(clock->getWarningRight()->isVisible(), s.warning);
        EXPECT_NEAR(clock->getFillSprite()->getAnchorPoint().y, s.fillAnchorY, 1e-4);
        if (!s.warning) continue;
        EXPECT_EQ(clock->getCountdownNumber()->getNumber(), s.number);
        EXPECT_EQ(clock->getWarningLeft()->getOpacity(), s.opacity);
    }
    // p = 1 scales the number up at the change of second; from p = 6 on it is 0.7.
    toFramesLeft(timer, 29);
    clock->adjustTime(&timer, false);
    EXPECT_NEAR(clock->getCountdownNumber()->getScale(), 0.7f + (1 - (5.f / 6) * (5.f / 6) * (5.f / 6)),
                1e-4);
    toFramesLeft(timer, 20);
    clock->adjustTime(&timer, false);
    EXPECT_FLOAT_EQ(clock->getCountdownNumber()->getScale(), 0.7f);

    clock->hide();
    EXPECT_FALSE(clock->getClockNode()->isVisible());
    EXPECT_FALSE(clock->getCountdownNumber()->isVisible());
    EXPECT_FALSE(clock->getWarningLeft()->isVisible());
}

TEST_F(CountdownClockTest, PuzzleMissionCounterShowsTheSecondsItsCapAllows) {
    PuzzleMissionCountdownClock* clock = PuzzleMissionCountdownClock::create(3);
    ASSERT_NE(clock, nullptr);
    scene->addChild(clock);
    TurnTimer timer(30, 4, 2);
    clock->show(&timer);
    auto* value = dynamic_cast<engine::Label*>(clock->getTimerParts()->getObject("_value"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "30");
    toFramesLeft(timer, 100);
    timer.startFever(); // 60 frames more, the cap grows with them
    clock->adjustTime(&timer, false);
    EXPECT_EQ(value->getString(), "6");

    useNoLayouts();
    EXPECT_EQ(PuzzleMissionCountdownClock::create(3), nullptr);
}
