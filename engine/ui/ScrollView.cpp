/*
 * Scrolls and zooms a container node beneath a fixed view: the content offset is the container's
 * position, and children added to the view go into the container. One finger drags, two fingers
 * pinch, and a released drag glides on. Gliding, animated offsets and animated zoom are three
 * flags served by one scheduled step(), which updateStepSchedule starts and stops, so code that
 * changes a flag has to call it afterwards. Limits come from minContainerOffset and
 * maxContainerOffset, and relocateContainer brings the content back inside them. The delegate
 * hears of movement through notifyDidScroll.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {

// The same key must be used to schedule, unschedule and query the step, or they would not refer to
// the same entry.
const char* const kStepKey = "ScrollView::step";

const char* directionName(ScrollView::Direction d) {
    switch (d) {
    case ScrollView::Direction::NONE:
        return "none";
    case ScrollView::Direction::HORIZONTAL:
        return "horizontal";
    case ScrollView::Direction::VERTICAL:
        return "vertical";
    case ScrollView::Direction::BOTH:
        return "both";
    }
    // Reached only for a value outside the enumerators.
    return "none";
}

// One axis of a drag: travel inside [lo, hi] follows the finger, travel outside it
// is scaled by k. Mapping through "finger space" makes a drag back undo itself.
float dragAxis(float cur, float delta, float lo, float hi, float k) {
    if (k >= 1.f) return cur + delta;
    // Handled apart because the mapping below divides by k. Content stops at the edge, but content
    // already outside keeps its place when dragged further out: with hi = 0, cur = 5 and a
    // positive delta the result is 5.
    if (k <= 0.f) {
        float next = cur + delta;
        if (delta > 0.f && next > hi) return std::max(cur, hi);
        if (delta < 0.f && next < lo) return std::min(cur, lo);
        return next;
    }
    // Undo the scaling, add the travel, then scale again. With hi = 0 and k = 0.5, a drag of 20
    // from 0 gives 10; dragging back by 20 turns 10 into 20, then 0, so the content returns to
    // where it began.
    float f = cur < lo ? lo - (lo - cur) / k : cur > hi ? hi + (cur - hi) / k : cur;
    f += delta;
    return f < lo ? lo - (lo - f) * k : f > hi ? hi + (f - hi) * k : f;
}

} // namespace

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    // The listener's lambdas capture this, so it must be gone before the view is.
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    // Balances the retain in setContainer.
    if (_container) _container->release();
}

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    // Not yet autoreleased at this point, so a failed view is deleted directly.
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // Without a container from the caller the view makes its own, so the container is set on every
    // successful path.
    Node* c = container ? container : Layer::create();
    setContainer(c);
    // Also resets a container that the caller had already positioned, so scrolling starts at
    // offset zero.
    _container->setPosition(Vec2::ZERO);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container) {
        log(LogLevel::Error, "ScrollView::setContainer: null container");
        return;
    }
    // Going on with the same node would detach the very container that is to be kept.
    if (container == _container) return;
    // Retained before the old container goes, since the new one might be held only by a node
    // inside it.
    container->retain();
    if (_container) {
        Node* old = _container;
        _container = nullptr;
        Node::removeChild(old, true);
        old->release();
    }
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    // With the corner as anchor, the container's position is directly the content offset, and the
    // largest offset is 0.
    _container->setAnchorPoint(Vec2::ZERO);
    if (_container->getParent()) _container->removeFromParentAndCleanup(false);
    // Calls the base version directly, because the container is a child of the view itself and not
    // of the content.
    Layer::addChild(_container, _container->getLocalZOrder(), _container->getTag());
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // Addresses Node directly: setContentSize of this class would resize the container instead.
    // The view's own size lives in _viewSize, while getContentSize() reports the content.
    Node::setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    if (_container) {
        _container->setContentSize(size);
    } else {
        Node::setContentSize(size);
    }
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // The container itself is let through to the view. Before one is set, children go to the view
    // as well.
    if (_container && child != _container) {
        _container->addChild(child, localZOrder, tag);
    } else {
        Layer::addChild(child, localZOrder, tag);
    }
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (_container && child != _container) {
        _container->addChild(child, localZOrder, name);
    } else {
        Layer::addChild(child, localZOrder, name);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the content but keeps the container, on which the rest of the class depends.
    if (_container) _container->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::setTouchEnabled(bool enabled) {
    // The old listener is dropped first in either case, so enabling twice does not leave two
    // listeners that handle each touch twice.
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    if (enabled) {
        _touchListener = EventListenerTouchOneByOne::create();
        // Touches stay available to other listeners, such as items inside the content.
        _touchListener->setSwallowTouches(false);
        _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    } else {
        // With no listener left, no end event would arrive to clear these fingers.
        _touches.clear();
        _dragging = false;
        _touchMoved = false;
    }
}

// --- offsets ---

Vec2 ScrollView::getContentOffset() const {
    return _container ? _container->getPosition() : Vec2::ZERO;
}

Vec2 ScrollView::maxContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    Vec2 a = _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    float w = _container->getContentSize().width * _container->getScaleX();
    float h = _container->getContentSize().height * _container->getScaleY();
    // The anchor share of the scaled size is how far the position lies from the content's lower
    // left corner, so this is the offset at which that corner meets the view's corner.
    return Vec2(a.x * w, a.y * h);
}

Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    Vec2 a = _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    float w = _container->getContentSize().width * _container->getScaleX();
    float h = _container->getContentSize().height * _container->getScaleY();
    // For a view 200 wide and content 500 wide with a zero anchor, this gives -300, so x runs from
    // -300 to 0. Content 100 wide gives 100, which exceeds the maximum of 0; callers that need a
    // range therefore sort the two values.
    return Vec2(_viewSize.width - (1.f - a.x) * w, _viewSize.height - (1.f - a.y) * h);
}

// When the content is smaller than the view, x rests at the largest offset (left
// edge) and y at the smallest (top edge).
Vec2 ScrollView::clampToBounds(const Vec2& offset) const {
    Vec2 mn = minContainerOffset(), mx = maxContainerOffset();
    Vec2 p = offset;
    if (_direction == Direction::BOTH || _direction == Direction::HORIZONTAL) {
        // The order of the two calls decides which bound wins when they cross. For content of 100
        // in a view of 200, x ends at 0 and y, limited in the other order, at 100. std::clamp
        // would be undefined for crossed bounds.
        p.x = std::max(p.x, mn.x);
        p.x = std::min(p.x, mx.x);
    }
    if (_direction == Direction::BOTH || _direction == Direction::VERTICAL) {
        p.y = std::min(p.y, mx.y);
        p.y = std::max(p.y, mn.y);
    }
    return p;
}

void ScrollView::setContainerPosition(const Vec2& position) {
    if (_container) _container->setPosition(position);
}

void ScrollView::notifyDidScroll() {
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    // A running animation would overwrite the new position at the next step.
    stopAnimatedOffset();
    // A bounceable view accepts an offset outside the limits as given.
    setContainerPosition(_bounceable ? offset : clampToBounds(offset));
    notifyDidScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float dt) {
    stopAnimatedOffset();
    // Applied at once, as step() divides by the duration.
    if (dt <= 0.f) {
        setContentOffset(offset, false);
        return;
    }
    _animatingOffset = true;
    // The start is taken from the current position, so replacing a running animation continues
    // from where the content is.
    _animFrom = getContentOffset();
    _animTo = offset;
    _animDuration = dt;
    _animElapsed = 0.f;
    updateStepSchedule();
}

void ScrollView::relocateContainer(bool animated) {
    Vec2 cur = getContentOffset();
    Vec2 target = clampToBounds(cur);
    // Content already inside its limits causes no movement and no notification.
    if (target != cur) setContentOffset(target, animated);
}

// --- zoom ---

float ScrollView::getZoomScale() const {
    return _container ? _container->getScale() : 1.f;
}

void ScrollView::zoomAround(float scale, const Vec2& worldCenter) {
    if (!_container) return;
    // Raising the upper limit to at least the lower one keeps std::clamp valid; with a minimum of
    // 2 and a maximum of 1 the scale becomes 2.
    float lo = _minScale, hi = std::max(_minScale, _maxScale);
    scale = std::clamp(scale, lo, hi);
    // Nothing changes, so the delegate is not told.
    if (_container->getScaleX() == scale && _container->getScaleY() == scale) return;
    Vec2 inContainer = _container->convertToNodeSpace(worldCenter);
    _container->setScale(scale);
    Vec2 movedTo = _container->convertToWorldSpace(inContainer);
    // Measures how far the content under the centre slid, in the view's space, where the
    // container's position is expressed. For a container at 0 and a centre at 100, doubling the
    // scale moves that point to 200, so the shift is -100.
    Vec2 shift = convertToNodeSpace(worldCenter) - convertToNodeSpace(movedTo);
    // The delegate is called after scaling but before the shift, so the offset it reads here is
    // not yet corrected. The limits are not applied either; callers bring the content back later.
    if (_delegate) _delegate->scrollViewDidZoom(this);
    setContainerPosition(getContentOffset() + shift);
    notifyDidScroll();
}

void ScrollView::setZoomScale(float scale) {
    Vec2 center;
    // During a pinch the content stays fixed between the fingers, otherwise at the middle of the
    // view.
    if (_touches.size() == 2) {
        center = (_touches[0]->getLocation() + _touches[1]->getLocation()) * 0.5f;
    } else {
        center = convertToWorldSpace(Vec2(_viewSize.width * 0.5f, _viewSize.height * 0.5f));
    }
    zoomAround(scale, center);
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, BOUNCE_DURATION);
    } else {
        stopAnimatedZoom();
        setZoomScale(scale);
    }
}

void ScrollView::setZoomScaleInDuration(float scale, float dt) {
    stopAnimatedZoom();
    // Limiting the target up front lets the animation spread over the range it can really cover,
    // and lets the test below notice that there is nothing to do.
    float target = std::clamp(scale, _minScale, std::max(_minScale, _maxScale));
    if (dt <= 0.f) {
        setZoomScale(target);
        return;
    }
    if (target == getZoomScale()) return;
    _animatingZoom = true;
    _zoomFrom = getZoomScale();
    _zoomTo = target;
    _zoomDuration = dt;
    _zoomElapsed = 0.f;
    updateStepSchedule();
}

// --- per-frame motion ---

void ScrollView::updateStepSchedule() {
    bool needed = _decelerating || _animatingOffset || _animatingZoom;
    // _stepScheduled guards against scheduling twice, so this may be called after any flag change,
    // however often.
    if (needed && !_stepScheduled) {
        _stepScheduled = true;
        schedule([this](float dt) { step(dt); }, kStepKey);
    } else if (!needed && _stepScheduled) {
        _stepScheduled = false;
        unschedule(kStepKey);
    }
}

void ScrollView::startDeceleration() {
    // An animation and a glide would both set the position in the same step. The glide takes its
    // speed from _scrollDistance, left by the last drag move.
    stopAnimatedOffset();
    _decelerating = true;
    updateStepSchedule();
}

void ScrollView::stopDeceleration() {
    _decelerating = false;
    updateStepSchedule();
}

void ScrollView::stopAnimatedOffset() {
    _animatingOffset = false;
    updateStepSchedule();
}

void ScrollView::stopAnimatedZoom() {
    _animatingZoom = false;
    updateStepSchedule();
}

void ScrollView::step(float dt) {
    retain(); // a delegate may drop the view from the scene
    if (_animatingZoom) {
        _zoomElapsed += dt;
        // Progress stops at 1 when a long frame overshoots. With 0.1 of 0.4 seconds elapsed, t is
        // 0.25.
        float t = std::min(1.f, _zoomElapsed / _zoomDuration);
        // Cleared before the delegate is called, so an animation that the delegate starts is not
        // cancelled afterwards.
        if (t >= 1.f) _animatingZoom = false;
        zoomAround(_zoomFrom + (_zoomTo - _zoomFrom) * t,
                   convertToWorldSpace(Vec2(_viewSize.width * 0.5f, _viewSize.height * 0.5f)));
    }
    // Runs after the zoom and sets an absolute position, so when both are active the offset
    // animation overrides the zoom's shift.
    if (_animatingOffset) {
        _animElapsed += dt;
        float t = std::min(1.f, _animElapsed / _animDuration);
        if (t >= 1.f) _animatingOffset = false;
        setContainerPosition(_animFrom + (_animTo - _animFrom) * t);
        notifyDidScroll();
    }
    if (_decelerating) {
        // A finger on the content ends the glide.
        if (_dragging) {
            _decelerating = false;
        } else {
            // _scrollDistance is the travel for one step and is not multiplied by dt, so the glide
            // depends on the frame rate.
            Vec2 next = getContentOffset() + _scrollDistance;
            Vec2 mn = minContainerOffset(), mx = maxContainerOffset();
            if (_bounceable) {
                // A negative margin means no hard stop here; the test on pastX and pastY below
                // still ends the glide.
                if (_overscrollMargin >= 0.f) {
                    float m = _overscrollMargin * getZoomScale();
                    next.x = std::clamp(next.x, std::min(mn.x, mx.x) - m, std::max(mn.x, mx.x) + m);
                    next.y = std::clamp(next.y, std::min(mn.y, mx.y) - m, std::max(mn.y, mx.y) + m);
                }
            } else {
                next = clampToBounds(next);
            }
            // Each step keeps a fixed share of the travel, so the glide fades out gradually.
            _scrollDistance *= DECELERATION_RATE;
            setContainerPosition(next);
            notifyDidScroll();
            // A bounceable view may glide past its edge by a share of its size, while otherwise
            // the edge itself ends the motion.
            float bx = _bounceable ? _viewSize.width * BOUNCE_MARGIN : 0.f;
            float by = _bounceable ? _viewSize.height * BOUNCE_MARGIN : 0.f;
            bool h = _direction == Direction::BOTH || _direction == Direction::HORIZONTAL;
            bool v = _direction == Direction::BOTH || _direction == Direction::VERTICAL;
            bool slow = std::fabs(_scrollDistance.x) <= DECELERATION_STOP &&
                        std::fabs(_scrollDistance.y) <= DECELERATION_STOP;
            // Without bounce and with x limited to -300..0, a step to -310 has been held at -300,
            // which meets this test and stops the glide.
            bool pastX = h && (next.x >= std::max(mn.x, mx.x) + bx || next.x <= std::min(mn.x, mx.x) - bx);
            bool pastY = v && (next.y >= std::max(mn.y, mx.y) + by || next.y <= std::min(mn.y, mx.y) - by);
            if (slow || pastX || pastY) {
                _decelerating = false;
                _scrollDistance = Vec2::ZERO;
                // Starts the spring-back if the content rests outside its limits. The animation
                // block has already been passed, so it first moves in the next step.
                relocateContainer(true);
            }
        }
    }
    // The blocks above change flags directly, so the schedule is matched to them here, before
    // release() may destroy the view.
    updateStepSchedule();
    release();
}

void ScrollView::forceStopScrolling(bool animated) {
    _decelerating = false;
    _animatingOffset = false;
    _animatingZoom = false;
    _scrollDistance = Vec2::ZERO;
    // One call is enough after all three flags are cleared. relocateContainer may start the step
    // again for an animated return.
    updateStepSchedule();
    relocateContainer(animated);
}

void ScrollView::resetTouches() {
    // Noted before clearing, so that a view no finger was touching is not moved.
    bool wasTracking = !_touches.empty();
    _touches.clear();
    _dragging = false;
    _touchMoved = false;
    _touchLength = 0.f;
    if (wasTracking) relocateContainer(true);
}

// --- touches ---

bool ScrollView::hasVisibleParents() const {
    // Checks ancestors only; callers test the view's own visibility separately.
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

Rect ScrollView::getViewRect() const {
    // In world space, the same space as the touch locations it is compared with.
    return getNodeToWorldTransform().apply(Rect(0, 0, _viewSize.width, _viewSize.height));
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (!node) return false;
    Vec2 offset = getContentOffset();
    float scale = getZoomScale();
    if (scale == 0.f) return false;
    // The view's window in container coordinates: at offset -100, scale 2 and a width of 200 it
    // begins at 50 and is 100 wide. The node should be a direct child of the container, so that
    // its bounding box is in the same space.
    Rect visible(-offset.x / scale, -offset.y / scale, _viewSize.width / scale, _viewSize.height / scale);
    return visible.intersectsRect(node->getBoundingBox());
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !isVisible() || !hasVisibleParents() || !_container) return false;
    // Two fingers are enough for a pinch, so a third is refused.
    if (_touches.size() >= 2) return false;
    if (std::find(_touches.begin(), _touches.end(), touch) != _touches.end()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;

    // A finger on a gliding list catches it.
    _decelerating = false;
    _animatingOffset = false;
    _scrollDistance = Vec2::ZERO;
    updateStepSchedule();

    _touches.push_back(touch);
    if (_touches.size() == 1) {
        // Kept in the view's space, which does not shift while the container moves under the
        // finger.
        _touchPoint = convertTouchToNodeSpace(touch);
        _touchMoved = false;
        _dragging = true;
        _touchLength = 0.f;
    } else {
        Vec2 a = _touches[0]->getLocation(), b = _touches[1]->getLocation();
        _touchPoint = convertToNodeSpace((a + b) * 0.5f);
        _touchLength = a.distance(b);
        // The zoom and finger distance at the start are the reference for the whole pinch.
        _pinchStartZoom = getZoomScale();
        // Turns the drag into a pinch. The flag stays false when one finger lifts, so the
        // remaining finger does not scroll.
        _dragging = false;
        _animatingZoom = false;
        updateStepSchedule();
        if (_delegate) _delegate->scrollViewWillZoom(this);
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !_container) return;
    if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) return;

    if (_touches.size() == 1 && _dragging) {
        Vec2 newPoint = convertTouchToNodeSpace(touch);
        Vec2 move = newPoint - _touchPoint;
        // Only travel along the scrolling axis counts towards the threshold, so a sideways move
        // over a vertical list does not start a drag.
        float dis = _direction == Direction::VERTICAL     ? move.y
                    : _direction == Direction::HORIZONTAL ? move.x
                                                          : move.length();
        if (!_touchMoved && std::fabs(dis) < MOVE_THRESHOLD) return;
        if (!_touchMoved) move = Vec2::ZERO; // the drag starts here, without a jump
        // Updated before the returns below, so travel made while locked or outside the view is not
        // added up and applied later in one jump.
        _touchPoint = newPoint;
        _touchMoved = true;
        if (_scrollLock) return;
        if (!getViewRect().containsPoint(touch->getLocation())) return;

        switch (_direction) {
        case Direction::VERTICAL:
            move.x = 0.f;
            break;
        case Direction::HORIZONTAL:
            move.y = 0.f;
            break;
        case Direction::NONE:
            move = Vec2::ZERO;
            break;
        case Direction::BOTH:
            break;
        }
        Vec2 cur = getContentOffset();
        Vec2 mn = minContainerOffset(), mx = maxContainerOffset();
        // The bounds are sorted because they cross when the content is smaller than the view.
        Vec2 next(dragAxis(cur.x, move.x, std::min(mn.x, mx.x), std::max(mn.x, mx.x), _overEdgeDragFactor),
                  dragAxis(cur.y, move.y, std::min(mn.y, mx.y), std::max(mn.y, mx.y), _overEdgeDragFactor));
        if (_bounceable && _overscrollMargin >= 0.f) {
            float m = _overscrollMargin * getZoomScale();
            next.x = std::clamp(next.x, std::min(mn.x, mx.x) - m, std::max(mn.x, mx.x) + m);
            next.y = std::clamp(next.y, std::min(mn.y, mx.y) - m, std::max(mn.y, mx.y) + m);
        }
        if (!_bounceable) next = clampToBounds(next);
        // The real displacement after all limits, not the finger's travel. The last value becomes
        // the starting speed of the glide.
        _scrollDistance = next - cur;
        setContainerPosition(next);
        notifyDidScroll();
    } else if (_touches.size() == 2 && !_dragging) {
        Vec2 a = _touches[0]->getLocation(), b = _touches[1]->getLocation();
        float len = a.distance(b);
        _touchMoved = true;
        // The fingers own the container now (a will-zoom delegate may have started a spring-back).
        _animatingOffset = false;
        updateStepSchedule();
        // Fingers that start 100 apart at zoom 1 and are now 150 apart give 1.5. Relating to the
        // start of the pinch keeps rounding errors from adding up. A zero start distance cannot be
        // divided by, so it does not zoom.
        if (_touchLength > 0.f) zoomAround(_pinchStartZoom * len / _touchLength, (a + b) * 0.5f);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    // A finger is always let go of, even when the view was hidden meanwhile.
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    bool pinching = _touches.size() == 2;
    // Must precede the erase and the flag resets below, as it tests for exactly one finger and a
    // drag in progress.
    if (_touches.size() == 1 && _touchMoved && _dragging && isVisible()) startDeceleration();
    _touches.erase(it);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
        // A glide ends with its own relocation, so the spring-back starts here only if there is
        // none.
        if (!_decelerating) relocateContainer(true);
    } else if (pinching) {
        _touchLength = 0.f;
        relocateContainer(true);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    _touches.erase(it);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
    _touchLength = 0.f;
    // A cancelled drag does not glide, so the content is brought back inside its limits right
    // away.
    relocateContainer(true);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // Schedules made while off the stage start with the node.
    if (_stepScheduled && !isScheduled(kStepKey)) {
        // The flag claims a schedule that does not exist; resetting it lets updateStepSchedule
        // register the step again if a motion is still pending.
        _stepScheduled = false;
        updateStepSchedule();
    }
}

void ScrollView::onExit() {
    // The list holds plain pointers to touches, so they are dropped when the view leaves the
    // stage.
    _touches.clear();
    _dragging = false;
    _touchMoved = false;
    Layer::onExit();
}

void ScrollView::cleanup() {
    Layer::cleanup();
    // Set directly, to match the schedules removed by the base cleanup. A flag left true would
    // keep updateStepSchedule from scheduling the next motion.
    _stepScheduled = false;
    _decelerating = false;
    _animatingOffset = false;
    _animatingZoom = false;
}

void ScrollView::dumpProperties(DumpWriter& out) const {
    Layer::dumpProperties(out);
    Vec2 o = getContentOffset();
    out.add("offsetX", o.x);
    out.add("offsetY", o.y);
    // This is the container's size, as getContentSize() reports the content and not the view.
    out.add("contentW", getContentSize().width);
    out.add("contentH", getContentSize().height);
    out.add("zoom", getZoomScale());
    out.add("direction", directionName(_direction));
    if (_scrollLock) out.add("scrollLock", true);
}

} // namespace engine
