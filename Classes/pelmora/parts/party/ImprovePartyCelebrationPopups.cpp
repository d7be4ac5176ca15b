/*
 * Shows the results and questions of party celebrations and passes the player's choice to the
 * owner's callbacks. The receive and return popups are read from a layout, have their members
 * bound during that reading, and then report the ones left empty; the owner fills in the numbers
 * afterwards. A popup with empty members is still handed out, so the methods that use a member
 * test it first. The confirm part works by member and button names instead: it shows a text with
 * its choices, answers a press and hides itself.
 */
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"

#include <string>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
// Binding and the check for empty members pass the same path, so reports from both steps name the
// same source.
constexpr const char* kReceiveSource = "Classes/pelmora/parts/party/ImprovePartyReceiveCelebrationPopup";
constexpr const char* kReturnSource = "Classes/pelmora/parts/party/ImprovePartyReturnCelebrationPopup";
} // namespace

engine::Node* ImprovePartyPopupBase::loadPopup(const char* layout) {
    engine::Node* node = PartsBase::loadUI(layout);
    if (!node) engine::log(engine::LogLevel::Error, "party popup: %s cannot be read", layout);
    return node;
}

ImprovePartyReceiveCelebrationPopup* ImprovePartyReceiveCelebrationPopup::create() {
    return engine::createAutoreleased<ImprovePartyReceiveCelebrationPopup>();
}

ImprovePartyReceiveCelebrationPopup* ImprovePartyReceiveCelebrationPopup::createFromFile() {
    // No function is passed for the end of opening, since this popup does not hold its button back
    // as the return popup does.
    auto* popup = readPopup<ImprovePartyReceiveCelebrationPopup>(kLayout, nullptr);
    // Has to come after reading, because the layout fills the members during it; earlier, all five
    // would count as empty.
    if (popup) popup->reportLeftOutMembers();
    return popup;
}

ImprovePartyReceiveCelebrationPopup::~ImprovePartyReceiveCelebrationPopup() = default;

bool ImprovePartyReceiveCelebrationPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                    engine::Node* node) {
    // Keeps the bindings from seeing a null name or a member meant for another object; those go on
    // to the base class.
    if (target == this && name) {
        PELMORA_BIND_MEMBER_OF(kReceiveSource, "nodeCelebration", nodeCelebration)
        PELMORA_BIND_MEMBER_OF(kReceiveSource, "_nodeComment", _nodeComment)
        PELMORA_BIND_MEMBER_OF(kReceiveSource, "_labelCelebrationCount", _labelCelebrationCount)
        PELMORA_BIND_MEMBER_OF(kReceiveSource, "_labelCommentCount", _labelCommentCount)
        PELMORA_BIND_MEMBER_OF(kReceiveSource, "_labelGetCoin", _labelGetCoin)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void ImprovePartyReceiveCelebrationPopup::reportLeftOutMembers() const {
    // One member a line: the line names the member left out.
    // clang-format off
    const memberbinding::Filled required[] = {
        {nodeCelebration.get(), __LINE__},
        {_nodeComment.get(), __LINE__},
        {_labelCelebrationCount.get(), __LINE__},
        {_labelCommentCount.get(), __LINE__},
        {_labelGetCoin.get(), __LINE__},
    };
    // clang-format on
    memberbinding::reportEmpty(kReceiveSource, required);
}

engine::SEL_CCControlHandler
ImprovePartyReceiveCelebrationPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ImprovePartyReceiveCelebrationPopup> kButtons[] = {
        {"onClickedOkButton", &ImprovePartyReceiveCelebrationPopup::onClickedOkButton},
    };
    // The popup's own buttons are looked up first, and names not in the table are left to the base
    // class.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// A count of 0 hides its whole group, while the coin line stays even at 0. With 3 celebrations, 0
// comments and 50 coins, the comment group disappears and the other two lines remain. Groups are
// hidden here but not shown again, so a later call with a higher count does not bring one back.
void ImprovePartyReceiveCelebrationPopup::dispData(int celebrationCount, int commentCount, int coinCount) {
    if (_labelCelebrationCount)
        _labelCelebrationCount->setString(partytext::format("02231", celebrationCount));
    if (celebrationCount == 0 && nodeCelebration) nodeCelebration->setVisible(false);
    if (_labelCommentCount) _labelCommentCount->setString(partytext::format("02232", commentCount));
    if (commentCount == 0 && _nodeComment) _nodeComment->setVisible(false);
    if (_labelGetCoin) _labelGetCoin->setString(partytext::format("02233", coinCount));
}

// Leaves closing to the owner's callback; without a callback the press has no effect here.
void ImprovePartyReceiveCelebrationPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_callbackOnOk) _callbackOnOk();
}

ImprovePartyReturnCelebrationPopup* ImprovePartyReturnCelebrationPopup::create() {
    return engine::createAutoreleased<ImprovePartyReturnCelebrationPopup>();
}

ImprovePartyReturnCelebrationPopup* ImprovePartyReturnCelebrationPopup::createFromFile() {
    // The function receives the popup as its argument and so needs no capture. It undoes the
    // disabling done below once opening is over.
    auto* popup = readPopup<ImprovePartyReturnCelebrationPopup>(
        kLayout, [](ImprovePartyReturnCelebrationPopup* opened) { opened->setButtonEnable(true); });
    if (!popup) return nullptr;
    popup->reportLeftOutMembers();
    // The buttons answer only once the popup has opened.
    popup->setButtonEnable(false);
    return popup;
}

ImprovePartyReturnCelebrationPopup::~ImprovePartyReturnCelebrationPopup() = default;

bool ImprovePartyReturnCelebrationPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                   engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER_OF(kReturnSource, "_rewardCoinLabel", _rewardCoinLabel)
        PELMORA_BIND_MEMBER_OF(kReturnSource, "_okButton", _okButton)
        PELMORA_BIND_MEMBER_OF(kReturnSource, "_cancelButton", _cancelButton)
        PELMORA_BIND_MEMBER_OF(kReturnSource, "_dummyButton", _dummyButton)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

// Keep one member on each line here too: the entries carry __LINE__, and two on one line would
// report the same number.
void ImprovePartyReturnCelebrationPopup::reportLeftOutMembers() const {
    const memberbinding::Filled required[] = {
        {_rewardCoinLabel.get(), __LINE__},
        {_okButton.get(), __LINE__},
        {_cancelButton.get(), __LINE__},
        {_dummyButton.get(), __LINE__},
    };
    memberbinding::reportEmpty(kReturnSource, required);
}

// Shows either the nodes for a single celebration or the one for all of them. The choice is made
// on entering, so _isCelebrateAll must be set before the popup goes on screen; a change after that
// waits for the next entry.
void ImprovePartyReturnCelebrationPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    for (engine::Node* one : {_celebrateOneNode, _celebrateOneSubNode})
        if (one) one->setVisible(!_isCelebrateAll);
    if (_celebrateAllNode) _celebrateAllNode->setVisible(_isCelebrateAll);
}

engine::SEL_CCControlHandler
ImprovePartyReturnCelebrationPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ImprovePartyReturnCelebrationPopup> kButtons[] = {
        {"onClickedOkButton", &ImprovePartyReturnCelebrationPopup::onClickedOkButton},
        {"onClickedCancelButton", &ImprovePartyReturnCelebrationPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ImprovePartyReturnCelebrationPopup::setRewardCoinLabel(int coinCount) {
    if (_rewardCoinLabel) _rewardCoinLabel->setString(partytext::format("02234", coinCount));
}

// Switches all three buttons together, so none can be pressed while the popup is still opening.
// Buttons the layout left out are skipped.
void ImprovePartyReturnCelebrationPopup::setButtonEnable(bool enable) {
    for (engine::ControlButton* button : {_okButton.get(), _cancelButton.get(), _dummyButton.get()})
        if (button) button->setEnabled(enable);
}

void ImprovePartyReturnCelebrationPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_callbackOnOk) _callbackOnOk();
}

void ImprovePartyReturnCelebrationPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_callbackOnCancel) _callbackOnCancel();
}

PartyPopupConfirm* PartyPopupConfirm::create() {
    return engine::createAutoreleased<PartyPopupConfirm>();
}

// Removal may drop the last reference to this part, so nothing that touches its members may follow
// it.
void PartyPopupConfirm::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

// The names and kinds listed here are the ones setDispData relies on: it looks the text up as a
// Label, and a node of another kind would not be found as one.
static const layoutmembers::Contract* membersOfPartyPopupConfirm() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("node_left", engine::Node),
        LAYOUT_MEMBER("node_center", engine::Node),
        LAYOUT_MEMBER("node_right", engine::Node),
        LAYOUT_MEMBER("txt_comment", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/party/PartyPopupConfirm", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kPartyPopupConfirmRegistered =
    registerMemberContract<PartyPopupConfirm>(&membersOfPartyPopupConfirm);

// Starts from a layout with all three nodes visible and hides those the type does not use: left
// and right for kCenter, the centre for kLeftRight. Any other type hides none. Hidden nodes are
// not shown again, so a part is meant to be set to one type.
void PartyPopupConfirm::setDispData(const std::string& text, DispType type) {
    if (type == kCenter) {
        setNodeVisible("node_right", false);
        setNodeVisible("node_left", false);
    } else if (type == kLeftRight) {
        setNodeVisible("node_center", false);
    }
    // The conversion takes the label along with the text, so it can run only when the label was
    // found.
    if (auto* label = getObjectAs<engine::Label>("txt_comment"))
        label->setString(TextLabelUtil::convertLineBreakedString(label, text, false));
}

void PartyPopupConfirm::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Letting go outside the button counts as a press too; other events and senders that are not
    // buttons end here.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // Done before the callback runs, so a further tap on this button cannot answer twice.
    button->setEnabled(false);
    const std::string name = button->getName();
    // The owner's callback may take the part out of its parent, which held the last reference:
    // hide(0) below would run on a freed part. It may also set another callback in its place,
    // so a copy runs.
    engine::RefPtr<PartyPopupConfirm> self(this);
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // The button's name picks the callback: right plays one cue, centre and left share the other.
    // An unknown name plays and calls nothing, yet still hides the part.
    if (name == "btn_right") {
        sound->playSE("11001", false, 0.0f);
        if (auto answer = _callbackOnRight) answer(this);
    } else if (name == "btn_center") {
        sound->playSE("11002", false, 0.0f);
        if (auto answer = _callbackOnCenter) answer(this);
    } else if (name == "btn_left") {
        sound->playSE("11002", false, 0.0f);
        if (auto answer = _callbackOnLeft) answer(this);
    }
    // Comes after the callback, so the owner sees the part before it starts to hide. It runs for
    // each accepted press, also when no callback is set.
    hide(0);
}
