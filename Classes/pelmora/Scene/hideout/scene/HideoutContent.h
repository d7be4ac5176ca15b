#pragma once
// The picture of one hideout room: background and effects by season and time slot, the
// object layer the prince walks in, his route's node and the furniture slots, filled from
// the furniture tables and rebuilt between day and night.
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutCharacterActionAlertIcon;
class HideoutFurnitureNodeView;
class HideoutImageFurnitureViewController;
class HideoutSpineFurnitureController;
class HideoutWakeUpTimeLabel;
struct HideoutImageFurnitureAction;
struct HideoutSpineFurnitureAction;
namespace testsupport {
struct TestAccess;
}

class HideoutContent : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayoutFormat = "ccbi/parts/hideout/content/HideoutContent_%03lld";
    static constexpr const char* kBackgroundFolder = "images/hideout/room/";

    static HideoutContent* create();
    // Null when the room's layout is missing or is not a room content.
    static HideoutContent* createFromCcb(std::int64_t hideoutId);
    static std::string layoutPath(std::int64_t hideoutId);
    ~HideoutContent() override;
    const char* getTypeName() const override { return "HideoutContent"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Lower objects draw in front: z is the room's height less the node's y.
    void addObject(engine::Node* node);
    void updateBackground();
    void updateEffect();
    void setupFurnitures();
    void createFurnitures();
    void createFurniture(HideoutFurnitureNodeView* slot);
    void destroyFurnitures();
    void initFurnitureRecordPlayer(const std::shared_ptr<HideoutImageFurnitureAction>& action);
    void initFurnitureCloset(const std::shared_ptr<HideoutImageFurnitureAction>& action);
    void initFurnitureDearnessFountain(const std::shared_ptr<HideoutImageFurnitureAction>& action);
    void initFurnitureBed(const std::shared_ptr<HideoutSpineFurnitureAction>& action);
    void updateDearnssFountain();
    void setupBedActionAlertIcon();
    void setBedActionAlertVisible(bool visible);
    void showWakeUpTimeLabel();

    HideoutImageFurnitureViewController* getDearnessFountain() const { return _dearnessFountain; }
    const std::shared_ptr<HideoutSpineFurnitureController>& getBed() const { return _bed; }

private:
    std::vector<engine::RefPtr<HideoutFurnitureNodeView>> _furnitureNodes;
    HideoutImageFurnitureViewController* _recordPlayer = nullptr;     // in a slot
    HideoutImageFurnitureViewController* _dearnessFountain = nullptr; // in a slot
    std::shared_ptr<HideoutSpineFurnitureController> _bed;
    HideoutImageFurnitureViewController* _closet = nullptr;     // in a slot
    HideoutCharacterActionAlertIcon* _bedActionAlert = nullptr; // under "_bedActionAlertNode"
    HideoutWakeUpTimeLabel* _wakeUpLabel = nullptr;             // under "_wakeUpTimeLabelNode"

    friend struct testsupport::TestAccess;

    // The fountain's shown points: stored plus accrued, within 0 and the limit.
    static long long fountainPoints(long long stored, long long accrued, long long limit);
};

PELMORA_NAMED_NODE_LOADER(HideoutContentLoader, HideoutContent, engine::NodeLoader);
