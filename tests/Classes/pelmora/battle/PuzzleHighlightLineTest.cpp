#include "Classes/pelmora/battle/PuzzleHighlightLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"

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
    const Case cases[] = {
        {Vec2(0, 0), Vec2(40, 0), 10, Vec2(4, 0)},       // along x: 40 / (32 / 8)
        {Vec2(0, 0), Vec2(10, -80), 20, Vec2(0.5f, -4)}, // along y
        {Vec2(0, 0), Vec2(30, 30), 1, Vec2()},           // equal distances: one dot at the start
        {Vec2(5, 5), Vec2(5, 5), 1, Vec2()},
        {Vec2(0, 0), Vec2(3, 0), 0, Vec2()}, // shorter than one step
    };
    for (const Case& c : cases) {
        PuzzleHighlightLine* l = PuzzleHighlightLine::createWithPos(kDot, Vec2(1, 2), Vec2(3, 4));
        ASSERT_NE(l, nullptr);
        l->setupView(c.from, c.to);
        EXPECT_EQ(l->getStartMatrix(), Vec2(1, 2));
        int dots = 0;
        std::vector<engine::Node*> balls;
        for (engine::Node* child : l->getChildren()) {
            if (child->getLocalZOrder() == 0) {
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
    empty->setupView(Vec2(0, 0), Vec2(100, 0));
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getEndPos(), Vec2(100, 0));
}

namespace {
struct LineLook {
    std::vector<Vec2> dots;
    std::vector<Vec2> balls;
    std::vector<engine::Texture2D*> dotTextures;
};

LineLook lookOf(const PuzzleHighlightLine* line) {
    LineLook look;
    for (engine::Node* child : line->getChildren()) {
        if (child->getLocalZOrder() != 0) {
            look.balls.push_back(child->getPosition());
            continue;
        }
        auto* dot = dynamic_cast<engine::Sprite*>(child);
        EXPECT_NE(dot, nullptr);
        if (!dot) continue;
        EXPECT_FLOAT_EQ(dot->getScale(), 0.5f);
        EXPECT_EQ(dot->getOpacity(), 225);
        EXPECT_TRUE(dot->isVisible());
        look.dots.push_back(dot->getPosition());
        look.dotTextures.push_back(dot->getTexture());
    }
    return look;
}
} // namespace

// A chain tears its lines down and builds new ones on every step: the dots go round a pool,
// and a line built from it must be the line built from nothing.
TEST_F(PuzzleHighlightLineTest, PooledDotsMakeTheSameLine) {
    constexpr const char* kOtherPicture = "pelmora/images/quest/quest_white_ball3.png";
    PuzzleHighlightLine::DotPool pool;
    engine::RefPtr<engine::Node> holder = engine::Node::create();

    PuzzleHighlightLine* fresh = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    ASSERT_NE(fresh, nullptr);
    fresh->setupView(Vec2(10, 10), Vec2(10, 90));
    const LineLook wanted = lookOf(fresh);
    ASSERT_EQ(wanted.dots.size(), 20u);

    // A longer line goes to the pool; a moved and faded dot comes back as a new one would be.
    PuzzleHighlightLine* first = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    first->setupView(Vec2(0, 0), Vec2(0, -120), &pool);
    holder->addChild(first);
    first->getChildren().front()->setPosition(Vec2(500, 500));
    first->getChildren().front()->setOpacity(10);
    first->recycleDots(pool);
    EXPECT_EQ(pool.size(), 30u);
    EXPECT_EQ(lookOf(first).dots.size(), 0u);
    EXPECT_EQ(lookOf(first).balls.size(), 2u) << "the end balls stay with their line";

    // A dot that went onto another node is not handed out again.
    engine::RefPtr<engine::Sprite> kept = pool.back().get();
    holder->addChild(kept.get());
    PuzzleHighlightLine* second = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    second->setupView(Vec2(10, 10), Vec2(10, 90), &pool);
    holder->addChild(second);
    const LineLook built = lookOf(second);
    EXPECT_EQ(built.dots, wanted.dots);
    EXPECT_EQ(built.balls, wanted.balls);
    EXPECT_EQ(built.dotTextures, wanted.dotTextures);
    EXPECT_EQ(pool.size(), 9u) << "the dot on another node is dropped from the pool";
    for (engine::Node* child : second->getChildren())
        EXPECT_NE(child, kept.get());

    // Dots of another picture are not used for this one.
    PuzzleHighlightLine::DotPool otherPool;
    PuzzleHighlightLine* other = PuzzleHighlightLine::createWithPos(kOtherPicture, Vec2(), Vec2());
    other->setupView(Vec2(0, 0), Vec2(100, 0), &otherPool);
    holder->addChild(other);
    other->recycleDots(otherPool);
    ASSERT_FALSE(otherPool.empty());
    PuzzleHighlightLine* third = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    third->setupView(Vec2(10, 10), Vec2(10, 90), &otherPool);
    EXPECT_EQ(lookOf(third).dotTextures, wanted.dotTextures);
    EXPECT_TRUE(otherPool.empty()) << "a dot of another picture is let go";
    holder->removeAllChildren();
}

// Only the dots still on the line go to the pool: one taken off elsewhere stays out.
TEST_F(PuzzleHighlightLineTest, RecyclingTakesOnlyTheDotsStillOnTheLine) {
    PuzzleHighlightLine::DotPool pool;
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    PuzzleHighlightLine* line = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    ASSERT_NE(line, nullptr);
    line->setupView(Vec2(0, 0), Vec2(0, -120), &pool);
    holder->addChild(line);
    ASSERT_EQ(lookOf(line).dots.size(), 30u);
    engine::RefPtr<engine::Node> moved = line->getChildren().front();
    line->getChildren().front()->removeFromParent();
    holder->addChild(moved.get());
    line->getChildren()[3]->removeFromParent(); // dropped, on no node
    line->recycleDots(pool);
    EXPECT_EQ(pool.size(), 28u);
    for (const auto& dot : pool) {
        EXPECT_NE(dot.get(), moved.get());
        EXPECT_EQ(dot->getParent(), nullptr);
    }
    EXPECT_EQ(moved->getParent(), holder.get());
    EXPECT_EQ(lookOf(line).dots.size(), 0u);
    EXPECT_EQ(lookOf(line).balls.size(), 2u);
    line->recycleDots(pool); // nothing left to take
    EXPECT_EQ(pool.size(), 28u);
    holder->removeAllChildren();
}
