#pragma once
// The button prince lists place in their layouts to open the box list; shown only to a
// player who owns a box.
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraCoreLayer;

class PrinceWarehouseButton : public PartsBase {
public:
    const char* getTypeName() const override { return "PrinceWarehouseButton"; }
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    PelmoraCoreLayer* _screenLayer = nullptr; // not owned; the nearest screen above
};
