/*
 * Tests where a touch starts and passes its phases on to whichever callbacks are set. init
 * registers the listener, and onTouchBegan decides whether the touch is claimed; the engine sends
 * the later phases for claimed touches alone.
 */
#include "Classes/pelmora/parts/common/TapCheckArea.h"
#include "Classes/zelklib/utils/TouchForwarding.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

TapCheckArea* TapCheckArea::create() {
    return engine::createAutoreleased<TapCheckArea>();
}

bool TapCheckArea::init() {
    if (!Layer::init()) return false;
    // The swallow setting is read here, at creation, and handed to the listener.
    touchforwarding::listen(this, isSwallowsTouches());
    return true;
}

bool TapCheckArea::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    engine::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to that space
    // first; without a parent the world position is used as it is.
    const engine::Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(at)) return false;
    // With no callback, a touch inside is claimed; otherwise the callback may still refuse it.
    return m_began ? m_began(touch, event) : true;
}

// No bounds test here: a claimed touch keeps reporting after it leaves the rectangle.
void TapCheckArea::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (m_moved) m_moved(touch, event);
}
void TapCheckArea::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (m_ended) m_ended(touch, event);
}
void TapCheckArea::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (m_cancelled) m_cancelled(touch, event);
}
