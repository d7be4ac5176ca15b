#pragma once
// The guild's text popups with a checked text: the guild name, the profile comment and the
// chat post. An edit box serves while the player types and, where the popup has a display
// label, that label shows the text otherwise; the name has none, its box holds the text.
// A counter shows the length in UTF-16 units over the maximum. OK passes only a text the common
// check accepts (at most 256 units, whatever the maximum), else says why in a small popup
// of its own; a popup whose texts say so passes any text unchecked. The popup never closes
// itself: the opener's callbacks do.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
}

class GuildTextEditPopupBase : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    // What tells the family's members apart.
    struct Texts {
        const char* editBoxMember;
        const char* displayLabelMember; // null: the edit box holds the text
        const char* counterFormat;      // two integers: length, maximum
        const char* errorTexts[3];      // check results 1, 2, 3
        bool closedSound;               // "11002" once the error popup has closed
        bool checksOnOk = true;         // false: OK hands on any text, an empty one too
    };
    static constexpr int kCheckLimit = 256;

    ~GuildTextEditPopupBase() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onEnter() override;

    void setText(const std::string& text);
    const std::string& getText() const;
    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { _onCancel = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void refreshTextLengthLabel();
    PelmoraPopupBase* createErrorPopup();
    void viewSingleButtonPopup(const std::string& message, const std::string& buttonLabel,
                               engine::CallFunc* action);
    bool hideErrorPopup();

    static int utf16Length(const std::string& text);
    PelmoraPopupBase* getErrorPopup() const { return _errorPopup; }
    engine::EditBox* getEditBox() const { return _editBox; }

protected:
    GuildTextEditPopupBase(const Texts& texts) : _texts(texts) {}
    virtual int maxLength() const = 0;

private:
    void removeErrorPopup();
    void showInLabel();
    bool boxHoldsText() const { return _texts.displayLabelMember == nullptr; }

    const Texts& _texts;
    engine::EditBox* _editBox = nullptr;        // retained
    engine::Label* _displayLabel = nullptr;     // retained
    engine::Label* _inputLengthLabel = nullptr; // retained
    mutable std::string _text;                  // where the box holds the text, its copy as last read
    int _maxLength = 0;
    std::function<void()> _onOk, _onCancel;
    PelmoraPopupBase* _errorPopup = nullptr; // a child of this popup
};
