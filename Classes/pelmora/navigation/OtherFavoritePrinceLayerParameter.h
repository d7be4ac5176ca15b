#pragma once
// Another player's favourite-prince screen (217): whose it is, how the friend screen shows
// its list when the player comes back, and the buttons the screen offers.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class OtherFavoritePrinceLayerParameter : public SceneParameter {
public:
    OtherFavoritePrinceLayerParameter() = default;
    OtherFavoritePrinceLayerParameter(std::int64_t accountId, int dispType, bool isFriend, bool isGuildMember)
        : accountId(accountId), dispType(dispType), isFriend(isFriend), isGuildMember(isGuildMember) {}

    std::int64_t accountId = 0;
    int dispType = 0; // written back to FriendLayer::_dispType when the screen is left
    bool isFriend = false;
    bool isGuildMember = false;
};
