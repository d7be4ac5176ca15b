#pragma once
// The dreams the last fountain collection brought, with the fountain's level, capacity and
// speed; its decision goes on to giving dreams. The collected amount is read once.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutChoicePopupBase.h"

class HideoutGetDreamPopup : public HideoutChoicePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutGetDreamPopup";
    static HideoutGetDreamPopup* create();
    static HideoutGetDreamPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutGetDreamPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    void onEnter() override;

    void pressedDecision(engine::Ref* sender, unsigned int event);

private:
    bool _isTutorial = false;
};
