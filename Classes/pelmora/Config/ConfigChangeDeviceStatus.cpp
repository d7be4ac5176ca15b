/*
 * Copies the link state from a successful reply into one shared object, which screens then read
 * through its getters. The reward list goes through setupSNSReward, which replaces the earlier
 * reward as a whole.
 */
#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

const std::string& ConfigChangeDeviceStatus::API_PATH = reqpath::ConfigChangeDeviceStatus::status;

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
    // A refused reply stops here, so the fields keep what the last good one set.
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    isActivateIntegrate = PartsBaseReader::getDataBool(result, "isActivateIntegrate");
    isReceiveReward = PartsBaseReader::getDataBool(result, "isReceiveReward");
    // An absent key reads as true, like the member's initial value; only a key that is present can
    // turn it off.
    isActivatePassword =
        !result.count("isActivatePassword") || PartsBaseReader::getDataBool(result, "isActivatePassword");
    integrateSnsName = PartsBaseReader::getDataStr(result, "integrateSnsName");
    // The portal code is a text; a number in the reply is read as its digits.
    code = PartsBaseReader::getDataStr(result, "code");
    setupSNSReward(PartsBaseReader::getDataVec(result, "integrateSnsRewardDtoList"));
}

void ConfigChangeDeviceStatus::setupSNSReward(const engine::ValueVector& list) {
    // Set from the list's length alone: a first entry that is not a map still counts as listed,
    // with a reward of zeros.
    snsRewardListed = !list.empty();
    snsReward = SnsReward{};
    if (list.empty() || list.front().getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& first = list.front().asValueMap();
    snsReward.objectType = PartsBaseReader::getDataInt(first, "o");
    snsReward.count = PartsBaseReader::getDataInt(first, "c");
    snsReward.objectId = PartsBaseReader::getDataLL(first, "i");
}
