#pragma once
// One slot of a stamp card: its reward icon and a gauge of the pushes it has of those it
// needs; its timelines "Default", "Stamped" and "Stamp".
#include <functional>
#include <string>

#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class CommonItemIcon;
class HideoutClothesTableViewItem;
namespace engine {
class Sprite;
}

// 0 progress mode (how far the player has come), 1 list mode (the rewards only).
enum GachaStampCardType : int { GACHA_STAMP_CARD_PROGRESS = 0, GACHA_STAMP_CARD_LIST = 1 };

class GachaStampCardItem : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/GachaStampCardItem";
    struct Parameter {
        GameObjectDto object;
        std::string imageId;
        int progress = 0;
        int maximum = 0;
        bool reached = false;
    };

    static GachaStampCardItem* create();
    static GachaStampCardItem* createFromCcb();
    ~GachaStampCardItem() override;
    const char* getTypeName() const override { return "GachaStampCardItem"; }
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setCardType(GachaStampCardType type) { _cardType = type; }
    void setData(const Parameter& parameter);
    void setItemIcon(const GameObjectDto& object, const std::string& imageId);
    void setProgressGauge(int pushes);
    void startProgressAnimation(int from, int to, bool stampAfter, std::function<void()> done);
    void startProgressGaugeAnimation(int from, int to, std::function<void()> done);
    void startStampAnimation(std::function<void()> done);

private:
    int _gaugeMax = 0;
    float _gaugeFullWidth = 0;
    CommonItemIcon* _itemIcon = nullptr;                 // retained
    HideoutClothesTableViewItem* _clothesIcon = nullptr; // retained
    engine::Sprite* _gaugeSprite = nullptr;              // retained
    GachaStampCardType _cardType = GACHA_STAMP_CARD_PROGRESS;
};
