#include "engine/2d/MotionStreak.h"

#include <algorithm>

#include "engine/renderer/Canvas.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& path) {
    return create(fade, minSeg, stroke, color, TextureCache::getInstance()->addImage(path));
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    auto* m = new MotionStreak();
    if (m->initWithFade(fade, minSeg, stroke, color, texture)) {
        m->autorelease();
        return m;
    }
    delete m;
    return nullptr;
}

MotionStreak::MotionStreak() = default;

MotionStreak::~MotionStreak() {
    if (_texture) _texture->release();
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture) {
    if (!Node::init() || fade <= 0) return false;
    Node::setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    _startingPositionInitialized = false;
    _positionR = Vec2::ZERO;
    _fastMode = true;
    _minSeg = minSeg == -1.f ? stroke / 5.f : minSeg;
    _minSeg *= _minSeg; // compared with squared distances
    _stroke = stroke;
    _fadeDelta = 1.f / fade;
    _maxPoints = static_cast<std::size_t>(fade * 60.f) + 2;
    _points.reserve(_maxPoints);
    _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setGLProgramName("ShaderPositionTextureColor");
    setTexture(texture);
    setColor(color);
    return true;
}

void MotionStreak::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

void MotionStreak::setPosition(const Vec2& position) {
    if (!_startingPositionInitialized) _startingPositionInitialized = true;
    _positionR = position;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::reset() {
    _points.clear();
}

void MotionStreak::update(float delta) {
    if (!_startingPositionInitialized) return;
    float fade = delta * _fadeDelta;
    for (auto& p : _points)
        p.state -= fade;
    _points.erase(
        std::remove_if(_points.begin(), _points.end(), [](const Point& p) { return p.state <= 0.f; }),
        _points.end());
    bool append = _points.empty() || (_points.back().position - _positionR).lengthSquared() >= _minSeg;
    if (append) {
        if (_points.size() >= _maxPoints) _points.erase(_points.begin());
        _points.push_back({_positionR, 1.f});
    }
}

void MotionStreak::dumpProperties(DumpWriter& out) const {
    out.add("points", static_cast<int>(_points.size()));
    out.add("stroke", _stroke);
    if (_texture) out.add("image", TextureCache::getInstance()->getTextureFilePath(_texture));
}

void MotionStreak::paint(Canvas& canvas) {
    if (_points.size() < 2) return;
    const PixelSource* src = _texture ? _texture->getPixelSource() : nullptr;
    const float half = _stroke / 2.f;
    const std::size_t n = _points.size();
    std::vector<PaintVertex> strip;
    auto edge = [&](std::size_t i, Vec2* left, Vec2* right) {
        Vec2 d = i + 1 < n ? _points[i + 1].position - _points[i].position
                           : _points[i].position - _points[i - 1].position;
        d = d.getNormalized();
        Vec2 nrm(-d.y * half, d.x * half);
        *left = _points[i].position + nrm;
        *right = _points[i].position - nrm;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vec2 l0, r0, l1, r1;
        edge(i, &l0, &r0);
        edge(i + 1, &l1, &r1);
        auto col = [&](std::size_t k) {
            float a = std::clamp(_points[k].state, 0.f, 1.f) * static_cast<float>(_displayedOpacity) / 255.f;
            return Color4F(_displayedColor.r / 255.f, _displayedColor.g / 255.f, _displayedColor.b / 255.f,
                           a);
        };
        float v0 = 1.f - static_cast<float>(i) / static_cast<float>(n - 1);
        float v1 = 1.f - static_cast<float>(i + 1) / static_cast<float>(n - 1);
        PaintVertex a{l0, col(i), Vec2(0, v0)}, b{r0, col(i), Vec2(1, v0)};
        PaintVertex c{l1, col(i + 1), Vec2(0, v1)}, d{r1, col(i + 1), Vec2(1, v1)};
        strip.insert(strip.end(), {a, b, c, b, d, c});
    }
    canvas.drawTriangles(strip.data(), strip.size(), src, _blendFunc, true);
}

} // namespace engine
