/*
 * Queues simple shapes and redraws them from those queues each time the layer is drawn. The add
 * methods only append to one vector per kind of shape; draw() posts a command, and when the
 * renderer runs it, onDrawPrimitives() wipes the child canvas and fills it again. Shapes thus stay
 * until clearAll() or clearAllAndCleanup() empties the queues. getInstance() makes the one shared
 * layer on demand, but it is drawn only once setParent() or another call has hung it in the scene.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"

#include <cmath>

#include "engine/2d/DrawNode.h"
#include "engine/scene/Director.h"

// Null until the first getInstance() and again once the shared layer is destroyed, so a later call
// makes a fresh one.
DebugPrimitive* DebugPrimitive::s_Shared = nullptr;

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kOutlineRectPointSize = 4;

// The outline of a circle with its own x and y scale, closed by the first vertex.
std::vector<engine::Vec2> circleVertices(const DebugPrimitive::CirclePrim& c, int segments) {
    std::vector<engine::Vec2> v;
    // At least one vertex is made even for a count of zero or less, since the outline pass reads
    // v.front().
    const int n = segments > 0 ? segments : 1;
    for (int i = 0; i < n; ++i) {
        // Splits the full turn evenly: with four segments, centre (10, 10) and radius 5 the
        // vertices are (15, 10), (10, 15), (5, 10) and (10, 5). The first is not repeated at the
        // end, so the drawing call has to close the shape.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        v.emplace_back(c.center.x + c.radius * std::cos(a) * c.scaleX,
                       c.center.y + c.radius * std::sin(a) * c.scaleY);
    }
    return v;
}
} // namespace

DebugPrimitive* DebugPrimitive::getInstance() {
    // Kept, with its queued shapes, for the life of the process; let go when the engine
    // shuts down, before the services it was made with.
    if (!s_Shared) {
        // The reference that comes with new is kept by s_Shared, so the layer outlives being taken
        // off a parent. The shutdown callback gives it back.
        s_Shared = new DebugPrimitive();
        s_Shared->init();
        engine::Director::atDestroy([] {
            if (!s_Shared) return;
            // Detaching comes before release(): if the layer hung nowhere, releasing first could
            // delete it and leave this call without an object.
            s_Shared->removeFromParentAndCleanup(true);
            s_Shared->release();
        });
    }
    return s_Shared;
}

DebugPrimitive::~DebugPrimitive() {
    // The test keeps the end of some other instance from clearing the pointer to the shared one.
    if (s_Shared == this) s_Shared = nullptr;
}

bool DebugPrimitive::init() {
    if (!engine::Layer::init()) return false;
    // The engine draws flat: no vertex depth to set.
    _circleSegments = 32;
    // A repeated init() keeps the canvas it has instead of adding a second child. If none can be
    // created, init() still succeeds and onDrawPrimitives() draws nothing.
    if (!_canvas) {
        _canvas = engine::DrawNode::create();
        if (_canvas) addChild(_canvas);
    }
    return true;
}

void DebugPrimitive::setParent(engine::Layer* layer) {
    if (getParent() == layer) return;
    // Leaving the old parent drops that parent's reference; this one keeps the layer alive until
    // the new parent has taken its own.
    engine::RefPtr<DebugPrimitive> keep(this);
    if (getParent()) removeFromParentAndCleanup(false);
    // A null layer just leaves the overlay detached.
    if (layer) layer->addChild(this);
}

void DebugPrimitive::draw() {
    _customCommand.init(getGlobalZOrder());
    const engine::AffineTransform transform = getNodeToWorldTransform();
    // The drawing happens later, when the renderer reaches the command, so the transform is
    // captured by value.
    _customCommand.func = [this, transform] { onDrawPrimitives(transform, true); };
    engine::Renderer::getInstance()->addCommand(&_customCommand);
}

void DebugPrimitive::onDrawPrimitives(const engine::AffineTransform&, bool) {
    if (!_canvas) return;
    engine::DrawNode& out = *_canvas;
    // The canvas keeps what was drawn into it, so without this each frame would add the same
    // shapes again and cleared ones would stay visible.
    out.clear();
    float pointSize = 1;
    // Solid shapes go first and outlines, lines and points after them, so a fill does not cover
    // the thin shapes, whatever order they were queued in.
    for (const RectPrim& r : _rects)
        if (r.solid) out.drawSolidRect(r.origin, r.destination, r.color);
    for (const CirclePrim& c : _circles) {
        if (!c.solid) continue;
        const std::vector<engine::Vec2> v = circleVertices(c, _circleSegments);
        out.drawSolidPoly(v.data(), static_cast<unsigned>(v.size()), c.color);
    }
    for (const PolyPrim& p : _polys)
        if (p.solid && !p.vertices.empty())
            out.drawSolidPoly(p.vertices.data(), static_cast<unsigned>(p.vertices.size()), p.color);
    for (const RectPrim& r : _rects) {
        if (r.solid) continue;
        // One outlined rectangle is enough to enlarge every point from 1 to 4, because the points
        // are drawn last with whatever size is set by then.
        pointSize = kOutlineRectPointSize;
        out.drawRect(r.origin, r.destination, r.color);
    }
    for (const CirclePrim& c : _circles) {
        if (c.solid) continue;
        const std::vector<engine::Vec2> v = circleVertices(c, _circleSegments);
        out.drawPoly(v.data(), static_cast<unsigned>(v.size()), true, c.color);
        out.drawLine(v.front(), c.center, c.color); // the line to the centre
    }
    for (const PolyPrim& p : _polys)
        if (!p.solid && !p.vertices.empty())
            out.drawPoly(p.vertices.data(), static_cast<unsigned>(p.vertices.size()), p.closed, p.color);
    for (const LinePrim& l : _lines)
        out.drawLine(l.from, l.to, l.color);
    for (const PointPrim& p : _points)
        out.drawPoint(p.point, pointSize, p.color);
}

void DebugPrimitive::addPoint(const engine::Vec2& point, const engine::Color4F& color) {
    _points.push_back({point, color});
}

void DebugPrimitive::addRect(const engine::Vec2& origin, const engine::Vec2& destination,
                             const engine::Color4F& color) {
    _rects.push_back({origin, destination, color, false});
}

void DebugPrimitive::addRect(const engine::Rect& rect, const engine::Color4F& color) {
    // Turns origin and size into two corners: origin (10, 20) with size 30 by 40 becomes (10, 20)
    // to (40, 60).
    addRect(engine::Vec2(rect.getMinX(), rect.getMinY()),
            rect.origin + engine::Vec2(rect.size.width, rect.size.height), color);
}

void DebugPrimitive::addSolidRect(const engine::Vec2& origin, const engine::Vec2& destination,
                                  const engine::Color4F& color) {
    _rects.push_back({origin, destination, color, true});
}

void DebugPrimitive::addSolidRect(const engine::Rect& rect, const engine::Color4F& color) {
    addSolidRect(engine::Vec2(rect.getMinX(), rect.getMinY()),
                 rect.origin + engine::Vec2(rect.size.width, rect.size.height), color);
}

void DebugPrimitive::addLine(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& color) {
    _lines.push_back({from, to, color});
}

void DebugPrimitive::addCircle(const engine::Vec2& center, float radius, float scaleX, float scaleY,
                               const engine::Color4F& color) {
    _circles.push_back({center, radius, scaleX, scaleY, color, false});
}

void DebugPrimitive::addSolidCircle(const engine::Vec2& center, float radius, float scaleX, float scaleY,
                                    const engine::Color4F& color) {
    _circles.push_back({center, radius, scaleX, scaleY, color, true});
}

void DebugPrimitive::addPoly(const std::vector<engine::Vec2>& vertices, bool closed,
                             const engine::Color4F& color) {
    _polys.push_back({vertices, closed, color, false});
}

void DebugPrimitive::addSolidPoly(const std::vector<engine::Vec2>& vertices, const engine::Color4F& color) {
    // The closed flag is set for consistency only; the solid pass does not read it.
    _polys.push_back({vertices, true, color, true});
}

// Empties the queues but keeps their memory for the next shapes. The canvas itself is wiped at the
// next drawing pass.
void DebugPrimitive::clearAll() {
    _points.clear();
    _rects.clear();
    _lines.clear();
    _circles.clear();
    _polys.clear();
}

// Swapping with an empty temporary also gives the memory back, which clear() does not.
void DebugPrimitive::clearAllAndCleanup() {
    std::vector<PointPrim>().swap(_points);
    std::vector<RectPrim>().swap(_rects);
    std::vector<LinePrim>().swap(_lines);
    std::vector<CirclePrim>().swap(_circles);
    std::vector<PolyPrim>().swap(_polys);
}
