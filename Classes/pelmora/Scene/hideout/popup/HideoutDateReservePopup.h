#pragma once
// Asks whether to invite the current prince now with a date item: the item, its count, the
// prince's name and the item's expiry.
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutRewardDto;

class HideoutDateReservePopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutDateReservePopup";
    static HideoutDateReservePopup* create();
    static HideoutDateReservePopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateReservePopup"; }

    // The labels' layout texts are the formats.
    void setData(const HideoutRewardDto& reward);

    std::function<void()> _decisionCallback;
    std::function<void()> _cancelCallback;

protected:
    std::function<void()> takeCloseCallback() override;
};
