#pragma once
// The message to be tweeted for the double chance, with edit, post and give up. Posting
// closes it with its "apply" timeline; the owner sends the tweet once that has ended.
#include <string>

#include "Classes/pelmora/parts/event/raffle/RaffleTweetPopupBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class EventRaffleTweetPopup : public RaffleTweetPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleTweetPopup";
    static constexpr const char* kApplyTimeline = "apply";

    static EventRaffleTweetPopup* createFromFile();
    ~EventRaffleTweetPopup() override;
    const char* getTypeName() const override { return "EventRaffleTweetPopup"; }

    void completedAnimationSequenceNamed(const char* sequence) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setMessage(const std::string& text);
    // The language's default text, whatever the label shows.
    std::string getMessage() const;
    void setCallbackOnEdit(Callback f) { _onEdit = std::move(f); }
    void setCallbackOnApplied(Callback f) { _onApplied = std::move(f); }
    void onClickedEditButton(engine::Ref* sender, unsigned int event);
    // Once: plays the apply timeline; the buttons are off until the popup is gone.
    void closeWithApplyAnimation();
    bool isApplyClosing() const { return _applyClosing; }
    void onEnter() override;

protected:
    bool takesPresses() const override { return isOpen() && !_applyClosing; }

private:
    Callback _onEdit;
    Callback _onApplied;
    bool _applyClosing = false;
    engine::Label* _messageLabel = nullptr;    // retained
    engine::Sprite* _promotionImage = nullptr; // retained
};
