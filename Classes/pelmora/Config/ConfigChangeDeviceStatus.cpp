#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace {
ConfigChangeDeviceStatus* s_instance = nullptr;
}

ConfigChangeDeviceStatus* ConfigChangeDeviceStatus::getInstance() {
    if (!s_instance) s_instance = new ConfigChangeDeviceStatus();
    return s_instance;
}

void ConfigChangeDeviceStatus::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigChangeDeviceStatus::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = PartsBaseObj::getDataMap(reply, "result");
    if (result.empty()) return;
    isActivateIntegrate = PartsBaseObj::getDataBool(result, "isActivateIntegrate");
    isReceiveReward = PartsBaseObj::getDataBool(result, "isReceiveReward");
    isActivatePassword = PartsBaseObj::getDataBool(result, "isActivatePassword");
    integrateSnsName = PartsBaseObj::getDataStr(result, "integrateSnsName");
    code = PartsBaseObj::getDataInt(result, "code");
    setupSNSReward(PartsBaseObj::getDataVec(result, "integrateSnsRewardDtoList"));
}

void ConfigChangeDeviceStatus::setupSNSReward(const engine::ValueVector& list) {
    snsRewardListed = !list.empty();
    snsReward = SnsReward{};
    if (list.empty() || list.front().getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& first = list.front().asValueMap();
    snsReward.objectType = PartsBaseObj::getDataInt(first, "o");
    snsReward.count = PartsBaseObj::getDataInt(first, "c");
    snsReward.objectId = PartsBaseObj::getDataLL(first, "i");
}
