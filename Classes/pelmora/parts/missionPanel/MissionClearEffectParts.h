#pragma once
// The full-screen effect after a sheet's newly cleared panels: a colour cover, the effect of
// its layout and a touch that lets the player go on once the effect has played.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
class LayerColor;
} // namespace engine

class MissionClearEffectParts : public PartsBase {
public:
    using Callback = std::function<void(MissionClearEffectParts*)>;
    static constexpr const char* kLayout = "ccbi/parts/missionPanel/MissionPanelClear";

    static MissionClearEffectParts* create();
    ~MissionClearEffectParts() override;
    const char* getTypeName() const override { return "MissionClearEffectParts"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallbackOnTouch(Callback callback) { _onTouch = std::move(callback); }
    void setDummyBtnTouchEnable(bool enable);
    void onClickedDummyTouchBtn(engine::Ref* sender, unsigned int event);
    engine::ControlButton* getDummyTouchBtn() const { return _dummyTouchBtn.get(); }

private:
    engine::RefPtr<engine::LayerColor> _colorNode;
    engine::RefPtr<engine::ControlButton> _dummyTouchBtn;
    Callback _onTouch;
};
