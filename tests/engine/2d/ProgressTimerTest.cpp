/*
 * Drives the percentage timer through its bar and radial shapes and checks the stored percentage,
 * the part shown, and the text the scene dump prints. Actions are started with runAction and move
 * on only when frames(n) steps the clock, so an expected value is a count of equal steps. The
 * second test runs one action object on three nodes in turn, where a start value or target kept
 * from an earlier run would show.
 */
#include "engine/2d/ProgressTimer.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class ProgressTimerTest : public WidgetFixture {};

TEST_F(ProgressTimerTest, ClampsAndProgressActionsStepOnTheClock) {
    ProgressTimer* bar = ProgressTimer::create(solidSprite(100, 20));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0.5f, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    for (auto [in, out] : {std::pair{-5.f, 0.f}, {50.f, 50.f}, {150.f, 100.f}}) {
        bar->setPercentage(in);
        EXPECT_EQ(bar->getPercentage(), out);
    }
    bar->setPercentage(25);
    // The zero x rate leaves the width at 100 while the height follows the percentage: 25% of 20
    // is 5.
    EXPECT_TRUE(bar->getShownRect().equals(Rect(0, 0, 100, 5))); // grows up from the bottom
    bar->setMidpoint(Vec2(0.5f, 1));
    EXPECT_TRUE(bar->getShownRect().equals(Rect(0, 15, 100, 5))); // and down from the top
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.1f, 100));
    const float expected[] = {50, 75, 100}; // from 25 in three frames of 1/30 s
    for (float e : expected) {
        frames(1);
        EXPECT_NEAR(bar->getPercentage(), e, 1e-3f);
    }
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    bar->runAction(ProgressFromTo::create(0.2f, 100, 0));
    // 0.2 s is six frames of 1/30 s.
    frames(6);
    EXPECT_NEAR(bar->getPercentage(), 0, 1e-3f);

    ProgressTimer* radial = ProgressTimer::create(solidSprite(20, 20));
    radial->setPercentage(25); // 12 to 3 o'clock, clockwise
    EXPECT_TRUE(radial->isPointShown(Vec2(15, 18)));
    EXPECT_FALSE(radial->isPointShown(Vec2(5, 18)));
    // The same 25 now sweeps the other way from the top, so the two points swap.
    radial->setReverseDirection(true);
    EXPECT_TRUE(radial->isPointShown(Vec2(5, 18)));
    EXPECT_FALSE(radial->isPointShown(Vec2(15, 18)));
    scene->addChild(radial);
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(dump.find("progressType=bar percentage=0 midpoint=0.5,1 barChangeRate=0,1"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("progressType=radial percentage=25 reverse=true"), std::string::npos) << dump;
}

TEST_F(ProgressTimerTest, AProgressActionRunAgainMovesItsNewTargetOnly) {
    ProgressTimer* first = ProgressTimer::create(solidSprite(10, 10));
    ProgressTimer* second = ProgressTimer::create(solidSprite(10, 10));
    scene->addChild(first);
    scene->addChild(second);
    // This reference keeps the action alive after its first run ends.
    RefPtr<ProgressTo> to(ProgressTo::create(0.1f, 100));
    first->runAction(to.get());
    frames(3);
    EXPECT_NEAR(first->getPercentage(), 100, 1e-3f);
    first->setPercentage(10);
    // The start values differ so that a stale one shows: 40 + 60 / 3 is 60, but from 10 the first
    // step would give 40.
    second->setPercentage(40);
    second->runAction(to.get());
    frames(1);
    EXPECT_NEAR(second->getPercentage(), 60, 1e-3f); // from 40, a third of the way
    frames(2);
    EXPECT_NEAR(second->getPercentage(), 100, 1e-3f);
    EXPECT_EQ(first->getPercentage(), 10);
    // On a node that is no progress timer it moves nothing.
    second->setPercentage(50);
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(to.get());
    frames(3);
    EXPECT_EQ(second->getPercentage(), 50);
    EXPECT_EQ(first->getPercentage(), 10);
}
