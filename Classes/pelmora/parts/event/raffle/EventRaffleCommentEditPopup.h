#pragma once
// Edits the double chance's message in a one-line box, with a live length counter. Outside
// editing the label shows the message, wrapped; the box holds it only while editing.
#include <string>

#include "Classes/pelmora/parts/event/raffle/RaffleTweetPopupBase.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
}

class EventRaffleCommentEditPopup : public RaffleTweetPopupBase, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleCommentEditPopup";
    static constexpr int kDefaultMaxLength = 30;

    static EventRaffleCommentEditPopup* createFromFile();
    ~EventRaffleCommentEditPopup() override;
    const char* getTypeName() const override { return "EventRaffleCommentEditPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setMessage(const std::string& text);
    const std::string& getMessage() const { return _message; }
    int getMaxLength() const { return _maxLength; }

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

private:
    void showMessageInLabel();
    void refreshCounter();
    void takeWhileEditing();

    std::string _message;
    int _maxLength = kDefaultMaxLength;
    engine::Label* _commentLabel = nullptr;     // retained
    engine::EditBox* _commentField = nullptr;   // retained
    engine::Label* _inputLengthLabel = nullptr; // retained
};
