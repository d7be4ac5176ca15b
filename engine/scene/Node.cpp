#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/NodePaint.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/VisitAhead.h"

namespace engine {

namespace {
std::uint64_t g_orderOfArrival = 1;
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
// Above this many children a reorder may move many of them: a merge sort then.
constexpr std::size_t kInsertionSortLimit = 256;

// The children as they were when a walk over them began: the callbacks of the walk
// may add or remove siblings. Most nodes have a handful of children or none, and
// the lifecycle walks run for every node that enters or leaves the stage, so small
// lists stay off the heap.
class ChildSnapshot {
public:
    ChildSnapshot(const std::vector<Node*>& children, bool retain)
        : _size(children.size()), _retained(retain) {
        if (_size > kInline) {
            _heap.assign(children.begin(), children.end());
            _data = _heap.data();
        } else {
            std::copy(children.begin(), children.end(), _inline);
            _data = _inline;
        }
        if (_retained)
            for (std::size_t i = 0; i < _size; ++i)
                _data[i]->retain();
    }
    ~ChildSnapshot() {
        if (_retained)
            for (std::size_t i = 0; i < _size; ++i)
                _data[i]->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    Node* const* begin() const { return _data; }
    Node* const* end() const { return _data + _size; }

private:
    static constexpr std::size_t kInline = 16;
    std::size_t _size;
    bool _retained;
    Node** _data;
    Node* _inline[kInline];
    std::vector<Node*> _heap;
};
} // namespace

Node::Node() {
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    _scheduler->retain();
    _actionManager->retain();
    _eventDispatcher->retain();
}

Node::~Node() {
    if (_userObject) {
        if (auto* l = dynamic_cast<NodeUserObjectListener*>(_userObject)) l->onUserObjectDetached(this);
        _userObject->release();
    }
    // Every child lets go of this node before any is released: a child's destructor may remove
    // a sibling from its parent, which must not reach the list being emptied here.
    std::vector<Node*> children;
    children.swap(_children);
    _hasChildren = false;
    for (Node* child : children)
        child->_parent = nullptr;
    for (Node* child : children)
        child->release();
    if (_hasActionEntry) _actionManager->removeAllActionsFromTarget(this);
    _scheduler->removeTarget(this);
    if (_hasListenerEntry) _eventDispatcher->removeEventListenersForTarget(this);
    _scheduler->release();
    _actionManager->release();
    _eventDispatcher->release();
}

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

// --- children ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log(LogLevel::Error, "Node::addChild: null child");
        return;
    }
    if (child->_parent) {
        log(LogLevel::Error, "Node::addChild: child already has a parent");
        return;
    }
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log(LogLevel::Error, "Node::addChild: null child");
        return;
    }
    if (child->_parent) {
        log(LogLevel::Error, "Node::addChild: child already has a parent");
        return;
    }
    child->_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->_localZOrder = z;
    child->_orderOfArrival = g_orderOfArrival++;
    _children.push_back(child);
    _hasChildren = true;
    _reorderChildDirty = true;
    child->setParent(this);
    child->markTransformDirty();
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_running) {
        child->onEnter();
        // A node added after the transition has finished gets both calls at once.
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    detachChild(child, static_cast<std::size_t>(it - _children.begin()), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Exit callbacks may touch the tree: keep the child alive until it is unlinked.
    child->retain();
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The list may have changed inside the callbacks.
    if (index >= _children.size() || _children[index] != child) {
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it == _children.end()) {
            child->release();
            return;
        }
        index = static_cast<std::size_t>(it - _children.begin());
    }
    child->setParent(nullptr);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    _hasChildren = !_children.empty();
    child->release(); // the list's reference
    child->release(); // ours
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    children.swap(_children);
    _hasChildren = false;
    for (Node* child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
        child->release();
    }
    // Hand the storage back for the children that come next, unless the callbacks
    // already added some.
    if (_children.empty()) {
        children.clear();
        _children.swap(children);
    }
    _hasChildren = !_children.empty();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_orderOfArrival++;
    _reorderChildDirty = true;
    _eventDispatcher->setDirtyForNode(child);
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) return;
    auto before = [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    };
    // The list is sorted but for the few children added or reordered since the last
    // visit, which sit at the end or out of place: a stable insertion sort puts them
    // right without the buffer a merge sort allocates.
    const std::size_t n = _children.size();
    if (n > kInsertionSortLimit) {
        std::stable_sort(_children.begin(), _children.end(), before);
    } else {
        for (std::size_t i = 1; i < n; ++i) {
            Node* c = _children[i];
            std::size_t j = i;
            for (; j > 0 && before(c, _children[j - 1]); --j)
                _children[j] = _children[j - 1];
            _children[j] = c;
        }
    }
    _reorderChildDirty = false;
}

void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// --- geometry ---

void Node::setPosition(const Vec2& position) {
    _position = position;
    _usingNormalizedPosition = false;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = _position.x;
    if (y) *y = _position.y;
}

void Node::setNormalizedPosition(const Vec2& position) {
    _normalizedPosition = position;
    Size ps = _parent ? _parent->getContentSize() : Size();
    _position = Vec2(ps.width * position.x, ps.height * position.y);
    _usingNormalizedPosition = true;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    // Frame animations give most sprites the size they already have on every frame: the
    // transform made from it is kept. Compared as bits, so that a zero's sign still counts.
    if (std::bit_cast<std::uint32_t>(size.width) != std::bit_cast<std::uint32_t>(_contentSize.width) ||
        std::bit_cast<std::uint32_t>(size.height) != std::bit_cast<std::uint32_t>(_contentSize.height)) {
        _contentSize = size;
        _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
        markTransformDirty();
    }
    for (Node* child : _children)
        if (child->_usingNormalizedPosition) child->setNormalizedPosition(child->_normalizedPosition);
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, _scaleY);
}
void Node::setScaleY(float scaleY) {
    setScale(_scaleX, scaleY);
}

void Node::setRotation(float degrees) {
    _rotationX = _rotationY = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    _rotationX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    _rotationY = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    _skewY = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    _visible = visible;
}

void Node::markTransformDirty() {
    _transformDirty = true;
}

namespace {
// The skew and the rotation, scale first, of a node that has either. Out of line, and the
// transforms go by value, so that the plain case keeps its numbers in registers.
[[gnu::noinline]] AffineTransform skewedAndRotated(AffineTransform m, float skewX, float skewY,
                                                   float rotationX, float rotationY) {
    if (skewX != 0 || skewY != 0) {
        AffineTransform k;
        k.b = std::tan(skewY * kDegToRad);
        k.c = std::tan(skewX * kDegToRad);
        m = m.concat(k);
    }
    if (rotationX != 0 || rotationY != 0) {
        // Clockwise degrees in a y-up space; the y axis follows rotationX, the x axis rotationY.
        float rx = rotationX * kDegToRad;
        float ry = rotationY * kDegToRad;
        AffineTransform r;
        r.a = std::cos(ry);
        r.b = -std::sin(ry);
        r.c = std::sin(rx);
        r.d = std::cos(rx);
        m = m.concat(r);
    }
    return m;
}

// Whether any of the four is other than zero (either sign), as x != 0 says of each: a
// NaN counts. One test on their bits instead of four compares.
bool anyNonZero(float a, float b, float c, float d) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(a) | std::bit_cast<std::uint32_t>(b) |
                               std::bit_cast<std::uint32_t>(c) | std::bit_cast<std::uint32_t>(d);
    return (bits & 0x7fffffffu) != 0;
}

[[gnu::noinline]] AffineTransform concatenated(AffineTransform m, const AffineTransform& then) {
    return m.concat(then);
}
} // namespace

AffineTransform Node::getNodeToParentTransform() const {
    // The remaking is out of line and returns nothing: a visit, which only wants the cached
    // transform up to date, then keeps no room on its stack for a copy it would drop.
    struct Remake {
        [[gnu::noinline]] static void transform(const Node& n) {
            // p_parent = base + R * K * S * (p - anchor): scale, then skew, then rotate, all
            // about the anchor point. base is the position, or position + anchor when the
            // anchor is ignored for positioning (the node's origin then sits at the position).
            AffineTransform m;
            m.a = n._scaleX;
            m.d = n._scaleY;
            if (anyNonZero(n._skewX, n._skewY, n._rotationX, n._rotationY))
                m = skewedAndRotated(m, n._skewX, n._skewY, n._rotationX, n._rotationY);
            Vec2 anchor = n._anchorPointInPoints;
            Vec2 base = n._ignoreAnchorPointForPosition ? n._position + anchor : n._position;
            m.tx = base.x - (m.a * anchor.x + m.c * anchor.y);
            m.ty = base.y - (m.b * anchor.x + m.d * anchor.y);
            if (n._useAdditionalTransform) m = concatenated(m, n._additionalTransform);
            n._transform = m;
            n._transformDirty = false;
        }
    };
    if (_transformDirty) Remake::transform(*this);
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent)
        t = t.concat(p->getNodeToParentTransform());
    return t;
}

void Node::setAdditionalTransform(const AffineTransform* additional) {
    if (additional) {
        _additionalTransform = *additional;
        _useAdditionalTransform = true;
    } else {
        _useAdditionalTransform = false;
    }
    markTransformDirty();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    Rect r(0, 0, _contentSize.width, _contentSize.height);
    return getNodeToParentTransform().apply(r);
}

// --- colour and opacity ---

void Node::setOpacity(unsigned char opacity) {
    // Fades and layout timelines mostly set the opacity a node already shows: a node that
    // passes none down then has nothing to update.
    if (opacity == _realOpacity && (!_cascadeOpacityEnabled || _children.empty())) {
        unsigned char parentOpacity = 255;
        if (_parent && _parent->_cascadeOpacityEnabled) parentOpacity = _parent->_displayedOpacity;
        if (_displayedOpacity == static_cast<unsigned char>(_realOpacity * parentOpacity / 255)) return;
    }
    _displayedOpacity = _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(unsigned char parentOpacity) {
    _displayedOpacity = static_cast<unsigned char>(_realOpacity * parentOpacity / 255);
    updateColor();
    if (_cascadeOpacityEnabled)
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::updateCascadeOpacity() {
    unsigned char parentOpacity = 255;
    if (_parent && _parent->_cascadeOpacityEnabled) parentOpacity = _parent->_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        _displayedOpacity = _realOpacity;
        for (Node* child : _children)
            child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color) {
    _displayedColor = _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor.r = static_cast<unsigned char>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<unsigned char>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<unsigned char>(_realColor.b * parentColor.b / 255);
    updateColor();
    if (_cascadeColorEnabled)
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->_cascadeColorEnabled) parentColor = _parent->_displayedColor;
    updateDisplayedColor(parentColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        _displayedColor = _realColor;
        for (Node* child : _children)
            child->updateDisplayedColor(Color3B::WHITE);
    }
}

// --- user data ---

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    if (object) object->retain();
    if (_userObject) {
        if (auto* l = dynamic_cast<NodeUserObjectListener*>(_userObject)) l->onUserObjectDetached(this);
        _userObject->release();
    }
    _userObject = object;
}

// --- lifecycle ---

Node::LifecycleCallbacks* Node::lifecycleCallbacks(bool make) {
    if (!_lifecycleCallbacks && make) _lifecycleCallbacks = std::make_unique<LifecycleCallbacks>();
    return _lifecycleCallbacks.get();
}

void Node::setOnEnterCallback(std::function<void()> callback) {
    if (LifecycleCallbacks* c = lifecycleCallbacks(callback != nullptr)) c->onEnter = std::move(callback);
}

void Node::setOnExitCallback(std::function<void()> callback) {
    if (LifecycleCallbacks* c = lifecycleCallbacks(callback != nullptr)) c->onExit = std::move(callback);
}

void Node::setonEnterTransitionDidFinishCallback(std::function<void()> cb) {
    if (LifecycleCallbacks* c = lifecycleCallbacks(cb != nullptr))
        c->onEnterTransitionDidFinish = std::move(cb);
}

void Node::setonExitTransitionDidStartCallback(std::function<void()> cb) {
    if (LifecycleCallbacks* c = lifecycleCallbacks(cb != nullptr))
        c->onExitTransitionDidStart = std::move(cb);
}

void Node::onEnter() {
    if (_lifecycleCallbacks && _lifecycleCallbacks->onEnter) _lifecycleCallbacks->onEnter();
    _running = true;
    // Children entering may add or remove siblings: walk a retained copy.
    if (!_children.empty()) {
        ChildSnapshot children(_children, true);
        for (Node* c : children) {
            if (c->_parent == this && !c->_running) c->onEnter();
        }
    }
    resume();
}

void Node::onEnterTransitionDidFinish() {
    _enterTransitionFinished = true;
    if (_lifecycleCallbacks && _lifecycleCallbacks->onEnterTransitionDidFinish)
        _lifecycleCallbacks->onEnterTransitionDidFinish();
    if (!_children.empty()) {
        ChildSnapshot children(_children, true);
        for (Node* c : children)
            if (c->_parent == this) c->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    if (!_children.empty()) {
        ChildSnapshot children(_children, true);
        for (Node* c : children)
            if (c->_parent == this) c->onExitTransitionDidStart();
    }
    if (_lifecycleCallbacks && _lifecycleCallbacks->onExitTransitionDidStart)
        _lifecycleCallbacks->onExitTransitionDidStart();
}

void Node::onExit() {
    if (_lifecycleCallbacks && _lifecycleCallbacks->onExit) _lifecycleCallbacks->onExit();
    pause();
    _running = false;
    _enterTransitionFinished = false;
    if (!_children.empty()) {
        ChildSnapshot children(_children, true);
        for (Node* c : children)
            if (c->_parent == this && c->_running) c->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (_children.empty()) return;
    ChildSnapshot children(_children, false);
    for (Node* c : children)
        c->cleanup();
}

// --- scheduling ---

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    _scheduler->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.f, kRepeatForever, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    schedule(selector, 0.f, 0, delay);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.f, kRepeatForever, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    _scheduler->unschedule(selector, this);
}

void Node::unschedule(const std::string& key) {
    _scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    _scheduler->unscheduleAllForTarget(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return _scheduler->isScheduled(selector, this);
}

bool Node::isScheduled(const std::string& key) const {
    return _scheduler->isScheduled(key, this);
}

void Node::pause() {
    _scheduler->pauseTarget(this);
    if (_hasActionEntry) _actionManager->pauseTarget(this);
    if (_hasListenerEntry) _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _scheduler->resumeTarget(this);
    if (_hasActionEntry) _actionManager->resumeTarget(this);
    if (_hasListenerEntry) _eventDispatcher->resumeEventListenersForTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    if (_hasActionEntry) _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (_hasActionEntry) _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (_hasActionEntry) _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return _hasActionEntry ? _actionManager->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    return _hasActionEntry ? _actionManager->getNumberOfRunningActionsInTarget(this) : 0;
}

Scheduler* Node::getScheduler() const {
    return _scheduler;
}
ActionManager* Node::getActionManager() const {
    return _actionManager;
}
EventDispatcher* Node::getEventDispatcher() const {
    return _eventDispatcher;
}

// --- frame ---

namespace {
// Nodes the visits reached since the frame began, and whether this frame's visits fetch ahead.
std::size_t g_nodesVisited = 0;
bool g_fetchAhead = false;
// About where the lines a visit reads of the nodes no longer fit a core's cache.
constexpr std::size_t kFetchAheadNodes = 2000;
// The first three of the four bytes from _visible on: shown, and neither dirty flag set.
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr std::uint32_t kVisitStateMask = kLittle ? 0x00ffffffu : 0xffffff00u;
constexpr std::uint32_t kVisitStatePlain = kLittle ? 0x00000001u : 0x01000000u;
} // namespace

void visitahead::frameBegins() {
    g_fetchAhead = g_nodesVisited >= kFetchAheadNodes;
    g_nodesVisited = 0;
}

void Node::visit() {
    // The shown flag and the two dirty ones sit side by side, and the children flag after
    // them: one load tests the three.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, _reorderChildDirty) == offsetof(Node, _visible) + 1 &&
                  offsetof(Node, _transformDirty) == offsetof(Node, _visible) + 2 &&
                  offsetof(Node, _hasChildren) == offsetof(Node, _visible) + 3);
#pragma GCC diagnostic pop
    std::uint32_t state;
    std::memcpy(&state, &_visible, sizeof state);
    if ((state & kVisitStateMask) != kVisitStatePlain) {
        if (!_visible) return;
        // Both keep their work behind these flags; tested here, most visits dispatch neither.
        if (_reorderChildDirty) sortAllChildren();
        if (_transformDirty) getNodeToParentTransform();
    }
    ++g_nodesVisited;
    if (Canvas* canvas = Canvas::current()) {
        paintVisit(*canvas);
        return;
    }
    draw();
    // Most nodes are leaves: their visit ends here.
    if (!_hasChildren) return;
    if (!g_fetchAhead) {
        for (Node* child : _children)
            child->visit();
        return;
    }
    struct Ahead {
        // The children sit apart in memory and a visit reads little of each: the line it
        // reads first is fetched for all of them together, and the child list of each one
        // that has children while the one before is visited. Every child is visited by
        // the same call. Out of line, so that a small tree's visit stays as it was.
        [[gnu::noinline]] static void visit(Node* const* c, Node* const* end) {
            for (Node* const* p = c; p != end; ++p)
                __builtin_prefetch(*p);
            for (; c != end; ++c) {
                if (c + 1 != end && c[1]->_hasChildren) __builtin_prefetch(c[1]->_children.data());
                (*c)->visit();
            }
        }
    };
    Ahead::visit(_children.data(), _children.data() + _children.size());
}

void Node::paintVisit(Canvas& canvas) {
    // A node drawn on its own (into a render target) keeps where its parents put it.
    if (canvas.depth() == 0 && _parent) {
        canvas.pushAbsolute(getNodeToWorldTransform().concat(canvas.baseTransform()));
    } else {
        canvas.pushNodeTransform(getNodeToParentTransform());
    }
    Rect clip;
    bool clipped = getPaintClip(&clip);
    if (clipped) canvas.pushScissor(clip);
    draw();
    paintSubtree(canvas);
    if (clipped) canvas.popScissor();
    canvas.popTransform();
}

void Node::paintSubtree(Canvas& canvas) {
    std::size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i)
        _children[i]->visit();
    if (!_missingArt.empty()) paintMissingArt(canvas, Rect(Vec2::ZERO, _contentSize), _missingArt);
    paint(canvas);
    for (; i < _children.size(); ++i)
        _children[i]->visit();
}

void Node::paint(Canvas&) {}

// --- description ---

std::string Node::getDescription() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "<%s | Tag = %d", getTypeName(), _tag);
    std::string s = buf;
    if (!_name.empty()) s += " | Name = " + _name;
    return s + ">";
}

void Node::dumpProperties(DumpWriter&) const {}

} // namespace engine
