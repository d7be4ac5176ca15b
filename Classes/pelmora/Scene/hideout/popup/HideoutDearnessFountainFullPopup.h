#pragma once
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"

// The dearness fountain is full; OK, the back key and a touch outside close it.
class HideoutDearnessFountainFullPopup : public HideoutNoticePopupBase<HideoutDearnessFountainFullPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutDearnessFountainFullPopup";
    static constexpr bool kBindsCancel = false;
    static HideoutDearnessFountainFullPopup* create();
    static HideoutDearnessFountainFullPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutDearnessFountainFullPopup"; }

    void onKeyBackClicked(engine::Event* event) override;
    void onTouchedOutOfFrame() override;

    std::function<void()> callbackOnClose;
};
