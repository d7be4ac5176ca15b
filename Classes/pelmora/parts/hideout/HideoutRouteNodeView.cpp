/*
 * Sorts a marker's custom properties by name into the start flag, the furniture name or a link.
 * Only FurnitureNodeName has its value read, so the mere presence of Start sets the flag.
 */
#include "Classes/pelmora/parts/hideout/HideoutRouteNodeView.h"

#include <cstring>

HideoutRouteNodeView* HideoutRouteNodeView::create() {
    return engine::createAutoreleased<HideoutRouteNodeView>();
}

bool HideoutRouteNodeView::onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                                     const engine::Value& value) {
    (void)target;
    if (!name) return true;
    if (std::strcmp(name, "Start") == 0)
        isStart = true;
    else if (std::strcmp(name, "FurnitureNodeName") == 0)
        furnitureNodeName = value.asString();
    else
        linkNodeNames.insert(name);
    return true;
}
