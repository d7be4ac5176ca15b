/*
 * Keeps the enabled, selected and highlighted flags of a touch control and sends its events to
 * registered handlers. Touches arrive through one listener whose lambdas forward to the virtual
 * onTouch methods; a subclass overrides those, changes the flags and calls
 * sendActionsForControlEvents. A registration is stored as one entry per event bit, holding either
 * a target with a member function or a callback with an id. The flag setters call needsLayout, the
 * hook where a subclass redraws itself for getState.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

namespace engine {

Control::Control() = default;

Control::~Control() {
    // The listener's lambdas hold a bare this, so the dispatcher must drop it before the control
    // is gone.
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
}

Control* Control::create() {
    return createAutoreleased<Control>();
}

bool Control::init() {
    if (!Layer::init()) return false;
    // Controls are placed by their anchor and are as big as their content.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size::ZERO);
    setTouchEnabled(true);
    return true;
}

void Control::setTouchEnabled(bool enabled) {
    // The old listener goes first, so enabling twice still leaves one registered.
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    if (!enabled) return;
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
}

void Control::sendActionsForControlEvents(unsigned int controlEvents) {
    retain(); // a handler may remove the control
    // Events go out from the lowest bit up: a mask of 33 runs the TOUCH_DOWN handlers (1), then
    // those for TOUCH_UP_INSIDE (32).
    for (unsigned int bit = 1; bit <= static_cast<unsigned int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if (!(controlEvents & bit)) continue;
        // A copy: handlers may add or remove handlers while they run.
        std::vector<Invocation> current;
        // Taken anew for each bit, so a handler added while one bit runs is first seen at a later
        // bit of the mask.
        for (const Invocation& inv : _invocations) {
            if (inv.event == bit) current.push_back(inv);
        }
        for (const Invocation& inv : current) {
            if (inv.callback) {
                inv.callback(this, bit);
            } else if (inv.target && inv.action) {
                (inv.target->*inv.action)(this, bit);
            }
        }
    }
    release();
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, unsigned int controlEvents) {
    for (unsigned int bit = 1; bit <= static_cast<unsigned int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if (!(controlEvents & bit)) continue;
        Invocation inv;
        inv.event = bit;
        inv.target = target;
        inv.action = action;
        // Nothing checks for duplicates: a handler added twice for a bit runs twice.
        _invocations.push_back(std::move(inv));
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action,
                                                     unsigned int controlEvents) {
    std::erase_if(_invocations, [&](const Invocation& inv) {
        // Callback entries stay whatever the arguments are; removeCallback takes them out.
        if (!(controlEvents & inv.event) || inv.callback) return false;
        if (!target && !action) return true;
        return inv.target == target && (!action || inv.action == action);
    });
}

int Control::addCallbackForControlEvents(Callback callback, unsigned int controlEvents) {
    // One id covers all bits of the mask, so a single removeCallback drops every entry made here.
    int id = _nextCallbackId++;
    for (unsigned int bit = 1; bit <= static_cast<unsigned int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if (!(controlEvents & bit)) continue;
        Invocation inv;
        inv.event = bit;
        inv.callback = callback;
        inv.id = id;
        _invocations.push_back(std::move(inv));
    }
    return id;
}

void Control::removeCallback(int id) {
    // Target entries keep id 0, and the callback test stops removeCallback(0) from erasing them.
    std::erase_if(_invocations, [id](const Invocation& inv) { return inv.callback && inv.id == id; });
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

Control::State Control::getState() const {
    // The order decides when flags overlap: a disabled control reports DISABLED even while
    // highlighted, and highlighted wins over selected.
    if (!_enabled) return State::DISABLED;
    if (_highlighted) return State::HIGH_LIGHTED;
    if (_selected) return State::SELECTED;
    return State::NORMAL;
}

Vec2 Control::getTouchLocation(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

bool Control::isTouchInside(Touch* touch) {
    if (!touch) return false;
    // The bounding box is in the parent's space, so the touch is converted to that and not to the
    // control's own space.
    Vec2 p = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(p);
}

bool Control::hasVisibleParents() const {
    // The control's own flag is not looked at here; callers test isVisible() as well.
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

void Control::dumpProperties(DumpWriter& out) const {
    Layer::dumpProperties(out);
    out.add("state", static_cast<int>(getState()));
    if (!_enabled) out.add("enabled", false);
    if (_selected) out.add("selected", true);
    if (_highlighted) out.add("highlighted", true);
}

} // namespace engine
