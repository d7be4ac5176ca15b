/*
 * Binds the shared search popup to the prince select screen's own parameter type and adds one sort
 * button to it.
 */
#pragma once
// The prince select screen's filter: a name, by name or by dearness level, and a direction.
#include "Classes/pelmora/Scene/hideout/popup/HideoutSearchPopupBase.h"
#include "Classes/pelmora/hideout/HideoutPrinceSearchParameter.h"

class HideoutPrinceSearchPopup : public HideoutSearchPopupBase<HideoutPrinceSearchParameter> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutPrinceSearchPopup";
    static HideoutPrinceSearchPopup* create();
    static HideoutPrinceSearchPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutPrinceSearchPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Draws the common part with this popup's level mark as the second sort.
    void updateView() override;

private:
    // Can stay private although it is bound by address, because the button table is built inside a
    // member function.
    void pressedPrinceLevelSort(engine::Ref* sender, unsigned int event);
};
