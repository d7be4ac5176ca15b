#pragma once
// Primitives drawn by a node (polygons, segments, dots, rectangles, lines, circles),
// kept in order so they can be read back and shown in the scene dump.
#include <vector>

#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node, public GLNode {
public:
    struct Primitive {
        enum class Kind { DOT, SEGMENT, POLYGON, LINE, POINT, CIRCLE } kind = Kind::DOT;
        std::vector<Vec2> points;
        float radius = 0.f; // dots, segments, circles; point size of points
        Color4F fillColor;
        float borderWidth = 0.f;
        Color4F borderColor;
    };

    static DrawNode* create();
    bool init() override;

    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* verts, unsigned int count, const Color4F& color);
    void drawPoly(const Vec2* verts, unsigned int count, bool closePolygon, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    void clear();

    const std::vector<Primitive>& getPrimitives() const { return _primitives; }
    // Whether a node-space point is inside a filled primitive (polygon, dot, segment, solid circle).
    bool containsPoint(const Vec2& point) const;

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw() override;
    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "DrawNode"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    std::vector<Primitive> _primitives;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
