#pragma once
// The guild entry search's criteria: the form's own (kept and edited by the form) and the
// copy the result screen searches with. An empty name and policy 0 mean any.
#include <string>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class GuildEntrySearchTopLayerParameter : public SceneParameter {
public:
    std::string guildName;
    int playingPolicy = 0;
    int agreementPolicy = 0;
};

class GuildEntrySearchResultLayerParameter : public SceneParameter {
public:
    std::string guildName;
    int playingPolicy = 0;
    int agreementPolicy = 0;
};
