#pragma once
// A hideout story released by the prince's total dearness level: the level and the story's
// title. Its buttons only close it.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"

class HideoutStoryReleasePopup : public HideoutNoticePopupBase<HideoutStoryReleasePopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutStoryReleasePopup";
    static HideoutStoryReleasePopup* create();
    static HideoutStoryReleasePopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutStoryReleasePopup"; }

    // A reward or story not in the tables leaves the layout as loaded.
    void setStoryData(std::int64_t dearnessStoryRewardId);

    std::function<void()> callbackOnClose;
};
