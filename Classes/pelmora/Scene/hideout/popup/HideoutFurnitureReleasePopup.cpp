/*
 * Runs a one-button popup whose button starts a closing timeline instead of closing at once. The
 * layout loader offers two trigger nodes, and onNodeLoaded links them to the prince placed by
 * setupSpine. The button, the back key and an outside touch all reach pressedDecision, which plays
 * "decision"; the end of that sequence closes the popup, and onCompletedClose passes on the
 * owner's callback.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutFurnitureReleasePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <cstring>

#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

HideoutFurnitureReleasePopup* HideoutFurnitureReleasePopup::create() {
    return engine::createAutoreleased<HideoutFurnitureReleasePopup>();
}

HideoutFurnitureReleasePopup* HideoutFurnitureReleasePopup::createFromCcb() {
    return dynamic_cast<HideoutFurnitureReleasePopup*>(PartsBase::loadUI(kLayout));
}

HideoutFurnitureReleasePopup::~HideoutFurnitureReleasePopup() = default;

engine::SEL_CCControlHandler HideoutFurnitureReleasePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<HideoutFurnitureReleasePopup> kButtons[] = {
        {"pressedDecision:", &HideoutFurnitureReleasePopup::pressedDecision},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool HideoutFurnitureReleasePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    // These two names are handled here; other members go on to AbstractPopupBase.
    if (target == this && name &&
        (std::strcmp(name, "_openTriggerNode") == 0 || std::strcmp(name, "_decisionTriggerNode") == 0)) {
        // A node of another type becomes null here. That is reported, and null is stored.
        auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
        if (!trigger)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/popup/HideoutFurnitureReleasePopup",
                                           __LINE__);
        (std::strcmp(name, "_openTriggerNode") == 0 ? _openTriggerNode : _decisionTriggerNode) = trigger;
        // The name counts as handled even when the node had the wrong type, so the base class does
        // not see it.
        return true;
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void HideoutFurnitureReleasePopup::onNodeLoaded() {
    // The prince is placed before the triggers are linked, because setupSpine is the step that can
    // fill _princeView.
    setupSpine();
    hideoutpopup::reactThroughTrigger(_openTriggerNode.get(), _princeView);
    hideoutpopup::reactThroughTrigger(_decisionTriggerNode.get(), _princeView);
}

void HideoutFurnitureReleasePopup::setupSpine() {
    hideoutpopup::placeCurrentPrince(getObject("_spineNode"), _princeView);
}

void HideoutFurnitureReleasePopup::pressedDecision(engine::Ref*, unsigned int event) {
    // A second press while the timeline still runs stops here, so the sequence is not restarted.
    if (!_isDecisionEnabled || !isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _isDecisionEnabled = false;
    // Without its timeline nothing would ever close the popup, and the room's chain would stop.
    if (m_animationManager && m_animationManager->hasSequenceNamed("decision"))
        m_animationManager->runAnimationsForSequenceNamed("decision");
    else
        close();
}

void HideoutFurnitureReleasePopup::completedAnimationSequenceNamed(const char* name) {
    // The ends of other sequences are ignored; closing on them would end the popup before a
    // decision.
    if (name && std::strcmp(name, "decision") == 0) close();
}

void HideoutFurnitureReleasePopup::onTouchedOutOfFrame() {
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

void HideoutFurnitureReleasePopup::onKeyBackClicked(engine::Event*) {
    pressedDecision(nullptr, PartsBase::kTouchUpInside);
}

void HideoutFurnitureReleasePopup::onCompletedClose() {
    // The callback is moved to a local and the member cleared explicitly, since a moved-from
    // std::function has no specified content.
    std::function<void()> callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    hideoutpopup::leaveThenCall(this, std::move(callback));
}
