#pragma once
// Whether the player wants a push notification when orbs are received.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigOptionSetting : public ConfigBase {
public:
    static constexpr const char* API_ORB_OPTION = "account/option/orbReceivePush";

    engine::ValueMap putBack() override;
    // 1 asks for the notifications, 0 declines.
    bool request(int flag);

private:
    int orbReceivePush = 0;
};
