#pragma once
// The account-transfer status of the player ("account/change-device/status"): whether
// an SNS link is active, whether its reward was received, and the pending link reward.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigChangeDeviceStatus : public ConfigBase {
public:
    static const std::string& API_PATH; // "account/change-device/status"

    struct SnsReward {
        int objectType = 0;
        int count = 0;
        std::int64_t objectId = 0;
    };

    static ConfigChangeDeviceStatus* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    // Keeps the first entry ("o", "c", "i") as the pending link reward; an empty list clears it.
    void setupSNSReward(const engine::ValueVector& list);

    bool getIsActivateIntegrate() const { return isActivateIntegrate; }
    bool getIsReceiveReward() const { return isReceiveReward; }
    bool getIsActivatePassword() const { return isActivatePassword; }
    const std::string& getIntegrateSnsName() const { return integrateSnsName; }
    const std::string& getCode() const { return code; }
    // The last list handed to setupSNSReward had an entry.
    bool hasSnsReward() const { return snsRewardListed; }
    const SnsReward& getSnsReward() const { return snsReward; }

private:
    ConfigChangeDeviceStatus() = default;
    bool isActivateIntegrate = false;
    bool isReceiveReward = false;
    bool isActivatePassword = true;
    std::string integrateSnsName;
    std::string code;
    bool snsRewardListed = false;
    SnsReward snsReward;
};
