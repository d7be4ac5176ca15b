/*
 * Offers a layer that stores shapes as plain records and paints them through a child DrawNode.
 * Outlined and solid shapes of a kind share a vector and are told apart by their flag, so one
 * clear removes both. Callers get the layer from getInstance(), hang it with setParent() and then
 * add shapes, which last until cleared.
 */
#pragma once
// A development overlay: shapes queued here are drawn over the battle every frame until
// they are cleared. One shared layer while it hangs somewhere; the battle view hangs it
// over itself.
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
}

class DebugPrimitive : public engine::Layer {
public:
    struct PointPrim {
        engine::Vec2 point;
        engine::Color4F color;
    };
    // Two opposite corners, not a corner and a size; the engine::Rect overloads convert before
    // storing.
    struct RectPrim {
        engine::Vec2 origin;
        engine::Vec2 destination;
        engine::Color4F color;
        bool solid = false;
    };
    struct LinePrim {
        engine::Vec2 from;
        engine::Vec2 to;
        engine::Color4F color;
    };
    // The scales stretch the radius per axis: radius 10 with scaleX 2 and scaleY 1 reaches 20
    // sideways and 10 up.
    struct CirclePrim {
        engine::Vec2 center;
        float radius = 0;
        float scaleX = 1;
        float scaleY = 1;
        engine::Color4F color;
        bool solid = false;
    };
    // Holds its own copy of the vertices, so the caller's vector may change afterwards. The closed
    // flag matters for outlines only.
    struct PolyPrim {
        std::vector<engine::Vec2> vertices;
        bool closed = false;
        engine::Color4F color;
        bool solid = false;
    };

    static DebugPrimitive* getInstance();
    ~DebugPrimitive() override;
    const char* getTypeName() const override { return "DebugPrimitive"; }
    bool init() override;
    void draw() override;

    virtual int getCircleSegments() const { return _circleSegments; }
    // Applies to all queued circles from the next drawing pass, as vertices are not stored. Call
    // it after init(), which sets 32.
    virtual void setCircleSegments(int segments) { _circleSegments = segments; }

    // Moves the overlay from wherever it hangs onto the given layer (the engine's own
    // parent link, taking a node, stays as it is).
    void setParent(engine::Layer* layer);
    void addPoint(const engine::Vec2& point, const engine::Color4F& color);
    void addRect(const engine::Vec2& origin, const engine::Vec2& destination, const engine::Color4F& color);
    void addRect(const engine::Rect& rect, const engine::Color4F& color);
    void addSolidRect(const engine::Vec2& origin, const engine::Vec2& destination,
                      const engine::Color4F& color);
    void addSolidRect(const engine::Rect& rect, const engine::Color4F& color);
    void addLine(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& color);
    void addCircle(const engine::Vec2& center, float radius, float scaleX, float scaleY,
                   const engine::Color4F& color);
    void addSolidCircle(const engine::Vec2& center, float radius, float scaleX, float scaleY,
                        const engine::Color4F& color);
    void addPoly(const std::vector<engine::Vec2>& vertices, bool closed, const engine::Color4F& color);
    void addSolidPoly(const std::vector<engine::Vec2>& vertices, const engine::Color4F& color);
    void clearAll();
    void clearAllAndCleanup();

protected:
    // Protected, so outside code has to go through getInstance().
    DebugPrimitive() = default;
    void onDrawPrimitives(const engine::AffineTransform& transform, bool transformUpdated);

private:
    static DebugPrimitive* s_Shared;
    int _circleSegments = 0;
    std::vector<PointPrim> _points;
    std::vector<RectPrim> _rects;
    std::vector<LinePrim> _lines;
    std::vector<CirclePrim> _circles;
    std::vector<PolyPrim> _polys;
    // A member and not a local, because the renderer is given its address and runs it after draw()
    // has returned.
    engine::CustomCommand _customCommand;
    // Kept alive by the child list; this pointer holds no reference of its own.
    engine::DrawNode* _canvas = nullptr; // child
};
