#pragma once
// One page of the tutorial's first-prince choice: the picker's swipeable prince page with
// the prince's status at its maximum level, its two skills and its small figure, which
// answers a tap with a voice and an attack. Its OK button reports the choice.
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/startup/PrincePickerDetailPage.h"

class ChibiSelfy;
namespace engine {
class ControlButton;
}

class TutorialPrinceSelectDetailPage : public PrincePickerDetailPage {
public:
    // The voice type the figure says when tapped.
    static constexpr int kSelfyVoiceType = 9;

    static TutorialPrinceSelectDetailPage* create();
    ~TutorialPrinceSelectDetailPage() override;
    const char* getTypeName() const override { return "TutorialPrinceSelectDetailPage"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setupContents(std::vector<PrincePickerInfo> candidates);
    void setCallbackOnClickedSelfyBtn(std::function<void()> callback) {
        _onClickedSelfyCallback = std::move(callback);
    }
    void setCallbackOnClickedOkBtn(std::function<void(engine::ControlButton*)> callback) {
        _onClickedOkCallback = std::move(callback);
    }
    void onClickedSelfyButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onEnter() override;
    void onExit() override;

    void loadPrinceImage() override;
    void setPrinceStatus();
    ChibiSelfy* getSelfy() const { return _selfy; }

private:
    std::function<void()> _onClickedSelfyCallback;
    std::function<void(engine::ControlButton*)> _onClickedOkCallback;
    ChibiSelfy* _selfy = nullptr; // owned by "_selfyNode"
};
