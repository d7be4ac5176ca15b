#pragma once
// What the invitation search looks for: waiting players by playing policy and favourite card.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class GuildInvitationSearchResultLayerParameter : public SceneParameter {
public:
    int playingPolicy = 0;
    int favoriteCardId = 0;
};
