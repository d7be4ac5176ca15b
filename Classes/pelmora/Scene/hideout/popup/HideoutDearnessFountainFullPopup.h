#pragma once
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

// The dearness fountain is full; OK, the back key and a touch outside close it.
class HideoutDearnessFountainFullPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutDearnessFountainFullPopup";
    static HideoutDearnessFountainFullPopup* create();
    static HideoutDearnessFountainFullPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutDearnessFountainFullPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onKeyBackClicked(engine::Event* event) override;
    void onTouchedOutOfFrame() override;

    std::function<void()> callbackOnClose;

protected:
    std::function<void()> takeCloseCallback() override;
};
