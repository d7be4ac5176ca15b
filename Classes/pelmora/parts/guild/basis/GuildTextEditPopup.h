#pragma once
// What the guild's text popups share: an edit box, a counter under it (the length in UTF-16
// units over the maximum), the maximum read on enter, and OK and cancel handed to the opener's
// callbacks. The popup never closes itself: the opener's callbacks do. Here the edit box holds
// the text; the checked popups (GuildCheckedTextEditPopup) keep it beside a display label.
//
// Traits hold a popup's own values, as statics:
//   kSource         the source its binding assertions name
//   kEditBoxMember  the edit box's layout member
//   kCounterFormat  the counter's text id (two integers: length, maximum)
//   maxLength()     the box's maximum, read on enter
//   kCountsOnSetText whether setText also refreshes the counter
#include <functional>
#include <string>
#include <string_view>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Ref.h"
#include "engine/ui/EditBox.h"

namespace engine {
class CallFunc;
}

namespace guildtextpopup {

constexpr int kCheckLimit = 256;

// Delegate, font, colour, one line, capital at a sentence's start, "done", the maximum.
void setUpEditBox(engine::EditBox* box, engine::EditBoxDelegate* delegate, int maxLength);
// The counter's text: the format with the text's length in UTF-16 units and the maximum.
void showCount(engine::Label* label, const char* format, const std::string& text, int maxLength);

// The small popup that says why OK refused a text: a child of `owner`, kept in `errorPopup`
// until its closing ends.
void removeErrorPopup(PelmoraPopupBase*& errorPopup);
PelmoraPopupBase* createErrorPopup(PelmoraPopupBase*& errorPopup, bool closedSound);
void viewSingleButtonPopup(engine::Node* owner, PelmoraPopupBase*& errorPopup, bool closedSound,
                           const std::string& message, const std::string& buttonLabel,
                           engine::CallFunc* action);
bool hideErrorPopup(PelmoraPopupBase* errorPopup);
// OK of a checked popup: the callback for a text the common check accepts (at most 256 units,
// whatever the maximum), else `explain` with the text of its reason (results 1, 2, 3).
void okChecked(const std::string& text, const std::function<void()>& onOk, const char* const (&errorTexts)[3],
               const std::function<void(const std::string&)>& explain);

} // namespace guildtextpopup

template <class Traits> class GuildTextEditPopup : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    ~GuildTextEditPopup() override {
        if (_editBox) _editBox->setDelegate(nullptr);
    }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        if (target == this && name) {
            const std::string_view n(name);
            if (n == Traits::kEditBoxMember)
                return guildcell::bindRetained(_editBox, node, name, Traits::kSource, __LINE__);
            if (n == "_inputLengthLabel")
                return guildcell::bindRetained(_inputLengthLabel, node, name, Traits::kSource, __LINE__);
        }
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        static constexpr handlertable::Button<GuildTextEditPopup> kButtons[] = {
            {"onClickedOkButton", &GuildTextEditPopup::onClickedOkButton},
            {"onClickedCancelButton", &GuildTextEditPopup::onClickedCancelButton},
        };
        if (target == this) {
            if (auto handler = handlertable::find(kButtons, name)) return handler;
        }
        return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
    }
    void onEnter() override {
        PelmoraPopupBase::onEnter();
        setUpEditBox();
        refreshTextLengthLabel();
    }

    void setText(const char* text) {
        if (_editBox) _editBox->setText(text ? text : "");
        if constexpr (Traits::kCountsOnSetText) refreshTextLengthLabel();
    }
    const char* getText() const { return _editBox ? _editBox->getText().c_str() : ""; }
    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { _onCancel = callback; }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        if (_onOk) _onOk();
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (_onCancel) _onCancel();
    }
    void refreshTextLengthLabel() {
        guildtextpopup::showCount(_inputLengthLabel.get(), Traits::kCounterFormat, getText(), _maxLength);
    }

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override { refreshTextLengthLabel(); }
    void editBoxReturn(engine::EditBox*) override { refreshTextLengthLabel(); }

    engine::EditBox* getEditBox() const { return _editBox.get(); }

protected:
    // The maximum read, and the box set up to it.
    void setUpEditBox() {
        _maxLength = Traits::maxLength();
        guildtextpopup::setUpEditBox(_editBox.get(), this, _maxLength);
    }

    engine::RefPtr<engine::EditBox> _editBox;
    engine::RefPtr<engine::Label> _inputLengthLabel;
    int _maxLength = 0;
    std::function<void()> _onOk, _onCancel;
};
