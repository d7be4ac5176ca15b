#pragma once
// Small popups of the account transfer: the input error of the transfer password and
// the one-button notice of an issued password. An "end" timeline takes them away.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class TakeoverInputErrorPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/takeover/TakeoverInputErrorPopup";
    static constexpr const char* kSource = "Classes/pelmora/parts/takeover/TakeoverInputErrorPopup";
    static constexpr float kTextWidth = 264.f;

    static TakeoverInputErrorPopup* createFromFile();
    ~TakeoverInputErrorPopup() override;
    const char* getTypeName() const override { return "TakeoverInputErrorPopup"; }

    // Shows the message; a text taller than one line grows the frame and moves the
    // title up and the back button down by half the extra height each.
    void disp(const char* message);

    void completedAnimationSequenceNamed(const char* sequence) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

private:
    engine::Scale9Sprite* _frameImg = nullptr; // retained
    engine::Label* _cautionLabel = nullptr;    // retained
    engine::Node* _titleNode = nullptr;        // retained
    engine::Node* _backBtnNode = nullptr;      // retained
};

class IssuedPasswordPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/takeover/IssuedPasswordPopup";

    static IssuedPasswordPopup* createFromFile();
    const char* getTypeName() const override { return "IssuedPasswordPopup"; }

    void completedAnimationSequenceNamed(const char* sequence) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
};
