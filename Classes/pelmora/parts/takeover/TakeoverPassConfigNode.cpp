/*
 * Lets the player set or change the transfer password and mail it with the account id. Two edit
 * boxes hold the same text, one masked and one readable, and editBoxTextChanged copies the visible
 * one into the hidden one. The setting button validates the text, stores it in ConfigTakeoverIssue
 * and sends it; the reply then records it as registered and opens a popup. _isReconfig chooses
 * between the first-time and the change view, and _isPassDisp between the two boxes.
 */
#include "Classes/pelmora/parts/takeover/TakeoverPassConfigNode.h"

#include <cstring>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// The one failure code that opens a popup from here; other nonzero results pass through
// eventConnectionEnd without one.
constexpr int kResultInputError = 80;

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/takeover/TakeoverPassConfigNode";

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
// Fixed ranges keep the test independent of the locale. The bytes of a multi-byte UTF-8 character
// are neither letter nor digit here.
bool isAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// Text 02542 takes the two limits; any other conversion in it is shown as it stands.
std::string fillLimits(const std::string& format, int min, int max) {
    // With limits 4 and 8, "%d to %d" becomes "4 to 8", and "%%" becomes a single percent sign.
    std::string out;
    int filled = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd' && filled < 2) {
            // The old value of filled is tested, so the first %d gets the minimum and the second
            // the maximum.
            out += std::to_string(filled++ == 0 ? min : max);
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (format[i] == '%') {
            // Gives back the untouched format and drops what was filled so far. A third %d and a
            // lone % at the end also come here.
            return format;
        } else {
            out += format[i];
        }
    }
    return out;
}
template <class T> bool bindNamed(const char* name, const char* member, T*& slot, engine::Node* node) {
    if (std::strcmp(name, member) != 0) return false;
    if (!startup::bindMember(slot, node)) layoutmembers::reportAssertion(kSource, __LINE__);
    return true;
}
} // namespace

TakeoverPassConfigNode::~TakeoverPassConfigNode() {
    // The boxes may be held elsewhere and outlive this panel, so they must not keep a pointer to
    // it. This has to come before the releases, and a delegate set by someone else is left alone.
    for (engine::EditBox* box : {_inputField, _inputFieldViewPass})
        if (box && box->getDelegate() == this) box->setDelegate(nullptr);
    startup::releaseMember(_accountIdLabel);
    startup::releaseMember(_passwordLabel);
    startup::releaseMember(_configNode);
    startup::releaseMember(_reconfigNode);
    startup::releaseMember(_inputField);
    startup::releaseMember(_inputFieldViewPass);
    startup::releaseMember(_passDispBtn);
    startup::releaseMember(_passCheckSprite);
}

// Returns an empty string for a valid password, otherwise the texts of all the rules it breaks,
// one per line. With limits 4 and 8, "abc" has no digit and is too short, so 02541 and 02542 are
// joined by a line break and 02544 closes the message. An empty password always fails, as it has
// no letter.
std::string TakeoverPassConfigNode::validatePassword(const std::string& password) {
    bool letter = false;
    bool digit = false;
    bool other = false;
    // Read as unsigned so that bytes above 127 don't turn negative.
    for (unsigned char c : password) {
        letter = letter || isAsciiLetter(c);
        digit = digit || isAsciiDigit(c);
        other = other || (!isAsciiLetter(c) && !isAsciiDigit(c));
    }
    std::string error;
    if (!letter || !digit) error = text("02541");
    const int min = PelmoraAppConfig::getAsInt(APP_CONFIG_TAKEOVER_PW_LENGTH_MIN, 0);
    const int max = PelmoraAppConfig::getAsInt(APP_CONFIG_TAKEOVER_PW_LENGTH_MAX, 0);
    // A three-byte UTF-8 character counts as three. The cast keeps the comparison with the int
    // limits signed.
    const long length = static_cast<long>(password.size()); // bytes
    if (length < min || length > max) {
        if (!error.empty()) error += '\n';
        error += fillLimits(text("02542"), min, max);
    }
    if (other) {
        if (!error.empty()) error += '\n';
        error += text("02543");
    }
    // Added once, straight after the last line and without a break of its own.
    if (!error.empty()) error += text("02544");
    return error;
}

void TakeoverPassConfigNode::initViews() {
    if (_accountIdLabel) _accountIdLabel->setString(std::to_string(PlatformUtils::getAccountId<long long>()));
    const int max = PelmoraAppConfig::getAsInt(APP_CONFIG_TAKEOVER_PW_LENGTH_MAX, 0);
    if (_inputField) {
        _inputField->setDelegate(this);
        _inputField->setVisible(true);
        _inputField->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _inputField->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
        _inputField->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _inputField->setMaxLength(max);
    }
    if (_inputFieldViewPass) {
        _inputFieldViewPass->setDelegate(this);
        _inputFieldViewPass->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _inputFieldViewPass->setInputFlag(engine::EditBox::InputFlag::SENSITIVE);
        _inputFieldViewPass->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _inputFieldViewPass->setMaxLength(max);
    }
    // Kept apart from the boxes, so the mail carries the registered password and not an edit that
    // hasn't been sent.
    _registeredPassword = ConfigTakeoverIssue::getInstance()->getPassword();
    if (!_registeredPassword.empty()) {
        // A password that already exists puts the panel into the change view, with both boxes
        // filled so that they start out equal.
        _isReconfig = true;
        if (_inputField) _inputField->setText(_registeredPassword);
        if (_inputFieldViewPass) _inputFieldViewPass->setText(_registeredPassword);
    }
    // Has the last word on the boxes' visibility, including the masked one shown above.
    updatePasswordPartsVisibility();
    if (_reconfigNode) _reconfigNode->setVisible(_isReconfig);
    if (_configNode) _configNode->setVisible(!_isReconfig);
}

// Called on entry and on reload. The two sequence names have to exist in the layout.
void TakeoverPassConfigNode::showMode() {
    if (animationManager)
        animationManager->runAnimationsForSequenceNamed(_isReconfig ? "password_resetting"
                                                                    : "password_setting");
}

void TakeoverPassConfigNode::onEnter() {
    TakeoverIntegratedNode::onEnter();
    showMode();
}

// eventConnectionEnd switches _isReconfig without touching the nodes; this brings the views and
// the animation in line with it.
void TakeoverPassConfigNode::reloadViews() {
    updatePasswordPartsVisibility();
    if (_reconfigNode) _reconfigNode->setVisible(_isReconfig);
    if (_configNode) _configNode->setVisible(!_isReconfig);
    showMode();
}

// Shows exactly one of the two boxes, and the check mark together with the readable one.
void TakeoverPassConfigNode::updatePasswordPartsVisibility() {
    if (_passCheckSprite) _passCheckSprite->setVisible(_isPassDisp);
    if (_inputField) _inputField->setVisible(!_isPassDisp);
    if (_inputFieldViewPass) _inputFieldViewPass->setVisible(_isPassDisp);
}

void TakeoverPassConfigNode::editBoxTextChanged(engine::EditBox*, const std::string&) {
    // Copying needs both boxes. The arguments aren't used, since _isPassDisp already tells which
    // one is being edited.
    if (!_inputField || !_inputFieldViewPass) return;
    if (_isPassDisp)
        _inputField->setText(_inputFieldViewPass->getText());
    else
        _inputFieldViewPass->setText(_inputField->getText());
}

void TakeoverPassConfigNode::onClickedPassDispButton(engine::Ref*, unsigned int) {
    // No text has to be copied on the switch, as each edit has already been carried over.
    _isPassDisp = !_isPassDisp;
    updatePasswordPartsVisibility();
}

void TakeoverPassConfigNode::onClickedSettingButton(engine::Ref*, unsigned int) {
    // Comes before everything else, so a tap during a pending request can't replace the stored
    // password.
    if (_isSending) return;
    startup::playConfirmSound();
    // Reading the masked box is enough, because it also receives what is typed into the readable
    // one.
    const std::string password = _inputField ? _inputField->getText() : std::string();
    const std::string error = validatePassword(password);
    ConfigTakeoverIssue* issue = ConfigTakeoverIssue::getInstance();
    if (!error.empty()) {
        // A rejected password is never sent.
        if (_commonPopupCallback) {
            // viewCommonPopup takes just a name, so the message has to be in the shared object
            // before the popup opens.
            issue->setErrorMessage(error);
            viewCommonPopup(kInputErrorPopup);
        }
        return;
    }
    // sendTo takes only the request type, so the password has to be stored first.
    issue->setPassword(password);
    sendTo(ConfigTakeoverIssue::SEND_REGISTER_PASSWORD);
}

void TakeoverPassConfigNode::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    TakeoverIntegratedNode::eventConnectionEnd(apiPath, request);
    // Replies to other requests need nothing beyond the base's handling.
    if (apiPath != ConfigTakeoverIssue::getTag(ConfigTakeoverIssue::SEND_REGISTER_PASSWORD)) return;
    const int result = ConfigTakeoverIssue::getInstance()->getResultCode();
    if (result == 0) {
        _registeredPassword = _inputField ? _inputField->getText() : std::string();
        // From now on the panel counts as having a password; the nodes change at the next
        // reloadViews.
        _isReconfig = true;
        viewCommonPopup(kPasswordSetPopup);
    } else if (result == kResultInputError) {
        viewCommonPopup(kInputErrorPopup);
    }
}

void TakeoverPassConfigNode::onClickedSendMailButton(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    // The id goes first and the password second, the order body text 02546 has to use. The pointer
    // is to a member, so it stays valid for the whole call.
    sendMail("02545", "02546", _accountIdLabel ? _accountIdLabel->getString() : "", &_registeredPassword);
}

bool TakeoverPassConfigNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    // Takes only names addressed to this panel and stops at the first match; the base gets the
    // rest.
    if (target == this && name &&
        (bindNamed(name, "_accountIdLabel", _accountIdLabel, node) ||
         bindNamed(name, "_passwordLabel", _passwordLabel, node) ||
         bindNamed(name, "_configNode", _configNode, node) ||
         bindNamed(name, "_reconfigNode", _reconfigNode, node) ||
         bindNamed(name, "_inputField", _inputField, node) ||
         bindNamed(name, "_inputFieldViewPass", _inputFieldViewPass, node) ||
         bindNamed(name, "_passDispBtn", _passDispBtn, node) ||
         bindNamed(name, "_passCheckSprite", _passCheckSprite, node)))
        return true;
    return TakeoverIntegratedNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler TakeoverPassConfigNode::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* name) {
    // The strings must equal the handler names in the layout, so renaming a method means keeping
    // its string.
    static constexpr handlertable::Button<TakeoverPassConfigNode> kButtons[] = {
        {"onClickedPassDispButton", &TakeoverPassConfigNode::onClickedPassDispButton},
        {"onClickedSettingButton", &TakeoverPassConfigNode::onClickedSettingButton},
        {"onClickedSendMailButton", &TakeoverPassConfigNode::onClickedSendMailButton},
    };
    return handlertable::find(kButtons, name);
}
