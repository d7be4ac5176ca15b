/*
 * Takes apart the node tree built for a text with a gradient fill and an outline. An outlined
 * label lies at the back, and in front of it a clipping node uses the drawn glyphs as a stencil
 * for a gradient texture. The parameter struct carries the settings in and the created nodes out,
 * which lets the tests compare sizes and offsets. The remaining tests cover input that yields
 * nothing and the two label variants that must measure the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "tests/support/EngineFixture.h"

class DispUtilsOutlineLabelTest : public EngineFixture {
protected:
    // The font size of 20 and outline of 2 set here are the source of the sizes expected below.
    DispUtils::OutlineLabelParam param() const {
        DispUtils::OutlineLabelParam p;
        p.textColor = engine::Color4B(250, 240, 10, 255);
        p.gradientStart = engine::Color4B(255, 0, 0, 255);
        p.gradientEnd = engine::Color4B(0, 0, 255, 255);
        p.gradientVector = engine::Vec2(0, -1);
        p.fontSize = 20;
        p.outlineSize = 2;
        return p;
    }
};

TEST_F(DispUtilsOutlineLabelTest, GradientGlyphsOverAWhiteOutline) {
    // The call writes outlineLabel and clippingNode back into this struct. They are plain pointers
    // into the returned tree.
    DispUtils::OutlineLabelParam p = param();
    engine::Node* outer = DispUtils::createOutlineLabelNode("Skill", "fonts/skill.ttf", &p);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(p.outlineLabel, nullptr);
    ASSERT_NE(p.clippingNode, nullptr);
    scene->addChild(outer);

    // outer > inner > (outlined label, clipping node)
    ASSERT_EQ(outer->getChildrenCount(), 1u);
    engine::Node* inner = outer->getChildren().front();
    ASSERT_EQ(inner->getChildrenCount(), 2u);
    // Children are drawn in order, so the label has to come first for the gradient glyphs to cover
    // its middle and leave the outline showing.
    EXPECT_EQ(inner->getChildren()[0], p.outlineLabel);
    EXPECT_EQ(inner->getChildren()[1], p.clippingNode);

    EXPECT_EQ(p.outlineLabel->getEffectColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(p.outlineLabel->getOutlineSize(), 2);
    EXPECT_EQ(p.outlineLabel->getTextColor(), p.textColor);
    EXPECT_EQ(p.outlineLabel->getString(), "Skill");

    // The glyph band is one font size plus the outline on both sides.
    auto* glyphs = dynamic_cast<engine::RenderTexture*>(p.clippingNode->getStencil());
    ASSERT_NE(glyphs, nullptr);
    const engine::Size band = glyphs->getSprite()->getContentSize();
    // 20 + 2 * 2 = 24.
    EXPECT_FLOAT_EQ(band.height, 24.f);
    // The width is cut to a whole number, so the expected value goes through int as well.
    EXPECT_FLOAT_EQ(band.width,
                    static_cast<float>(static_cast<int>(p.outlineLabel->getBoundingBox().size.width)));
    EXPECT_FLOAT_EQ(p.clippingNode->getAlphaThreshold(), 0.1f);
    // The texture is placed by its centre, hence half the band in each direction.
    EXPECT_EQ(p.clippingNode->getPosition(), engine::Vec2(band.width * 0.5f, band.height * 0.5f));
    ASSERT_EQ(p.clippingNode->getChildrenCount(), 1u);
    auto* fill = dynamic_cast<engine::RenderTexture*>(p.clippingNode->getChildren().front());
    ASSERT_NE(fill, nullptr);
    // The fill must be as large as the stencil, or part of the glyphs would have no gradient
    // behind them.
    EXPECT_EQ(fill->getSprite()->getContentSize(), band);
    EXPECT_EQ(fill->getBeginCount(), 1u);

    // d is how much taller the label's box is than the band. The label moves down by d and the
    // inner node by half of it: a box 30 high would give d = 6, with offsets of -6 and -3.
    const float d = p.outlineLabel->getBoundingBox().size.height - band.height;
    EXPECT_EQ(p.outlineLabel->getPosition(), engine::Vec2(0, -d));
    EXPECT_EQ(inner->getPosition(), engine::Vec2(0, -d * 0.5f));
}

TEST_F(DispUtilsOutlineLabelTest, NothingIsMadeForAnEmptyTextOrNoParam) {
    DispUtils::OutlineLabelParam p = param();
    EXPECT_EQ(DispUtils::createOutlineLabelNode("", "fonts/skill.ttf", &p), nullptr);
    // A refused text must leave the output fields null, so a caller cannot take them for nodes.
    EXPECT_EQ(p.outlineLabel, nullptr);
    EXPECT_EQ(p.clippingNode, nullptr);
    EXPECT_EQ(DispUtils::createOutlineLabelNode("Skill", "fonts/skill.ttf", nullptr), nullptr);
    EXPECT_EQ(DispUtils::createGradientTexture(&p, engine::Size(0, 10)), nullptr);
    // A side needs at least one whole pixel: 0 and 0.5 give no texture, while 1.5 does.
    EXPECT_EQ(DispUtils::createGradientTexture(&p, engine::Size(10, 0.5f)), nullptr);
    EXPECT_NE(DispUtils::createGradientTexture(&p, engine::Size(10, 1.5f)), nullptr);
}

TEST_F(DispUtilsOutlineLabelTest, ThePlainLabelMeasuresLikeTheOutlinedOne) {
    DispUtils::OutlineLabelParam p = param();
    engine::Label* outlined = DispUtils::createOutlineLabel(&p, "Skill", "fonts/skill.ttf", true);
    engine::Label* plain = DispUtils::createOutlineLabel(&p, "Skill", "fonts/skill.ttf", false);
    ASSERT_TRUE(outlined && plain);
    // The plain variant has a fully transparent outline, so it shows only the glyphs but takes up
    // the same room. The two can therefore be laid over each other without a shift.
    EXPECT_EQ(plain->getEffectColor().a, 0);
    EXPECT_EQ(outlined->getEffectColor().a, 255);
    EXPECT_EQ(plain->getContentSize(), outlined->getContentSize());
}
