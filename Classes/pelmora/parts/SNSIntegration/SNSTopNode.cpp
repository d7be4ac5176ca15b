/*
 * Runs the transfer top in its two forms, before and after an SNS account is linked, and the panel
 * that ends the link. On entry the base either labels the password entry at once or hides its
 * parent and sends a check; the reply comes back through eventConnectionEnd, which shows the
 * panel. Buttons play a sound and change scene, guarded against a second press by disabling the
 * button or by a flag. The cancel panel sends its release request through a shared singleton, so
 * it registers itself as delegate before sending and is unhooked in its destructor.
 */
#include "Classes/pelmora/parts/SNSIntegration/SNSTopNode.h"

#include "Classes/pelmora/Config/ConfigChangeDeviceRelease.h"
#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {
std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
void changeTo(int type) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
}
void playConfirm() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}
// Returns true even when the cast fails, because the name was recognised and must not be passed on
// to the base class. The slot is then null, also for a null node, so code using a slot checks it
// first.
template <class T> bool bindAs(engine::RefPtr<T>& slot, engine::Node* node, const std::string& name) {
    slot = dynamic_cast<T*>(node);
    if (!slot) engine::log(engine::LogLevel::Error, "SNS panel: member %s is of another kind", name.c_str());
    return true;
}
void disableSender(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
}
} // namespace

// ---- the two tops

bool SNSTopNodeBase::passwordActive() {
    return ConfigChangeDeviceStatus::getInstance()->getIsActivatePassword();
}

// False means the name is not one of the shared ones, and the subclass goes on to its own members.
bool SNSTopNodeBase::bindBase(const std::string& name, engine::Node* node) {
    if (name == "_issueLabel") return bindAs(_issueLabel, node, name);
    if (name == "_issueButtonNode") {
        _issueButtonNode = node;
        return true;
    }
    return false;
}

// Once the issue data is loaded, later entries skip the request and label the panel directly.
// Otherwise the parent, not just this node, is hidden until passCheckReply, so the panel does not
// show before its label and entry are settled.
void SNSTopNodeBase::onEnter() {
    TakeoverIntegratedNode::onEnter();
    if (ConfigTakeoverIssue::getInstance()->isLoaded()) {
        updateIssueLabel();
        return;
    }
    if (getParent()) getParent()->setVisible(false);
    sendTo(ConfigTakeoverIssue::SEND_CHANGE_PASS_CHECK);
}

void SNSTopNodeBase::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    TakeoverIntegratedNode::eventConnectionEnd(apiPath, request);
    const std::string checked = ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_CHANGE_PASS_CHECK);
    const std::string shown = ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_SHOW_PASS);
    // Both requests answer through this one method, so the reply's path decides the handler: the
    // check reveals the panel, the show request picks the scene or the message.
    const replytable::Row<SNSTopNodeBase> rows[] = {
        {checked, &SNSTopNodeBase::passCheckReply},
        {shown, &SNSTopNodeBase::judgeAndChangeScene},
    };
    replytable::dispatch(*this, rows, apiPath);
}

void SNSTopNodeBase::passCheckReply() {
    if (getParent()) getParent()->setVisible(true);
    updateIssueLabel();
}

// With the new flag clear the player goes on to the issue scene. With it set the panel stays: it
// shows the message, refreshes the label and frees the entry, which would otherwise remain blocked
// by an earlier press.
void SNSTopNodeBase::judgeAndChangeScene() {
    if (!ConfigTakeoverIssue::getInstance()->getNewFlg()) {
        changeTo(SCENE_TAKEOVER_INTEGRATED_ISSUE);
        return;
    }
    // The temporary string lives until the end of this statement, so the pointer is valid for the
    // whole call.
    viewSingleButtonPopup(text(_texts.already).c_str());
    updateIssueLabel();
    issueEntryAgain();
}

bool SNSTopBeforeNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    // Names are matched only when this node is the target; for another target the same name goes
    // straight to the base class.
    if (target == this) {
        if (bindBase(n, node)) return true;
        if (n == "_confirmLabel") return bindAs(_confirmLabel, node, n);
        if (n == "_issueButton") return bindAs(_issueButton, node, n);
        if (n == "_centerNode") {
            _centerNode = node;
            return true;
        }
    }
    return TakeoverIntegratedNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SNSTopBeforeNode::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<SNSTopBeforeNode> kButtons[] = {
        {"onClickedGuideButton", &SNSTopBeforeNode::onClickedGuideButton},
        {"onClickedIssueButton", &SNSTopBeforeNode::onClickedIssueButton},
        {"onClickedSNSButton", &SNSTopBeforeNode::onClickedSNSButton},
        {"onClickedInfoButton", &SNSTopBeforeNode::onClickedInfoButton},
    };
    return handlertable::find(kButtons, name);
}

void SNSTopBeforeNode::updateIssueLabel() {
    if (_issueLabel) _issueLabel->setString(text(_texts.issue));
    // With a password active the layout stays as it was; otherwise the entry is hidden and the
    // centre node takes over its position. Running this again changes nothing, since the entry
    // itself does not move: if it sits at x 100, the centre node lands at 100 both times.
    if (passwordActive()) return;
    if (_issueButtonNode) _issueButtonNode->setVisible(false);
    if (_centerNode && _issueButtonNode) _centerNode->setPosition(_issueButtonNode->getPosition());
}

void SNSTopBeforeNode::issueEntryAgain() {
    if (_issueButton) _issueButton->setEnabled(true);
}

void SNSTopBeforeNode::onClickedGuideButton(engine::Ref* sender, unsigned int) {
    disableSender(sender);
    playConfirm();
    changeTo(SCENE_TAKEOVER_INTEGRATED_GUID);
}

void SNSTopBeforeNode::onClickedIssueButton(engine::Ref*, unsigned int) {
    // Disables the bound member rather than the sender, as issueEntryAgain enables that same
    // member again.
    if (_issueButton) _issueButton->setEnabled(false);
    playConfirm();
    changeTo(SCENE_TAKEOVER_INTEGRATED_ISSUE);
}

void SNSTopBeforeNode::onClickedSNSButton(engine::Ref* sender, unsigned int) {
    disableSender(sender);
    playConfirm();
    changeTo(SCENE_SNS_INTEGRATION);
}

void SNSTopBeforeNode::onClickedInfoButton(engine::Ref* sender, unsigned int) {
    disableSender(sender);
    playConfirm();
    changeTo(SCENE_SNS_INTEGRATION_TERMS);
}

void SNSTopAfterNode::onEnter() {
    // Written before the base runs, so the account name is in place if the base leaves the panel
    // visible at once.
    if (_txtAccountType)
        _txtAccountType->setString(text("01734") +
                                   ConfigChangeDeviceStatus::getInstance()->getIntegrateSnsName());
    SNSTopNodeBase::onEnter();
}

bool SNSTopAfterNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (target == this) {
        if (bindBase(n, node)) return true;
        if (n == "_txtAccountType") return bindAs(_txtAccountType, node, n);
    }
    return TakeoverIntegratedNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SNSTopAfterNode::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<SNSTopAfterNode> kButtons[] = {
        {"onClickedGuideButton", &SNSTopAfterNode::onClickedGuideButton},
        {"onClickedCancelButton", &SNSTopAfterNode::onClickedCancelButton},
        {"onClickedIssueButton", &SNSTopAfterNode::onClickedIssueButton},
    };
    return handlertable::find(kButtons, name);
}

void SNSTopAfterNode::updateIssueLabel() {
    if (_issueLabel) _issueLabel->setString(text(_texts.issue));
    if (!passwordActive() && _issueButtonNode) _issueButtonNode->setVisible(false);
}

// One flag covers all three buttons: after the guide is pressed, a press on cancel does nothing
// either. issueEntryAgain clears it after the message that a password already exists.
void SNSTopAfterNode::pressOnce(int sceneType) {
    if (isButtonPressed) return;
    isButtonPressed = true;
    playConfirm();
    changeTo(sceneType);
}

void SNSTopAfterNode::onClickedGuideButton(engine::Ref*, unsigned int) {
    pressOnce(SCENE_TAKEOVER_INTEGRATED_GUID);
}

void SNSTopAfterNode::onClickedCancelButton(engine::Ref*, unsigned int) {
    pressOnce(SCENE_TAKEOVER_INTEGRATED_SNS_CANCEL);
}

void SNSTopAfterNode::onClickedIssueButton(engine::Ref*, unsigned int) {
    pressOnce(SCENE_TAKEOVER_INTEGRATED_ISSUE);
}

// ---- ending the link

engine::SEL_CCControlHandler SNSCancelNode::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<SNSCancelNode> kButtons[] = {
        {"onClickedCancelButton", &SNSCancelNode::onClickedCancelButton},
    };
    return handlertable::find(kButtons, name);
}

SNSCancelNode::~SNSCancelNode() {
    // The release may still be on its way when the panel goes: its reply must not reach it.
    replytable::unhook(this, {ConfigChangeDeviceRelease::getInstance()});
}

// The flag goes up before the send so that a second press cannot start another release; it comes
// down only when the player confirms the failure message.
void SNSCancelNode::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (isRequesting) return;
    isRequesting = true;
    playConfirm();
    ConfigChangeDeviceRelease* release = ConfigChangeDeviceRelease::getInstance();
    release->setDelegate(this);
    // A send refused at once still answers this panel (the earlier request's reply, or the
    // error road of a refused body), so the button waits for that answer.
    release->sendTo(ConfigChangeDeviceRelease::API_PATH, false, false);
}

void SNSCancelNode::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    TakeoverIntegratedNode::eventConnectionEnd(apiPath, request);
    if (apiPath != ConfigChangeDeviceRelease::API_PATH || !_popupDelegate) return;
    PelmoraCoreLayer* layer = _popupDelegate;
    if (ConfigChangeDeviceRelease::getInstance()->getStatus() != 0) {
        layer->viewSingleButtonPopup(text("01731"), text("10001"), engine::CallFunc::create([this, layer] {
                                         layer->hidePopup(false);
                                         playConfirm();
                                         // Freed when the player confirms the message, not when
                                         // the reply arrives, so the button stays blocked while
                                         // the message is open.
                                         isRequesting = false;
                                     }),
                                     "");
        return;
    }
    // Status 0 means the link has ended. The flag stays set here, as confirming leads back to the
    // parent scene and the release must not be sent twice.
    layer->viewSingleButtonPopup(text("01730"), text("10001"), engine::CallFunc::create([layer] {
                                     layer->hidePopup(false);
                                     playConfirm();
                                     ApplicationManager::getInstance()->backToParentSceneExec(
                                         SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
                                 }),
                                 "");
}

void SNSCancelNode::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // `isRequesting` stays set: the button stays inactive until the panel is built again.
    TakeoverIntegratedNode::eventConnectionError(apiPath, request);
}
