/*
 * Instant actions do their whole effect in one update: step() marks the action done and passes 1
 * to update(), which changes the node or, for the call actions, hands over to execute(). The
 * effect sits in update(), so a container can trigger it without step(). Effects on a node are
 * skipped when there is no target; calls run regardless. CallFunc and CallFuncN run a stored
 * closure in place, and a closure replaced while a call runs is parked in per-thread lists until
 * the outermost call on that thread ends.
 */
#include "engine/actions/ActionInstant.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Lets a finished action be run again; otherwise isDone() would hold before the second run's
    // first step.
    _done = false;
}

void ActionInstant::step(float) {
    // Set before update(), whose effect may run user code: if that code starts the action again,
    // the cleared flag is not overwritten afterwards.
    _done = true;
    update(1.f);
}

// --- visibility ---

Show* Show::create() {
    return detail::makeAction<Show>([](Show*) { return true; });
}

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Show* Show::clone() const {
    return Show::create();
}

// The opposite action, not a restore: a node that was visible before the Show still ends hidden.
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return detail::makeAction<Hide>([](Hide*) { return true; });
}

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Hide* Hide::clone() const {
    return Hide::create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return detail::makeAction<ToggleVisibility>([](ToggleVisibility*) { return true; });
}

void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}

// Toggling twice gives back the first state, so the action is its own reverse.
ToggleVisibility* ToggleVisibility::reverse() const {
    return ToggleVisibility::create();
}

// --- RemoveSelf ---

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return detail::makeAction<RemoveSelf>([&](RemoveSelf* r) { return r->init(cleanup); });
}

bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(_cleanup);
}

// A removal can't be undone. Giving the same action instead of null lets Sequence::reverse(),
// which gives up on a null, reverse the rest of its list.
RemoveSelf* RemoveSelf::reverse() const {
    return RemoveSelf::create(_cleanup);
}

// --- Place ---

Place* Place::create(const Vec2& position) {
    return detail::makeAction<Place>([&](Place* p) { return p->initWithPosition(position); });
}

bool Place::initWithPosition(const Vec2& position) {
    _position = position;
    return true;
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

Place* Place::clone() const {
    return Place::create(_position);
}

Place* Place::reverse() const {
    return Place::create(_position);
}

// --- CallFunc ---

namespace {
// A call runs the closure where its action keeps it: copying it first would copy what it
// captures, often on the heap, on every call. A closure replaced while a call runs on this
// thread may be the running one, so it is kept until no call runs.
constinit thread_local int t_callDepth = 0;
// Lets the end of a call test a plain flag without touching the lists, which are built on a
// thread's first use of them.
constinit thread_local bool t_hasRetired = false;
struct RetiredClosures {
    std::vector<std::function<void()>> plain;
    std::vector<std::function<void(Node*)>> withNode;
};
RetiredClosures& retiredClosures() {
    thread_local RetiredClosures retired;
    return retired;
}

// Runs when the call depth is back at 0. The flag is cleared first, so a call made by a dying
// capture comes back here only if it retired something new.
[[gnu::noinline]] void dropRetiredClosures() {
    t_hasRetired = false;
    // Taken out first: a closure's captures may run code that calls again as they go.
    RetiredClosures gone = std::move(retiredClosures());
    // A moved-from vector need not be empty, so the lists are reset before the old closures die at
    // the closing brace.
    retiredClosures() = {};
}

// Counts nested calls on this thread: a call that runs another goes 0, 1, 2, 1, 0, and the lists
// are dropped at the last step. The destructor keeps the count right when a closure throws.
struct CallScope {
    CallScope() { ++t_callDepth; }
    ~CallScope() {
        if (--t_callDepth == 0 && t_hasRetired) dropRetiredClosures();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
};

template <class F> [[gnu::noinline]] void keepRunning(F& running, std::vector<F> RetiredClosures::*list) {
    (retiredClosures().*list).push_back(std::move(running));
    t_hasRetired = true;
}

// The depth covers calls of every action on the thread, so a closure that isn't the running one
// may be kept too; that merely delays its destruction.
template <class F>
[[gnu::always_inline]] inline void retire(F& running, std::vector<F> RetiredClosures::*list) {
    if (running && t_callDepth > 0) keepRunning(running, list);
}
} // namespace

CallFunc* CallFunc::create(std::function<void()> func) {
    // A new action runs no call yet: nothing to keep from initWithFunction's replacement.
    return detail::makeAction<CallFunc>([&](CallFunc* c) {
        c->_function = std::move(func);
        return true;
    });
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return detail::makeAction<CallFunc>([&](CallFunc* c) { return c->initWithTarget(target, selector); });
}

bool CallFunc::initWithFunction(std::function<void()> func) {
    // The closure may be replacing itself here, so the old one is moved away before the assignment
    // would destroy captures still in use.
    retire(_function, &RetiredClosures::plain);
    _function = std::move(func);
    return true;
}

bool CallFunc::initWithTarget(Ref* target, SEL_CallFunc selector) {
    setTargetCallback(target);
    _callFunc = selector;
    return true;
}

CallFunc::~CallFunc() {
    if (_selectorTarget) _selectorTarget->release();
}

void CallFunc::setTargetCallback(Ref* target) {
    if (target == _selectorTarget) return;
    // Retained before the old one is released, in case the old target holds the last reference to
    // the new one.
    if (target) target->retain();
    if (_selectorTarget) _selectorTarget->release();
    _selectorTarget = target;
}

void CallFunc::execute() {
    // The closure comes before the selector when both are set. The final release() may destroy
    // this action, so no member may be touched after it.
    retain();
    if (_function) {
        CallScope scope;
        _function();
    } else if (_selectorTarget && _callFunc) {
        Ref* object = _selectorTarget;
        SEL_CallFunc selector = _callFunc;
        (object->*selector)();
    }
    release();
}

void CallFunc::update(float) {
    execute();
}

CallFunc* CallFunc::clone() const {
    if (_function) return CallFunc::create(_function);
    return CallFunc::create(_selectorTarget, _callFunc);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

// --- CallFuncN ---

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    return detail::makeAction<CallFuncN>([&](CallFuncN* c) {
        c->_functionN = std::move(func);
        return true;
    });
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return detail::makeAction<CallFuncN>([&](CallFuncN* c) { return c->initWithTarget(target, selector); });
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> func) {
    retire(_functionN, &RetiredClosures::withNode);
    _functionN = std::move(func);
    return true;
}

bool CallFuncN::initWithTarget(Ref* target, SEL_CallFuncN selector) {
    setTargetCallback(target);
    _callFuncN = selector;
    return true;
}

void CallFuncN::execute() {
    retain();
    // Null when the action is run directly. A closure stored through the base class is not looked
    // at here.
    Node* node = _target;
    if (_functionN) {
        CallScope scope;
        _functionN(node);
    } else if (_selectorTarget && _callFuncN) {
        // Through locals: GCC's -O2 sanitizer build misreads the member pointer call.
        Ref* object = _selectorTarget;
        SEL_CallFuncN selector = _callFuncN;
        (object->*selector)(node);
    }
    release();
}

CallFuncN* CallFuncN::clone() const {
    if (_functionN) return CallFuncN::create(_functionN);
    return CallFuncN::create(_selectorTarget, _callFuncN);
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

} // namespace engine
