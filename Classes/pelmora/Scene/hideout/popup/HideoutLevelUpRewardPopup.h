#pragma once
// One reward of a dearness level: its picture, name, count and unit, and the level; a
// hideout action reward plays the "action" timeline instead of "normal".
#include <functional>
#include <memory>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"

class HideoutRewardDto;

class HideoutLevelUpRewardPopup : public HideoutNoticePopupBase<HideoutLevelUpRewardPopup> {
private:
    int _displayMode = 0;

public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLevelUpRewardPopup";
    static constexpr const char* kCancelSound = "11001";
    static HideoutLevelUpRewardPopup* create();
    static HideoutLevelUpRewardPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutLevelUpRewardPopup"; }

    void onEnter() override;
    // Before the popup enters the scene: the timeline is chosen then.
    void setRewardData(const std::shared_ptr<HideoutRewardDto>& reward);

    std::function<void()> callbackOnClose;
};
