#pragma once
// A one-line name editor with a length counter, OK and cancel. It checks and closes
// nothing: it tells the owner which button was pressed and the owner reads the text.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
}

class DeckNameEditPopup : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/DeckNameEditPopup";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/prince/DeckNameEditPopup";
    using Callback = std::function<void(DeckNameEditPopup*)>;

    // Null when the layout cannot be read or its root is another class.
    static DeckNameEditPopup* createPopup();
    static DeckNameEditPopup* create();
    ~DeckNameEditPopup() override;
    const char* getTypeName() const override { return "DeckNameEditPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void setText(const std::string& text);
    std::string getText() const;
    void setTitle(const std::string& text);
    void setMaxInputLength(int count);
    int getMaxInputLength() const { return _maxInputLength; }
    void setCallbackOnOk(Callback f) { _callbackOnOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { _callbackOnCancel = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void refreshTextLengthLabel();
    engine::Label* getInputLengthLabel() const { return _inputLengthLabel; }

private:
    engine::EditBox* _deckNameField = nullptr;  // retained
    engine::Label* _inputLengthLabel = nullptr; // retained
    engine::Label* _textTitle = nullptr;        // retained
    int _maxInputLength = 0;
    Callback _callbackOnOk;
    Callback _callbackOnCancel;
};
