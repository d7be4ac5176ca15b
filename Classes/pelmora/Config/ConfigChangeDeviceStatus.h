#pragma once
// The shared request object of "account/change-device/status": whether account
// linking and the transfer password are active, and a linking reward.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigChangeDeviceStatus : public ConfigBase {
public:
    static constexpr const char* API_CHANGE_DEVICE_STATUS = "account/change-device/status";
    static ConfigChangeDeviceStatus* getInstance();
    static void destroyInstance();

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    bool isActivateIntegrate() const { return m_isActivateIntegrate; }
    bool isActivatePassword() const { return m_isActivatePassword; }
    bool isReceiveReward() const { return m_isReceiveReward; }
    bool hasReward() const { return m_hasReward; }
    const std::string& getIntegrateSnsName() const { return m_integrateSnsName; }
    const std::string& getCode() const { return m_code; }

private:
    bool m_isActivateIntegrate = false;
    bool m_isActivatePassword = true;
    bool m_isReceiveReward = false;
    bool m_hasReward = false;
    int m_rewardO = 0;
    int m_rewardC = 0;
    int m_rewardI = 0;
    std::string m_integrateSnsName;
    std::string m_code;
};
