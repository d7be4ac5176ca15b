#include "Classes/pelmora/battle/PuzzleHighlightLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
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

// The end balls go round their own pool: a ball from it is the ball made from nothing, a ball
// that went onto another node stays out, and one of a picture loaded since is let go.
TEST_F(PuzzleHighlightLineTest, PooledEndBallsMakeTheSameLine) {
    constexpr const char* kBall = "pelmora/images/quest/quest_white_ball3.png";
    PuzzleHighlightLine::DotPool dots, balls;
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    struct BallLook {
        Vec2 position, anchor;
        float scale;
        int z;
        engine::Texture2D* texture;
        engine::Rect rect;
        bool operator==(const BallLook&) const = default;
    };
    auto ballsOf = [](const PuzzleHighlightLine* line) {
        std::vector<BallLook> look;
        for (engine::Node* child : line->getChildren()) {
            if (child->getLocalZOrder() == 0) continue;
            auto* ball = dynamic_cast<engine::Sprite*>(child);
            EXPECT_NE(ball, nullptr);
            if (!ball) continue;
            EXPECT_TRUE(ball->isVisible());
            EXPECT_EQ(ball->getOpacity(), 255);
            look.push_back({ball->getPosition(), ball->getAnchorPoint(), ball->getScale(),
                            ball->getLocalZOrder(), ball->getTexture(), ball->getTextureRect()});
        }
        return look;
    };

    PuzzleHighlightLine* fresh = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    ASSERT_NE(fresh, nullptr);
    fresh->setupView(Vec2(10, 10), Vec2(10, 90));
    const std::vector<BallLook> wanted = ballsOf(fresh);
    ASSERT_EQ(wanted.size(), 2u);

    PuzzleHighlightLine* first = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    first->setupView(Vec2(0, 0), Vec2(0, -120), &dots, &balls);
    holder->addChild(first);
    std::vector<engine::Node*> firstBalls;
    for (engine::Node* child : first->getChildren())
        if (child->getLocalZOrder() != 0) firstBalls.push_back(child);
    ASSERT_EQ(firstBalls.size(), 2u);
    firstBalls[0]->setPosition(Vec2(500, 500));
    first->recycleBalls(balls);
    first->recycleDots(dots);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(balls.size(), 2u);
    EXPECT_EQ(dots.size(), 30u) << "the dots go to their own pool";

    PuzzleHighlightLine* second = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    second->setupView(Vec2(10, 10), Vec2(10, 90), &dots, &balls);
    holder->addChild(second);
    EXPECT_EQ(ballsOf(second), wanted);
    EXPECT_TRUE(balls.empty());
    for (engine::Node* child : second->getChildren()) {
        if (child->getLocalZOrder() != 0) {
            EXPECT_TRUE(child == firstBalls[0] || child == firstBalls[1]) << "pooled balls are used";
        }
    }

    // A ball on another node, and one of the picture as it was before a reload, are let go.
    second->recycleBalls(balls);
    ASSERT_EQ(balls.size(), 2u);
    engine::RefPtr<engine::Sprite> kept = balls.back().get();
    holder->addChild(kept.get());
    engine::TextureCache::getInstance()->removeTextureForKey(kBall);
    PuzzleHighlightLine* third = PuzzleHighlightLine::createWithPos(kDot, Vec2(), Vec2());
    third->setupView(Vec2(10, 10), Vec2(10, 90), &dots, &balls);
    const std::vector<BallLook> reloaded = ballsOf(third);
    ASSERT_EQ(reloaded.size(), 2u);
    EXPECT_TRUE(balls.empty());
    for (const BallLook& ball : reloaded)
        EXPECT_EQ(ball.texture, engine::TextureCache::getInstance()->addImage(kBall));
    for (engine::Node* child : third->getChildren())
        EXPECT_NE(child, kept.get());
    holder->removeAllChildren();
}

// A line taken down whole is made again as a new one would be, with the picture as it is loaded
// now; one that is not bare is left as it is.
TEST_F(PuzzleHighlightLineTest, ALineMadeAgainIsANewLine) {
    PuzzleHighlightLine::DotPool dots, balls;
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    PuzzleHighlightLine* fresh = PuzzleHighlightLine::createWithPos(kDot, Vec2(1, 2), Vec2(1, 3));
    ASSERT_NE(fresh, nullptr);
    fresh->setupView(Vec2(10, 10), Vec2(10, 90));
    const LineLook wanted = lookOf(fresh);

    engine::RefPtr<PuzzleHighlightLine> line =
        PuzzleHighlightLine::createWithPos(kDot, Vec2(4, 4), Vec2(5, 5));
    line->setupView(Vec2(0, 0), Vec2(30, 30), &dots, &balls); // one dot: no step of its own
    holder->addChild(line.get());
    EXPECT_FALSE(line->reuseWithPos(kDot, Vec2(1, 2), Vec2(1, 3))) << "on a node, with children";
    EXPECT_EQ(line->getStartMatrix(), Vec2(4, 4));
    line->recycleBalls(balls);
    line->recycleDots(dots);
    EXPECT_FALSE(line->reuseWithPos(kDot, Vec2(1, 2), Vec2(1, 3))) << "still on a node";
    line->removeFromParent();
    line->setVisible(false);
    EXPECT_FALSE(line->reuseWithPos(kDot, Vec2(1, 2), Vec2(1, 3))) << "hidden";
    line->setVisible(true);

    engine::TextureCache::getInstance()->removeTextureForKey(kDot);
    ASSERT_TRUE(line->reuseWithPos(kDot, Vec2(1, 2), Vec2(1, 3)));
    line->setupView(Vec2(10, 10), Vec2(10, 90), &dots, &balls);
    EXPECT_EQ(line->getStartMatrix(), Vec2(1, 2));
    EXPECT_EQ(line->getEndMatrix(), Vec2(1, 3));
    EXPECT_EQ(line->getEndPos(), Vec2(10, 90));
    const LineLook built = lookOf(line.get());
    EXPECT_EQ(built.dots, wanted.dots);
    EXPECT_EQ(built.balls, wanted.balls);
    ASSERT_FALSE(built.dotTextures.empty());
    EXPECT_EQ(built.dotTextures.front(), engine::TextureCache::getInstance()->addImage(kDot))
        << "the picture loaded again, not the one the line had";
}
