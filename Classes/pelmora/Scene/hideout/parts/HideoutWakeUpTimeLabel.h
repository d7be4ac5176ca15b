#pragma once
// The prince's wake-up time shown over the bed for one run of its timeline; its end is
// reported once to the owner, who removes it.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutWakeUpTimeLabel : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutWakeUpTimeLabel";
    static HideoutWakeUpTimeLabel* create();
    static HideoutWakeUpTimeLabel* createFromCcb();
    const char* getTypeName() const override { return "HideoutWakeUpTimeLabel"; }

    void onEnter() override;
    // The layout's "_label" text is the format of hour and minute.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    std::function<void()> _finishCallback;
};
