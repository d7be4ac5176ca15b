/*
 * Runs a text popup in which an edit box and a display label take turns. Where a label is
 * configured, _text is the stored value: it is copied into the box when editing begins, follows
 * the typing, and goes back to the label when editing ends. Without one, getText reads the box.
 * Text changes end in refreshTextLengthLabel, and OK either hands over to the opener or explains
 * the refusal in an error popup. onEnter connects the box to these handlers and reads the maximum.
 * The Texts passed to the constructor is held by reference and must outlive the popup.
 */
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopupBase.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/StringUtils.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/guild/basis/GuildTextEditPopupBase";
constexpr const char* kErrorPopupLayout = "ccbi/parts/common/PelmoraPopupBase";

using cnlang::lang;
} // namespace

// The delegate is a bare pointer to this popup, so it is taken back before the box is released, in
// case something else still holds the box. Members the layout never bound are null and skipped.
GuildTextEditPopupBase::~GuildTextEditPopupBase() {
    if (_editBox) _editBox->setDelegate(nullptr);
    for (engine::Node* node :
         {static_cast<engine::Node*>(_editBox), static_cast<engine::Node*>(_displayLabel),
          static_cast<engine::Node*>(_inputLengthLabel)})
        if (node) node->release();
}

bool GuildTextEditPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == _texts.editBoxMember)
            return guildcell::bindRetained(_editBox, node, name, kSource, __LINE__);
        // The member name is null for a popup without a display label and must be tested first,
        // since comparing a std::string with a null pointer is undefined.
        if (_texts.displayLabelMember && n == _texts.displayLabelMember)
            return guildcell::bindRetained(_displayLabel, node, name, kSource, __LINE__);
        if (n == "_inputLengthLabel")
            return guildcell::bindRetained(_inputLengthLabel, node, name, kSource, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler GuildTextEditPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<GuildTextEditPopupBase> kButtons[] = {
        {"onClickedOkButton", &GuildTextEditPopupBase::onClickedOkButton},
        {"onClickedCancelButton", &GuildTextEditPopupBase::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void GuildTextEditPopupBase::onEnter() {
    PelmoraPopupBase::onEnter();
    // An error popup left over from an earlier showing is still a child and would come back along
    // with this one.
    removeErrorPopup();
    // Read before the box and the counter are set up, because both use it. Until then it is 0, so
    // a counter written by an earlier setText shows a maximum of 0 until the refresh at the end of
    // onEnter.
    _maxLength = maxLength();
    if (_editBox) {
        _editBox->setDelegate(this);
        _editBox->setFontSize(14);
        _editBox->setFontColor(engine::Color3B(0, 0, 0));
        _editBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _editBox->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        _editBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _editBox->setMaxLength(_maxLength);
    }
    refreshTextLengthLabel();
}

int GuildTextEditPopupBase::utf16Length(const std::string& text) {
    return engine::StringUtils::utf16Length(text);
}

void GuildTextEditPopupBase::showInLabel() {
    if (_displayLabel)
        _displayLabel->setString(TextLabelUtil::convertLineBreakedString(_displayLabel, _text, false));
}

// With a display label the box is left alone here; it gets the stored text when editing begins.
void GuildTextEditPopupBase::setText(const std::string& text) {
    _text = text;
    if (boxHoldsText() && _editBox) _editBox->setText(text);
    showInLabel();
    refreshTextLengthLabel();
}

// Const, yet it updates the mutable _text from the box when the box is the holder. The reference
// returned is to that member, so a later edit or call can change what the caller sees; copy it to
// keep it.
const std::string& GuildTextEditPopupBase::getText() const {
    if (boxHoldsText() && _editBox) _text = _editBox->getText();
    return _text;
}

void GuildTextEditPopupBase::refreshTextLengthLabel() {
    if (_inputLengthLabel)
        _inputLengthLabel->setString(
            PelmoraFormat::format(lang(_texts.counterFormat), utf16Length(getText()), _maxLength));
}

void GuildTextEditPopupBase::editBoxEditingDidBegin(engine::EditBox* editBox) {
    if (boxHoldsText()) return;
    // A hidden label is the sign that typing is under way, and editBoxTextChanged stores the box's
    // text only then. It is hidden before the box is filled, so a change reported by the filling
    // stores the same text again.
    if (_displayLabel) _displayLabel->setVisible(false);
    if (editBox) editBox->setText(_text);
}

void GuildTextEditPopupBase::editBoxTextChanged(engine::EditBox* editBox, const std::string&) {
    // Only while the player types; clearing the box below changes nothing stored.
    if (editBox && _displayLabel && !_displayLabel->isVisible()) _text = editBox->getText();
    refreshTextLengthLabel();
}

// A return that arrives after editing has ended finds the label visible and the box cleared, so
// the stored text stays.
void GuildTextEditPopupBase::editBoxReturn(engine::EditBox* editBox) {
    editBoxTextChanged(editBox, editBox ? editBox->getText() : std::string());
}

void GuildTextEditPopupBase::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (boxHoldsText()) return;
    // The order matters: the text is saved, then the label is shown, and only then is the box
    // cleared. If the box were cleared while the label was still hidden, a reported change would
    // overwrite _text with an empty string.
    if (editBox) _text = editBox->getText();
    showInLabel();
    if (_displayLabel) _displayLabel->setVisible(true);
    if (editBox) editBox->setText("");
    refreshTextLengthLabel();
}

void GuildTextEditPopupBase::onClickedOkButton(engine::Ref*, unsigned int) {
    if (!_onOk) return;
    if (!_texts.checksOnOk) {
        _onOk();
        return;
    }
    const int result = PartsBaseReader::Dastrel_CheckInputString(getText().c_str(), kCheckLimit);
    if (result == 0) {
        _onOk();
        return;
    }
    // Result 3 picks errorTexts[2]. A result outside 1 to 3 has no text, so the click has no
    // effect.
    if (result < 1 || result > 3) return;
    // The button only starts the closing; the closing callback set in createErrorPopup then
    // removes the popup and empties _errorPopup.
    viewSingleButtonPopup(lang(_texts.errorTexts[result - 1]), lang("10001"),
                          engine::CallFunc::create([this] { hideErrorPopup(); }));
}

void GuildTextEditPopupBase::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_onCancel) _onCancel();
}

void GuildTextEditPopupBase::removeErrorPopup() {
    if (!_errorPopup) return;
    _errorPopup->removeAllChildren();
    _errorPopup->removeFromParentAndCleanup(true);
    _errorPopup = nullptr;
}

// Returns a popup that still has to be added and opened, or null when the layout's root is of
// another type. The previous popup is gone in either case.
PelmoraPopupBase* GuildTextEditPopupBase::createErrorPopup() {
    removeErrorPopup();
    auto* popup = dynamic_cast<PelmoraPopupBase*>(PartsBase::loadUI(kErrorPopupLayout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setPosition(engine::Vec2(0, 0));
    const bool sound = _texts.closedSound;
    popup->setCallback(
        engine::CallFunc::create([] { PelmoraSoundManager::getInstance()->playSE("11001", false, 0); }),
        engine::CallFunc::create([this, popup, sound] {
            if (sound) PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
            // Removes only the popup this callback was made for: _errorPopup may by now be null or
            // hold a newer one.
            if (_errorPopup != popup) return;
            removeErrorPopup();
        }));
    _errorPopup = popup;
    return popup;
}

void GuildTextEditPopupBase::viewSingleButtonPopup(const std::string& message, const std::string& buttonLabel,
                                                   engine::CallFunc* action) {
    PelmoraPopupBase* popup = createErrorPopup();
    if (!popup) return;
    popup->addItemString(message, PartsBaseObj::_color3BMain, "fonts/ModeMinAStd-B.ttf", 12);
    PopupCustomBtnSetting button;
    button.label = buttonLabel;
    button.action = action;
    popup->addItemButtonGroupSettingsDefault(button);
    // The largest 32-bit int as z-order keeps the message above the popup's other children, the
    // edit box included.
    addChild(popup, 2147483647);
    popup->open();
}

// Tells whether a closing was started: false when there is no error popup or it is not open. The
// pointer stays set until the closing ends.
bool GuildTextEditPopupBase::hideErrorPopup() {
    if (!_errorPopup || !_errorPopup->isOpen()) return false;
    _errorPopup->close();
    return true;
}
