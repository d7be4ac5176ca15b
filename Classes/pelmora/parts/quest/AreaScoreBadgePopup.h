#pragma once
// An area-group badge reward reached by a play: the reward, the area group's name, the
// badges it needs and a gauge of the badges held. OK runs the closing timeline; its end
// calls the owner, which removes the popup.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

struct AreaBagdeReward;

class AreaScoreBadgePopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/scoreAttack/AreaScoreBadgePopup";
    static constexpr int kChildTag = 102;

    static AreaScoreBadgePopup* create();
    ~AreaScoreBadgePopup() override = default;
    const char* getTypeName() const override { return "AreaScoreBadgePopup"; }
    void onEnter() override;

    // Runs only when the layout's "item" is an item box.
    void setDispData(const AreaBagdeReward& reward, std::int64_t areaGroupId, int badgeCount, int badgeTotal);
    // The back key: the same as OK.
    void keyBackClicked();

    std::function<void(AreaScoreBadgePopup*)> closeCallback;
};
