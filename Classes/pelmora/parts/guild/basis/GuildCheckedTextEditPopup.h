#pragma once
// The guild's text popups that keep their text and check it on OK: the profile comment and the
// chat post. The edit box serves while the player types; a display label shows the text, with
// line breaks, otherwise. OK passes only a text the common check accepts, else says why in a
// small popup of its own.
//
// Traits add to those of GuildTextEditPopup:
//   kDisplayLabelMember  the display label's layout member
//   kErrorTexts          the reasons of check results 1, 2, 3
//   kClosedSound         whether "11002" plays once the error popup has closed
#include <string>
#include <string_view>

#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/guild/basis/GuildTextEditPopup.h"
#include "engine/actions/ActionInstant.h"

template <class Traits> class GuildCheckedTextEditPopup : public GuildTextEditPopup<Traits> {
    using Common = GuildTextEditPopup<Traits>;

public:
    ~GuildCheckedTextEditPopup() override { guildtextpopup::removeErrorPopup(_errorPopup); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        if (target == this && name && std::string_view(name) == Traits::kDisplayLabelMember)
            return guildcell::bindRetained(_displayLabel, node, name, Traits::kSource, __LINE__);
        return Common::onAssignCCBMemberVariable(target, name, node);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        static constexpr handlertable::Button<GuildCheckedTextEditPopup> kButtons[] = {
            {"onClickedOkButton", &GuildCheckedTextEditPopup::onClickedOkButton},
        };
        if (target == this) {
            if (auto handler = handlertable::find(kButtons, name)) return handler;
        }
        return Common::onResolveCCBCCControlSelector(target, name);
    }
    void onEnter() override {
        PelmoraPopupBase::onEnter();
        guildtextpopup::removeErrorPopup(_errorPopup); // left from an earlier stay
        this->setUpEditBox();
        refreshTextLengthLabel();
    }

    void setText(const std::string& text) {
        _text = text;
        showInLabel();
        refreshTextLengthLabel();
    }
    const std::string& getText() const { return _text; }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        guildtextpopup::okChecked(_text, this->_onOk, Traits::kErrorTexts, [this](const std::string& reason) {
            viewSingleButtonPopup(reason, cnlang::lang("10001"),
                                  engine::CallFunc::create([this] { hideErrorPopup(); }));
        });
    }

    void editBoxEditingDidBegin(engine::EditBox* editBox) override {
        if (_displayLabel) _displayLabel->setVisible(false);
        if (editBox) editBox->setText(_text);
    }
    void editBoxTextChanged(engine::EditBox* editBox, const std::string&) override {
        // Only while the player types; clearing the box when typing ends changes nothing stored.
        if (editBox && _displayLabel && !_displayLabel->isVisible()) _text = editBox->getText();
        refreshTextLengthLabel();
    }
    void editBoxReturn(engine::EditBox* editBox) override {
        editBoxTextChanged(editBox, editBox ? editBox->getText() : std::string());
    }
    void editBoxEditingDidEnd(engine::EditBox* editBox) override {
        if (editBox) _text = editBox->getText();
        showInLabel();
        if (_displayLabel) _displayLabel->setVisible(true);
        if (editBox) editBox->setText("");
    }

    void refreshTextLengthLabel() {
        guildtextpopup::showCount(this->_inputLengthLabel.get(), Traits::kCounterFormat, _text,
                                  this->_maxLength);
    }
    PelmoraPopupBase* createErrorPopup() {
        return guildtextpopup::createErrorPopup(_errorPopup, Traits::kClosedSound);
    }
    void viewSingleButtonPopup(const std::string& message, const std::string& buttonLabel,
                               engine::CallFunc* action) {
        guildtextpopup::viewSingleButtonPopup(this, _errorPopup, Traits::kClosedSound, message, buttonLabel,
                                              action);
    }
    bool hideErrorPopup() { return guildtextpopup::hideErrorPopup(_errorPopup); }
    PelmoraPopupBase* getErrorPopup() const { return _errorPopup; }

private:
    void showInLabel() {
        if (_displayLabel)
            _displayLabel->setString(
                TextLabelUtil::convertLineBreakedString(_displayLabel.get(), _text, false));
    }

    engine::RefPtr<engine::Label> _displayLabel;
    std::string _text;
    PelmoraPopupBase* _errorPopup = nullptr; // a child of this popup
};
