#pragma once
// An empty placeholder of the room layout naming the furniture that stands on its spot.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/hideout/IHideoutObjectZOrder.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutFurnitureNodeView : public PartsBase,
                                 public engine::LayoutNodeLoaderListener,
                                 public IHideoutObjectZOrder {
public:
    static HideoutFurnitureNodeView* create();
    ~HideoutFurnitureNodeView() override = default;
    const char* getTypeName() const override { return "HideoutFurnitureNodeView"; }

    // Every property aimed at this node is taken; only "_hideoutFurnitureId" is kept.
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    // Sorted by the first marker child's line, or by its own y without one.
    void updateZOrder(float baseHeight) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    std::int64_t getHideoutFurnitureId() const { return hideoutFurnitureId; }

private:
    std::int64_t hideoutFurnitureId = 0;
};
