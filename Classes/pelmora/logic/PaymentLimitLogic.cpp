/*
 * Keeps the player's choice about the spending alert in the user defaults and works out when a
 * purchase reaches the next multiple of the configured threshold.
 */
#include "Classes/pelmora/logic/PaymentLimitLogic.h"

#include <cstdint>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"

namespace {
constexpr const char* kShowAlert = "pelmora:show_payment_alert";
} // namespace

bool PaymentLimitLogic::isShowAlertPopup() {
    return CNUserDefault::getBoolForKey(kShowAlert, true);
}

void PaymentLimitLogic::changeAlertPopupSetting(bool show, bool flush) {
    CNUserDefault::setBoolForKey(kShowAlert, show);
    if (flush) CNUserDefault::flush();
}

bool PaymentLimitLogic::isAboveThreshold(int spent, int price) {
    const std::int64_t threshold = PelmoraAppConfig::getAsInt(APP_CONFIG_PAYMENT_LIMIT_ALERT_THRESHOLD, 0);
    // An unset threshold reads as 0 and turns the alert off; the return also keeps the division
    // below from dividing by zero.
    if (threshold <= 0) return false;
    // In 64 bits: a large month plus a price must not wrap past the boundary.
    const std::int64_t boundary = spent / threshold * threshold + threshold;
    // With a threshold of 10000 and 9500 spent the boundary is 10000: a price of 500 reaches it,
    // 499 does not.
    return spent < boundary && static_cast<std::int64_t>(spent) + price >= boundary;
}
