/*
 * Draws a chosen percentage of a sprite, as a sweep around a midpoint or as a growing bar, and
 * supplies two timed actions that move that percentage. The timer holds its sprite outside the
 * child list and paints it itself through a mask built from the percentage, midpoint, rate and
 * direction. isPointShown answers the same question for a single point, so its geometry and that
 * of paint have to change together. ProgressTo and ProgressFromTo both work by calling
 * setPercentage on each update.
 */
#include "engine/2d/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    if (p->initWithSprite(sprite)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ProgressTimer::ProgressTimer() {
    _anchorPoint = Vec2(0.5f, 0.5f);
}

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setPercentage(0.f);
    _midpoint = Vec2(0.5f, 0.5f);
    _barChangeRate = Vec2(1.f, 1.f);
    _type = Type::RADIAL;
    _reverseDirection = false;
    setSprite(sprite);
    setGLProgramName("ShaderPositionTextureColor_noMVP");
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& p) {
    _midpoint = Vec2(std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    _barChangeRate = rate;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    // Retain first, release second: the old sprite might hold the last reference to the new one.
    if (sprite) sprite->retain();
    if (_sprite) _sprite->release();
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    // The sprite is painted directly and not as a child, so the colour is handed on here.
    if (_sprite) _sprite->setColor(color);
}

void ProgressTimer::setOpacity(unsigned char opacity) {
    Node::setOpacity(opacity);
    if (_sprite) _sprite->setOpacity(opacity);
}

Rect ProgressTimer::getShownRect() const {
    const Size& s = _contentSize;
    if (_type == Type::RADIAL) return _percentage > 0 ? Rect(Vec2::ZERO, s) : Rect::ZERO;
    float alpha = _percentage / 100.f;
    // Share of each axis shown: the rate axes grow with the percentage, the others stay full.
    float fx = 1.f - _barChangeRate.x * (1.f - alpha);
    float fy = 1.f - _barChangeRate.y * (1.f - alpha);
    fx = std::clamp(fx, 0.f, 1.f);
    fy = std::clamp(fy, 0.f, 1.f);
    // The hidden share is split by the midpoint. At 25% with rate (1,0), midpoint 0.5 and a
    // 200x100 box, fx is 0.25 and fy is 1, so the bar starts at x 75 and is 50 wide and 100 high.
    float minX = _midpoint.x * (1.f - fx), minY = _midpoint.y * (1.f - fy);
    return Rect(minX * s.width, minY * s.height, fx * s.width, fy * s.height);
}

bool ProgressTimer::isPointShown(const Vec2& p) const {
    if (_percentage <= 0.f) return false;
    if (_type == Type::BAR) return getShownRect().containsPoint(p);
    if (!Rect(Vec2::ZERO, _contentSize).containsPoint(p)) return false;
    if (_percentage >= 100.f) return true;
    Vec2 mid(_midpoint.x * _contentSize.width, _midpoint.y * _contentSize.height);
    Vec2 d = p - mid;
    // The midpoint has no angle; it counts as shown at any percentage above 0.
    if (d.x == 0 && d.y == 0) return true;
    // Clockwise angle from 12 o'clock, 0..1; counter-clockwise when reversed.
    float a = std::atan2(d.x, d.y) / (2.f * 3.14159265358979f);
    // atan2 is given x first, so 0 points up and the angle grows clockwise. A point straight to
    // the left gives -0.25, which becomes 0.75 here.
    if (a < 0) a += 1.f;
    // Zero stays zero when mirrored; 1 - 0 would make the 12 o'clock line the last to appear
    // instead of the first.
    if (_reverseDirection) a = a == 0.f ? 0.f : 1.f - a;
    return a <= _percentage / 100.f;
}

void ProgressTimer::dumpProperties(DumpWriter& out) const {
    out.add("progressType", _type == Type::RADIAL ? "radial" : "bar");
    out.add("percentage", _percentage);
    if (_reverseDirection) out.add("reverse", true);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g,%g", static_cast<double>(_midpoint.x),
                  static_cast<double>(_midpoint.y));
    out.add("midpoint", buf);
    if (_type == Type::BAR) {
        std::snprintf(buf, sizeof buf, "%g,%g", static_cast<double>(_barChangeRate.x),
                      static_cast<double>(_barChangeRate.y));
        out.add("barChangeRate", buf);
    }
    if (_sprite && _sprite->getTexture()) {
        if (!_sprite->getSpriteFrameName().empty()) {
            out.add("frame", _sprite->getSpriteFrameName());
        } else {
            std::string key = TextureCache::getInstance()->getTextureFilePath(_sprite->getTexture());
            if (key != Sprite::BLANK_TEXTURE_KEY) out.add("image", key);
        }
    }
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration, percent);
    a->autorelease();
    return a;
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    ActionInterval::initWithDuration(duration);
    _to = percent;
    return true;
}

ProgressTo* ProgressTo::clone() const {
    // Only the duration and the goal are copied; the clone reads its own start when it begins.
    return create(_duration, _to);
}

ProgressTo* ProgressTo::reverse() const {
    return create(_duration, _from);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start is read now and not at creation, so the action continues from whatever the timer
    // shows at this moment.
    if (ProgressTimer* timer = _timer.reset(_target)) _from = timer->getPercentage();
}

void ProgressTo::update(float t) {
    // From 20 to 80, a t of 0.5 gives 50. If t leaves 0..1, setPercentage still holds the result
    // to 0..100.
    if (ProgressTimer* p = _timer.of(_target)) p->setPercentage(_from + (_to - _from) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* a = new ProgressFromTo();
    a->initWithDuration(duration, from, to);
    a->autorelease();
    return a;
}

bool ProgressFromTo::initWithDuration(float duration, float from, float to) {
    ActionInterval::initWithDuration(duration);
    _from = from;
    _to = to;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(_duration, _from, _to);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(_duration, _to, _from);
}

void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(_target)) p->setPercentage(_from + (_to - _from) * t);
}

void ProgressTimer::paint(Canvas& canvas) {
    if (!_sprite || _percentage <= 0.f) return;
    const Size& s = _contentSize;
    // The shown part as a stencil, then the sprite's quad through it.
    canvas.beginMask(1.f);
    // At 100% the fan's first and last rays would coincide, so a full radial timer uses the plain
    // box.
    if (_type == Type::BAR || _percentage >= 100.f) {
        Rect r = _type == Type::BAR ? getShownRect() : Rect(Vec2::ZERO, s);
        const Vec2 q[4] = {r.origin, Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMaxX(), r.getMaxY()),
                           Vec2(r.getMinX(), r.getMaxY())};
        canvas.fillPolygon(q, 4, Color4F(1, 1, 1, 1), BlendFunc::DISABLE);
    } else {
        // A fan from the midpoint, clockwise from 12 o'clock (counter-clockwise reversed),
        // long enough to reach every corner; the quad itself cuts it to the box.
        const Vec2 mid(_midpoint.x * s.width, _midpoint.y * s.height);
        // The farthest corner is at most width plus height away; twice that keeps the straight
        // edges between rays outside the box as well.
        const float reach = 2.f * (s.width + s.height) + 1.f;
        const float sweep = _percentage / 100.f * 2.f * 3.14159265358979f;
        std::vector<Vec2> fan{mid};
        // About 2.8 degrees a step: 60% gives 76 steps. The minimum of 2 also prevents a division
        // by zero below, as 0.5% would come out as 0 steps.
        const int steps = std::max(2, static_cast<int>(_percentage * 1.28f));
        for (int i = 0; i <= steps; ++i) {
            float a = sweep * static_cast<float>(i) / static_cast<float>(steps);
            // Reversing mirrors x only, so the sweep still starts at 12 o'clock.
            float dx = std::sin(a) * (_reverseDirection ? -1.f : 1.f);
            fan.emplace_back(mid.x + dx * reach, mid.y + std::cos(a) * reach);
        }
        canvas.fillPolygon(fan.data(), fan.size(), Color4F(1, 1, 1, 1), BlendFunc::DISABLE);
    }
    canvas.endMask(false);
    // The sprite's own quad in the timer's space (its position is the timer's business).
    _sprite->paint(canvas);
    // The mask has to last through the sprite's paint; popped sooner, it would not cut the
    // picture.
    canvas.popMask();
}

} // namespace engine
