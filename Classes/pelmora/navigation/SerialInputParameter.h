#pragma once
// The gift-code input screen's campaign (SCENE_SERIAL_INPUT).
#include "Classes/pelmora/data/MCampaign.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class SerialInputParameter : public SceneParameter {
public:
    MCampaign campaign;
};
