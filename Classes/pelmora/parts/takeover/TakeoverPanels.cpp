/*
 * Drives the transfer scene's panels, which take their layout members by name and leave for
 * another scene on a button press or a reply. Requests go out through the base's sendTo, and their
 * replies come back in eventConnectionEnd, where the base runs first and the api path then picks
 * the action. The ConfigTakeoverIssue singleton carries the state between panels, so the top panel
 * asks the server only when that object isn't loaded yet. The guide page stands apart, owning a
 * web view that has to be taken down before the panel goes. Bound members may be missing, so code
 * tests them before use.
 */
#include "Classes/pelmora/parts/takeover/TakeoverPanels.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

// The guide the takeover screen shows.
constexpr const char* kGuidePage = "pelmora/html/model_change_guide.html";
std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
void changeTo(int type) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
}
// Binds name to slot when it is that member; true when the name was this one.
template <class T>
bool bindNamed(const char* name, const char* member, T*& slot, engine::Node* node, const char* source) {
    if (std::strcmp(name, member) != 0) return false;
    // A failed bind is reported, yet the name still counts as handled. The || chains in the
    // callers therefore stop here, and the base isn't offered the name.
    if (!startup::bindMember(slot, node)) layoutmembers::reportAssertion(source, __LINE__);
    return true;
}
// The __LINE__ in a report is that of bindNamed itself, the same for every member, so these names
// are what tells the panels apart.
constexpr const char* kTopSource = "Classes/pelmora/parts/takeover/TakeoverTopNode";
constexpr const char* kIssueSource = "Classes/pelmora/parts/takeover/TakeoverIssueNode";
constexpr const char* kConfirmSource = "Classes/pelmora/parts/takeover/TakeoverConfirmNode";
} // namespace

// ---- top

TakeoverTopNode::~TakeoverTopNode() {
    // Each release gives back the reference taken when the layout bound the member.
    startup::releaseMember(_issueLabel);
    startup::releaseMember(_issueButton);
    startup::releaseMember(_confirmLabel);
}

// The walk starts at the parent and goes up, so the nearest scroll view wins. The result is null
// only when the panel has no parent, which is why callers test it.
engine::Node* TakeoverTopNode::holder() {
    // The host's scroll view holds the panel; without one, the panel's parent.
    for (engine::Node* n = getParent(); n; n = n->getParent())
        if (dynamic_cast<engine::ScrollView*>(n)) return n;
    return getParent();
}

void TakeoverTopNode::onEnter() {
    TakeoverIntegratedNode::onEnter();
    // With the data already loaded no request is needed: the label is set at once and the holder
    // is never hidden.
    if (ConfigTakeoverIssue::getInstance()->isLoaded()) {
        if (_issueLabel) _issueLabel->setString(text("02547"));
        return;
    }
    // Hidden before the request goes out, so that the hide can't come after the reply's show.
    // passCheckReply makes the same node visible again.
    if (engine::Node* h = holder()) h->setVisible(false);
    sendTo(ConfigTakeoverIssue::SEND_CHANGE_PASS_CHECK);
}

void TakeoverTopNode::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    TakeoverIntegratedNode::eventConnectionEnd(apiPath, request);
    const std::string checked = ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_CHANGE_PASS_CHECK);
    const std::string shown = ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_SHOW_PASS);
    // The tags are strings fetched at run time, so this table is built on each call, while the
    // button tables can be static constexpr.
    const replytable::Row<TakeoverTopNode> rows[] = {
        {checked, &TakeoverTopNode::passCheckReply},
        {shown, &TakeoverTopNode::showPassReply},
    };
    replytable::dispatch(*this, rows, apiPath);
}

void TakeoverTopNode::passCheckReply() {
    if (engine::Node* h = holder()) h->setVisible(true);
    if (_issueLabel) _issueLabel->setString(text("02547"));
}

void TakeoverTopNode::showPassReply() {
    // Without the new flag the road goes on to the password settings. With it the panel stays,
    // shows a popup and makes the issue button usable again.
    if (!ConfigTakeoverIssue::getInstance()->getNewFlg()) {
        changeTo(SCENE_TAKEOVER_INTEGRATED_CONFIG);
        return;
    }
    // The string is a temporary that lives until the end of this statement, so the pointer is good
    // only during the call.
    viewSingleButtonPopup(text("02548").c_str());
    if (_issueLabel) _issueLabel->setString(text("02547"));
    if (_issueButton) _issueButton->setEnabled(true);
}

void TakeoverTopNode::onClickedGuideButton(engine::Ref* sender, unsigned int) {
    // Disabling the sender keeps a second tap from asking for the scene change again. The cast
    // gives null for a sender of another type, and the button then stays as it is.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    startup::playConfirmSound();
    changeTo(SCENE_TAKEOVER_INTEGRATED_GUID);
}

void TakeoverTopNode::onClickedIssueButton(engine::Ref*, unsigned int) {
    if (_issueButton) _issueButton->setEnabled(false);
    startup::playConfirmSound();
    changeTo(SCENE_TAKEOVER_INTEGRATED_ISSUE);
}

bool TakeoverTopNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Only names meant for this panel itself are tried. The chain stops at the first match, and
    // whatever is left goes to the base.
    if (target == this && name &&
        (bindNamed(name, "_issueLabel", _issueLabel, node, kTopSource) ||
         bindNamed(name, "_issueButton", _issueButton, node, kTopSource) ||
         bindNamed(name, "_confirmLabel", _confirmLabel, node, kTopSource)))
        return true;
    return TakeoverIntegratedNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler TakeoverTopNode::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<TakeoverTopNode> kButtons[] = {
        {"onClickedGuideButton", &TakeoverTopNode::onClickedGuideButton},
        {"onClickedIssueButton", &TakeoverTopNode::onClickedIssueButton},
    };
    return handlertable::find(kButtons, name);
}

// ---- guide page

TakeoverGuideText::~TakeoverGuideText() {
    // Covers a page destroyed with its view still up. After an exit transition the pointer is
    // already null and this does nothing.
    removeWebView();
}

// The view is taken off the screen while our reference still holds it, and only then released.
// Clearing the pointer makes a repeated call harmless, which matters as onEnter, the exit
// transition and the destructor all come here.
void TakeoverGuideText::removeWebView() {
    if (!_webView) return;
    _webView->removeWebView();
    _webView->release();
    _webView = nullptr;
}

void TakeoverGuideText::onEnter() {
    TakeoverIntegratedNode::onEnter();
    if (_baseNode) _baseNode->setVisible(false);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The page is 300 wide and centred, with 65 left free at the bottom and 95 at the top. A 320 x
    // 480 window gives a size of 300 x 320 at origin (10, 65), which is then converted to the
    // frame showWebView takes.
    const engine::Size size(300.f, win.height - 95.f - 65.f);
    const engine::Vec2 origin((win.width - 300.f) / 2, 65.f);
    const engine::Rect frame = WebViewUtil::calcWebViewRect(origin, size);
    removeWebView(); // a second page replaces the first
    _webView = ZelkWebView::create();
    // This reference is paired with the release in removeWebView.
    _webView->retain();
    _webView->showWebView(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height, false);
    // The page name is adapted to the platform first, then the file is read whole and handed over
    // as a string.
    const std::string page = ConfigHelp::convertHtmlFileNameWithOS(kGuidePage);
    _webView->loadHTMLString(engine::FileUtils::getInstance()->getStringFromFile(page), "");
}

void TakeoverGuideText::onExitTransitionDidStart() {
    // Done as the transition starts, not when it ends, so the page doesn't stay up through it.
    // getWebView returns null from here on.
    removeWebView();
    TakeoverIntegratedNode::onExitTransitionDidStart();
}

// ---- issue

TakeoverIssueNode::~TakeoverIssueNode() {
    startup::releaseMember(_groupBText);
    startup::releaseMember(_emphasisText);
    startup::releaseMember(_insentiveAnnotationNode);
    startup::releaseMember(_buttonGroupNode);
    startup::releaseMember(_buttonGroupReplaceNode);
}

void TakeoverIssueNode::initViews() {
    if (!ConfigChangeDeviceStatus::getInstance()->getIsActivateIntegrate()) return;
    if (_insentiveAnnotationNode) _insentiveAnnotationNode->setVisible(true);
    // Moving needs both nodes. If one is missing the annotation is still shown, but the panel
    // keeps its size.
    if (!_buttonGroupNode || !_buttonGroupReplaceNode) return;
    // The annotation takes the buttons' place; they move down and the panel grows.
    const float dy = _buttonGroupNode->getPositionY() - _buttonGroupReplaceNode->getPositionY();
    // dy has to be taken before this move. With the buttons at 120 and the replacement at 80 it is
    // 40, so a panel 300 high becomes 340 and the base node goes to y 340. On a second run both
    // positions are equal, dy is 0 and nothing grows again.
    _buttonGroupNode->setPosition(_buttonGroupReplaceNode->getPosition());
    const engine::Size size = getContentSize();
    setContentSize(engine::Size(size.width, size.height + dy));
    if (_baseNode) _baseNode->setPositionY(size.height + dy);
}

void TakeoverIssueNode::onEnter() {
    TakeoverIntegratedNode::onEnter();
    // Puts the emphasis text one label height below the other text's position: y 200 and height 60
    // give 140. The height is read here, at run time, so the text follows a label whose size
    // changes with its contents.
    if (_emphasisText && _groupBText)
        _emphasisText->setPositionY(_groupBText->getPositionY() - _groupBText->getContentSize().height);
}

void TakeoverIssueNode::onClickedGuideButton(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    changeTo(SCENE_TAKEOVER_INTEGRATED_GUID);
}

void TakeoverIssueNode::onClickedIssueButton(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    // Further taps while the request is pending play the sound but send nothing.
    if (!_isSending) sendTo(ConfigTakeoverIssue::SEND_SHOW_PASS);
}

void TakeoverIssueNode::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    TakeoverIntegratedNode::eventConnectionEnd(apiPath, request);
    // The scene changes only once the reply is in, and replies to other requests leave the panel
    // where it is.
    if (apiPath == ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_SHOW_PASS))
        changeTo(SCENE_TAKEOVER_INTEGRATED_CONFIG);
}

bool TakeoverIssueNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name &&
        (bindNamed(name, "_groupBText", _groupBText, node, kIssueSource) ||
         bindNamed(name, "_emphasisText", _emphasisText, node, kIssueSource) ||
         bindNamed(name, "_insentiveAnnotationNode", _insentiveAnnotationNode, node, kIssueSource) ||
         bindNamed(name, "_buttonGroupNode", _buttonGroupNode, node, kIssueSource) ||
         bindNamed(name, "_buttonGroupReplaceNode", _buttonGroupReplaceNode, node, kIssueSource)))
        return true;
    return TakeoverIntegratedNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler TakeoverIssueNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                              const char* name) {
    static constexpr handlertable::Button<TakeoverIssueNode> kButtons[] = {
        {"onClickedGuideButton", &TakeoverIssueNode::onClickedGuideButton},
        {"onClickedIssueButton", &TakeoverIssueNode::onClickedIssueButton},
    };
    return handlertable::find(kButtons, name);
}

// ---- issued and confirm

TakeoverConfirmPanel::~TakeoverConfirmPanel() {
    startup::releaseMember(_confirmText);
    startup::releaseMember(_nodeSendMailButton);
}

void TakeoverConfirmPanel::onEnter() {
    TakeoverIntegratedNode::onEnter();
    // Shown on each entry, whatever visibility the layout gave it.
    if (_nodeSendMailButton) _nodeSendMailButton->setVisible(true);
}

bool TakeoverConfirmPanel::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    // Both derived panels bind through here, so a failed bind in either is reported under
    // kConfirmSource.
    if (target == this && name &&
        (bindNamed(name, "_confirmText", _confirmText, node, kConfirmSource) ||
         bindNamed(name, "_nodeSendMailButton", _nodeSendMailButton, node, kConfirmSource)))
        return true;
    return TakeoverIntegratedNode::onAssignCCBMemberVariable(target, name, node);
}

void TakeoverIssuedNode::onClickedOkButton(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    // Goes back to the parent scene, unlike the other moves here, which change to a new one
    // through changeTo.
    ApplicationManager::getInstance()->backToParentSceneExec(
        SceneBuildInfo(SCENE_TAKEOVER_INTEGRATED_TOP, nullptr));
}

void TakeoverIssuedNode::onClickedSendMailButton(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    // Only the password goes into this mail, hence the null second value. Without the text block
    // an empty string is sent.
    sendMail("02539", "02540", _confirmText ? _confirmText->getPasswordLabel() : "", nullptr);
}

engine::SEL_CCControlHandler TakeoverIssuedNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                               const char* name) {
    static constexpr handlertable::Button<TakeoverIssuedNode> kButtons[] = {
        {"onClickedOkButton", &TakeoverIssuedNode::onClickedOkButton},
        {"onClickedSendMailButton", &TakeoverIssuedNode::onClickedSendMailButton},
    };
    return handlertable::find(kButtons, name);
}

void TakeoverConfirmNode::onClickedSendMailButton(engine::Ref*, unsigned int) {
    // Kept in a local because sendMail takes the second value by pointer, so the string must
    // outlive the call.
    const std::string password = _confirmText ? _confirmText->getPasswordLabel() : "";
    // The account id comes first and the password second. The conversions in body text 02538 have
    // to follow that order.
    sendMail("02537", "02538", _confirmText ? _confirmText->getAccountIdLabel() : "", &password);
}

engine::SEL_CCControlHandler TakeoverConfirmNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    static constexpr handlertable::Button<TakeoverConfirmNode> kButtons[] = {
        {"onClickedSendMailButton", &TakeoverConfirmNode::onClickedSendMailButton},
    };
    return handlertable::find(kButtons, name);
}
