#pragma once
// One country's badge progress: its name between two ornaments, a gauge of obtained over
// all badges, a complete mark, and up to three rewards, each shown openly once its badge is
// obtained or its quest group cleared. It only displays.
#include <functional>
#include <vector>

#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/main/worldmap/AreaGroupStatusData.h"
#include "engine/2d/Scale9Sprite.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BadgeGetRewardCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/BadgeGetRewardCell";
    static BadgeGetRewardCell* create();
    const char* getTypeName() const override { return "BadgeGetRewardCell"; }
    void setupData(const ConfigWorld::BadgeRewardInfo& info);
};

class BadgeGetRewardPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/BadgeGetRewardPopup";
    using CancelCallback = std::function<void(BadgeGetRewardPopup*)>;

    static BadgeGetRewardPopup* create();
    // Read from its layout and ready to open; null when the layout gives another class.
    static BadgeGetRewardPopup* createPopup();
    ~BadgeGetRewardPopup() override;
    const char* getTypeName() const override { return "BadgeGetRewardPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual CancelCallback getCallbackOnCancel() const { return onCancel; }
    virtual void setCallbackOnCancel(CancelCallback callback) { onCancel = std::move(callback); }

    void setDispData(const AreaGroupStatusData& status,
                     const std::vector<ConfigWorld::BadgeRewardInfo>& rewards);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::Sprite> countryNameLeftIcon;
    engine::RefPtr<engine::Sprite> countryNameRightIcon;
    engine::RefPtr<engine::Label> countryNameText;
    engine::RefPtr<engine::Scale9Sprite> gaugeBar; // a node of another kind leaves it null
    engine::RefPtr<engine::Label> gaugeText;
    std::vector<engine::RefPtr<engine::Node>> rewardNodes = std::vector<engine::RefPtr<engine::Node>>(3);
    engine::RefPtr<engine::Node> completeNode;
    bool isCancelled = false;
    CancelCallback onCancel;
};
