#include "engine/2d/MotionStreak.h"

#include <algorithm>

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

} // namespace engine
