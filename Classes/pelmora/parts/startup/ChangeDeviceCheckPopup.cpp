/*
 * Collects an account id and a password, and reports OK, back and the show-password toggle to
 * callbacks. The password lives in two edit boxes, one plain and one masked, of which one is
 * visible at a time; edits are copied to the hidden one, so the plain box can be read in either
 * mode. Each edit then updates which of the two OK images is shown. Layout members are retained
 * when bound and released in the destructor.
 */
#include "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kAccountIdMaxLength = 19;
// Used for both password boxes: with unequal limits, a text copied from one might not fit the
// other.
constexpr int kPasswordMaxLength = 20;

} // namespace

namespace {
constexpr unsigned int kUpInside = static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE);
}

ChangeDeviceCheckPopup* ChangeDeviceCheckPopup::createPopup() {
    return startuppopup::createFromLayout<ChangeDeviceCheckPopup>(kLayout);
}

ChangeDeviceCheckPopup::~ChangeDeviceCheckPopup() {
    // The boxes may outlive the popup if something else retains them, so they must not keep a
    // pointer to it. A delegate set by someone else is left in place.
    for (engine::EditBox* box : {_accountField, _passField, _passwordModePassField})
        if (box && box->getDelegate() == this) box->setDelegate(nullptr);
    startup::releaseMember(_accountField);
    startup::releaseMember(_passField);
    startup::releaseMember(_passwordModePassField);
    startup::releaseMember(_okButton);
    startup::releaseMember(_radioButton);
    startup::releaseMember(_noEnableOkButton);
    startup::releaseMember(_checkedImage);
}

// The layout's members are bound by now, so the limits and delegates can be set; each box is
// tested, as a layout may lack it. The last two calls bring the visible parts in line with the
// starting state, which is masked.
void ChangeDeviceCheckPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (_accountField) {
        _accountField->setDelegate(this);
        _accountField->setMaxLength(kAccountIdMaxLength);
    }
    if (_passField) {
        _passField->setDelegate(this);
        _passField->setMaxLength(kPasswordMaxLength);
    }
    if (_passwordModePassField) {
        _passwordModePassField->setDelegate(this);
        _passwordModePassField->setMaxLength(kPasswordMaxLength);
        _passwordModePassField->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
    }
    updatePasswordPartsVisibility();
    updateButton();
}

std::string ChangeDeviceCheckPopup::getAccountText() const {
    return _accountField ? _accountField->getText() : std::string();
}

// Reads the plain box even while it is hidden, which works only because editBoxTextChanged keeps
// it up to date.
std::string ChangeDeviceCheckPopup::getPasswordText() const {
    return _passField ? _passField->getText() : std::string();
}

void ChangeDeviceCheckPopup::updatePasswordPartsVisibility() {
    if (_checkedImage) _checkedImage->setVisible(_isPassDisp);
    if (_passField) _passField->setVisible(_isPassDisp);
    if (_passwordModePassField) _passwordModePassField->setVisible(!_isPassDisp);
}

// Shows either the real OK button or its disabled picture, never both. An id of "123" with an
// empty password shows the picture, and a missing box counts as empty.
void ChangeDeviceCheckPopup::updateButton() {
    const bool filled = !getAccountText().empty() && !getPasswordText().empty();
    if (_okButton) _okButton->setVisible(filled);
    if (_noEnableOkButton) _noEnableOkButton->setVisible(!filled);
}

void ChangeDeviceCheckPopup::editBoxTextChanged(engine::EditBox*, const std::string&) {
    // Both password fields hold the same text whichever one is typed in.
    if (_passField && _passwordModePassField) {
        // The visible box is the source. In masked mode, typing "ab1" puts "ab1" into the hidden
        // plain box; copying the other way would wipe what was just typed. An edit of the account
        // box also lands here and merely repeats the copy.
        if (_isPassDisp)
            _passwordModePassField->setText(_passField->getText());
        else
            _passField->setText(_passwordModePassField->getText());
    }
    // Must follow the copy, since it judges the password by the plain box.
    updateButton();
}

void ChangeDeviceCheckPopup::editBoxEditingDidEnd(engine::EditBox*) {
    updateButton();
}

void ChangeDeviceCheckPopup::editBoxReturn(engine::EditBox*) {
    updateButton();
}

void ChangeDeviceCheckPopup::onClickedOkButton(engine::Ref*, unsigned int event) {
    if (event == kUpInside && _onOk) _onOk(this);
}

void ChangeDeviceCheckPopup::onClickedBackButton(engine::Ref*, unsigned int event) {
    if (event == kUpInside && _onBack) _onBack(this);
}

void ChangeDeviceCheckPopup::onClickedRadioButton(engine::Ref*, unsigned int event) {
    // The callback runs before the switch, so it still sees the old visibility.
    if (event == kUpInside && _onRadio) _onRadio(this);
    _isPassDisp = !_isPassDisp;
    // No text is copied here: both boxes already hold the same password, so the switch only
    // changes which one is seen.
    updatePasswordPartsVisibility();
}

bool ChangeDeviceCheckPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    using startuppopup::member;
    // Only names meant for this popup itself are bound here; other targets and unknown names fall
    // through to the base. The strings must match the names used in the layout.
    if (target == this && name &&
        startuppopup::bindMembers(
            name, node, {kSource, __func__, __LINE__}, member("_accountField", _accountField),
            member("_passField", _passField), member("_passwordModePassField", _passwordModePassField),
            member("_okButton", _okButton), member("_radioButton", _radioButton),
            member("_noEnableOkButton", _noEnableOkButton), member("_checkedImage", _checkedImage)))
        return true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler ChangeDeviceCheckPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* name) {
    static constexpr handlertable::Button<ChangeDeviceCheckPopup> kButtons[] = {
        {"onClickedOkButton", &ChangeDeviceCheckPopup::onClickedOkButton},
        {"onClickedBackButton", &ChangeDeviceCheckPopup::onClickedBackButton},
        {"onClickedRadioButton", &ChangeDeviceCheckPopup::onClickedRadioButton},
    };
    return handlertable::find(kButtons, name);
}
