/*
 * Runs a two-button dialog that sends the good-morning request on confirmation and hands over
 * finishCallback when it succeeds, or cancelCallback when the player declines. The _isSending flag
 * links the handlers: it is true from just before sending until success or error, and blocks both
 * buttons and the back key meanwhile. A touch listener exists only between onEnter and onExit.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutWakeUpLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"

HideoutWakeUpLayer* HideoutWakeUpLayer::create() {
    return engine::createAutoreleased<HideoutWakeUpLayer>();
}

HideoutWakeUpLayer* HideoutWakeUpLayer::createFromCcb() {
    return dynamic_cast<HideoutWakeUpLayer*>(PartsBase::loadUI(kLayout));
}

// The target is not looked at, so every named member goes to PartsBaseObj; a null name is refused.
bool HideoutWakeUpLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler HideoutWakeUpLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    return hideoutmessage::twoButtons(target, this, name,
                                      cccontrol_selector(HideoutWakeUpLayer::pressedDecision),
                                      cccontrol_selector(HideoutWakeUpLayer::pressedCancel));
}

bool HideoutWakeUpLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutWakeUpLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Touches beside the buttons never reach the room.
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Returning false means the listener does not claim the touch and gets no later moves or end
    // for it; stopping the event is what holds it back from the listeners behind.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event* e) {
        if (e) e->stopPropagation();
        return false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
}

// Removes the listener and clears the pointer before the base class exits, so entering again
// starts with a fresh one.
void HideoutWakeUpLayer::onExit() {
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
    _touchListener = nullptr;
    PelmoraCoreLayer::onExit();
}

void HideoutWakeUpLayer::pressedDecision(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || _isSending) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::GoodMorning, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createGoodMorning());
    // Without a request the flag is still false, so the button can be pressed again.
    if (!request) return;
    // Set before sendRequest, so an answer that came during that call would clear the flag and not
    // have it set again afterwards.
    _isSending = true;
    request->addTargetScene(this);
    request->successCallback = [this] {
        _isSending = false;
        // Comes last, after the flag is cleared, so the lambda does not touch the layer once it
        // has been handed over.
        hideoutmessage::handOver(finishCallback, this, true);
    };
    request->sendRequest();
}

// Frees the buttons before the base class handles the error, so the player can confirm again or
// cancel.
void HideoutWakeUpLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    _isSending = false;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void HideoutWakeUpLayer::pressedCancel(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || _isSending) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    hideoutmessage::handOver(cancelCallback, this, true);
}

// Treated as a released cancel button, so the back key does nothing while a request is under way,
// though its event is stopped all the same.
void HideoutWakeUpLayer::keyBackClicked(engine::Event* event) {
    if (event) event->stopPropagation();
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}
