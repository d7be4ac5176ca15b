#include "host/java/CommonSdk.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/jni/JavaThread.h"
#include "engine/platform/jni/JniHelper.h"
#include "host/java/JavaClasses.h"
#include "host/java/NativeEntries.h"

namespace host {
namespace {

using engine::JniCall;
using engine::JniValue;
using engine::log;
using engine::LogLevel;

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
CommonSdk*& instancePtr() {
    static CommonSdk* p = nullptr;
    return p;
}

CommonSdk* sdk() {
    return CommonSdk::getInstance();
}

// As if the process were killed: nothing is closed or saved.
[[noreturn]] void killNow(const char* when) {
    std::printf("CommonSDK: killed %s\n", when);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

std::string printJson(cJSON* object) {
    char* text = cJSON_PrintUnformatted(object);
    std::string out = text ? text : "{}";
    cJSON_free(text);
    cJSON_Delete(object);
    return out;
}

std::string messageJson(const char* message) {
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "msg", message);
    return printJson(o);
}

constexpr const char* kRole =
    "(DLjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";
constexpr const char* kBugly = "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kFourTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kEightTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                    "String;Ljava/lang/String;Ljava/lang/String;"
                                    "Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kPay = "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";

// A method that is only recorded; the log names it and nothing else, since these
// reports carry account and publisher ids.
void reportOnly(const char* method, const char* sig) {
    engine::JniRegistry::getInstance()->registerStaticMethod(java::kCommonSDK, method, sig,
                                                             [method](const JniCall& c) {
                                                                 sdk()->recordCall(method, c.args);
                                                                 log(LogLevel::Info, "CommonSDK.%s", method);
                                                                 return JniValue();
                                                             });
}

// A method the SDK answers with a callback of the given type.
void answered(const char* method, const char* sig, const char* type) {
    engine::JniRegistry::getInstance()->registerStaticMethod(
        java::kCommonSDK, method, sig, [method, type](const JniCall& c) {
            sdk()->recordCall(method, c.args);
            log(LogLevel::Info, "CommonSDK.%s", method);
            sdk()->callback(type, CommonSdk::kSuccess, "{}");
            return JniValue();
        });
}

} // namespace

CommonSdk* CommonSdk::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!instancePtr()) instancePtr() = new CommonSdk();
    return instancePtr();
}

void CommonSdk::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete instancePtr();
    instancePtr() = nullptr;
}

void CommonSdk::setSettings(const HostSettings& settings) {
    std::lock_guard<std::mutex> lock(_mutex);
    _settings = settings;
}

HostSettings CommonSdk::settings() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _settings;
}

std::vector<SdkCall> CommonSdk::calls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<SdkCall> CommonSdk::calls(std::string_view method) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<SdkCall> out;
    for (const auto& c : _calls)
        if (c.method == method) out.push_back(c);
    return out;
}

void CommonSdk::clearCalls() {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
}

void CommonSdk::recordCall(const std::string& method, std::vector<JniValue> args) {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back({method, std::move(args)});
}

void CommonSdk::callback(const std::string& type, int code, const std::string& json) {
    engine::JavaThread::post([type, code, json] {
        SdkCallbackEntry entry = currentNativeEntries().sdkCallback;
        if (!entry) {
            log(LogLevel::Warn, "CommonSDK: no native callback entry; %s result dropped", type.c_str());
            return;
        }
        // The JSON may hold the access token and session id: never logged.
        log(LogLevel::Info, "CommonSDK: callback %s code %d", type.c_str(), code);
        JNIEnv* env = engine::JniHelper::getEnv();
        entry(env, engine::JniRegistry::classObject(java::kCKorimoSdkCallBack),
              env->NewStringUTF(type.c_str()), code, env->NewStringUTF(json.c_str()));
        // The main thread waits for this thread between frames, so it has not run the report.
        if (type == "Pay" && code == kSuccess && sdk()->settings().payKill == HostSettings::PayKill::Answered)
            killNow("after the payment's success was handed over");
    });
}

std::string CommonSdk::loginResultJson() const {
    HostSettings s = settings();
    cJSON* o = cJSON_CreateObject();
    cJSON_AddStringToObject(o, "username", s.userName.c_str());
    cJSON_AddStringToObject(o, "access_token", s.accessToken.c_str());
    cJSON_AddStringToObject(o, "uid", s.uid.c_str());
    cJSON_AddNumberToObject(o, "islogout", s.isLogout);
    cJSON_AddStringToObject(o, "sessionid", s.sessionId.c_str());
    cJSON_AddNumberToObject(o, "loginChannelID", s.loginChannelId);
    return printJson(o);
}

std::string CommonSdk::nextTradeNo() {
    std::lock_guard<std::mutex> lock(_mutex);
    char buf[32];
    std::snprintf(buf, sizeof buf, "KT%012llu", ++_trades);
    return buf;
}

std::string CommonSdk::heldPath() const {
    return (std::filesystem::path(_settings.dataDir) / "sdk_held_orders.json").string();
}

std::vector<CommonSdk::HeldOrder> CommonSdk::readHeldLocked() const {
    std::vector<HeldOrder> out;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(heldPath(), ec)) return out;
    std::ifstream in(heldPath(), std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cJSON* root = cJSON_Parse(data.c_str());
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(root, "orders")) {
        auto text = [item](const char* key) {
            const cJSON* v = cJSON_GetObjectItemCaseSensitive(item, key);
            return std::string(cJSON_IsString(v) ? v->valuestring : "");
        };
        auto number = [item](const char* key) {
            const cJSON* v = cJSON_GetObjectItemCaseSensitive(item, key);
            return cJSON_IsNumber(v) ? v->valueint : 0;
        };
        out.push_back({text("out_trade_no"), text("korimo_trade_no"), text("order_text"), number("amount"),
                       number("coin_count")});
    }
    cJSON_Delete(root);
    return out;
}

void CommonSdk::writeHeldLocked(const std::vector<HeldOrder>& orders) const {
    cJSON* root = cJSON_CreateObject();
    cJSON* list = cJSON_AddArrayToObject(root, "orders");
    for (const HeldOrder& o : orders) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddStringToObject(item, "out_trade_no", o.outTradeNo.c_str());
        cJSON_AddStringToObject(item, "korimo_trade_no", o.tradeNo.c_str());
        cJSON_AddStringToObject(item, "order_text", o.orderText.c_str());
        cJSON_AddNumberToObject(item, "amount", o.amount);
        cJSON_AddNumberToObject(item, "coin_count", o.coinCount);
        cJSON_AddItemToArray(list, item);
    }
    const std::string data = printJson(root);
    engine::writeFileAtomically(heldPath(), data.data(), data.size(), "CommonSDK");
}

std::vector<CommonSdk::HeldOrder> CommonSdk::heldOrders() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return readHeldLocked();
}

void CommonSdk::holdOrder(const HeldOrder& order) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<HeldOrder> orders = readHeldLocked();
    std::erase_if(orders, [&](const HeldOrder& o) { return o.outTradeNo == order.outTradeNo; });
    orders.push_back(order);
    writeHeldLocked(orders);
}

void CommonSdk::finishOrder(const std::string& outTradeNo) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<HeldOrder> orders = readHeldLocked();
    if (std::erase_if(orders, [&](const HeldOrder& o) { return o.outTradeNo == outTradeNo; }) == 0) return;
    writeHeldLocked(orders);
}

std::string CommonSdk::heldOrdersJson() const {
    cJSON* root = cJSON_CreateObject();
    cJSON* list = cJSON_AddArrayToObject(root, "orders");
    for (const HeldOrder& o : heldOrders()) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddStringToObject(item, "out_trade_no", o.outTradeNo.c_str());
        cJSON_AddStringToObject(item, "korimo_trade_no", o.tradeNo.c_str());
        cJSON_AddNumberToObject(item, "amount", o.amount);
        cJSON_AddNumberToObject(item, "coin_count", o.coinCount);
        cJSON_AddStringToObject(item, "order_text", o.orderText.c_str());
        cJSON_AddItemToArray(list, item);
    }
    return printJson(root);
}

// Not the SDK's: the advert player is a class of its own. An advert plays at once and is
// watched to the end.
static void registerRewardAdPlayer() {
    engine::JniRegistry::getInstance()->registerStaticMethod(
        java::kRewardAdPlayer, "show", "()V", [](const JniCall& c) {
            sdk()->recordCall("RewardAdPlayer.show", c.args);
            log(LogLevel::Info, "RewardAdPlayer.show");
            engine::JavaThread::post([] {
                BoolEntry entry = currentNativeEntries().rewardAdFinished;
                if (!entry) {
                    log(LogLevel::Warn, "RewardAdPlayer: no native entry; the advert's end dropped");
                    return;
                }
                entry(engine::JniHelper::getEnv(), engine::JniRegistry::classObject(java::kRewardAdPlayer),
                      JNI_TRUE);
            });
            return JniValue();
        });
}

void registerCommonSdk(const HostSettings& settings) {
    registerRewardAdPlayer();
    sdk()->setSettings(settings);
    engine::JniRegistry* r = engine::JniRegistry::getInstance();
    const char* cls = java::kCommonSDK;

    r->registerStaticMethod(cls, "login", "(I)V", [](const JniCall& c) {
        sdk()->recordCall("login", c.args);
        HostSettings s = sdk()->settings();
        bool ok = s.loginOutcome == HostSettings::Outcome::Success;
        log(LogLevel::Info, "CommonSDK.login type %d: %s", c.arg(0).asInt(), ok ? "success" : "fail");
        if (ok)
            sdk()->callback("Login", CommonSdk::kSuccess, sdk()->loginResultJson());
        else
            sdk()->callback("Login", s.loginFailCode, messageJson("login failed"));
        return JniValue();
    });
    answered("logout", "()V", "Logout");
    answered("exit", "()V", "Exit");
    answered("checkAuth", "()V", "CheckAuth");
    answered("SDKCloseAccount", kFourTexts, "CloseAccount");
    r->registerStaticMethod(cls, "channelId", "()I", [](const JniCall& c) {
        sdk()->recordCall("channelId", c.args);
        return JniValue(sdk()->settings().channelId);
    });
    for (const char* m : {"sdkCreateRole", "sdkChooseServer", "sdkLevelUp", "sdkSyncInfo"})
        reportOnly(m, kRole);
    reportOnly("buglySync", kBugly);
    reportOnly("SendBIAction", kTwoTexts);
    reportOnly("UpdateGameBIInfo", kEightTexts);
    reportOnly("SDKDCStop", "()V");
    r->registerStaticMethod(cls, "showToast", kOneText, [](const JniCall& c) {
        sdk()->recordCall("showToast", c.args);
        log(LogLevel::Info, "CommonSDK.showToast \"%s\"", c.arg(0).asString().c_str());
        return JniValue();
    });
    r->registerStaticMethod(cls, "pay", kPay, [](const JniCall& c) {
        sdk()->recordCall("pay", c.args);
        HostSettings s = sdk()->settings();
        const std::string& orderNo = c.arg(3).asString();
        log(LogLevel::Info, "CommonSDK.pay %d fen, order %s: %s", c.arg(0).asInt(), orderNo.c_str(),
            outcomeName(s.payOutcome));
        if (s.payKill == HostSettings::PayKill::Asked) killNow("asked to pay");
        switch (s.payOutcome) {
        case HostSettings::Outcome::Success: {
            const std::string tradeNo = sdk()->nextTradeNo();
            // Held from the moment it is paid, before the app hears of it.
            sdk()->holdOrder({orderNo, tradeNo, c.arg(4).asString(), c.arg(0).asInt(), c.arg(2).asInt()});
            cJSON* o = cJSON_CreateObject();
            cJSON_AddStringToObject(o, "out_trade_no", orderNo.c_str());
            cJSON_AddStringToObject(o, "korimo_trade_no", tradeNo.c_str());
            sdk()->callback("Pay", CommonSdk::kSuccess, printJson(o));
            break;
        }
        case HostSettings::Outcome::Fail:
            sdk()->callback("Pay", s.payFailCode, messageJson("pay failed"));
            break;
        case HostSettings::Outcome::Cancel:
            sdk()->callback("Pay", s.payCancelCode, messageJson("pay cancelled"));
            break;
        }
        return JniValue();
    });
    r->registerStaticMethod(cls, "queryOrder", kOneText, [](const JniCall& c) {
        sdk()->recordCall("queryOrder", c.args);
        const std::string& orderNo = c.arg(0).asString();
        // An order it holds was paid, with its own trade number.
        std::string tradeNo;
        for (const CommonSdk::HeldOrder& h : sdk()->heldOrders())
            if (h.outTradeNo == orderNo) tradeNo = h.tradeNo;
        const bool paid = !tradeNo.empty() || sdk()->settings().queryPaid;
        log(LogLevel::Info, "CommonSDK.queryOrder %s: %s", orderNo.c_str(), paid ? "paid" : "not paid");
        cJSON* o = cJSON_CreateObject();
        cJSON_AddStringToObject(o, "out_trade_no", orderNo.c_str());
        if (paid && tradeNo.empty()) tradeNo = sdk()->nextTradeNo();
        if (paid) cJSON_AddStringToObject(o, "korimo_trade_no", tradeNo.c_str());
        sdk()->callback("QueryOrder", paid ? CommonSdk::kSuccess : sdk()->settings().payFailCode,
                        printJson(o));
        return JniValue();
    });
    r->registerStaticMethod(cls, "queryHeldOrders", "()V", [](const JniCall& c) {
        sdk()->recordCall("queryHeldOrders", c.args);
        const std::vector<CommonSdk::HeldOrder> held = sdk()->heldOrders();
        log(LogLevel::Info, "CommonSDK.queryHeldOrders: %zu held", held.size());
        sdk()->callback("HeldOrders", CommonSdk::kSuccess, sdk()->heldOrdersJson());
        return JniValue();
    });
    r->registerStaticMethod(cls, "finishOrder", kOneText, [](const JniCall& c) {
        sdk()->recordCall("finishOrder", c.args);
        log(LogLevel::Info, "CommonSDK.finishOrder %s", c.arg(0).asString().c_str());
        sdk()->finishOrder(c.arg(0).asString());
        return JniValue();
    });
    // Free-data line checks answer with the line's URL; their success code is 0.
    for (const char* m : {"CheckFreeUrlCDN_01", "CheckFreeUrlCDN_02", "CheckFreeUrlCDN_03",
                          "CheckFreeUrlServer_01", "CheckFreeUrlServer_02", "CheckFreeUrlServer_03"}) {
        r->registerStaticMethod(cls, m, kOneText, [m](const JniCall& c) {
            sdk()->recordCall(m, c.args);
            bool ok = sdk()->settings().freeDataChecksSucceed;
            log(LogLevel::Info, "CommonSDK.%s: %s", m, ok ? "success" : "fail");
            sdk()->callback(m, ok ? 0 : 1, c.arg(0).asString());
            return JniValue();
        });
    }
}

void unregisterCommonSdk() {
    engine::JniRegistry::getInstance()->unregisterClass(java::kCommonSDK);
    CommonSdk::destroyInstance();
}

} // namespace host
