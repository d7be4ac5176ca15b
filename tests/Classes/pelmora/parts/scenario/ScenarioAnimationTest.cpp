// The reader's numbered node animations: values without one run nothing, a shake ends
// where it began, the enter and exit slides and the endless blink.
#include <gtest/gtest.h>

#include "Classes/pelmora/parts/scenario/ScenarioAnimation.h"
#include "engine/2d/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tag a large shake carries.
constexpr int kLargeShakeTag = 1005;

// Puts one sprite at (100, 200) into the scene, so that its actions advance with the frames. The
// scene owns it; node is only a plain pointer to it.
class ScenarioAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = engine::Sprite::create();
        node->setPosition(engine::Vec2(100.f, 200.f));
        scene->addChild(node);
    }
    int fps() const {
        // Adding 0.5 rounds to the nearest whole number: a quotient of 59.99 gives 60, where the
        // cast alone would give 59.
        return static_cast<int>(1.0 / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    }
    engine::Node* node = nullptr;
};

TEST_F(ScenarioAnimationTest, ValuesWithoutAnAnimationRunNothing) {
    // A null node must simply be ignored; the check is that the call returns.
    ScenarioAnimation::animationSelect(nullptr, ScenarioAnimation::SHAKE_SMALL, 0.f);
    for (int value : {-1, 0, 5, 6, 7, 8, 13, 30, 1000}) {
        ScenarioAnimation::animationSelect(node, static_cast<ScenarioAnimation::AnimSelect>(value), 0.f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0) << value;
    }
}

TEST_F(ScenarioAnimationTest, MovesEndWhereTheyBeganAndSlidesWhereTheySay) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    struct Case {
        ScenarioAnimation::AnimSelect value;
        float delay;
        float x, y;
        int opacity;
    };
    // A delay comes before the move but doesn't change its end. The enter slide ends where the
    // node stood, while the exit ends one window width to the right and fully faded.
    const Case cases[] = {
        {ScenarioAnimation::SHAKE_SMALL, 0.5f, 100.f, 200.f, 255},
        {ScenarioAnimation::SHAKE_LARGE, 0.f, 100.f, 200.f, 255},
        {ScenarioAnimation::DIP, 0.f, 100.f, 200.f, 255},
        {ScenarioAnimation::SWAY, 0.1f, 100.f, 200.f, 255},
        {ScenarioAnimation::HIT, 0.f, 100.f, 200.f, 255},
        {ScenarioAnimation::ENTER_LEFT_SLOW, 0.f, 100.f, 200.f, 255},
        {ScenarioAnimation::EXIT_RIGHT_FAST, 0.f, 100.f + width, 200.f, 0},
    };
    for (const Case& c : cases) {
        // The exit leaves the node off to the side and transparent, so each case starts from a
        // full reset.
        node->stopAllActions();
        node->setPosition(engine::Vec2(100.f, 200.f));
        node->setOpacity(255);
        ScenarioAnimation::animationSelect(node, c.value, c.delay);
        EXPECT_GT(node->getNumberOfRunningActions(), 0) << c.value;
        // Two seconds have to cover the longest delay, 0.5 s, and the move after it.
        frames(2 * fps());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.value;
        EXPECT_NEAR(node->getPositionX(), c.x, 0.01f) << c.value;
        EXPECT_NEAR(node->getPositionY(), c.y, 0.01f) << c.value;
        EXPECT_EQ(node->getOpacity(), c.opacity) << c.value;
    }
}

TEST_F(ScenarioAnimationTest, AShakeCarriesItsTagAndTheMarkerBlinksUntilStopped) {
    ScenarioAnimation::animationSelect(node, ScenarioAnimation::SHAKE_LARGE, 0.f);
    EXPECT_NE(node->getActionByTag(kLargeShakeTag), nullptr);
    node->stopAllActions();
    ScenarioAnimation::animationSelect(node, ScenarioAnimation::BLINK_FOREVER, 0.f);
    // Five times the span in which every move above has ended, so a blink with a finite repeat of
    // that length would be found out.
    frames(10 * fps());
    EXPECT_GT(node->getNumberOfRunningActions(), 0) << "still blinking after ten seconds";
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

} // namespace
