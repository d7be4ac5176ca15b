/*
 * Shows one still's tile with two buttons and hands the answer to its opener through callbacks.
 * Loading the layout binds the still's node and the button handlers by name, and setupDispData
 * then hangs a tile on that node, so it has to come after createPopup. The opener sets the
 * callbacks and the still, adds the popup to its layer and opens it.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup.h"

#include <string>

#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

EventPuzzleMissionStillComfirmPopup* EventPuzzleMissionStillComfirmPopup::createPopup() {
    auto* popup = dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionStillComfirmPopup: %s does not load",
                    kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

bool EventPuzzleMissionStillComfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                    engine::Node* node) {
    // The name must match the one in the layout. Other members go to the base class, which may
    // have its own.
    if (target == this && name && std::string(name) == "node_still_img") {
        _nodeStillImg = node;
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler
EventPuzzleMissionStillComfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionStillComfirmPopup> kButtons[] = {
        {"onClickedApplyButton", &EventPuzzleMissionStillComfirmPopup::onClickedApplyButton},
        {"onClickedLaterButton", &EventPuzzleMissionStillComfirmPopup::onClickedLaterButton},
    };
    if (target == this) {
        // A name not in the table falls through to the base class, so that its buttons can still
        // be resolved.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventPuzzleMissionStillComfirmPopup::setupDispData(int puzzleEventStillId, bool loadImage) {
    auto* tile = dynamic_cast<EventPuzzleMissionStill*>(PartsBase::loadUI(EventPuzzleMissionStill::kLayout));
    if (!tile) return;
    if (_nodeStillImg)
        _nodeStillImg->addChild(tile);
    else
        layoutmembers::reportAssertion("Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup",
                                       __LINE__, "setupDispData");
    // With loadImage false the tile shows just its frame, which the select screen uses for a still
    // not yet complete.
    tile->setDispData(puzzleEventStillId, loadImage);
}

// A button turns itself off first: a second tap does nothing.
void EventPuzzleMissionStillComfirmPopup::onClickedApplyButton(engine::Ref* sender, unsigned int) {
    // The guard works only for a ControlButton; with another sender, or null, the callback still
    // runs.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        if (!button->isEnabled()) return;
        button->setEnabled(false);
    }
    // The popup does not close itself on either button: the callback has to call close(), as those
    // of the select screen do.
    if (_callbackOnApply) _callbackOnApply();
}

void EventPuzzleMissionStillComfirmPopup::onClickedLaterButton(engine::Ref* sender, unsigned int) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        if (!button->isEnabled()) return;
        button->setEnabled(false);
    }
    if (_callbackOnLater) _callbackOnLater();
}
