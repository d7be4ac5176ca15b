#pragma once
// The layout class of the ties-story notice that a quest may show. Its layouts bind through
// the part base; the class adds nothing of its own.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/NodeLoader.h"

class TiesStoryEmergencePopup : public PartsBase {
public:
    const char* getTypeName() const override { return "TiesStoryEmergencePopup"; }
};

PELMORA_NAMED_NODE_LOADER(TiesStoryEmergencePopupLoader, TiesStoryEmergencePopup, engine::NodeLoader);
