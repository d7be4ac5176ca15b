#pragma once
// A point of the prince's walking route in a room layout. Its custom properties name the
// points it leads to, whether the walk may start here and the furniture it serves.
#include <set>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class HideoutRouteNodeView : public PartsBase {
public:
    static HideoutRouteNodeView* create();
    const char* getTypeName() const override { return "HideoutRouteNodeView"; }

    // "Start" sets the start flag, "FurnitureNodeName" names the furniture; any other
    // property's name is a link. Every property is taken.
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;

    std::set<std::string> linkNodeNames;
    bool isStart = false;
    std::string furnitureNodeName;
};

PELMORA_NAMED_NODE_LOADER(HideoutRouteNodeViewLoader, HideoutRouteNodeView, engine::NodeLoader);
