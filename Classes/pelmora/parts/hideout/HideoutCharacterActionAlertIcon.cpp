/*
 * Places the alert, plays the timeline of its kind and turns a tap on its touch area into a call
 * of _pressedCallback. setDispData starts the listening; from then on a touch passes through
 * began, moved and ended, which share _touchStartLocation and _isMoved. A touch that strays too
 * far counts as a drag and calls nothing.
 */
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/zelklib/utils/TouchForwarding.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

// Centres the node over the width: a rectangle at x 100, 50 wide and 200 high, gives (125, 200).
// The rectangle's own y is not used.
void placeOverHideoutRect(engine::Node* node, const engine::Rect& rect) {
    node->setPosition(rect.origin.x + 0.5f * rect.size.width, rect.size.height);
}

HideoutCharacterActionAlertIcon* HideoutCharacterActionAlertIcon::create() {
    return engine::createAutoreleased<HideoutCharacterActionAlertIcon>();
}

HideoutCharacterActionAlertIcon* HideoutCharacterActionAlertIcon::createFromCcb() {
    return dynamic_cast<HideoutCharacterActionAlertIcon*>(loadUI(kLayout));
}

HideoutCharacterActionAlertIcon::~HideoutCharacterActionAlertIcon() = default;

bool HideoutCharacterActionAlertIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                engine::Node* node) {
    // Without this node onTouchBegan refuses every touch, so the layout has to name it exactly so.
    if (target == this && name && std::strcmp(name, "_touchRectNode") == 0) {
        _touchRectNode = node;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void HideoutCharacterActionAlertIcon::setDispData(HideoutCharacterTapWaitKind kind,
                                                  const engine::Rect& rect) {
    const char* timeline = nullptr;
    switch (kind) {
    case HideoutCharacterTapWaitKind::SLEEP:
        timeline = "sleep";
        break;
    case HideoutCharacterTapWaitKind::PRESENT:
        timeline = "present";
        break;
    case HideoutCharacterTapWaitKind::WAKE:
        timeline = "wake";
        break;
    case HideoutCharacterTapWaitKind::DATE:
        timeline = "date";
        break;
    default:
        // Leaves before placing or listening, so the icon keeps its place and the timeline it had.
        return;
    }
    placeOverHideoutRect(this, rect);
    runAnimationsForSequenceNamed(timeline, 0);
    registerTouchEvent();
}

void HideoutCharacterActionAlertIcon::registerTouchEvent() {
    touchforwarding::listen(this, false);
}

bool HideoutCharacterActionAlertIcon::isMoveDelta(engine::Touch* touch) const {
    const engine::Vec2 at = touch->getLocation();
    // The cast drops the fraction before the comparison. In a window 1000 wide the limit is 10: a
    // shift of 10.9 becomes 10 and is still a tap, 11 is a drag.
    const int dx = std::abs(static_cast<int>(_touchStartLocation.x - at.x));
    const int dy = std::abs(static_cast<int>(_touchStartLocation.y - at.y));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return dx > 0.01f * window.width || dy > 0.01f * window.height;
}

bool HideoutCharacterActionAlertIcon::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A finger with an ID above 0 is refused, so a second finger cannot overwrite the start
    // location of the first.
    if (!isVisible() || !_touchRectNode || touch->getID() > 0) return false;
    _isMoved = false;
    if (!_touchRectNode->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation())))
        return false;
    _touchStartLocation = touch->getLocation();
    return true;
}

void HideoutCharacterActionAlertIcon::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Once set, the flag stays for the rest of the touch: dragging back to the start does not make
    // it a tap again.
    if (isMoveDelta(touch)) _isMoved = true;
}

void HideoutCharacterActionAlertIcon::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    if (_isMoved || !_pressedCallback) return;
    // Reached only when the tap is acted on, so a drag, or a tap without a callback, passes on to
    // other listeners.
    if (event) event->stopPropagation();
    _pressedCallback();
}

void HideoutCharacterActionAlertIcon::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
}
