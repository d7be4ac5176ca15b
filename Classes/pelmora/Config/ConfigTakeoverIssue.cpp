#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
ConfigTakeoverIssue* s_instance = nullptr;
// A password the server will not register: the reply carries the reason to show.
constexpr int kStatusPasswordRefused = 80;
} // namespace

ConfigTakeoverIssue* ConfigTakeoverIssue::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigTakeoverIssue();
        s_instance->init();
    }
    return s_instance;
}

void ConfigTakeoverIssue::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

std::string ConfigTakeoverIssue::getTag(SendType type) {
    switch (type) {
    case SEND_CHANGE_PASS_CHECK:
        return "account/change-device/changePassCheck";
    case SEND_SHOW_PASS:
        return "account/change-device/showPass";
    case SEND_CHANGE_DEVICE:
        return "account/change-device";
    case SEND_REGISTER_PASSWORD:
        return "account/change-device/registerPassword";
    default:
        return "";
    }
}

bool ConfigTakeoverIssue::sendTo(SendType type) {
    sendType = type;
    return ConfigBase::sendTo(getTag(type), false, false);
}

engine::ValueMap ConfigTakeoverIssue::putBackRegisterPassword() {
    return {{"password", engine::Value(password)}};
}

engine::ValueMap ConfigTakeoverIssue::putBack() {
    return sendType == SEND_REGISTER_PASSWORD ? putBackRegisterPassword() : engine::ValueMap{};
}

void ConfigTakeoverIssue::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    switch (sendType) {
    case SEND_CHANGE_PASS_CHECK:
        break;
    case SEND_SHOW_PASS:
        password = PartsBaseReader::getDataStr(result, "password");
        newFlg = PartsBaseReader::getDataInt(result, "newFlg") != 0;
        break;
    case SEND_CHANGE_DEVICE:
        password = PartsBaseReader::getDataStr(result, "password");
        break;
    case SEND_REGISTER_PASSWORD:
        errorMessage = PartsBaseReader::getDataStr(result, "errorMessage");
        break;
    default:
        return;
    }
    loaded = true;
}

engine::ValueMap ConfigChangeDevice::putBack() {
    return {
        {"clientType", engine::Value("Android")},
        {"password", engine::Value(password)},
        {"migrationAccountId", engine::Value(std::to_string(static_cast<long long>(migrationAccountId)))}};
}

void ConfigChangeDevice::setup(const engine::ValueMap& reply) {
    success = false;
    sameDevice = false;
    nickName.clear();
    lv = 0;
    amountCoin = 0;
    auto found = reply.find("result");
    if (found == reply.end()) return;
    const engine::ValueMap& r = PartsBaseReader::getDataMap(reply, "result");
    success = PartsBaseReader::getDataBool(r, "success");
    sameDevice = PartsBaseReader::getDataBool(r, "sameDevice");
    nickName = PartsBaseReader::getDataStr(r, "nickName");
    lv = PartsBaseReader::getDataInt(r, "lv");
    amountCoin = PartsBaseReader::getDataInt(r, "amountCoin");
    // The moved account's key comes with the next login: the store keeps only this device's id.
    PlatformUtils::saveUserKeyData("", PlatformUtils::getUUID());
    PlatformUtils::loadUserKeyData();
}

namespace {
// 80 to a registration: its reason is kept for the input error popup. Another refusal keeps
// what the object held.
[[maybe_unused]] const bool kReadsRefusalConfigTakeoverIssue =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigTakeoverIssue*>(&request);
        if (!self) return false;
        if (request.ConfigBase::getResultCode() == kStatusPasswordRefused &&
            self->getSendType() == ConfigTakeoverIssue::SEND_REGISTER_PASSWORD)
            self->setup(reply);
        return true;
    });
} // namespace
