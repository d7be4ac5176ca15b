/*
 * Builds highlight lines between two points and checks the children they consist of: a row of
 * small dots and a larger ball at each end. Dots and balls use the same image and are told apart
 * by their local z order, 0 for dots and 2 for the balls. Creation takes the matrix positions,
 * while the view positions arrive later through setupView, which makes the children.
 */
#include "Classes/pelmora/battle/PuzzleHighlightLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"
#include "tests/support/TestAccess.h"

namespace {
constexpr const char* kDot = "pelmora/images/quest/quest_white_ball1.png"; // 32 x 32
using engine::Vec2;
} // namespace

class PuzzleHighlightLineTest : public GuideFixture {};

TEST_F(PuzzleHighlightLineTest, DotsEveryEighthOfTheImage) {
    struct Case {
        Vec2 from, to;
        int dots;
        Vec2 secondDot;
    };
    // The longer axis sets the number of dots and the other coordinate is spread evenly over them.
    // For (10, -80) that is 80 / 4 = 20 dots, each 10 / 20 = 0.5 further along x and 4 further
    // down.
    const Case cases[] = {
        {Vec2(0, 0), Vec2(40, 0), 10, Vec2(4, 0)},       // along x: 40 / (32 / 8)
        {Vec2(0, 0), Vec2(10, -80), 20, Vec2(0.5f, -4)}, // along y
        {Vec2(0, 0), Vec2(30, 30), 1, Vec2()},           // equal distances: one dot at the start
        {Vec2(5, 5), Vec2(5, 5), 1, Vec2()},
        {Vec2(0, 0), Vec2(3, 0), 0, Vec2()}, // shorter than one step
    };
    for (const Case& c : cases) {
        // The matrix positions differ from the view positions on purpose, so the check below shows
        // that setupView leaves them alone.
        PuzzleHighlightLine* l = PuzzleHighlightLine::createWithPos(kDot, Vec2(1, 2), Vec2(3, 4));
        ASSERT_NE(l, nullptr);
        l->setupView(c.from, c.to);
        EXPECT_EQ(l->getStartMatrix(), Vec2(1, 2));
        int dots = 0;
        std::vector<engine::Node*> balls;
        for (engine::Node* child : l->getChildren()) {
            if (child->getLocalZOrder() == 0) {
                // dots counts those already seen, so 1 means this child is the second; cases with
                // fewer dots never read secondDot.
                if (dots == 1) {
                    EXPECT_TRUE(child->getPosition().equals(c.from + c.secondDot)) << c.to.x;
                }
                EXPECT_FLOAT_EQ(child->getScale(), 0.5f);
                EXPECT_EQ(child->getOpacity(), 225);
                ++dots;
            } else {
                balls.push_back(child);
            }
        }
        EXPECT_EQ(dots, c.dots) << c.to.x << "," << c.to.y;
        // Both end balls are there even when the line is too short for a single dot.
        ASSERT_EQ(balls.size(), 2u);
        EXPECT_EQ(balls[0]->getLocalZOrder(), 2);
        EXPECT_EQ(balls[0]->getPosition(), c.from);
        EXPECT_EQ(balls[1]->getPosition(), c.to);
        EXPECT_FLOAT_EQ(balls[1]->getScale(), 1.25f);
    }
    // Without its image a line still exists and draws nothing.
    PuzzleHighlightLine* empty =
        PuzzleHighlightLine::createWithPos("pelmora/images/quest/none.png", Vec2(), Vec2());
    ASSERT_NE(empty, nullptr);
    // The end position is stored even though no child can be made.
    empty->setupView(Vec2(0, 0), Vec2(100, 0));
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(testsupport::TestAccess::endPosOf(*empty), Vec2(100, 0));
}
