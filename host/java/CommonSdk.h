#pragma once
// Desktop stand-in of the publisher SDK's Java bridge class CommonSDK. Every call is
// recorded; results come back from the Java thread through the SDK's callback entry
// (see NativeEntries.h): login succeeds with the settings' account, payments succeed,
// fail or are cancelled as configured. Access token and session id never reach the log.
// A paid order stays held by the SDK until the app finishes it ("finishOrder"), across
// processes on the same data folder ("sdk_held_orders.json" in it, the SDK's own storage);
// "queryHeldOrders" lists them.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/jni/JniValue.h"
#include "host/java/HostSettings.h"

namespace host {

struct SdkCall {
    std::string method;
    std::vector<engine::JniValue> args;
};

class CommonSdk {
public:
    static constexpr int kSuccess = 10010;

    static CommonSdk* getInstance();
    static void destroyInstance();

    void setSettings(const HostSettings& settings);
    HostSettings settings() const;

    std::vector<SdkCall> calls() const;
    std::vector<SdkCall> calls(std::string_view method) const;
    void clearCalls();
    void recordCall(const std::string& method, std::vector<engine::JniValue> args);

    // Reports a result from the Java thread, as the SDK does.
    void callback(const std::string& type, int code, const std::string& json);

    // The login and payment results the stand-in sends (JSON texts).
    std::string loginResultJson() const;
    std::string nextTradeNo();

    // A paid order the app has not finished.
    struct HeldOrder {
        std::string outTradeNo, tradeNo, orderText;
        int amount = 0, coinCount = 0;
    };
    std::vector<HeldOrder> heldOrders() const;
    void holdOrder(const HeldOrder& order);
    void finishOrder(const std::string& outTradeNo);
    std::string heldOrdersJson() const;

private:
    CommonSdk() = default;
    std::string heldPath() const;
    std::vector<HeldOrder> readHeldLocked() const;
    void writeHeldLocked(const std::vector<HeldOrder>& orders) const;

    mutable std::mutex _mutex;
    HostSettings _settings;
    std::vector<SdkCall> _calls;
    unsigned long long _trades = 0;
};

void registerCommonSdk(const HostSettings& settings);
void unregisterCommonSdk();

} // namespace host
