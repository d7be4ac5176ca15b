/*
 * Runs a two-button dialog that reports its outcome through goCallback or cancelCallback. A
 * confirmed tap locks the input and plays the "go" sequence, and goCallback is handed over only
 * when that sequence ends; a cancel is handed over at once. While the layout loads, the trigger
 * node is bound by its type and the frame and buttons are raised in the global Z order.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer.h"

#include <cstring>
#include <vector>

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TemporaryGlobalZOrder.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr float kLiftZOrder = 7.0f;

} // namespace

HideoutTakeWalkLayer* HideoutTakeWalkLayer::create() {
    return engine::createAutoreleased<HideoutTakeWalkLayer>();
}

HideoutTakeWalkLayer* HideoutTakeWalkLayer::createFromCcb() {
    return dynamic_cast<HideoutTakeWalkLayer*>(PartsBase::loadUI(kLayout));
}

// Defaulted here because the header only forward-declares the types held by _lift and
// _triggerNode, and releasing such a reference needs the full type.
HideoutTakeWalkLayer::~HideoutTakeWalkLayer() = default;

// Keeps _triggerNode as a typed member. A node of another type is reported and leaves the member
// null, yet the name still counts as handled and does not go on to PartsBaseObj.
bool HideoutTakeWalkLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_triggerNode") == 0) {
        auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
        if (!trigger)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer",
                                           __LINE__);
        _triggerNode = trigger;
        return true;
    }
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler HideoutTakeWalkLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    return hideoutmessage::twoButtons(target, this, name,
                                      cccontrol_selector(HideoutTakeWalkLayer::pressedDecision),
                                      cccontrol_selector(HideoutTakeWalkLayer::pressedCancel));
}

bool HideoutTakeWalkLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutTakeWalkLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    setText("_nameLabel", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("03037"),
                                                HideoutWork::getCurrentCharacterName()));
    // Takes only the nodes that the layout really has; if there are none, no lift is created. The
    // result is kept in _lift, whose reference holds it for as long as the layer lives.
    std::vector<engine::Node*> lifted;
    for (const char* member : {"_frameNode", "_buttonNode"})
        if (engine::Node* n = getObject(member)) lifted.push_back(n);
    if (!lifted.empty()) _lift = TemporaryGlobalZOrder::create(lifted, kLiftZOrder);
}

// Works only after the layout has bound its members: without a trigger node the action is dropped
// silently.
void HideoutTakeWalkLayer::setTriggerAction(TriggerAction action) {
    if (_triggerNode) _triggerNode->triggerAction = std::move(action);
}

void HideoutTakeWalkLayer::pressedDecision(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isInputEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Nothing in this class sets the flag back to true, so after the first accepted tap neither a
    // second one nor cancel can disturb the running sequence.
    _isInputEnabled = false;
    if (engine::LayoutAnimationManager* manager = getAnimationManager()) {
        manager->runAnimationsForSequenceNamed("go");
        return;
    }
    // Without an animation manager no end of sequence would be reported, so the step that follows
    // it is called directly.
    completedAnimationSequenceNamed("go");
}

// Other sequences of the layout may end here too; only "go" leads to goCallback.
void HideoutTakeWalkLayer::completedAnimationSequenceNamed(const char* name) {
    if (name && std::strcmp(name, "go") == 0) hideoutmessage::handOver(goCallback, this, false);
}

void HideoutTakeWalkLayer::pressedCancel(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isInputEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    hideoutmessage::handOver(cancelCallback, this, true);
}

// The key event is stopped first, whatever follows. It then counts as a released cancel button and
// passes the same input check, so during "go" the back key is swallowed without effect.
void HideoutTakeWalkLayer::keyBackClicked(engine::Event* event) {
    if (event) event->stopPropagation();
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}
