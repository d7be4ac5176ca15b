/*
 * Matches the layout's nodes and buttons by name and turns a press into a call of the callback set
 * for it; an unset callback makes the press do nothing. Reading the layout binds the entry nodes
 * with a retain, and the destructor gives those retains back. onEnter hides and moves bound nodes,
 * so it relies on the layout having been read first.
 */
#include "Classes/pelmora/parts/startup/TitleMenuPopup.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/ui/Control.h"

namespace {

constexpr float kReviewShift = 30.f;

} // namespace

namespace {
constexpr int kReviewEnvironment = 4;
using Slot = engine::Node* TitleMenuPopup::*;
} // namespace

TitleMenuPopup* TitleMenuPopup::createPopup() {
    // Null when the layout cannot be read or its root is of another type; the false leaves out the
    // opening callback.
    return startuppopup::createFromLayout<TitleMenuPopup>(kLayout, false);
}

TitleMenuPopup::~TitleMenuPopup() {
    // Has to list the same members as kNodes in onAssignCCBMemberVariable: one bound there but
    // left out here would keep its retain and leak the node.
    for (engine::Node** member : {&_changeDeviceNode, &_clearCacheNode, &_contactNode,
                                  &_deleteUserAccountNode, &_policyOfExternalSendNode})
        startup::releaseMember(*member);
}

void TitleMenuPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (ConfigEnvironment::getInstance()->getConnectedEnvironment() != kReviewEnvironment) return;
    // The review build offers no device change and no outside-party policy.
    if (_changeDeviceNode) _changeDeviceNode->setVisible(false);
    if (_policyOfExternalSendNode) _policyOfExternalSendNode->setVisible(false);
    // An entry at y 200 ends at 230 here, and delete account at 170 below. Contact stays where the
    // layout put it.
    if (_clearCacheNode) _clearCacheNode->setPositionY(_clearCacheNode->getPositionY() + kReviewShift);
    if (_deleteUserAccountNode)
        _deleteUserAccountNode->setPositionY(_deleteUserAccountNode->getPositionY() - kReviewShift);
}

void TitleMenuPopup::onClickedChangeDevice(engine::Ref*, unsigned int) {
    startuppopup::call(_onChangeDevice);
}
void TitleMenuPopup::onClickedClearCache(engine::Ref*, unsigned int) {
    startuppopup::call(_onClearCache);
}
void TitleMenuPopup::onClickedContact(engine::Ref*, unsigned int) {
    startuppopup::call(_onContact);
}
void TitleMenuPopup::onClickedDeleteUserAccount(engine::Ref*, unsigned int) {
    startuppopup::call(_onDeleteUserAccount);
}
void TitleMenuPopup::onClickedPolicyOfExternalSend(engine::Ref*, unsigned int) {
    startuppopup::call(_onPolicyOfExternalSend);
}
void TitleMenuPopup::onClickedClose(engine::Ref*, unsigned int) {
    // Closing is left to the callback as well: the handler itself does not take the popup down.
    startuppopup::call(_onClose);
}

void TitleMenuPopup::execBackKey() {
    // The handler ignores both arguments, so a null sender will do and the back key acts as the
    // close button.
    onClickedClose(nullptr, static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
}

bool TitleMenuPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    static const std::pair<const char*, Slot> kNodes[] = {
        {"_changeDeviceNode", &TitleMenuPopup::_changeDeviceNode},
        {"_clearCacheNode", &TitleMenuPopup::_clearCacheNode},
        {"_contactNode", &TitleMenuPopup::_contactNode},
        {"_deleteUserAccountNode", &TitleMenuPopup::_deleteUserAccountNode},
        {"_policyOfExternalSendNode", &TitleMenuPopup::_policyOfExternalSendNode},
    };
    if (target == this && name) {
        for (const auto& [key, slot] : kNodes) {
            if (std::strcmp(name, key) != 0) continue;
            // A known name answers true even when its node is missing or of another type: the
            // failure is reported and the base classes are not asked.
            if (!startup::bindMember(this->*slot, node))
                layoutmembers::reportAssertion(kSource, __LINE__, __func__);
            return true;
        }
    }
    // PartsBaseObj sees just the names the popup base did not take.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler TitleMenuPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    // The strings must match the handler names in the layout file, so renaming one means changing
    // both.
    static constexpr handlertable::Button<TitleMenuPopup> kButtons[] = {
        {"onClickedChangeDevice", &TitleMenuPopup::onClickedChangeDevice},
        {"onClickedClearCache", &TitleMenuPopup::onClickedClearCache},
        {"onClickedContact", &TitleMenuPopup::onClickedContact},
        {"onClickedDeleteUserAccount", &TitleMenuPopup::onClickedDeleteUserAccount},
        {"onClickedPolicyOfExternalSend", &TitleMenuPopup::onClickedPolicyOfExternalSend},
        {"onClickedClose", &TitleMenuPopup::onClickedClose},
    };
    return handlertable::find(kButtons, name);
}
