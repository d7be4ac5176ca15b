/*
 * Turns forwarded touches into delegate calls, with update timing the long tap between them. An
 * accepted touch starts the timer, a real move stops it, and a hold that lasts long enough reports
 * a long tap and suppresses the tap at the end. The button must be on stage for this, as onEnter
 * schedules update and onExit stops it and drops the delegate.
 */
#include "Classes/zelklib/widget/SpriteButtonBase.h"

#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

constexpr std::int64_t kLongTapMs = 500;

} // namespace

namespace {
std::function<std::int64_t()>& buttonClock() {
    static std::function<std::int64_t()> c = [] { return PlatformUtils::getTimeMilliSeconds(); };
    return c;
}
// Gives null for a delegate that is not a Ref; such a delegate is not retained and must outlive
// its use here.
engine::Ref* asRef(SpriteButtonDelegate* d) {
    return dynamic_cast<engine::Ref*>(d);
}
} // namespace

void SpriteButtonBase::setClock(std::function<std::int64_t()> c) {
    // An empty function restores the platform clock, so the stored clock can be called without a
    // check.
    buttonClock() = c ? std::move(c) : [] { return PlatformUtils::getTimeMilliSeconds(); };
}

SpriteButtonBase* SpriteButtonBase::create(const char* file) {
    auto* button = new SpriteButtonBase();
    if (!button->initWithFile(file ? file : "")) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

SpriteButtonBase* SpriteButtonBase::create() {
    return engine::createAutoreleased<SpriteButtonBase>();
}

SpriteButtonBase::~SpriteButtonBase() {
    setDelegate(nullptr);
}

bool SpriteButtonBase::setTexture(const char* file) {
    return initWithFile(file ? file : "");
}

engine::Rect SpriteButtonBase::GetCollisionRect() const {
    const engine::Size size =
        (m_collisionSize.width != 0 && m_collisionSize.height != 0) ? m_collisionSize : getContentSize();
    const engine::Vec2 anchor = getAnchorPoint();
    // Relative to the anchor point, to match convertToNodeSpaceAR: 100 by 40 with a centred anchor
    // gives (-50, -20, 100, 40).
    return engine::Rect(-anchor.x * size.width, -anchor.y * size.height, size.width, size.height);
}

bool SpriteButtonBase::containsTouchLocation(engine::Touch* touch) const {
    if (!getParent()) return false;
    const engine::Vec2 p = getParent()->convertToNodeSpace(touch->getLocation());
    return getBoundingBox().containsPoint(p);
}

void SpriteButtonBase::longTapEventClear() {
    m_touching = false;
    m_longTapped = false;
    m_touchStartMs = 0;
}

void SpriteButtonBase::setDelegate(SpriteButtonDelegate* delegate) {
    if (delegate == m_delegate) return;
    if (engine::Ref* r = asRef(delegate)) r->retain();
    if (engine::Ref* r = asRef(m_delegate)) r->release();
    m_delegate = delegate;
}

bool SpriteButtonBase::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    if (!GetCollisionRect().containsPoint(convertToNodeSpaceAR(touch->getLocation()))) return false;
    m_touchPoint = m_preMovePoint = m_movePoint = touch->getLocationInView();
    // Both tests must pass, so a collision size can narrow the touch area but not extend it past
    // the bounding box.
    if (!containsTouchLocation(touch)) return false;
    m_longTapped = false;
    m_touching = true;
    m_touchStartMs = buttonClock()();
    m_lastTouch = {touch->getID(), touch->getStartLocation(), touch->getLocation(),
                   touch->getPreviousLocation()};
    if (m_delegate && m_tapEnabled) m_delegate->buttonTouchBegan(this, touch);
    return true;
}

void SpriteButtonBase::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // Small jitter around the starting point must not cancel a long tap.
    if (!touch || PlatformUtils::isALittleDistance(touch, m_touchPoint)) return;
    m_preMovePoint = m_movePoint;
    m_movePoint = touch->getLocationInView();
    if (m_delegate) m_delegate->buttonMoved(this);
    m_touching = false;
}

void SpriteButtonBase::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!m_longTapped && m_delegate && m_tapEnabled) m_delegate->buttonTapped(this);
    m_touching = false;
}

void SpriteButtonBase::onEnter() {
    Sprite::onEnter();
    scheduleUpdate();
}

void SpriteButtonBase::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
}

void SpriteButtonBase::onExit() {
    Sprite::onExit();
    unscheduleAllCallbacks();
    // Breaks the retain cycle with a delegate that owns the button. A button put on stage again
    // needs its delegate set again.
    setDelegate(nullptr);
}

void SpriteButtonBase::update(float delta) {
    Sprite::update(delta);
    if (!m_touching) return;
    if (buttonClock()() - m_touchStartMs >= kLongTapMs) {
        // Both flags change before the call, so one hold reports once: started at 10000, it fires
        // at the first update from 10500 on.
        m_touching = false;
        m_longTapped = true;
        if (m_delegate) m_delegate->buttonLongTapped(this);
    }
}
