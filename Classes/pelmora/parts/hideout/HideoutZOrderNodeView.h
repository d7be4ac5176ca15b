#pragma once
// Marks, inside a furniture placeholder, the line the furniture stands on.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutZOrderNodeView : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static HideoutZOrderNodeView* create();
    const char* getTypeName() const override { return "HideoutZOrderNodeView"; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};
