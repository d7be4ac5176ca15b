/*
 * Supplies the shared saved-times popup with its layout, two text ids and a close callback that
 * takes no arguments.
 */
#pragma once
// The times just saved; its callback runs after either button.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutSavedLifeTimePopupBase.h"

class HideoutLifeTimeSelectedPopup : public HideoutSavedLifeTimePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLifeTimeSelectedPopup";
    static HideoutLifeTimeSelectedPopup* create();
    static HideoutLifeTimeSelectedPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutLifeTimeSelectedPopup"; }

    // Has to be set before the popup closes, since takeCloseCallback() moves it out; it may be
    // left empty.
    std::function<void()> callbackOnClose;

protected:
    const char* timeFormatId() const override { return "03060"; }
    const char* missingTimeId() const override { return "03061"; }
    std::function<void()> takeCloseCallback() override;
};
