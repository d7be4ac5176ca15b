#include "engine/actions/ActionInstant.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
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

CallFunc* CallFunc::create(std::function<void()> func) {
    return detail::makeAction<CallFunc>([&](CallFunc* c) { return c->initWithFunction(std::move(func)); });
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return detail::makeAction<CallFunc>([&](CallFunc* c) { return c->initWithTarget(target, selector); });
}

bool CallFunc::initWithFunction(std::function<void()> func) {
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
    if (target) target->retain();
    if (_selectorTarget) _selectorTarget->release();
    _selectorTarget = target;
}

void CallFunc::execute() {
    retain();
    if (_function) {
        // A copy: the call may replace or drop the stored function.
        std::function<void()> f = _function;
        f();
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
    return detail::makeAction<CallFuncN>([&](CallFuncN* c) { return c->initWithFunction(std::move(func)); });
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return detail::makeAction<CallFuncN>([&](CallFuncN* c) { return c->initWithTarget(target, selector); });
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> func) {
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
    Node* node = _target;
    if (_functionN) {
        std::function<void(Node*)> f = _functionN;
        f(node);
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
