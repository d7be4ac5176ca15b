/*
 * Builds on PelmoraPopupBase to show one message and keep one action for its back button. The
 * layout named by kLayout hands over its label and looks up its button handler by name through the
 * CCB overrides, disp takes the text, and _onBack stays in the popup until the back button needs
 * it.
 */
#pragma once
// The input or migration error of the device change check; its back button runs the
// opener's callback after closing.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

class ChangeDeviceErrorPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/startup/ChangeDeviceErrorPopup";
    static constexpr const char* kSource = "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup";
    static constexpr float kTextWidth = 244.f;

    static ChangeDeviceErrorPopup* createFromFile();
    ~ChangeDeviceErrorPopup() override;
    const char* getTypeName() const override { return "ChangeDeviceErrorPopup"; }

    void disp(const char* message);
    // Keeps a single callback: a second call replaces the first, and an empty function clears it.
    void setBackButtonCallback(std::function<void()> callback) { _onBack = std::move(callback); }
    std::string getMessage() const;

    void completedAnimationSequenceNamed(const char* sequence) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

private:
    engine::Label* _cautionLabel = nullptr; // retained
    std::function<void()> _onBack;
};
