/*
 * Sends takeover requests and shows the resulting account data. TakeoverIntegratedNode registers
 * itself as the delegate of the shared ConfigTakeoverIssue, allows one request at a time and
 * passes errors, popups and scene changes on to the callbacks and the wait manager set on it. It
 * can also open a mail draft built from text resources. TakeoverConfirmText reads the password
 * from the same ConfigTakeoverIssue and the account id from the platform, and writes them behind
 * the label texts of the layout.
 */
#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

// How far the password label is lowered, once, from its place in the layout.
constexpr float kPasswordDrop = 21.f;

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/takeover/TakeoverIntegratedNode";

// A "%s" format filled with up to two texts; any other conversion shows the format as
// it stands, so a text file can never make the fill read what is not there.
std::string fillStrings(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A doubled percent sign stands for one; the extra step over the second keeps it from
        // starting a conversion of its own.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == 's' && next < values.size()) {
            out += values[next++];
            ++i;
            continue;
        }
        // Reached for another conversion, a lone percent sign at the end, or a "%s" with no value
        // left. What was filled in so far is thrown away.
        return format;
    }
    return out;
}
} // namespace

TakeoverIntegratedNode::~TakeoverIntegratedNode() {
    ConfigTakeoverIssue* issue = ConfigTakeoverIssue::getInstance();
    // The delegate is shared, and another node may have registered since; clearing it unasked
    // would cut that node off from its reply. Left set to this node, it would point at freed
    // memory.
    if (issue->getDelegate() == this) issue->setDelegate(nullptr);
    startup::releaseMember(_baseNode);
}

void TakeoverIntegratedNode::onEnter() {
    PelmoraBaseNode::onEnter();
}

bool TakeoverIntegratedNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !name || std::strcmp(name, "_baseNode") != 0) return false;
    // The name is ours whether or not the node fits, so a failed binding is reported and still
    // answered with true.
    if (!startup::bindMember(_baseNode, node)) layoutmembers::reportAssertion(kSource, __LINE__, __func__);
    return true;
}

void TakeoverIntegratedNode::sendTo(ConfigTakeoverIssue::SendType type) {
    // A second press while a request is under way is dropped, not queued.
    if (_isSending) return;
    // Set before the send, so that a reply arriving during the call is not overwritten by a later
    // true.
    _isSending = true;
    ConfigTakeoverIssue* issue = ConfigTakeoverIssue::getInstance();
    issue->setDelegate(this);
    // A request that never left gets no reply: kept set, it would block every later send.
    if (!issue->sendTo(type)) _isSending = false;
}

void TakeoverIntegratedNode::eventConnectionEnd(std::string, engine::Ref*) {
    _isSending = false;
}

void TakeoverIntegratedNode::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Cleared before the callback runs, so the callback can start a new request at once.
    _isSending = false;
    if (_connectionErrorCallback) _connectionErrorCallback(apiPath, request);
}

void TakeoverIntegratedNode::waitrunWithScene(const SceneBuildInfo& info) {
    // Without a wait manager the scene request is dropped; the four methods below do the same.
    if (_waitManager) _waitManager->waitrunWithScene(info);
}
void TakeoverIntegratedNode::waitchangeScene(const SceneBuildInfo& info) {
    if (_waitManager) _waitManager->waitchangeScene(info);
}
void TakeoverIntegratedNode::waitPushScene(const SceneBuildInfo& info) {
    if (_waitManager) _waitManager->waitPushScene(info);
}
void TakeoverIntegratedNode::waitPopScene() {
    if (_waitManager) _waitManager->waitPopScene();
}
void TakeoverIntegratedNode::waitChangePreviousScene() {
    if (_waitManager) _waitManager->waitChangePreviousScene();
}

void TakeoverIntegratedNode::viewSingleButtonPopup(const char* message) {
    if (_popupCallback) _popupCallback(message);
}

void TakeoverIntegratedNode::viewCommonPopup(const char* name) {
    if (_commonPopupCallback) _commonPopupCallback(name);
}

void TakeoverIntegratedNode::positionControl(const engine::Size& size) {
    // Takes over just the width: with a width of 640 the base node is centred at x 320 and the
    // height stays as it was.
    setContentSize(engine::Size(size.width, getContentSize().height));
    if (_baseNode) _baseNode->setPositionX(size.width / 2);
}

// The second value is optional and null leaves it out; a body text with two "%s" then shows
// unfilled.
void TakeoverIntegratedNode::sendMail(const char* subjectId, const char* bodyId, const std::string& first,
                                      const std::string* second) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    std::vector<std::string> values = {first};
    if (second) values.push_back(*second);
    const std::string subject = texts->getCNLang(subjectId);
    // Filled before encoding, so the values are encoded too and the percent signs of the encoding
    // are not taken for conversions.
    const std::string body = fillStrings(texts->getCNLang(bodyId), values);
    // Encoded because an "&" or a space in the texts would otherwise break up the mailto address.
    const std::string address =
        "mailto:?subject=" + StrUtil::urlencode(subject) + "&body=" + StrUtil::urlencode(body);
    ReviewInterface::openWebView(address.c_str());
}

// ---- the confirm text

TakeoverConfirmText::~TakeoverConfirmText() {
    startup::releaseMember(_topLabel);
    startup::releaseMember(_passwordLabel);
    startup::releaseMember(_accountIdLabel);
}

bool TakeoverConfirmText::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target != this || !name) return false;
    // Picks the member by name; an unknown name gives null and is answered with false.
    engine::Label** slot = std::strcmp(name, "_topLabel") == 0         ? &_topLabel
                           : std::strcmp(name, "_passwordLabel") == 0  ? &_passwordLabel
                           : std::strcmp(name, "_accountIdLabel") == 0 ? &_accountIdLabel
                                                                       : nullptr;
    if (!slot) return false;
    if (!startup::bindMember(*slot, node))
        layoutmembers::reportAssertion("Classes/pelmora/parts/takeover/TakeoverConfirmText", __LINE__,
                                       __func__);
    return true;
}

void TakeoverConfirmText::onEnter() {
    PelmoraBaseNode::onEnter();
    // Only the layout's texts are prefixes, and the drop happens once: taken again on a second
    // enter, the prefix would hold the password shown before and the label would sink 21 more.
    if (!_prefixesTaken) {
        // Has to happen before the setters below, which replace the label's text with prefix plus
        // value.
        _passwordPrefix = _passwordLabel ? _passwordLabel->getString() : "";
        _accountIdPrefix = _accountIdLabel ? _accountIdLabel->getString() : "";
        _prefixesTaken = true;
        if (_passwordLabel) _passwordLabel->setPositionY(_passwordLabel->getPositionY() - kPasswordDrop);
    }
    setPasswordLabel(ConfigTakeoverIssue::getInstance()->getPassword().c_str());
    setAccountIdLabel(PlatformUtils::getAccountId<std::string>().c_str());
    // Half the top label's width to the left of zero: a width of 200 gives x -100, and a missing
    // top label gives 0.
    const float x = _topLabel ? -0.5f * _topLabel->getContentSize().width : 0.f;
    if (_accountIdLabel) {
        _accountIdLabel->setVisible(true);
        _accountIdLabel->setPositionX(x);
    }
    if (_passwordLabel) _passwordLabel->setPositionX(x);
}

void TakeoverConfirmText::setPasswordLabel(const char* text) {
    // A null text leaves the prefix alone on the label.
    if (_passwordLabel) _passwordLabel->setString(_passwordPrefix + (text ? text : ""));
}

void TakeoverConfirmText::setAccountIdLabel(const char* text) {
    if (_accountIdLabel) _accountIdLabel->setString(_accountIdPrefix + (text ? text : ""));
}

std::string TakeoverConfirmText::getPasswordLabel() const {
    // Gives the text as shown, prefix included, not the bare password; empty without a label.
    return _passwordLabel ? _passwordLabel->getString() : std::string();
}

std::string TakeoverConfirmText::getAccountIdLabel() const {
    return _accountIdLabel ? _accountIdLabel->getString() : std::string();
}
