// The still frame of a drawn memory piece: the default picture behind an inverted sliding mask,
// and the change effect, built once, whose sweep the mask follows until its timeline ends.
#include "Classes/pelmora/parts/gacha/others/MemoryResultStar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

class MemoryResultStarTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "MemoryResultStar", BaseNodeLoader<MemoryResultStar>::loader());
    }
    // The mask lies on the line the sweep drives it along.
    static void expectOnTheMaskLine(const engine::Vec2& p) {
        const float progress = (p.y + 300.f) / 560.f;
        EXPECT_NEAR(p.x, -200.f - 580.f * progress, 0.01f);
    }
};

// Every still frame of the app holds the members the effect works on, and the effect's sweep runs
// from its start point to its end point.
class ShippedMemoryResultStarTest : public MemoryResultStarTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedMemoryResultStarTest, TheEffectIsBuiltOnceAndTheMaskFollowsTheSweepUntilItEnds) {
    auto* star = dynamic_cast<MemoryResultStar*>(
        PartsBase::loadUI(("ccbi/parts/anim/gacha/MemoryResultStar" + std::to_string(GetParam())).c_str()));
    ASSERT_NE(star, nullptr);
    scene->addChild(star);
    star->setupClip(41);
    engine::Node* holder = star->getObject("node_center_default_image");
    ASSERT_NE(holder, nullptr);
    auto* clip = dynamic_cast<engine::ClippingNode*>(holder->getChildByName("default_img_clip"));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(star->getObject("center_default_image")->getParent(), clip);
    engine::Node* mask = clip->getStencil();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getPosition(), engine::Vec2(-200, -300));
    EXPECT_FLOAT_EQ(mask->getRotation(), 135.f);

    star->changeEffect(41, {});
    engine::Node* effectClip = holder->getChildByName("effect-clip");
    ASSERT_NE(effectClip, nullptr);
    EXPECT_TRUE(effectClip->isVisible());
    EXPECT_GT(effectClip->getLocalZOrder(), clip->getLocalZOrder());
    seconds(0.25f);
    const engine::Vec2 halfway = mask->getPosition();
    EXPECT_LT(halfway.x, -300.f) << "the mask has moved with the sweep";
    EXPECT_GT(halfway.x, -700.f);
    expectOnTheMaskLine(halfway);
    seconds(0.5f);
    EXPECT_FALSE(effectClip->isVisible()) << "the effect's end hides it";
    // The mask stays where the last update before the end put it, near the sweep's end.
    const engine::Vec2 end = mask->getPosition();
    EXPECT_LT(end.x, -700.f);
    EXPECT_GT(end.y, 200.f);
    expectOnTheMaskLine(end);
    seconds(0.2f);
    EXPECT_EQ(mask->getPosition(), end) << "no update runs after the end";

    // Played again: the same effect, shown and run again.
    star->changeEffect(41, {});
    int effects = 0;
    for (engine::Node* child : holder->getChildren())
        effects += child->getName() == "effect-clip";
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(effectClip->isVisible());
    seconds(0.1f);
    EXPECT_GT(mask->getPosition().y, -300.f - 0.01f);
    EXPECT_LT(mask->getPosition().y, end.y) << "the mask starts its run again";
}

INSTANTIATE_TEST_SUITE_P(Rarities, ShippedMemoryResultStarTest, ::testing::Values(3, 4, 5));

TEST_F(MemoryResultStarTest, TheMaskPositionIsNotClampedAndAMissingSweepKeepsItAtTheStart) {
    EXPECT_EQ(MemoryResultStar::calcCurrentEffectMaskPosition(0), engine::Vec2(-200, -300));
    EXPECT_EQ(MemoryResultStar::calcCurrentEffectMaskPosition(1), engine::Vec2(-780, 260));
    const engine::Vec2 beyond = MemoryResultStar::calcCurrentEffectMaskPosition(1.5f);
    EXPECT_FLOAT_EQ(beyond.x, -1070.f);
    EXPECT_FLOAT_EQ(beyond.y, 540.f);
    MemoryResultStar* star = MemoryResultStar::create();
    EXPECT_EQ(star->calcEffectImageMovePercent(nullptr), 0.f);
    EXPECT_EQ(star->calcEffectImageMovePercent(engine::Node::create()), 0.f) << "no effect part inside";
}

} // namespace
