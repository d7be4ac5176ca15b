/*
 * Records shapes as a list of primitives and replays the list whenever the node is painted. The
 * drawing methods only append, so later shapes lie over earlier ones and all of them stay until
 * clear. Outlines are broken into LINE primitives, while filled shapes become one POLYGON each.
 * When painting, every primitive ends up as filled polygons, with disc making the round shapes and
 * capsule the strokes; containsPoint walks the same list for hit tests.
 */
#include "engine/2d/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/renderer/Canvas.h"
#include "engine/renderer/NodePaint.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
// Counts the edges crossed by a ray from p towards larger x; an odd count means inside. In a
// square from (0,0) to (4,4), the point (1,2) crosses only the right edge and is inside, while
// (-1,2) crosses two and is outside.
bool insidePolygon(const std::vector<Vec2>& poly, const Vec2& p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2& a = poly[i];
        const Vec2& b = poly[j];
        // The first test passes only if a.y and b.y differ, so the division never meets a zero.
        // Counting just one end of the comparison as above also keeps a corner shared by two edges
        // from being counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    Vec2 ab = b - a;
    float len2 = ab.lengthSquared();
    // The projection is clamped to the segment: from (0,0) to (10,0), the point (13,4) gives 1.3,
    // cut to 1, so the distance is measured to the end and is 5. A segment of no length uses its
    // start point.
    float t = len2 > 0 ? std::fmax(0.f, std::fmin(1.f, (p - a).dot(ab) / len2)) : 0.f;
    return p.distance(a + ab * t);
}
} // namespace

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>();
}

bool DrawNode::init() {
    setGLProgramName("ShaderPositionLengthTextureColor");
    return Node::init();
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::DOT;
    p.points = {pos};
    p.radius = radius;
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::SEGMENT;
    p.points = {from, to};
    p.radius = radius;
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!verts || count <= 0) return;
    Primitive p;
    p.kind = Primitive::Kind::POLYGON;
    // The points are copied, so the caller's array need not outlive the call.
    p.points.assign(verts, verts + count);
    p.fillColor = fillColor;
    p.borderWidth = borderWidth;
    p.borderColor = borderColor;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawSolidPoly(const Vec2* verts, unsigned int count, const Color4F& color) {
    drawPolygon(verts, static_cast<int>(count), color, 0.f, Color4F());
}

void DrawNode::drawPoly(const Vec2* verts, unsigned int count, bool closePolygon, const Color4F& color) {
    // The lower limit also keeps count - 1 below from wrapping round. Four points make three
    // lines, or four when closed.
    if (!verts || count < 2) return;
    for (unsigned int i = 0; i + 1 < count; ++i)
        drawLine(verts[i], verts[i + 1], color);
    if (closePolygon) drawLine(verts[count - 1], verts[0], color);
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    // Any two opposite corners will do; (0,0) and (4,3) add (4,0) and (0,3).
    Vec2 v[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    drawPoly(v, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    Vec2 v[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    drawSolidPoly(v, 4, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    Vec2 v[3] = {p1, p2, p3};
    drawSolidPoly(v, 3, color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::LINE;
    p.points = {origin, destination};
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color) {
    Primitive p;
    p.kind = Primitive::Kind::POINT;
    p.points = {point};
    // Here radius holds the full point size in screen pixels, not a radius in node units; paint
    // converts it.
    p.radius = pointSize;
    p.fillColor = color;
    _primitives.push_back(std::move(p));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    if (segments == 0) return;
    std::vector<Vec2> v;
    const float step = 2.f * 3.14159265358979f / static_cast<float>(segments);
    // Runs one step past the last segment to repeat the first point, so the open polyline below
    // closes the ring: 4 segments give 5 points and 4 lines. The center, if asked for, adds one
    // more line from there.
    for (unsigned int i = 0; i <= segments; ++i) {
        float a = step * static_cast<float>(i) + angle;
        v.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    if (drawLineToCenter) v.push_back(center);
    drawPoly(v.data(), static_cast<unsigned int>(v.size()), false, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    if (segments == 0) return;
    std::vector<Vec2> v;
    const float step = 2.f * 3.14159265358979f / static_cast<float>(segments);
    // Stops one short of the loop in drawCircle, because a filled polygon joins its last point to
    // the first by itself.
    for (unsigned int i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i) + angle;
        v.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    drawSolidPoly(v.data(), segments, color);
}

void DrawNode::clear() {
    _primitives.clear();
}

bool DrawNode::containsPoint(const Vec2& point) const {
    for (const Primitive& p : _primitives) {
        switch (p.kind) {
        case Primitive::Kind::DOT:
            if (point.distance(p.points[0]) <= p.radius) return true;
            break;
        case Primitive::Kind::SEGMENT:
            if (distanceToSegment(point, p.points[0], p.points[1]) <= p.radius) return true;
            break;
        case Primitive::Kind::POLYGON:
            // Only the filled inside counts: a polygon with a transparent fill is never hit, and
            // the border is not tested.
            if (p.fillColor.a > 0 && p.points.size() >= 3 && insidePolygon(p.points, point)) return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// Only sets up the shader state; the shapes themselves are drawn in paint.
void DrawNode::draw() {
    applyGLProgramState();
}

void DrawNode::dumpProperties(DumpWriter& out) const {
    out.add("primitives", static_cast<int>(_primitives.size()));
    if (_blendFunc != BlendFunc::ALPHA_PREMULTIPLIED) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%u,%u", _blendFunc.src, _blendFunc.dst);
        out.add("blend", buf);
    }
}

namespace {
std::vector<Vec2> disc(const Vec2& c, float r) {
    std::vector<Vec2> v;
    // About two corners per unit of radius, kept between 12 and 64: a radius of 3 gives 12, 20
    // gives 40 and 100 gives 64.
    const int n = std::clamp(static_cast<int>(r * 2.f), 12, 64);
    for (int i = 0; i < n; ++i) {
        float a = 2.f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(n);
        v.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    return v;
}

// A segment of half-width r with round ends.
void capsule(Canvas& canvas, const Vec2& a, const Vec2& b, float r, const Color4F& color,
             const BlendFunc& blend, bool roundEnds) {
    Vec2 d = (b - a).getNormalized();
    // The direction turned by a quarter and scaled to r. From (0,0) to (10,0) with r = 2 it is
    // (0,2), so the quad runs from y = -2 to y = 2.
    Vec2 n(-d.y * r, d.x * r);
    // Both ends coincide, so there is no direction to widen: with round ends a disc is left,
    // without them nothing is drawn.
    if (d == Vec2()) {
        if (roundEnds) {
            auto v = disc(a, r);
            canvas.fillPolygon(v.data(), v.size(), color, blend);
        }
        return;
    }
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    canvas.fillPolygon(quad, 4, color, blend);
    if (!roundEnds) return;
    for (const Vec2& end : {a, b}) {
        auto v = disc(end, r);
        canvas.fillPolygon(v.data(), v.size(), color, blend);
    }
}
} // namespace

void DrawNode::paint(Canvas& canvas) {
    const float scale = paintScale(canvas);
    // The size of one screen pixel in node units, 0.5 at a scale of 2. Lines and points use it to
    // keep their size on screen however the node is scaled.
    const float pixel = scale > 0 ? 1.f / scale : 1.f;
    for (const Primitive& p : _primitives) {
        switch (p.kind) {
        case Primitive::Kind::DOT: {
            auto v = disc(p.points[0], p.radius);
            canvas.fillPolygon(v.data(), v.size(), p.fillColor, _blendFunc);
            break;
        }
        case Primitive::Kind::SEGMENT:
            capsule(canvas, p.points[0], p.points[1], p.radius, p.fillColor, _blendFunc, true);
            break;
        case Primitive::Kind::POLYGON:
            canvas.fillPolygon(p.points.data(), p.points.size(), p.fillColor, _blendFunc);
            // Drawn after the fill, so the border lies on top of it. The width is passed as a
            // half-width: 2 reaches 2 units to each side of the edge. The modulo joins the last
            // point back to the first.
            if (p.borderWidth > 0 && p.borderColor.a > 0)
                for (std::size_t i = 0; i < p.points.size(); ++i)
                    capsule(canvas, p.points[i], p.points[(i + 1) % p.points.size()], p.borderWidth,
                            p.borderColor, _blendFunc, true);
            break;
        case Primitive::Kind::LINE:
        case Primitive::Kind::CIRCLE:
            // Half a pixel to each side makes a line one pixel wide.
            for (std::size_t i = 0; i + 1 < p.points.size(); ++i)
                capsule(canvas, p.points[i], p.points[i + 1], pixel * 0.5f, p.fillColor, _blendFunc, false);
            break;
        case Primitive::Kind::POINT: {
            // Sizes below 1 are drawn as one pixel. A size of 4 at a scale of 2 gives h = 1, a
            // square 2 units wide that covers 4 pixels.
            float h = std::max(p.radius, 1.f) * pixel * 0.5f;
            const Vec2& c = p.points[0];
            const Vec2 sq[4] = {c + Vec2(-h, -h), c + Vec2(h, -h), c + Vec2(h, h), c + Vec2(-h, h)};
            canvas.fillPolygon(sq, 4, p.fillColor, _blendFunc);
            break;
        }
        }
    }
}

} // namespace engine
