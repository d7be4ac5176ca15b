/*
 * Maps a touch position along a track to a value in a range and shows it with a thumb and a
 * cut-off progress picture. The touch methods pass the position through valueForLocation to
 * setValue, which clamps it, stores it, calls needsLayout and sends VALUE_CHANGED. needsLayout
 * does the reverse mapping, from value to thumb position. The range must be set before a layout,
 * since both mappings use it.
 */
#include "engine/ui/ControlSlider.h"

#include <algorithm>

#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
// Touches this close around the track still count as on it.
constexpr float kTouchMargin = 10.f;
} // namespace

ControlSlider::ControlSlider() = default;

ControlSlider::~ControlSlider() {
    // These match the retains in initWithSprites and come on top of the references held by the
    // child list.
    if (_backgroundSprite) _backgroundSprite->release();
    if (_progressSprite) _progressSprite->release();
    if (_thumbSprite) _thumbSprite->release();
}

ControlSlider* ControlSlider::create(const std::string& bgFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
    return create(Sprite::create(bgFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite) {
    auto* s = new ControlSlider();
    if (s->initWithSprites(backgroundSprite, progressSprite, thumbSprite)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite) {
    if (!Control::init()) return false;
    _backgroundSprite = backgroundSprite;
    _progressSprite = progressSprite;
    _thumbSprite = thumbSprite;
    Size size = backgroundSprite ? backgroundSprite->getContentSize() : Size::ZERO;
    // A thumb taller than the track sets the height: a 200 by 10 track with a 20 by 30 thumb makes
    // a 200 by 30 control.
    if (thumbSprite) size.height = std::max(size.height, thumbSprite->getContentSize().height);
    if (_backgroundSprite) {
        _backgroundSprite->retain();
        _backgroundSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(_backgroundSprite);
    }
    if (_progressSprite) {
        _progressSprite->retain();
        // Anchored at its left edge, so that narrowing the picture leaves its start in place.
        _progressSprite->setAnchorPoint(Vec2(0.f, 0.5f));
        // needsLayout overwrites the sprite's rect, so the full one is kept to cut from each time.
        _fullProgressRect = _progressSprite->getTextureRect();
        addChild(_progressSprite);
    }
    if (_thumbSprite) {
        _thumbSprite->retain();
        _thumbSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(_thumbSprite);
    }
    _minimumValue = _minimumAllowedValue = 0.f;
    _maximumValue = _maximumAllowedValue = 1.f;
    // Assigned directly rather than through setValue, so that creating a slider sends no event.
    _value = _minimumValue;
    setContentSize(size);
    return true;
}

void ControlSlider::setContentSize(const Size& size) {
    Control::setContentSize(size);
    // Control::init already calls this with Size::ZERO, before the sprites are stored, hence the
    // null checks.
    if (_backgroundSprite) _backgroundSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    if (_progressSprite) _progressSprite->setPosition(0.f, size.height * 0.5f);
    if (_thumbSprite) _thumbSprite->setPositionY(size.height * 0.5f);
    needsLayout();
}

void ControlSlider::setValue(float value) {
    value = std::clamp(value, _minimumValue, _maximumValue);
    // The allowed range narrows the full one: with 0 to 1 and 0.2 to 0.8 allowed, 0.95 ends as
    // 0.8. std::clamp needs its bounds in order, which std::max ensures.
    value = std::clamp(value, _minimumAllowedValue, std::max(_minimumAllowedValue, _maximumAllowedValue));
    _value = value;
    needsLayout();
    // Sent on every call, even when the clamped value equals the old one.
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float v) {
    _minimumValue = v;
    _minimumAllowedValue = v;
    // Keeps the range above zero: with a maximum of 1, a minimum of 5 moves _maximumValue to 6.
    if (_minimumValue >= _maximumValue) _maximumValue = _minimumValue + 1.f;
    setValue(_value);
}

void ControlSlider::setMaximumValue(float v) {
    _maximumValue = v;
    _maximumAllowedValue = v;
    if (_maximumValue <= _minimumValue) _minimumValue = _maximumValue - 1.f;
    setValue(_value);
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (_thumbSprite) _thumbSprite->setOpacity(enabled ? 255 : 128);
}

bool ControlSlider::isTouchInside(Touch* touch) {
    if (!touch) return false;
    Vec2 p = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    Rect box = getBoundingBox();
    box.origin.x -= kTouchMargin;
    box.origin.y -= kTouchMargin;
    box.size.width += kTouchMargin * 2.f;
    box.size.height += kTouchMargin * 2.f;
    return box.containsPoint(p);
}

float ControlSlider::valueForLocation(const Vec2& location) const {
    float width = _contentSize.width;
    // Guards the division below while the control has no width.
    if (width <= 0.f) return _minimumValue;
    // Touches in the margin beyond an end give that end's value. On a 200 wide track from 0 to 10,
    // x = 50 gives 0.25 and so 2.5.
    float fraction = std::clamp(location.x / width, 0.f, 1.f);
    return _minimumValue + fraction * (_maximumValue - _minimumValue);
}

void ControlSlider::needsLayout() {
    float range = _maximumValue - _minimumValue;
    float fraction = range > 0.f ? (_value - _minimumValue) / range : 0.f;
    float x = fraction * _contentSize.width;
    if (_thumbSprite) _thumbSprite->setPositionX(x);
    if (_progressSprite) {
        // The bar shows the part of its picture left of the thumb.
        Rect r = _fullProgressRect;
        // Never wider than the picture: one 180 wide is cut to 50 at x = 50 and shown whole at x =
        // 200.
        r.size.width = std::min(r.size.width, x);
        _progressSprite->setTextureRect(r);
    }
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    setSelected(true);
    if (_thumbSprite) _thumbSprite->setColor(Color3B::GRAY);
    // The thumb jumps to the touch at once, without waiting for a drag.
    setValue(valueForLocation(getTouchLocation(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) {
    // There is no inside test, so a drag that strays off the track still moves the value.
    setValue(valueForLocation(getTouchLocation(touch)));
}

void ControlSlider::onTouchEnded(Touch*, Event*) {
    if (_thumbSprite) _thumbSprite->setColor(Color3B::WHITE);
    setSelected(false);
}

void ControlSlider::onTouchCancelled(Touch* touch, Event* event) {
    // A cancel keeps the value reached so far; it is not put back to where the drag began.
    onTouchEnded(touch, event);
}

void ControlSlider::dumpProperties(DumpWriter& out) const {
    Control::dumpProperties(out);
    out.add("value", _value);
    out.add("min", _minimumValue);
    out.add("max", _maximumValue);
}

} // namespace engine
