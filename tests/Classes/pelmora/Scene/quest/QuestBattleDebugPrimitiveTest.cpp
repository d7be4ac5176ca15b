// The shared debug drawing overlay: one instance, one parent, and shapes drawn by kind,
// filled ones first.
#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"
#include "engine/2d/DrawNode.h"
#include "tests/support/EngineFixture.h"

namespace {
using Kind = engine::DrawNode::Primitive::Kind;
const engine::Color4F kRed(1, 0, 0, 1);

// The overlay's drawing child: what the last frame drew, in drawing order.
engine::DrawNode* canvasOf(const DebugPrimitive* overlay) {
    for (engine::Node* child : overlay->getChildren())
        if (auto* canvas = dynamic_cast<engine::DrawNode*>(child)) return canvas;
    return nullptr;
}

// Runs one draw and lists what it left on the canvas. Each draw replaces the previous content, so
// repeated calls do not add up. EXPECT does not leave the function, hence the separate return on a
// missing canvas.
std::vector<Kind> drawnKinds(DebugPrimitive* overlay) {
    overlay->draw();
    std::vector<Kind> kinds;
    engine::DrawNode* canvas = canvasOf(overlay);
    EXPECT_NE(canvas, nullptr);
    if (!canvas) return kinds;
    for (const auto& p : canvas->getPrimitives())
        kinds.push_back(p.kind);
    return kinds;
}
} // namespace

class DebugPrimitiveTest : public EngineFixture {
protected:
    // The overlay is one object shared by the cases, so its shapes and its parent are cleared
    // before the scene goes. The circle segments are not reset here; cases that change them set 32
    // again themselves.
    void TearDown() override {
        DebugPrimitive* overlay = DebugPrimitive::getInstance();
        overlay->clearAllAndCleanup();
        // The cast names the Layer form of setParent(); null takes the overlay off its layer.
        overlay->setParent(static_cast<engine::Layer*>(nullptr));
        EngineFixture::TearDown();
    }
};

TEST_F(DebugPrimitiveTest, OneInstanceInitialisedOnceAndHungOnOneLayer) {
    DebugPrimitive* overlay = DebugPrimitive::getInstance();
    // Holds only while other cases leave the segments at 32.
    EXPECT_EQ(overlay->getCircleSegments(), 32);
    overlay->setCircleSegments(10);
    EXPECT_EQ(DebugPrimitive::getInstance(), overlay);
    EXPECT_EQ(overlay->getCircleSegments(), 10); // no second init

    engine::Layer* first = engine::Layer::create();
    engine::Layer* second = engine::Layer::create();
    scene->addChild(first);
    scene->addChild(second);
    overlay->setParent(first);
    // Hanging it on the same layer again must not add a second child; moving to another layer
    // takes it off the first.
    overlay->setParent(first);
    EXPECT_EQ(first->getChildrenCount(), 1u);
    overlay->setParent(second);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(overlay->getParent(), second);
    overlay->setCircleSegments(32);
}

// The overlay outlives the layer it hung on, its queued shapes with it.
TEST_F(DebugPrimitiveTest, TheOverlayAndItsShapesOutliveTheLayerItHungOn) {
    DebugPrimitive* overlay = DebugPrimitive::getInstance();
    {
        // This reference and the scene's are both given up by the end of the block, while the
        // overlay is still hung on the layer.
        engine::RefPtr<engine::Layer> layer(engine::Layer::create());
        scene->addChild(layer.get());
        overlay->setParent(layer.get());
        overlay->addLine(engine::Vec2(0, 0), engine::Vec2(5, 5), kRed);
        layer->removeFromParent();
    }
    frames(1);
    EXPECT_EQ(DebugPrimitive::getInstance(), overlay);
    EXPECT_EQ(drawnKinds(overlay), std::vector<Kind>{Kind::LINE});
}

TEST_F(DebugPrimitiveTest, FilledShapesGoUnderOutlinesLinesAndPoints) {
    DebugPrimitive* overlay = DebugPrimitive::getInstance();
    // Queued in the reverse of the expected drawing order, so the result cannot come from the
    // order of the calls.
    overlay->addPoint(engine::Vec2(1, 1), kRed);
    overlay->addLine(engine::Vec2(0, 0), engine::Vec2(5, 5), kRed);
    overlay->addRect(engine::Rect(0, 0, 4, 4), kRed);
    overlay->addSolidRect(engine::Vec2(0, 0), engine::Vec2(2, 2), kRed);
    const std::vector<Kind> kinds = drawnKinds(overlay);
    // One filled polygon, then five lines, the single one and the rectangle's four sides, then the
    // point.
    const std::vector<Kind> expected = {Kind::POLYGON, Kind::LINE, Kind::LINE, Kind::LINE,
                                        Kind::LINE,    Kind::LINE, Kind::POINT};
    EXPECT_EQ(kinds, expected);
    // An outline rectangle on the queue draws the points at size 4.
    engine::DrawNode* canvas = canvasOf(overlay);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->getPrimitives().back().radius, 4.0f);
    // The filled rectangle is drawn first, and its third vertex is the corner opposite the origin.
    const auto& solid = canvas->getPrimitives().front().points;
    EXPECT_TRUE(solid[2].equals(engine::Vec2(2, 2)));
}

TEST_F(DebugPrimitiveTest, PolygonsOpenOrClosedAndNothingAfterClearing) {
    DebugPrimitive* overlay = DebugPrimitive::getInstance();
    // Three vertices give two sides when open and three when closed.
    const std::vector<engine::Vec2> v = {{0, 0}, {4, 0}, {4, 4}};
    overlay->addPoly(v, false, kRed);
    EXPECT_EQ(drawnKinds(overlay).size(), 2u); // open: no closing side
    overlay->clearAll();
    overlay->addPoly(v, true, kRed);
    overlay->addPoly({}, true, kRed); // no vertices: nothing
    EXPECT_EQ(drawnKinds(overlay).size(), 3u);
    overlay->clearAll();
    EXPECT_TRUE(drawnKinds(overlay).empty());
    // A circle: its segments and the line to its centre.
    overlay->setCircleSegments(8);
    overlay->addCircle(engine::Vec2(10, 10), 5, 2, 1, kRed);
    // Eight segments and the line to the centre make nine primitives.
    EXPECT_EQ(drawnKinds(overlay).size(), 9u);
    engine::DrawNode* canvas = canvasOf(overlay);
    ASSERT_NE(canvas, nullptr);
    const auto& first = canvas->getPrimitives().front().points.front();
    // The first point lies at angle 0: x is 10 + 5 * 2 = 20 and y stays at the centre's 10.
    EXPECT_TRUE(first.equals(engine::Vec2(20, 10))); // radius 5 stretched twice along x
    overlay->setCircleSegments(32);
}
