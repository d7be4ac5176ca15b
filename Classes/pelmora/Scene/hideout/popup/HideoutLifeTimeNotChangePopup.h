#pragma once
// The saved times while the prince sleeps or his good morning is due; it only closes.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutSavedLifeTimePopupBase.h"

class HideoutLifeTimeNotChangePopup : public HideoutSavedLifeTimePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLifeTimeNotChangePopup";
    static HideoutLifeTimeNotChangePopup* create();
    static HideoutLifeTimeNotChangePopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutLifeTimeNotChangePopup"; }

protected:
    const char* timeFormatId() const override { return "03064"; }
    const char* missingTimeId() const override { return "03065"; }
    std::function<void()> takeCloseCallback() override { return nullptr; }
};
