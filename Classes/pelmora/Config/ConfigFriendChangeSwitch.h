#pragma once
// "account/friend/changeReceiveSwitch": whether the player takes friend requests at all.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigFriendChangeSwitch : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/friend/changeReceiveSwitch";

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    int getResultCode() override { return resultCode; }

    // 1 takes requests, 0 refuses them; sent as decimal text.
    void setClientStatus(int status) { clientStatus = status; }
    // The switch as the server now holds it ("receiveSwitch").
    int getResultStatus() const { return resultStatus; }

private:
    int clientStatus = 0;
    int resultCode = -1;
    int resultStatus = 0;
};
