#include "engine/2d/LayerGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/renderer/Canvas.h"
#include "engine/scene/SceneDump.h"

namespace engine {

LayerGradient* LayerGradient::create() {
    return createAutoreleased<LayerGradient>();
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.f, -1.f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& v) {
    auto* l = new LayerGradient();
    if (l->initWithColor(start, end, v)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerGradient::init() {
    return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    return initWithColor(start, end, Vec2(0.f, -1.f));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& v) {
    _endColor = Color3B(end.r, end.g, end.b);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _alongVector = v;
    _compressedInterpolation = true;
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

Color4B LayerGradient::colorAt(const Vec2& p) const {
    float h = _alongVector.length();
    if (h == 0.f || _contentSize.width <= 0 || _contentSize.height <= 0)
        return Color4B(_displayedColor, static_cast<unsigned char>(_displayedOpacity * _startOpacity / 255));
    float c = std::sqrt(2.f);
    Vec2 u(_alongVector.x / h, _alongVector.y / h);
    if (_compressedInterpolation) {
        float h2 = 1.f / (std::fabs(u.x) + std::fabs(u.y));
        u = u * (h2 * c);
    }
    // Position in [-1, 1] across the layer, projected on the vector: -1 at the start end.
    Vec2 q(p.x / _contentSize.width * 2.f - 1.f, p.y / _contentSize.height * 2.f - 1.f);
    float t = std::clamp((q.x * u.x + q.y * u.y) / (2.f * c) + 0.5f, 0.f, 1.f);
    auto mix = [t](float a, float b) { return static_cast<unsigned char>(std::lround(a + (b - a) * t)); };
    float opacity = _displayedOpacity / 255.f;
    return Color4B(mix(_displayedColor.r, _endColor.r), mix(_displayedColor.g, _endColor.g),
                   mix(_displayedColor.b, _endColor.b), mix(_startOpacity * opacity, _endOpacity * opacity));
}

void LayerGradient::dumpProperties(DumpWriter& out) const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", _realColor.r, _realColor.g, _realColor.b,
                  _startOpacity);
    out.add("start", buf);
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", _endColor.r, _endColor.g, _endColor.b, _endOpacity);
    out.add("end", buf);
    std::snprintf(buf, sizeof buf, "%g,%g", static_cast<double>(_alongVector.x),
                  static_cast<double>(_alongVector.y));
    out.add("vector", buf);
}

void LayerGradient::paint(Canvas& canvas) {
    // The corner colours interpolated across the layer: a 2 x 2 picture of them sampled
    // bilinearly between the texel centres, which is the vertices' interpolation for
    // the straight run of the gradient.
    const float w = _contentSize.width, h = _contentSize.height;
    if (w <= 0 || h <= 0) return;
    auto px = [&](float x, float y) {
        Color4B c = colorAt(Vec2(x, y));
        return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
               (static_cast<std::uint32_t>(c.b) << 16) | (static_cast<std::uint32_t>(c.a) << 24);
    };
    const std::uint32_t corners[4] = {px(0, h), px(w, h), px(0, 0), px(w, 0)};
    const PixelSource src{corners, 2, 2};
    const Vec2 quad[3] = {Vec2(0, 0), Vec2(w, 0), Vec2(0, h)};
    const Vec2 uv[3] = {Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f), Vec2(0.25f, 0.25f)};
    canvas.drawQuad(quad, uv, &src, Color4F(1, 1, 1, 1), _blendFunc, true);
}

} // namespace engine
