/*
 * Drives one furniture view through its motions and relays the view's events to the room. Each
 * play method records the motion in the model shared with the view and then starts it there. When
 * the view reports an end, a custom event comes back through the dispatcher, the controller first
 * makes its own follow-up step, if there is one, and then runs the matching callback of the
 * current action. The play methods use the view unchecked, so they need an init that succeeded, as
 * create ensures.
 */
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"

#include <new>
#include <string>
#include <utility>

#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

using M = HideoutSpineFurnitureMotionState;
using A = HideoutSpineFurnitureAction;
using C = HideoutSpineFurnitureController;

// The caller owns the result and has to delete it. A failed init deletes the half-made controller
// here, which the destructor copes with because its view and listener list are still empty.
HideoutSpineFurnitureController*
HideoutSpineFurnitureController::create(const std::shared_ptr<HideoutSpineFurnitureModel>& model) {
    if (!model) return nullptr;
    auto* controller = new (std::nothrow) HideoutSpineFurnitureController(model);
    if (!controller) return nullptr;
    if (!controller->init()) {
        delete controller;
        return nullptr;
    }
    return controller;
}

HideoutSpineFurnitureController::HideoutSpineFurnitureController(
    std::shared_ptr<HideoutSpineFurnitureModel> model)
    : _model(std::move(model)) {}

HideoutSpineFurnitureController::~HideoutSpineFurnitureController() {
    // Must come before the releases: the listeners capture this, so none may stay in the
    // dispatcher once the controller is gone.
    unregisterEventListeners();
    for (engine::EventListenerCustom* listener : _listeners)
        listener->release();
    _listeners.clear();
    if (_view) _view->release();
    _view = nullptr;
    _action = nullptr;
}

bool HideoutSpineFurnitureController::init() {
    _view = HideoutSpineFurnitureView::create(_model);
    if (!_view) return false;
    // The view is held by a raw pointer, so this reference keeps it alive and the destructor gives
    // it back.
    _view->retain();
    registerEventListeners();
    return true;
}

// Ties one view event to an optional step of the controller and to one callback member of the
// action. The action is looked up when the event arrives, so setAction may be called before or
// after registration.
void HideoutSpineFurnitureController::listen(const char* name, void (C::*step)(),
                                             std::function<void()> A::*callback) {
    auto* listener =
        engine::EventListenerCustom::create(std::string(HideoutSpineFurnitureView::kEventPrefix) + name,
                                            [this, step, callback](engine::EventCustom*) {
                                                // The step runs before the callback and even without
                                                // an action. After BeginActionFinished the state is
                                                // therefore already Doing when onBeginActionFinished
                                                // runs, and a motion started by that callback is not
                                                // overwritten by the step.
                                                if (step) (this->*step)();
                                                if (!_action) return;
                                                // A copy: the room may replace its action from inside the
                                                // callback.
                                                std::function<void()> run = (*_action).*callback;
                                                if (run) run();
                                            });
    // Balanced by the release in the destructor. It keeps the listener valid in _listeners
    // whatever the dispatcher does with its own reference.
    listener->retain();
    _listeners.push_back(listener);
}

void HideoutSpineFurnitureController::registerEventListeners() {
    // A repeated call adds nothing, otherwise each event would run its step and callback twice.
    if (!_listeners.empty()) return;
    listen("Tapped", nullptr, &A::onTapped);
    listen("WaitBeginActionFinished", nullptr, &A::onWaitBeginActionFinished);
    listen("BeginActionFinished", &C::viewEventHandlerBeginActionFinished, &A::onBeginActionFinished);
    listen("EndActionFinished", &C::viewEventHandlerEndActionFinished, &A::onEndActionFinished);
    listen("EndedActionFinished", nullptr, &A::onEndedActionFinished);
    listen("WhileDoingActionFinished", &C::viewEventHandlerWhileDoingActionFinished,
           &A::onWhileDoingActionFinished);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListenerCustom* listener : _listeners)
        dispatcher->addEventListenerWithFixedPriority(listener, 1);
}

void HideoutSpineFurnitureController::unregisterEventListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListenerCustom* listener : _listeners)
        dispatcher->removeEventListener(listener);
}

void HideoutSpineFurnitureController::playIdleAction() {
    // The state is set before the view is told to play, as in every play method here, so a view
    // that reads the shared model finds the new motion there.
    setState(M::Idle);
    _view->playIdleAction();
}

void HideoutSpineFurnitureController::playWaitBeginAction() {
    setState(M::WaitBegin);
    _view->playWaitBeginAction();
}

void HideoutSpineFurnitureController::playBeginAction() {
    setState(M::Begin);
    _view->playBeginAction();
}

// No finish event is listened for here, so the state stays Doing until another play method is
// called.
void HideoutSpineFurnitureController::playDoingAction() {
    setState(M::Doing);
    _view->playDoingAction();
}

void HideoutSpineFurnitureController::playEndAction() {
    setState(M::End);
    _view->playEndAction();
}

void HideoutSpineFurnitureController::playEndedAction() {
    setState(M::Ended);
    _view->playEndedAction();
}

void HideoutSpineFurnitureController::playWhileDoingAction() {
    setState(M::WhileDoing);
    _view->playWhileDoingAction();
}

void HideoutSpineFurnitureController::viewEventHandlerBeginActionFinished() {
    playDoingAction();
}

void HideoutSpineFurnitureController::viewEventHandlerEndActionFinished() {
    playEndedAction();
}

// Makes while-doing an interlude: the state goes from Doing to WhileDoing and back to Doing,
// without passing through Begin again.
void HideoutSpineFurnitureController::viewEventHandlerWhileDoingActionFinished() {
    playDoingAction();
}
