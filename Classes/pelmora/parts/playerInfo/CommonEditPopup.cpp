/*
 * Runs a text entry from loading the layout to handing the checked text to the caller. createPopup
 * loads the popup, the loader binds its nodes by name, the caller sets limit, text and callbacks,
 * and onEnter passes the settings to the edit box and makes the popup its delegate. While the
 * player types, editBoxTextChanged holds the text to the limit by going back to _lastAcceptedText.
 * The limit starts at 0, so until a caller sets one no text gets through to the right button's
 * callback.
 */
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"

namespace {
using cnlang::lang;
} // namespace

CommonEditPopup* CommonEditPopup::create() {
    return engine::createAutoreleased<CommonEditPopup>();
}

PelmoraPopupBase* CommonEditPopup::createPopup() {
    auto* popup = dynamic_cast<CommonEditPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as a text entry popup", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

bool CommonEditPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    auto bindLabel = [&](engine::RefPtr<engine::Label>& field) {
        if (auto* label = dynamic_cast<engine::Label*>(node))
            field = label;
        else
            engine::log(engine::LogLevel::Error, "CommonEditPopup: member %s is not a label", n.c_str());
        // True means the name belongs to this class, even when the node has the wrong type. The
        // field is then left unset, which is why its users test it for null.
        return true;
    };
    if (n == "_valueEditBox") {
        if (auto* box = dynamic_cast<engine::EditBox*>(node))
            _valueEditBox = box;
        else
            engine::log(engine::LogLevel::Error, "CommonEditPopup: member %s is not an edit box", n.c_str());
        return true;
    }
    if (n == "_inputLengthLabel") return bindLabel(_inputLengthLabel);
    if (n == "_titleLabel") return bindLabel(_titleLabel);
    if (n == "_buttonLabelLeft") return bindLabel(_buttonLabelLeft);
    if (n == "_buttonLabelRight") return bindLabel(_buttonLabelRight);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler CommonEditPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<CommonEditPopup> kButtons[] = {
        {"onClickedLeftButton", &CommonEditPopup::onClickedLeftButton},
        {"onClickedRightButton", &CommonEditPopup::onClickedRightButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The delegate is set on each entry because onExit takes it away again. The counter is redrawn
// last, since the limit may have changed after setInputString drew it.
void CommonEditPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (_valueEditBox) {
        _valueEditBox->setDelegate(this);
        _valueEditBox->setFontSize(14);
        _valueEditBox->setFontColor(engine::Color3B(0, 0, 0));
        _valueEditBox->setInputMode(_keyboardMode);
        _valueEditBox->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
        _valueEditBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _valueEditBox->setMaxLength(_maxInputLength);
    }
    refreshTextLengthLabel();
}

// The delegate is cleared when it is still this popup; one that other code has put in its place
// stays.
void CommonEditPopup::onExit() {
    // The edit box keeps a bare pointer to its delegate and may outlive the popup (whoever holds
    // it): its next keyboard event would call into the freed popup.
    if (_valueEditBox && _valueEditBox->getDelegate() == this) _valueEditBox->setDelegate(nullptr);
    PelmoraPopupBase::onExit();
}

void CommonEditPopup::setPopupTitle(const char* text) {
    if (_titleLabel) _titleLabel->setString(text ? text : "");
}

void CommonEditPopup::setButtonCaption(const char* left, const char* right) {
    if (_buttonLabelLeft) _buttonLabelLeft->setString(left ? left : "");
    if (_buttonLabelRight) _buttonLabelRight->setString(right ? right : "");
}

void CommonEditPopup::setInputString(const char* text) {
    if (_valueEditBox) _valueEditBox->setText(text ? text : "");
    refreshTextLengthLabel();
    // Read back from the box instead of taken from the argument, so an undo returns to what the
    // box really held.
    _lastAcceptedText = getInputString();
}

std::string CommonEditPopup::getInputString() const {
    return _valueEditBox ? _valueEditBox->getText() : std::string();
}

// The mode is kept for onEnter and also applied at once, so the call works before and after the
// popup enters the scene.
void CommonEditPopup::setKeyboardMode(engine::EditBox::InputMode mode) {
    _keyboardMode = mode;
    if (_valueEditBox) _valueEditBox->setInputMode(mode);
}

int CommonEditPopup::utf16Length(const std::string& text) {
    return engine::StringUtils::utf16Length(text);
}

// The limit itself is allowed: with 10, a length of 10 passes and 11 is too long. The text is not
// trimmed here, so spaces alone pass as kNoError; onClickedRightButton trims first and works out
// kOnlySpaces itself.
CommonEditPopup::EditStringErrorCode CommonEditPopup::checkInputString(const char* text) const {
    const std::string t = text ? text : "";
    if (utf16Length(t) > _maxInputLength) return kTooLong;
    if (t.empty()) return kEmpty;
    return kNoError;
}

std::string CommonEditPopup::getErrorString(EditStringErrorCode code) {
    switch (code) {
    case kEmpty:
        return lang("02240");
    case kOnlySpaces:
        return lang("02241");
    case kTooLong:
        return lang("02242");
    default:
        return "";
    }
}

void CommonEditPopup::refreshTextLengthLabel() {
    if (!_inputLengthLabel) return;
    _inputLengthLabel->setString(
        PelmoraFormat::format(lang("02239"), utf16Length(getInputString()), _maxInputLength));
}

void CommonEditPopup::editBoxTextChanged(engine::EditBox* box, const std::string&) {
    // An over-long change is undone whole, never cut.
    if (box && utf16Length(box->getText()) > _maxInputLength) box->setText(_lastAcceptedText);
    // The counter and the saved text are taken after the undo, so both match what the box now
    // shows. With a limit of 10 and 9 units typed, an emoji of 2 units makes 11: the box goes back
    // to the 9, and the counter says 9.
    refreshTextLengthLabel();
    _lastAcceptedText = getInputString();
}

// The return key does not submit the text; that is left to the right button.
void CommonEditPopup::editBoxReturn(engine::EditBox*) {
    refreshTextLengthLabel();
}

void CommonEditPopup::onClickedLeftButton(engine::Ref*, unsigned int) {
    if (!_onLeft) return;
    engine::RefPtr<CommonEditPopup> keep(this); // the callback may close and release the popup
    // A copy runs because the callback may set another left callback, which would destroy the
    // function while it is running.
    Callback onLeft = _onLeft;
    onLeft(this);
}

void CommonEditPopup::onClickedRightButton(engine::Ref*, unsigned int) {
    const std::string text = getInputString();
    const std::string trimmed = StrUtil::trimFirstLastSpace(text);
    EditStringErrorCode result = checkInputString(trimmed.c_str());
    // Three spaces trim to an empty text and give kEmpty, but the untrimmed text was not empty, so
    // the player is told about the spaces instead.
    if (result == kEmpty && !text.empty()) result = kOnlySpaces;
    if (result == kNoError) {
        // The trimmed text goes back into the box before the callback runs, so a callback that
        // calls getInputString gets the text that was checked.
        setInputString(trimmed.c_str());
        if (!_onRight) return;
        engine::RefPtr<CommonEditPopup> keep(this);
        Callback onRight = _onRight;
        onRight(this);
        return;
    }
    // The cast holds because this createPopup returns either null or a CommonSingleButtonPopup. On
    // null the refused text stays in the box and no reason is shown.
    auto* error = static_cast<CommonSingleButtonPopup*>(CommonSingleButtonPopup::createPopup());
    if (!error) return;
    error->setTextString(getErrorString(result).c_str());
    error->setButtonCaption(lang("10001").c_str());
    error->setCallbackOnOk([](CommonSingleButtonPopup* p) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        p->close();
    });
    error->setPosition(engine::Vec2(0, 0));
    error->setBackGroundVisible(false);
    error->open();
    // kTopZOrder is the largest 32-bit int, so no sibling can have a higher order than the
    // message.
    addChild(error, kTopZOrder);
}
