#pragma once
// The one-line text entry popup: a title, an edit box with a live UTF-16 length counter and
// two buttons. The right button checks the trimmed text (empty, only spaces, too long) and
// either shows the reason in a one-button popup over itself or calls back; the popup never
// closes itself on a button, its callers do.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/EditBox.h"

class CommonEditPopup : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    using Callback = std::function<void(CommonEditPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/playerInfo/CommonEditPopup";
    static constexpr const char* kNodeName = "pelmora-popup-CommonEditPopup";
    static constexpr int kTopZOrder = 2147483647;

    enum EditStringErrorCode { kNoError = 0, kEmpty = 1, kOnlySpaces = 2, kTooLong = 3 };

    static CommonEditPopup* create();
    // Null (logged) when the layout cannot be read or its root is another class.
    static PelmoraPopupBase* createPopup();
    const char* getTypeName() const override { return "CommonEditPopup"; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void setPopupTitle(const char* text);
    void setButtonCaption(const char* left, const char* right);
    // Before the popup enters the scene: the edit box takes its own limit there.
    void setMaxInputLength(int length) { _maxInputLength = length; }
    int getMaxInputLength() const { return _maxInputLength; }
    // Unchecked: a text longer than the limit shows, the right button refuses it.
    void setInputString(const char* text);
    std::string getInputString() const;
    void setCallbackOnLeft(const Callback& callback) { _onLeft = callback; }
    void setCallbackOnRight(const Callback& callback) { _onRight = callback; }
    void setEdittingTag(int tag) { _edittingTag = tag; }
    int getEdittingTag() const { return _edittingTag; }
    void setKeyboardMode(engine::EditBox::InputMode mode);

    EditStringErrorCode checkInputString(const char* text) const;
    static std::string getErrorString(EditStringErrorCode code);
    void refreshTextLengthLabel();

    void onClickedLeftButton(engine::Ref* sender, unsigned int event);
    void onClickedRightButton(engine::Ref* sender, unsigned int event);

    engine::EditBox* getEditBox() const { return _valueEditBox.get(); }
    engine::Label* getInputLengthLabel() const { return _inputLengthLabel.get(); }
    engine::Label* getTitleLabel() const { return _titleLabel.get(); }

    // Length in UTF-16 units (an emoji past the basic plane counts 2); text that is not UTF-8
    // counts as its bytes, so it can never pass as shorter than it is.
    static int utf16Length(const std::string& text);

private:
    engine::RefPtr<engine::EditBox> _valueEditBox;
    engine::RefPtr<engine::Label> _inputLengthLabel;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _buttonLabelLeft;
    engine::RefPtr<engine::Label> _buttonLabelRight;
    int _maxInputLength = 0;
    Callback _onLeft;
    Callback _onRight;
    int _edittingTag = -1;
    std::string _lastAcceptedText;
    engine::EditBox::InputMode _keyboardMode = engine::EditBox::InputMode::SINGLE_LINE;
};
