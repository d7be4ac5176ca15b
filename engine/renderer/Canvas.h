#pragma once
// The software rasteriser: an RGBA framebuffer (top row first) that nodes draw into
// while it is the current canvas. Nothing draws when no canvas is current, so frames
// that nobody asked to see cost only a pointer test per node.
//
// Coordinates handed to the primitives are node space; the canvas keeps the stack of
// node-to-pixel transforms that the visit pushes. Fragments are what GL would compute
// (texel times vertex colour), blended with the GL blend factors, so premultiplied and
// straight-alpha pictures come out as on a device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Image;

// Pixels a primitive samples: RGBA bytes, top row first, as GL holds them (already
// premultiplied when the texture says so).
struct PixelSource {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

struct PaintVertex {
    Vec2 pos;      // node space
    Color4F color; // GL vertex colour, 0..1
    Vec2 uv;       // 0..1, used with a source
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The canvas nodes draw into now (the innermost pushed), or null.
    static Canvas* current() { return s_current; }
    static void push(Canvas* canvas);
    static void pop(Canvas* canvas);

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t* pixels() { return _pixels.data(); }
    const std::uint32_t* pixels() const { return _pixels.data(); }
    void clear(const Color4F& color);
    // RGBA of a pixel, (0, 0) = top left; transparent outside.
    void readPixel(int x, int y, unsigned char rgba[4]) const;
    std::unique_ptr<Image> toImage() const;

    // Points (y up) to pixels (y down) for the visit's root; the stack starts there.
    void setBaseTransform(const AffineTransform& pointsToPixels);
    const AffineTransform& baseTransform() const { return _base; }
    const AffineTransform& transform() const { return _stack.empty() ? _base : _stack.back(); }
    // The node's own transform on top of the current one.
    void pushNodeTransform(const AffineTransform& nodeToParent);
    void pushAbsolute(const AffineTransform& nodeToPixels) { _stack.push_back(nodeToPixels); }
    void popTransform();
    std::size_t depth() const { return _stack.size(); }

    // Rectangular clip (node space of the current transform, bounding box in pixels).
    void pushScissor(const Rect& nodeRect);
    void pushScissorPixels(int x0, int y0, int x1, int y1);
    void popScissor();
    // Stencil: draws between beginMask and endMask write coverage only (with a threshold
    // below 1, only fragments whose alpha is above it); endMask then limits every
    // draw to the covered pixels (or the uncovered ones, inverted) until popMask.
    void beginMask(float alphaThreshold);
    void endMask(bool inverted);
    void popMask();
    bool isWritingMask() const { return _maskWriting; }

    // A textured (or, without a source, flat) parallelogram: corners in node space
    // (bottom left, bottom right, top left; the fourth follows), texture coordinates of
    // those corners, vertex colour and blend function; linear: bilinear filtering.
    void drawQuad(const Vec2 corners[3], const Vec2 uv[3], const PixelSource* source, const Color4F& color,
                  const BlendFunc& blend, bool linear);
    // A filled polygon of one colour (node space, any shape: even-odd rule).
    void fillPolygon(const Vec2* points, std::size_t count, const Color4F& color, const BlendFunc& blend);
    // Triangles with per-vertex colour (and texture coordinates with a source).
    void drawTriangles(const PaintVertex* vertices, std::size_t count, const PixelSource* source,
                       const BlendFunc& blend, bool linear);

private:
    struct Clip {
        int x0, y0, x1, y1;
    };
    template <class Writer>
    void quadSpans(const Vec2 p[3], const Vec2 uv[3], const PixelSource* src, const Color4F& color,
                   bool linear, Writer& writer);
    void triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, const PixelSource* source,
                  const BlendFunc& blend, bool linear);
    // One fragment (RGBA 0..255 as GL computes it) through the mask, the blend and into the pixel.
    void writeFragment(int x, int y, const float frag[4], const BlendFunc& blend);
    const std::uint8_t* activeMask() const { return _masks.empty() ? nullptr : _masks.back().data(); }

    int _width, _height;
    std::vector<std::uint32_t> _pixels;
    AffineTransform _base;
    std::vector<AffineTransform> _stack;
    std::vector<Clip> _clips;
    std::vector<std::vector<std::uint8_t>> _masks; // combined coverage of the clipping nodes in force
    std::vector<std::uint8_t> _maskLayer;          // being written
    bool _maskWriting = false;
    float _maskThreshold = 1.f;
    std::vector<bool> _maskWritingSaved;

    static inline Canvas* s_current = nullptr;
    static inline std::vector<Canvas*> s_stack;
};

} // namespace engine
