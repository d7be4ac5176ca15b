#pragma once
// The saved wake-up and bed times, shown after a change or when they may not be changed
// now; no defaults are filled in, a missing time shows its own text.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutSavedLifeTimePopupBase : public HideoutDecisionPopupBase {
public:
    void onNodeLoaded() override;

protected:
    // The text ids of the time format (hour, minute) and of a missing time.
    virtual const char* timeFormatId() const = 0;
    virtual const char* missingTimeId() const = 0;
};
