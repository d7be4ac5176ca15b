#pragma once
// The choice of the categories to receive together (prince, fairy, trainer, item): four
// checks kept as a mask in the player's options, OK off while nothing is ticked.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

class PresentReceiveTogetherConfirmPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/present/PresentReceiveTogetherConfirmPopup";
    static constexpr unsigned int kPrince = 1, kFairy = 2, kTrainer = 4, kItem = 8;
    using Callback = std::function<void()>;

    // Stores the mask when its close animation has ended, then leaves its parent.
    static PresentReceiveTogetherConfirmPopup* createFromFile();
    const char* getTypeName() const override { return "PresentReceiveTogetherConfirmPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallbackOnOk(const Callback& f) { _onOk = f; }
    void setCallbackOnCancel(const Callback& f) { _onCancel = f; }
    void setCallbackOnSelect(const Callback& f) { _onSelect = f; }
    unsigned int getSelectFlg() const { return _mask; }
    void checkButtonState();
    void saveSettings();
    static unsigned int getDefualtFlg() { return kPrince | kFairy | kTrainer | kItem; }

    void onClickedOkButton(engine::Ref*, unsigned int);
    void onClickedCancelButton(engine::Ref*, unsigned int);
    void execBackKey() override { onClickedCancelButton(nullptr, 0); }

private:
    void onClickedSelectPrinceButton(engine::Ref*, unsigned int) { toggle(0); }
    void onClickedSelectFairyButton(engine::Ref*, unsigned int) { toggle(1); }
    void onClickedSelectTrainerButton(engine::Ref*, unsigned int) { toggle(2); }
    void onClickedSelectItemButton(engine::Ref*, unsigned int) { toggle(3); }
    void toggle(int category);

    unsigned int _mask = getDefualtFlg();
    Callback _onOk, _onCancel, _onSelect;
    engine::RefPtr<engine::Sprite> _checks[4]; // prince, fairy, trainer, item
    engine::RefPtr<engine::ControlButton> _okButton;
};
