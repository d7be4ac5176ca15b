#pragma once
// The gift-code input screen's campaign (scene 26).
#include "Classes/pelmora/data/MCampaign.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class SerialInputParameter : public SceneParameter {
public:
    MCampaign campaign;
};
