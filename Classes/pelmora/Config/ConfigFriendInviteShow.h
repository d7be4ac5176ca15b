#pragma once
// The player's friend-invitation data, one for the app: the invitation code the mail
// invitation carries.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFriendInviteShow : public ConfigBase {
public:
    static ConfigFriendInviteShow* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }
    int getResultCode() override { return resultCode; }

    // Empty before any reply.
    const std::string& getInviteCd() const { return inviteCd; }

private:
    int resultCode = -1;
    std::string inviteCd;
};
