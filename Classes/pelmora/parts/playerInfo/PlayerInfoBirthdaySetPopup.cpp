/*
 * Shows a month and day for entry or for confirmation and hands the outcome to the caller's
 * callbacks. The caller sets month, day and editable, then calls setBirthdayString to bring the
 * nodes into line with them. In the entry form OK parses and checks the boxes first: a bad date
 * opens an error popup on top, a good one is stored in month and day before the callback runs. In
 * the confirmation form OK goes straight to the callback. Neither button handler closes the popup
 * itself.
 */
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"

#include <cstdio>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"

namespace {
using cnlang::lang;
} // namespace

PlayerInfoBirthdaySetPopup* PlayerInfoBirthdaySetPopup::create() {
    return engine::createAutoreleased<PlayerInfoBirthdaySetPopup>();
}

PlayerInfoBirthdaySetPopup* PlayerInfoBirthdaySetPopup::createPopup() {
    auto* popup = dynamic_cast<PlayerInfoBirthdaySetPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the birthday popup", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

bool PlayerInfoBirthdaySetPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    const std::string n = name ? name : "";
    // A node of the wrong type is logged and leaves the field null, yet the name counts as
    // handled. Code that uses these fields therefore checks them first.
    auto label = [&](engine::RefPtr<engine::Label>& field) {
        field = dynamic_cast<engine::Label*>(node);
        if (!field)
            engine::log(engine::LogLevel::Error, "PlayerInfoBirthdaySetPopup: %s is not a label", n.c_str());
        return true;
    };
    auto box = [&](engine::RefPtr<engine::EditBox>& field) {
        field = dynamic_cast<engine::EditBox*>(node);
        if (!field)
            engine::log(engine::LogLevel::Error, "PlayerInfoBirthdaySetPopup: %s is not an edit box",
                        n.c_str());
        return true;
    };
    if (n == "_titleLabel") return label(_titleLabel);
    if (n == "_titleSettingMessage") return label(_titleSettingMessage);
    if (n == "_changeBirthdayLabel") return label(_changeBirthdayLabel);
    if (n == "_monthEdit") return box(_monthEdit);
    if (n == "_dayEdit") return box(_dayEdit);
    if (n == "_birthdayEditNode") {
        _birthdayEditNode = node;
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PlayerInfoBirthdaySetPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<PlayerInfoBirthdaySetPopup> kButtons[] = {
        {"onClickedOkButton", &PlayerInfoBirthdaySetPopup::onClickedOkButton},
        {"onClickedCancelButton", &PlayerInfoBirthdaySetPopup::onClickedCancelButton},
    };
    // Own button names are looked up first; the base is asked only about names not found here.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PlayerInfoBirthdaySetPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    int tag = 101;
    for (engine::EditBox* edit : {_monthEdit.get(), _dayEdit.get()}) {
        if (edit) {
            edit->setDelegate(this);
            edit->setFont("fonts/ModeMinAStd-B.ttf", 14);
            edit->setFontColor(engine::Color3B(0, 0, 0));
            edit->setInputMode(engine::EditBox::InputMode::NUMERIC);
            edit->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
            edit->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
            // Two characters are enough for the largest month, 12, and the largest day, 31.
            edit->setMaxLength(2);
            edit->setTag(tag);
        }
        // Counted outside the null check, so the day box gets 102 even when the month box is
        // missing.
        ++tag;
    }
}

// Only a delegate that is still this popup is cleared, so a box given to another delegate keeps
// it. onEnter sets it again if the popup returns.
void PlayerInfoBirthdaySetPopup::onExit() {
    // The edit boxes keep a bare pointer to their delegate and may outlive the popup (whoever
    // holds them): their next keyboard event would call into the freed popup.
    for (engine::EditBox* edit : {_monthEdit.get(), _dayEdit.get()})
        if (edit && edit->getDelegate() == this) edit->setDelegate(nullptr);
    PelmoraPopupBase::onExit();
}

void PlayerInfoBirthdaySetPopup::setBirthdayString() {
    if (_titleLabel) _titleLabel->setString(lang(editable ? "02243" : "02244"));
    // Zero stands for "not set", and one zero is enough: month 3 with day 0 still counts as no
    // birthday.
    const bool set = month != 0 && day != 0;
    if (set && !editable) {
        if (_birthdayEditNode) _birthdayEditNode->setVisible(false);
        if (_changeBirthdayLabel) {
            _changeBirthdayLabel->setVisible(true);
            _changeBirthdayLabel->setString(getBirthdayFormatString());
        }
        return;
    }
    // Reached by the entry form and also by a confirmation form without a date. Only a set date
    // fills the boxes; otherwise their text is left alone.
    if (_birthdayEditNode) _birthdayEditNode->setVisible(true);
    if (_changeBirthdayLabel) _changeBirthdayLabel->setVisible(false);
    if (!set) return;
    if (_monthEdit) _monthEdit->setText(std::to_string(month));
    if (_dayEdit) _dayEdit->setText(std::to_string(day));
}

bool PlayerInfoBirthdaySetPopup::checkInputMonth(int m) {
    return m >= 1 && m <= 12;
}

// The month itself is not checked: day 31 with month 13 gives 0. checkInputBirthday therefore
// tests the month first.
int PlayerInfoBirthdaySetPopup::checkInputDay(int d, int m) {
    if (d < 1 || d > 31) return -1;
    if (d == 31 && (m == 2 || m == 4 || m == 6 || m == 9 || m == 11)) return -2;
    if (d == 30 && m == 2) return -2;
    return 0;
}

// Reads digits up to the first other character: "7a" gives 7, while "" and "-3" give 0, which both
// the month and the day check refuse.
int PlayerInfoBirthdaySetPopup::leadingInt(const std::string& text) {
    int value = 0;
    for (char c : text) {
        // The limit prevents int overflow: a value of at most 100000 grows to at most 1000009
        // before the loop stops.
        if (c < '0' || c > '9' || value > 100000) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

int PlayerInfoBirthdaySetPopup::checkInputBirthday() const {
    // A missing box reads as empty text, so it becomes 0 and fails like an unfilled one.
    const int m = leadingInt(_monthEdit ? _monthEdit->getText() : "");
    const int d = leadingInt(_dayEdit ? _dayEdit->getText() : "");
    if (!checkInputMonth(m)) return -1;
    // Both failure codes of checkInputDay, -1 and -2, become -2 here.
    if (checkInputDay(d, m) != 0) return -2;
    return 0;
}

// Month 3 and day 14 give "0314". It reads the fields, not the boxes, so typed input shows up only
// after OK has accepted it.
std::string PlayerInfoBirthdaySetPopup::getBirthdayString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d", month, day);
    return text;
}

std::string PlayerInfoBirthdaySetPopup::getBirthdayFormatString() const {
    return PelmoraFormat::format(lang("02246"), month, day);
}

void PlayerInfoBirthdaySetPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (editable) {
        if (checkInputBirthday() != 0) {
            // The static_cast relies on createPopup always building a CommonSingleButtonPopup.
            auto* error = static_cast<CommonSingleButtonPopup*>(CommonSingleButtonPopup::createPopup());
            if (!error) return;
            error->setTextString(lang("02245").c_str());
            error->setButtonCaption(lang("10001").c_str());
            error->setCallbackOnOk([](CommonSingleButtonPopup* p) {
                PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
                p->close();
            });
            error->setName(kErrorPopupName);
            error->setPosition(engine::Vec2(0, 0));
            error->setBackGroundVisible(false);
            error->open();
            addChild(error, kTopZOrder);
            // Leaves before month, day and the callback are touched, so the user can correct the
            // boxes and press OK again.
            return;
        }
        // Stored before the callback runs, so the callback can read the accepted date from the
        // popup.
        month = leadingInt(_monthEdit ? _monthEdit->getText() : "");
        day = leadingInt(_dayEdit ? _dayEdit->getText() : "");
    }
    if (!_onOk) return;
    // The callback may remove the popup or set a new OK callback. The reference keeps the popup
    // alive, and the copy keeps the running function from being destroyed under itself.
    engine::RefPtr<PlayerInfoBirthdaySetPopup> keep(this);
    Callback onOk = _onOk;
    onOk(this);
}

void PlayerInfoBirthdaySetPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    // Without a cancel callback the button does nothing. The reference and the copy below serve
    // the same purpose as in onClickedOkButton.
    if (!_onCancel) return;
    engine::RefPtr<PlayerInfoBirthdaySetPopup> keep(this);
    Callback onCancel = _onCancel;
    onCancel(this);
}
