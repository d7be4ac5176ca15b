// The date ask and the date invitation: the prince's message with one date button each.
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateAskLayer.h"

#include "Classes/pelmora/Scene/hideout/scene/HideoutDateInviteLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {
// Shared by both layers: each brings its own button, and the cancel button is the same for the
// two. The table is built on every call because it holds the arguments. A target other than the
// layer itself gets null, since these handlers are member functions that must run on the layer.
engine::SEL_CCControlHandler cancelOr(engine::Ref* target, engine::Ref* self, const char* name,
                                      const char* own, engine::SEL_CCControlHandler handler) {
    const handlertable::Button<engine::Ref> buttons[] = {
        {own, handler},
        {"pressedCancel:", cccontrol_selector(HideoutPrinceMessageLayer::pressedCancel)},
    };
    if (target != self) return nullptr;
    return handlertable::find(buttons, name);
}
} // namespace

HideoutDateAskLayer* HideoutDateAskLayer::create() {
    return engine::createAutoreleased<HideoutDateAskLayer>();
}

HideoutDateAskLayer* HideoutDateAskLayer::createFromCcb() {
    return dynamic_cast<HideoutDateAskLayer*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutDateAskLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    return cancelOr(target, this, name,
                    "pressedDateAsk:", cccontrol_selector(HideoutDateAskLayer::pressedDateAsk));
}

MVoice HideoutDateAskLayer::voice() const {
    // The ask and the invitation read different voice rows of the date prince; the invitation's
    // comes from its own override below.
    return HideoutWork::getCurrentDatePrinceVoiceMaster();
}

void HideoutDateAskLayer::pressedDateAsk(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!acts(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Input goes off before the handover, not after it. If the callback finds that no request can
    // be made and calls enableInputAgain right away, that must be the last write, or the buttons
    // would stay dead.
    _isInputEnabled = false;
    // The layer stays: the room removes it once the reservation is answered.
    hideoutmessage::handOver(dateAskCallback, this, false);
}

HideoutDateInviteLayer* HideoutDateInviteLayer::create() {
    return engine::createAutoreleased<HideoutDateInviteLayer>();
}

HideoutDateInviteLayer* HideoutDateInviteLayer::createFromCcb() {
    return dynamic_cast<HideoutDateInviteLayer*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler HideoutDateInviteLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    return cancelOr(target, this, name,
                    "pressedDateInvite:", cccontrol_selector(HideoutDateInviteLayer::pressedDateInvite));
}

MVoice HideoutDateInviteLayer::voice() const {
    return HideoutWork::getCurrentDatePrinceInviteVoiceMaster();
}

void HideoutDateInviteLayer::pressedDateInvite(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!acts(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _isInputEnabled = false;
    // True here, where the ask passes false in order to stay: the invitation is not kept on screen
    // for an answer. Nothing touches this layer after the call, so keep the handover as the last
    // step.
    hideoutmessage::handOver(dateInviteCallback, this, true);
}
