/*
 * Builds the popup through the shared raffle factory and adds one bound picture to what the base
 * classes handle.
 */
#include "Classes/pelmora/parts/event/raffle/EventRaffleTwitterLoginPopup.h"

#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"
#include "engine/2d/Sprite.h"

EventRaffleTwitterLoginPopup* EventRaffleTwitterLoginPopup::createFromFile() {
    return rafflepopup::create<EventRaffleTwitterLoginPopup>(kLayout);
}

EventRaffleTwitterLoginPopup::~EventRaffleTwitterLoginPopup() {
    memberbinding::release(_detailImage);
}

bool EventRaffleTwitterLoginPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    // The macro returns from here on a match, so only other names, targets or a null name reach
    // the base class.
    if (target == this && name) PELMORA_BIND_MEMBER("_detailImage", _detailImage)
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}
