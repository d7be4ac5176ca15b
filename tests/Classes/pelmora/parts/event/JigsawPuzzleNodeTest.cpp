// The jigsaw board: which pieces a list of owned indices shows, the shapes and places of
// the pieces, and the baked board as a picture (the tabs added and the blanks cut out).
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/PictureCompare.h"
#include "tests/support/EngineFixture.h"

namespace {

using Place = JigsawPuzzleNode::EdgePlace;

// An opaque red still of w x h points.
engine::Texture2D* redStill(int w, int h) {
    // Four bytes a pixel, all starting at 0. The loop sets only red and alpha, so green and blue
    // stay 0.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 255;
        rgba[i + 3] = 255;
    }
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), rgba.size(), engine::Texture2D::PixelFormat::RGBA8888, w, h,
                          engine::Size(static_cast<float>(w), static_cast<float>(h)));
    // Gives up the reference from new to the autorelease pool; whoever needs the texture longer
    // must retain it.
    texture->autorelease();
    return texture;
}

engine::ValueVector owned(std::initializer_list<int> pieces) {
    engine::ValueVector list;
    for (int p : pieces)
        list.emplace_back(p);
    return list;
}

class JigsawPuzzleNodeTest : public EngineFixture {};

// The whole still lies over everything, at the top z-order.
bool completeShown(JigsawPuzzleNode* node) {
    for (engine::Node* child : node->getChildren())
        if (child->getLocalZOrder() == 2147483647) return child->isVisible();
    // No child at that z-order counts as not shown, so a case that expects the whole still fails
    // if it is missing.
    return false;
}

struct OwnedCase {
    const char* name;
    int rows, cols;
    std::vector<int> owned;
    bool complete;
    std::vector<int> bits; // pieces shown, in index order; only when not complete
};

TEST_F(JigsawPuzzleNodeTest, OwnedListShowsBitsOrTheWholeStill) {
    // Completion goes by the length of the list against rows times columns, not by which pieces it
    // names: {0, 0, 0, 0} completes 2x2. In 2x3 the four entries fall short of 6, and only index 4
    // lies within 0 to 5. For 3x3, -4 / 3 and -4 % 3 are both -1 in C++, a place off the board.
    // The last rows guard the product itself: -2 times -3 is a plausible 6, and 50000 times 50000
    // is 2,500,000,000, more than a 32-bit int holds.
    const OwnedCase cases[] = {
        {"three owned of 3x4", 3, 4, {0, 1, 2}, false, {0, 1, 2}},
        {"one short of 2x2 draws the board", 2, 2, {0, 1, 3}, false, {0, 1, 3}},
        {"as many as pieces is complete", 2, 2, {0, 1, 2, 3}, true, {}},
        {"repeats count toward completion", 2, 2, {0, 0, 0, 0}, true, {}},
        {"out-of-range entries count too", 2, 2, {9, -1, 7, 1}, true, {}},
        {"out-of-range entries set nothing", 2, 3, {-1, 6, 40, 4}, false, {4}},
        {"negative not a multiple", 3, 3, {-4}, false, {}},
        {"0 rows: the still whole", 0, 3, {}, true, {}},
        {"negative rows and columns: the still whole", -2, -3, {}, true, {}},
        {"a huge grid: the still whole", 50000, 50000, {0}, true, {}},
    };
    for (const OwnedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> list(c.owned);
        engine::ValueVector values;
        for (int p : list)
            values.emplace_back(p);
        JigsawPuzzleNode* node = JigsawPuzzleNode::createWithRenderTexture(
            redStill(48, 48), c.rows, c.cols, values, engine::Rect(8, 8, 32, 32));
        ASSERT_NE(node, nullptr);
        node->reload();
        EXPECT_EQ(completeShown(node), c.complete);
        EXPECT_EQ(node->getChildByName("puzzle-background") != nullptr, !c.complete);
        // A complete board has no bits to compare, and leaving here also keeps the loop below from
        // multiplying out the huge grid.
        if (c.complete) continue;
        std::vector<int> shown;
        // Indices run along a row first: in 2x3, index 4 is column 1, row 1.
        for (int i = 0; i < c.rows * c.cols; ++i)
            if (node->isPieceVisible(i % c.cols, i / c.cols)) shown.push_back(i);
        EXPECT_EQ(shown, c.bits);
    }
}

TEST_F(JigsawPuzzleNodeTest, ZeroColumnsLeaveTheBitsAndGiveTheWholeRect) {
    JigsawPuzzleNode* node = JigsawPuzzleNode::createWithTexture(redStill(48, 48));
    ASSERT_NE(node, nullptr);
    node->setNumOfRows(2);
    node->setNumOfCols(2);
    node->setPuzzleRect(engine::Rect(8, 8, 32, 32));
    node->setPieceVisible(1, 1, true);
    // With no columns there is no piece width to work out, so the whole puzzle rect is expected
    // for any piece.
    node->setNumOfCols(0);
    EXPECT_TRUE(node->getPieceRect(1, 1).equals(engine::Rect(8, 8, 32, 32)));
    node->setNumOfCols(2);
    node->setPieceVisible(1, 1, true);
    node->setNumOfCols(0);
    // The list names piece 0 while there are no columns to place it by. Back at two columns the
    // piece must still be hidden, which shows that the call set nothing.
    node->configureOwnedPiecesVisible(owned({0}));
    node->setNumOfCols(2);
    EXPECT_FALSE(node->isPieceVisible(0, 0));
}

TEST_F(JigsawPuzzleNodeTest, ShapesDirectionsAndRectsOnThreeByThree) {
    JigsawPuzzleNode* node = JigsawPuzzleNode::createWithRenderTexture(redStill(48, 48), 3, 3, owned({}),
                                                                       engine::Rect(6, 3, 30, 36));
    ASSERT_NE(node, nullptr);
    // Direction alternates like a chessboard: 1 where column plus row is even, 0 where it is odd.
    // Direction 1 has tabs left and right and blanks top and bottom, direction 0 the reverse. A
    // piece is 30 / 3 = 10 wide and 36 / 3 = 12 high, so index 5 (column 2, row 1) starts at 6 +
    // 20 = 26 and 3 + 12 = 15.
    struct Cell {
        int index;
        int direction;
        bool leftRightBlank, topBottomBlank;
        engine::Rect rect;
    };
    const Cell cells[] = {
        {0, 1, false, true, engine::Rect(6, 3, 10, 12)},
        {4, 1, false, true, engine::Rect(16, 15, 10, 12)}, // column 1, row 1
        {5, 0, true, false, engine::Rect(26, 15, 10, 12)}, // column 2, row 1
        {7, 0, true, false, engine::Rect(16, 27, 10, 12)}, // column 1, row 2: the top row
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.index);
        const int col = c.index % 3, row = c.index / 3;
        EXPECT_EQ(node->getPieceDirection(col, row), c.direction);
        EXPECT_EQ(node->getEdgeShape(col, row, Place::Left), c.leftRightBlank);
        EXPECT_EQ(node->getEdgeShape(col, row, Place::Right), c.leftRightBlank);
        EXPECT_EQ(node->getEdgeShape(col, row, Place::Top), c.topBottomBlank);
        EXPECT_EQ(node->getEdgeShape(col, row, Place::Bottom), c.topBottomBlank);
        EXPECT_TRUE(node->getPieceRect(col, row).equals(c.rect));
    }
    // Neighbours always fit, also across the border into the frame.
    for (int row = -1; row <= 3; ++row)
        for (int col = -1; col <= 3; ++col) {
            // Each shared edge is read from both sides, and one must be a tab and the other a
            // blank. Piece (0, 0) has a tab on its right, so (1, 0) must have a blank on its left.
            // Starting at -1 takes in the ring of frame cells, where a remainder of a negative
            // number could upset the alternation.
            EXPECT_NE(node->getEdgeShape(col, row, Place::Right),
                      node->getEdgeShape(col + 1, row, Place::Left));
            EXPECT_NE(node->getEdgeShape(col, row, Place::Top),
                      node->getEdgeShape(col, row + 1, Place::Bottom));
        }
    // Cells outside the grid count as visible although no piece is owned. That alone does not make
    // the surrounding check true: (0, 0) borders such cells and still gives false.
    EXPECT_TRUE(node->isPieceVisible(-1, 0));
    EXPECT_TRUE(node->isPieceVisible(3, 0));
    EXPECT_FALSE(node->isSurroundingPieceVisible(0, 0));
}

TEST_F(JigsawPuzzleNodeTest, KnobProfile) {
    struct Point {
        float t, x, y;
    };
    // The profile runs from x = -0.5 to 0.5 as t goes from -1 to 1, with its peak of 0.3 in the
    // middle and 0 at both ends. The point at t = 0.5 pins the curve between them: x is 0.128125
    // there, not the 0.25 of an even spread.
    const Point points[] = {
        {0.f, 0.f, 0.3f}, {0.5f, 0.128125f, 0.16875f}, {1.f, 0.5f, 0.f}, {-1.f, -0.5f, 0.f}};
    for (const Point& p : points) {
        SCOPED_TRACE(p.t);
        const engine::Vec2 v = JigsawPuzzleNode::edgeProfile(p.t);
        EXPECT_NEAR(v.x, p.x, 1e-6);
        EXPECT_NEAR(v.y, p.y, 1e-6);
    }
}

TEST_F(JigsawPuzzleNodeTest, ReloadRebuildsOnlyWhenDirty) {
    JigsawPuzzleNode* node = JigsawPuzzleNode::createWithRenderTexture(redStill(48, 48), 2, 2, owned({0}),
                                                                       engine::Rect(8, 8, 32, 32));
    ASSERT_NE(node, nullptr);
    node->reload();
    engine::Node* baked = node->getChildByName("puzzle-background");
    ASSERT_NE(baked, nullptr);
    // The nodes used to build the board must be gone after the bake; edgeLineParent stays, but
    // empty.
    EXPECT_EQ(node->getChildByName("boardClippingLayer"), nullptr);
    EXPECT_EQ(node->getChildByName("backSprite"), nullptr);
    ASSERT_NE(node->getChildByName("edgeLineParent"), nullptr);
    EXPECT_TRUE(node->getChildByName("edgeLineParent")->getChildren().empty());
    node->reload();
    // Nothing changed since the last bake, so the very same node must still be there.
    EXPECT_EQ(node->getChildByName("puzzle-background"), baked);

    // A new list makes the board dirty, and the next reload has to replace the baked node.
    node->configureOwnedPiecesVisible(owned({0, 3}));
    node->reload();
    EXPECT_NE(node->getChildByName("puzzle-background"), baked);
    // Lookup by name gives a single node and would not reveal an old bake left beside the new one,
    // so the children are counted.
    int bakedCount = 0;
    for (engine::Node* child : node->getChildren())
        if (child->getName() == "puzzle-background") ++bakedCount;
    EXPECT_EQ(bakedCount, 1);
}

// Piece 0 of a 2 x 2 board on a 48 x 48 still with the puzzle at (8, 8, 32, 32): the board
// as the bake draws it, read at points that show each knob, and as a whole picture.
TEST_F(JigsawPuzzleNodeTest, TwoByTwoWithPieceZeroAsPicture) {
    JigsawPuzzleNode* node = JigsawPuzzleNode::createWithRenderTexture(redStill(48, 48), 2, 2, owned({0}),
                                                                       engine::Rect(8, 8, 32, 32));
    ASSERT_NE(node, nullptr);
    node->reload();
    // The target is as large as the still, so one point of the node is one pixel of the picture.
    engine::RenderTexture* target = engine::RenderTexture::create(48, 48);
    ASSERT_NE(target, nullptr);
    // Starts fully transparent. The still is opaque, so alpha alone tells where the board was
    // drawn.
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(node);
    target->end();
    std::unique_ptr<engine::Image> picture = target->newImage();
    ASSERT_NE(picture, nullptr);
    // The probes below index the bytes with a fixed row length of 48, so a picture of another
    // width must stop the test here.
    ASSERT_EQ(picture->getWidth(), 48);
    // Baked again while it stands somewhere in the scene: the same picture.
    scene->addChild(node);
    // A bake that took in the node's own position would shift the board, here by more than the
    // size of the picture.
    node->setPosition(engine::Vec2(100, 200));
    // The list is given again because reload keeps an earlier bake when nothing was set since.
    node->configureOwnedPiecesVisible(owned({0}));
    node->reload();
    // The scene may hold the last reference, so the node is retained before it leaves its parent
    // and released only after it has been drawn.
    node->retain();
    node->removeFromParent();
    // Back at the origin, so that both pictures show the board in the same place and can be
    // compared.
    node->setPosition(engine::Vec2::ZERO);
    engine::RenderTexture* again = engine::RenderTexture::create(48, 48);
    again->beginWithClear(0, 0, 0, 0);
    again->drawNode(node);
    again->end();
    node->release();
    std::unique_ptr<engine::Image> rebaked = again->newImage();
    ASSERT_NE(rebaked, nullptr);
    EXPECT_TRUE(engine::comparePictures(*picture, *rebaked, 3).same())
        << engine::comparePictures(*picture, *rebaked, 3).describe();
    // y grows upward in the node, downward in the picture.
    auto alpha = [&](int x, int y) { return picture->getData()[((47 - y) * 48 + x) * 4 + 3]; };
    struct Probe {
        const char* what;
        int x, y;
        bool opaque;
    };
    // Pieces are 16 points wide and high and start at 8, so the seams lie at 24 and the outer
    // border at 8 and 40. Each knob is read a few points across its seam at the middle of the
    // side, and again at the same depth away from the middle: (26, 16) lies in piece 0's tab, (26,
    // 10) beside it in the hidden piece 1. One probe without the other could not tell a knob from
    // a shifted edge.
    const Probe probes[] = {
        {"frame left of piece 0: a straight side", 7, 16, true},
        {"piece 0 inside its left side", 9, 16, true},
        {"piece 0's right tab into piece 1", 26, 16, true},
        {"piece 1 beside the tab", 26, 10, false},
        {"piece 2's bottom tab cut out of piece 0", 16, 21, false},
        {"piece 0 beside the cut", 10, 21, true},
        {"the frame's knob into piece 1's right side", 37, 16, true},
        {"piece 1 beside the frame's knob", 37, 10, false},
        {"piece 1's bottom tab cut out of the frame", 32, 5, false},
        {"frame beside that cut", 26, 5, true},
        {"piece 3", 32, 32, false},
        {"between pieces 1 and 3", 32, 24, false},
    };
    // The wide gap between the two limits leaves room for blending, while a half-transparent pixel
    // passes as neither.
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        if (p.opaque)
            EXPECT_GT(alpha(p.x, p.y), 200);
        else
            EXPECT_LT(alpha(p.x, p.y), 30);
    }

    const std::string golden =
        std::string(std::getenv("PELMORA_SOURCE_DIR")) + "/tests/fixtures/jigsaw/board-2x2-piece0.png";
    // With this variable set, to any value, the run stores its own picture as the expected one and
    // returns before the comparison. The probes above have been checked by then, but a failed
    // probe does not stop the picture from being written.
    if (std::getenv("PELMORA_WRITE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(picture->saveToFile(golden));
        return;
    }
    engine::Image expected;
    // A picture that cannot be read fails the test here rather than leaving an empty image to
    // compare with.
    ASSERT_TRUE(expected.initWithImageFile(golden)) << golden;
    const engine::PictureDiff diff = engine::comparePictures(expected, *picture, 3);
    EXPECT_TRUE(diff.same()) << diff.describe();
}

} // namespace
