#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"

#include <string>

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

bool ImprovePartyPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::Node* ImprovePartyPopupBase::loadPopup(const char* layout) {
    engine::Node* node = PartsBase::loadUI(layout);
    if (!node) engine::log(engine::LogLevel::Error, "party popup: %s cannot be read", layout);
    return node;
}

ImprovePartyReceiveCelebrationPopup* ImprovePartyReceiveCelebrationPopup::create() {
    return engine::createAutoreleased<ImprovePartyReceiveCelebrationPopup>();
}

ImprovePartyReceiveCelebrationPopup* ImprovePartyReceiveCelebrationPopup::createFromFile() {
    return readPopup<ImprovePartyReceiveCelebrationPopup>(kLayout, nullptr);
}

static const layoutmembers::Contract* membersOfImprovePartyReceiveCelebrationPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("nodeCelebration", engine::Node),
        LAYOUT_MEMBER("_nodeComment", engine::Node),
        LAYOUT_MEMBER("_labelCelebrationCount", engine::Label),
        LAYOUT_MEMBER("_labelCommentCount", engine::Label),
        LAYOUT_MEMBER("_labelGetCoin", engine::Label),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/party/ImprovePartyReceiveCelebrationPopup", kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kImprovePartyReceiveCelebrationPopupRegistered =
    registerMemberContract<ImprovePartyReceiveCelebrationPopup>(
        &membersOfImprovePartyReceiveCelebrationPopup);

engine::SEL_CCControlHandler
ImprovePartyReceiveCelebrationPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ImprovePartyReceiveCelebrationPopup> kButtons[] = {
        {"onClickedOkButton", &ImprovePartyReceiveCelebrationPopup::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ImprovePartyReceiveCelebrationPopup::dispData(int celebrationCount, int commentCount, int coinCount) {
    setText("_labelCelebrationCount", partytext::format("02231", celebrationCount));
    if (celebrationCount == 0) setNodeVisible("nodeCelebration", false);
    setText("_labelCommentCount", partytext::format("02232", commentCount));
    if (commentCount == 0) setNodeVisible("_nodeComment", false);
    setText("_labelGetCoin", partytext::format("02233", coinCount));
}

void ImprovePartyReceiveCelebrationPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_callbackOnOk) _callbackOnOk();
}

ImprovePartyReturnCelebrationPopup* ImprovePartyReturnCelebrationPopup::create() {
    return engine::createAutoreleased<ImprovePartyReturnCelebrationPopup>();
}

ImprovePartyReturnCelebrationPopup* ImprovePartyReturnCelebrationPopup::createFromFile() {
    auto* popup = readPopup<ImprovePartyReturnCelebrationPopup>(
        kLayout, [](ImprovePartyReturnCelebrationPopup* opened) { opened->setButtonEnable(true); });
    if (!popup) return nullptr;
    // The buttons answer only once the popup has opened.
    popup->setButtonEnable(false);
    return popup;
}

static const layoutmembers::Contract* membersOfImprovePartyReturnCelebrationPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_rewardCoinLabel", engine::Label),
        LAYOUT_MEMBER("_okButton", engine::ControlButton),
        LAYOUT_MEMBER("_cancelButton", engine::ControlButton),
        LAYOUT_MEMBER("_dummyButton", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/party/ImprovePartyReturnCelebrationPopup", kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kImprovePartyReturnCelebrationPopupRegistered =
    registerMemberContract<ImprovePartyReturnCelebrationPopup>(&membersOfImprovePartyReturnCelebrationPopup);

void ImprovePartyReturnCelebrationPopup::onEnter() {
    PelmoraPopupBase::onEnter();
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
    setText("_rewardCoinLabel", partytext::format("02234", coinCount));
}

void ImprovePartyReturnCelebrationPopup::setButtonEnable(bool enable) {
    for (const char* name : {"_okButton", "_cancelButton", "_dummyButton"})
        if (auto* button = getObjectAs<engine::ControlButton>(name)) button->setEnabled(enable);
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

void PartyPopupConfirm::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void PartyPopupConfirm::setDispData(const std::string& text, int type) {
    if (type == kCenter) {
        setNodeVisible("node_right", false);
        setNodeVisible("node_left", false);
    } else if (type == kLeftRight) {
        setNodeVisible("node_center", false);
    }
    if (auto* label = getObjectAs<engine::Label>("txt_comment"))
        label->setString(TextLabelUtil::convertLineBreakedString(label, text, false));
}

void PartyPopupConfirm::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    button->setEnabled(false);
    const std::string name = button->getName();
    // The owner's callback may take the part out of its parent, which held the last reference:
    // hide(0) below would run on a freed part.
    engine::RefPtr<PartyPopupConfirm> self(this);
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (name == "btn_right") {
        sound->playSE("11001", false, 0.0f);
        if (_callbackOnRight) _callbackOnRight(this);
    } else if (name == "btn_center") {
        sound->playSE("11002", false, 0.0f);
        if (_callbackOnCenter) _callbackOnCenter(this);
    } else if (name == "btn_left") {
        sound->playSE("11002", false, 0.0f);
        if (_callbackOnLeft) _callbackOnLeft(this);
    }
    hide(0);
}
