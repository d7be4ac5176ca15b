/*
 * Drives the prince by a loop of view events: the view reports that a walk, an action or a touch
 * has ended, a handler moves the model on, and the view is then told to play the result.
 * startAction is the entry that weighs everything pending, while startIntersectionAction just
 * picks the next ordinary action. In these pairs the model goes first, so that its state, route
 * and action data are already new when the view is called. The model is shared; the listeners hold
 * a raw pointer to the controller and must go before it does.
 */
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"

#include <new>
#include <string>
#include <utility>

#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

using S = HideoutCharacterState;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

// The caller owns the returned controller and has to delete it. A null model, a failed allocation
// or a failed init all give null.
HideoutCharacterController* HideoutCharacterController::create(std::shared_ptr<HideoutCharacterModel> model) {
    if (!model) return nullptr;
    auto* controller = new (std::nothrow) HideoutCharacterController(std::move(model));
    if (!controller) return nullptr;
    if (!controller->init()) {
        delete controller;
        return nullptr;
    }
    return controller;
}

HideoutCharacterController::HideoutCharacterController(std::shared_ptr<HideoutCharacterModel> model)
    : _model(std::move(model)) {}

HideoutCharacterController::~HideoutCharacterController() {
    _view = nullptr;
    // The callbacks capture this, so a listener left in the dispatcher would call into a destroyed
    // controller.
    unregisterEventListeners();
    _listeners.clear();
}

bool HideoutCharacterController::init() {
    // Made before the listeners, so a failure here leaves nothing registered.
    _view = HideoutCharacterView::create(_model);
    if (!_view) return false;
    registerEventListeners();
    return true;
}

void HideoutCharacterController::registerEventListeners() {
    unregisterEventListeners();
    // The old listeners go: kept and added back beside the new ones, every view event would be
    // handled twice after a second call (two actions started at each walk's end).
    _listeners.clear();
    using Handler = void (HideoutCharacterController::*)();
    const std::pair<const char*, Handler> handlers[] = {
        {"WalkEnd", &HideoutCharacterController::viewEventHandlerWalkEnd},
        {"FreeActionEnd", &HideoutCharacterController::viewEventHandlerFreeActionEnd},
        {"Tapped", &HideoutCharacterController::viewEventHandlerTapped},
        {"TapActionEnd", &HideoutCharacterController::viewEventHandlerTapActionEnd},
        {"LongTapStart", &HideoutCharacterController::viewEventHandlerLongTapStart},
        {"LongTapEnd", &HideoutCharacterController::viewEventHandlerLongTapEnd},
        {"FallEnd", &HideoutCharacterController::viewEventHandlerFallEnd},
        {"FallOutsideEnd", &HideoutCharacterController::viewEventHandlerFallOutsideEnd},
        {"PrinceChangedActionEnd", &HideoutCharacterController::viewEventHandlerPrinceChangedActionEnd},
        {"IntersectionFurnitureActionEnd",
         &HideoutCharacterController::viewEventHandlerIntersectionFurnitureActionEnd},
        {"PromiseActionEnd", &HideoutCharacterController::viewEventHandlerPromiseActionEnd},
        {"DateEndActionEnd", &HideoutCharacterController::viewEventHandlerDateEndActionEnd},
    };
    for (const auto& [name, handler] : handlers) {
        // The full event name is the view's prefix followed by the short name, so both have to
        // match what the view sends.
        const std::string event = std::string(HideoutCharacterView::kEventPrefix) + name;
        // The capture by initializer copies the member pointer out of the structured binding,
        // which C++17 does not let a lambda capture by plain name.
        _listeners.emplace_back(engine::EventListenerCustom::create(
            event, [this, handler = handler](engine::EventCustom*) { (this->*handler)(); }));
    }
    for (auto& listener : _listeners)
        dispatcher()->addEventListenerWithFixedPriority(listener.get(), 1);
}

// Takes the listeners out of the dispatcher but keeps them in _listeners. On an empty list it does
// nothing, so the first registration may call it too.
void HideoutCharacterController::unregisterEventListeners() {
    for (auto& listener : _listeners)
        dispatcher()->removeEventListener(listener.get());
}

void HideoutCharacterController::viewEventHandlerWalkEnd() {
    startIntersectionAction();
}

void HideoutCharacterController::viewEventHandlerFreeActionEnd() {
    startIntersectionAction();
}

void HideoutCharacterController::viewEventHandlerTapped() {
    _model->tap();
    _view->tap();
}

void HideoutCharacterController::viewEventHandlerTapActionEnd() {
    // Pops the TAP that tap() pushed: a tap during a walk makes the stack WALK, TAP, and this
    // brings back WALK.
    _model->resume();
    _view->tapActionEnd();
    _view->resume();
}

void HideoutCharacterController::viewEventHandlerLongTapStart() {
    // setState replaces the whole stack, so the action he was lifted out of is not taken up again
    // afterwards.
    _model->setState(S::GRAB);
    _view->grab();
}

void HideoutCharacterController::viewEventHandlerLongTapEnd() {
    _model->setState(S::FALL);
    // The model turns the drop point and facing into a landing point and also resets the route
    // ends, which walkStart relies on.
    _view->fall(_model->fall(_view->getPosition(), _view->getDirection()));
}

void HideoutCharacterController::viewEventHandlerFallEnd() {
    // fall() has already set the node he heads for, so he walks on without a new route being
    // drawn.
    walkStart();
}

void HideoutCharacterController::viewEventHandlerFallOutsideEnd() {
    // Not walkStart: off the route fall() leaves both route ends on one node, so there is no
    // stretch to walk yet.
    startAction();
}

void HideoutCharacterController::viewEventHandlerPrinceChangedActionEnd() {
    // Cleared before startAction, which tests this flag first and would otherwise play the same
    // action again without end.
    _model->_isPrinceChanged = false;
    _model->setState(S::NONE);
    startAction();
}

void HideoutCharacterController::viewEventHandlerIntersectionFurnitureActionEnd() {
    startIntersectionAction();
}

void HideoutCharacterController::viewEventHandlerPromiseActionEnd() {
    // Cleared first for the same reason; startAction then moves on to whatever else is pending.
    _model->_isDateAskEnd = false;
    startAction();
}

void HideoutCharacterController::viewEventHandlerDateEndActionEnd() {
    _model->_isDateEnd = false;
    startAction();
}

void HideoutCharacterController::startAction() {
    const bool sleeping = HideoutWork::isSleeping();
    // Also shows him again on the first call after he has woken. While he sleeps the pending flags
    // stay set for a later call.
    _view->setVisible(!sleeping);
    if (sleeping) return;
    // One branch runs per call, in order of priority. With both a changed prince and a finished
    // date request pending, the change plays first; its end handler calls back here and the
    // promise follows.
    if (_model->_isPrinceChanged)
        startPrinceChangedAction();
    else if (_model->_isDateAskEnd)
        startPromiseAction();
    else if (_model->_isDateEnd)
        startDateEndAction();
    else if (!HideoutTutorialWork::isFinishedTutorialAtFirstTransition())
        suspend();
    else if (!startActionAlert())
        startIntersectionAction();
}

// Does not choose a route; the model's from and to nodes must be set already.
void HideoutCharacterController::walkStart() {
    _model->setState(S::WALK);
    _view->walk();
}

void HideoutCharacterController::startIntersectionAction() {
    _model->selectIntersectionAction();
    _view->intersectionAction();
}

void HideoutCharacterController::startFreeActionIdle() {
    _model->selectFreeActionIdle();
    // The same view call as for an intersection action; only the state and data chosen by the
    // model differ.
    _view->intersectionAction();
}

void HideoutCharacterController::startPrinceChangedAction() {
    _model->setState(S::PRINCE_CHANGED);
    _view->princeChangedAction();
}

void HideoutCharacterController::startPromiseAction() {
    _model->setState(S::PROMISE);
    _view->promise();
}

void HideoutCharacterController::startDateEndAction() {
    _model->setState(S::DATE_END);
    _view->dateEnd();
}

// True means an alert has taken over and the caller must start nothing else. False leaves model
// and view untouched.
bool HideoutCharacterController::startActionAlert() {
    const HideoutCharacterTapWaitKind kind = _model->getEnableActionAlert();
    if (kind == HideoutCharacterTapWaitKind::NONE) return false;
    _model->setTapWaitStateAndKind(kind);
    _view->actionAlert();
    return true;
}

void HideoutCharacterController::suspend() {
    // Read before the model suspends, since getState() would give SUSPEND afterwards and the view
    // needs the state that was interrupted.
    const S previous = _model->getState();
    _model->suspend();
    _view->suspend(previous);
}

void HideoutCharacterController::resume() {
    _model->resume();
    _view->resume();
}

void HideoutCharacterController::hide() {
    // Changes visibility only: the model's state stays, and startAction may show him again.
    _view->setVisible(false);
}

void HideoutCharacterController::show() {
    _view->setVisible(true);
}

void HideoutCharacterController::moveImmediatelyInFrontOfFurniture(std::int64_t furnitureId, bool direction) {
    // The model moves its route ends first, so the view is called with the new spot in place.
    _model->moveImmediatelyInFrontOfFurniture(furnitureId);
    _view->moveImmediately(direction);
}

void HideoutCharacterController::setGoodNightRefuse() {
    // From now on the model offers no SLEEP alert; the other kinds are not affected.
    _model->_isGoodNightRefused = true;
}

void HideoutCharacterController::stopLongTap() {
    _view->stopLongTap();
}

void HideoutCharacterController::setDateAskEnd() {
    // Plays nothing by itself: the promise starts when startAction next reaches that flag.
    _model->setDateAskEnd();
}

void HideoutCharacterController::playAnimationByUI(const engine::ValueMap& parameters) {
    _view->playMotionByUI(parameters, nullptr);
}
