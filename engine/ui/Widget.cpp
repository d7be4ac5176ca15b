/*
 * Turns raw touches into highlight changes, touch callbacks and clicks, and makes deep copies of
 * widget trees. A listener exists only while touch is enabled and forwards its phases to the
 * virtual onTouch methods. Each phase is offered to the parent widgets first, if propagation is
 * on, and then to the widget's own callback. The highlight flag ties the phases together: it
 * follows the finger during moves and decides whether the release counts as a click.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/LayoutWidget.h"

namespace engine {

Widget::Widget() = default;

// The listener's lambdas capture this, so it has to leave the dispatcher before the widget is
// gone.
Widget::~Widget() {
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
}

Widget* Widget::create() {
    return createAutoreleased<Widget>();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Setting the same value again does nothing, so repeated calls never register a second listener.
// Enabling builds a new listener, which picks up the swallow flag stored so far.
void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    if (!enabled) return;
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(_swallowTouches);
    // The lambdas call the virtual methods, so a subclass override receives the touches without
    // registering a listener of its own.
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

// Uses the same slot as the std::function overload, so the later call replaces the earlier one. A
// null target or selector clears the callback.
void Widget::addTouchEventListener(Ref* target, SEL_TouchEvent selector) {
    if (target && selector) {
        _touchEventCallback = [target, selector](Ref* sender, TouchEventType type) {
            (target->*selector)(sender, type);
        };
    } else {
        _touchEventCallback = nullptr;
    }
}

// Tested in the widget's own space, so position, scale and rotation are already undone: a 100 x 40
// widget accepts local (50, 20) and rejects (-1, 20).
bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p);
}

// Walks all ancestors, plain nodes included, but only a layout with clipping enabled can reject
// the point.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* layout = dynamic_cast<Layout*>(p);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    return dynamic_cast<Widget*>(getParent());
}

// The chain ends at the first parent that is not a widget, whereas isAncestorsVisible walks on
// through plain nodes.
bool Widget::isAncestorsEnabled() const {
    for (Widget* w = getWidgetParent(); w; w = w->getWidgetParent()) {
        if (!w->isEnabled()) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

// --- touches ---

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Cleared first, so a refused touch does not leave the flag of an earlier one standing.
    _hitted = false;
    if (isVisible() && isEnabled() && isAncestorsEnabled() && isAncestorsVisible()) {
        _touchBeganPosition = touch->getLocation();
        _hitted = hitTest(_touchBeganPosition) && isClippingParentContainsPoint(_touchBeganPosition);
    }
    if (!_hitted) return false;
    setHighlighted(true);
    retain(); // a listener may remove the widget
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    release();
    return true;
}

// Sliding off the widget drops the highlight and sliding back restores it; the clipping layouts
// are not asked again here.
void Widget::onTouchMoved(Touch* touch, Event*) {
    _touchMovePosition = touch->getLocation();
    setHighlighted(hitTest(_touchMovePosition));
    retain();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    retain();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Read after the propagation, so a parent that clears the highlight in interceptTouchEvent
    // turns this release into a cancel without a click.
    bool highlighted = _highlighted;
    setHighlighted(false);
    if (highlighted) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    retain();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    setHighlighted(false);
    cancelUpEvent();
    release();
}

// Climbs until a widget has no widget parent; an override that does not call the base ends the
// climb. The sender stays the widget that was touched.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent() {
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::MOVED);
}

// The touch callback hears ENDED before the click callback runs. Both run while onTouchEnded holds
// a reference to the widget.
void Widget::releaseUpEvent() {
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::ENDED);
    if (_clickEventCallback) _clickEventCallback(this);
}

void Widget::cancelUpEvent() {
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::CANCELED);
}

// --- cloning ---

Widget* Widget::createCloneInstance() {
    return Widget::create();
}

// A subclass supplies its own type through createCloneInstance; otherwise the copy would be a
// plain Widget. Each widget child is cloned the same way, down the tree.
Widget* Widget::clone() {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

// The highlight and touch positions are not copied, so a clone starts idle. The callbacks are
// copied as they are: original and clone call the same target, which can tell them apart by the
// sender.
void Widget::copyProperties(Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setContentSize(model->getContentSize());
    setAnchorPoint(model->getAnchorPoint());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setPosition(model->getPosition());
    setScale(model->getScaleX(), model->getScaleY());
    setRotationSkewX(model->getRotationSkewX());
    setRotationSkewY(model->getRotationSkewY());
    setSkewX(model->getSkewX());
    setSkewY(model->getSkewY());
    setVisible(model->isVisible());
    setLocalZOrder(model->getLocalZOrder());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setEnabled(model->isEnabled());
    setBright(model->isBright());
    setSwallowTouches(model->isSwallowTouches());
    setPropagateTouchEvents(model->isPropagateTouchEvents());
    setTouchEnabled(model->isTouchEnabled());
    _touchEventCallback = model->_touchEventCallback;
    _clickEventCallback = model->_clickEventCallback;
    // Runs last, so a subclass finds the common settings already in place.
    copySpecialProperties(model);
}

// Looks at direct children only, so a widget below a plain node is left out together with that
// node.
void Widget::copyClonedWidgetChildren(Widget* model) {
    for (Node* child : model->getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(child)) {
            if (Widget* copy = w->clone()) addChild(copy);
        }
    }
}

void Widget::dumpProperties(DumpWriter& out) const {
    Node::dumpProperties(out);
    // Only values that differ from the defaults are written, which keeps the dump short.
    if (_touchEnabled) out.add("touchEnabled", true);
    if (!_enabled) out.add("enabled", false);
    if (_highlighted) out.add("highlighted", true);
}

} // namespace engine
