#pragma once
// A room decoration shown only in the season and time slot its custom properties name, so
// one room layout can hold the decorations of every season and time of day.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutSeasonAndTimeVisibleNode : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static HideoutSeasonAndTimeVisibleNode* create();
    ~HideoutSeasonAndTimeVisibleNode() override = default;
    const char* getTypeName() const override { return "HideoutSeasonAndTimeVisibleNode"; }

    // "season" and "time" are kept; any other property is taken and ignored.
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Empty properties match every season and every slot; the sleeping slot counts while
    // the prince sleeps.
    void updateVisible();

    std::string season;
    std::string time;
};
