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
    // A refusal keeps only its status.
    void setupRefused(const engine::ValueMap&) override { resultCode = ConfigBase::getResultCode(); }

    // Empty before any reply.
    const std::string& getInviteCd() const { return inviteCd; }

private:
    int resultCode = -1;
    std::string inviteCd;
};
