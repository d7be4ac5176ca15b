#pragma once
// Ends the player's SNS link, one for the app: "account/change-device/release", and the
// login portal's "account/o-auth-process/clear". The reply's "status" says whether it held.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigChangeDeviceRelease : public ConfigBase {
public:
    static constexpr const char* API_PATH = "account/change-device/release";
    static constexpr const char* API_CLEAR = "account/o-auth-process/clear";

    static ConfigChangeDeviceRelease* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }
    int getResultCode() override { return status; }
    // 0 success; -1 before any reply.
    int getStatus() const { return status; }

private:
    ConfigChangeDeviceRelease() = default;
    int status = -1;
};
