#pragma once
// The prince item screen's filter: a name, by name or by count, a direction, and only the
// princes whose item is held.
#include "Classes/pelmora/Scene/hideout/popup/HideoutSearchPopupBase.h"
#include "Classes/pelmora/hideout/HideoutPrinceItemSearchParameter.h"

class HideoutPrinceItemSearchPopup : public HideoutSearchPopupBase<HideoutPrinceItemSearchParameter> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutPrinceItemSearchPopup";
    static HideoutPrinceItemSearchPopup* create();
    static HideoutPrinceItemSearchPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceItemSearchPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void updateView() override;
    void pressedCheck(engine::Ref* sender, unsigned int event);

private:
    void pressedCountSort(engine::Ref* sender, unsigned int event);
};
