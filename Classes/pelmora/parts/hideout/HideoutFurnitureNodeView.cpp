#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"

#include <cstring>
#include <new>

#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"
#include "Classes/zelklib/utils/Autoreleased.h"
#include "Classes/zelklib/utils/Saturate.h"

HideoutFurnitureNodeView* HideoutFurnitureNodeView::create() {
    auto* view = new (std::nothrow) HideoutFurnitureNodeView();
    return view ? autoreleased::ifInitialized(view, view->init()) : nullptr;
}

bool HideoutFurnitureNodeView::onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                                         const engine::Value& value) {
    if (target != this) return false;
    if (name && std::strcmp(name, "_hideoutFurnitureId") == 0) hideoutFurnitureId = value.asInt64();
    return true;
}

void HideoutFurnitureNodeView::updateZOrder(float baseHeight) {
    float marker = 0;
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<HideoutZOrderNodeView*>(child)) {
            marker = child->getPosition().y;
            break;
        }
    }
    // A damaged room layout may place a node anywhere a float reaches: clamped before the
    // conversion, which is undefined out of the int range (NaN gives 0).
    setLocalZOrder(saturate::clamp<int>(baseHeight - (getPosition().y + marker)));
}

void HideoutFurnitureNodeView::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
}
