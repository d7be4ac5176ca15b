#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"

namespace {
ConfigChangeDeviceStatus* s_instance = nullptr;

bool flagOf(const engine::ValueMap& map, const char* key, bool fallback) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::BOOLEAN ? it->second.asBool()
                                                                                   : fallback;
}
std::string textOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::STRING ? it->second.asString()
                                                                                  : "";
}
int intOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() || it->second.isNull() ? 0 : it->second.asInt();
}
} // namespace

ConfigChangeDeviceStatus* ConfigChangeDeviceStatus::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigChangeDeviceStatus();
        s_instance->init();
    }
    return s_instance;
}

void ConfigChangeDeviceStatus::destroyInstance() {
    if (s_instance) {
        s_instance->setDelegate(nullptr);
        s_instance->release();
    }
    s_instance = nullptr;
}

void ConfigChangeDeviceStatus::setup(const engine::ValueMap& reply) {
    auto status = reply.find("status");
    if (status == reply.end() || status->second.isNull() || status->second.asInt() != 0) return;
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP ||
        it->second.asValueMap().empty())
        return;
    const engine::ValueMap& result = it->second.asValueMap();
    m_isActivateIntegrate = flagOf(result, "isActivateIntegrate", false);
    m_isReceiveReward = flagOf(result, "isReceiveReward", false);
    m_isActivatePassword = flagOf(result, "isActivatePassword", true);
    m_integrateSnsName = textOf(result, "integrateSnsName");
    m_code = textOf(result, "code");
    m_hasReward = false;
    auto rewards = result.find("integrateSnsRewardDtoList");
    if (rewards != result.end() && rewards->second.getType() == engine::Value::Type::VECTOR &&
        !rewards->second.asValueVector().empty() &&
        rewards->second.asValueVector().front().getType() == engine::Value::Type::MAP) {
        const engine::ValueMap& reward = rewards->second.asValueVector().front().asValueMap();
        m_rewardO = intOf(reward, "o");
        m_rewardC = intOf(reward, "c");
        m_rewardI = intOf(reward, "i");
        m_hasReward = true;
    }
}
