#pragma once
// The friend-invitation review: told to the server after the player has gone to the store's
// review page from the banner's popup.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFriendInviteReview : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/friend-invite/review";

    engine::ValueMap putBack() override;
    // The reply carries nothing the game keeps.
    void setup(const engine::ValueMap&) override {}

    // The banner's review button sends it empty.
    std::string inviteCd;
};
