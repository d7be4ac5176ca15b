/*
 * Turns each milestone into an event and hands it to the analytics library, unless debug mode is
 * on. Plain milestones share track, purchases add revenue, and the two once-reports add a
 * transaction id built from the device's UUID. The debug flag is read at each call, so changing it
 * affects later calls only.
 */
#include "Classes/pelmora/analytics/PelmoraAdjustAdware.h"

#include <cstdio>
#include <string>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "middleware/analytics/Analytics.h"

namespace analytics = middleware::analytics;

namespace {

constexpr const char* kAppToken = "pelmora1app9";
constexpr const char* kEnvironment = "production";
// Prices are sent under this currency without conversion, so callers have to pass yen.
constexpr const char* kCurrency = "JPY";
// One token per milestone.
constexpr const char* kTokenLogin = "lg7q2x";
constexpr const char* kTokenTutorial = "tu4m8c";
constexpr const char* kTokenPurchase = "pu2k9d";
constexpr const char* kTokenRankUp = "rk5w1e";
constexpr const char* kTokenFirstCoinPaidGacha = "fg3n6h";
constexpr const char* kTokenGacha = "ga8v4j";
constexpr const char* kTokenBeginnerGacha = "bg6t3p";
constexpr const char* kTokenBeginnerGachaOnce = "bo9r2s";
constexpr const char* kTokenPurchaseOnce = "po1y7u";

// The format needs exactly one %s. A UUID of "1234" gives "1234_PLAY_BEGINNER_GACHA_ONCE"; a
// result over 255 characters is cut to fit the buffer.
std::string onceId(const char* format) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, PlatformUtils::getUUID().c_str());
    return buf;
}

analytics::Event revenueEvent(const char* token, double price) {
    analytics::Event event;
    event.token = token;
    // Set for a price of 0 as well, so a free purchase still counts as a revenue event.
    event.hasRevenue = true;
    event.revenue = price;
    event.currency = kCurrency;
    return event;
}

} // namespace

void PelmoraAdjustAdware::track(const char* token) {
    if (_debug) return;
    analytics::Event event;
    event.token = token;
    analytics::track(event);
}

void PelmoraAdjustAdware::appDidFinishLaunching() {
    // The service starts only here, so debug mode has to be settled before launch: turning it off
    // later does not start the service.
    if (!_debug) analytics::start(kAppToken, kEnvironment);
}

void PelmoraAdjustAdware::appDidEnterBackground() {
    if (!_debug) analytics::pause();
}

void PelmoraAdjustAdware::appWillEnterForeground() {
    if (!_debug) analytics::resume();
}

void PelmoraAdjustAdware::completeLogin() {
    track(kTokenLogin);
}

void PelmoraAdjustAdware::completeTutorial() {
    track(kTokenTutorial);
}

// Only the price is used; the strings and the count are dropped.
void PelmoraAdjustAdware::completePurchase(const char*, const char*, const char*, double price, int,
                                           const char*) {
    if (!_debug) analytics::track(revenueEvent(kTokenPurchase, price));
}

void PelmoraAdjustAdware::completeRankUp() {
    track(kTokenRankUp);
}

void PelmoraAdjustAdware::completeFirstCoinPaidGacha() {
    track(kTokenFirstCoinPaidGacha);
}

void PelmoraAdjustAdware::playGacha(const char*) {
    track(kTokenGacha);
}

void PelmoraAdjustAdware::playBeginnerGacha() {
    track(kTokenBeginnerGacha);
}

void PelmoraAdjustAdware::playBeginnerGachaOnce() {
    if (_debug) return;
    analytics::Event event;
    event.token = kTokenBeginnerGachaOnce;
    // track takes no transaction id, so the event is built here. The suffix differs from the
    // purchase one, which keeps the two ids apart on one device.
    event.transactionId = onceId("%s_PLAY_BEGINNER_GACHA_ONCE");
    analytics::track(event);
}

void PelmoraAdjustAdware::completePurchaseOnce(const char*, const char*, const char*, double price, int,
                                               const char*) {
    if (_debug) return;
    analytics::Event event = revenueEvent(kTokenPurchaseOnce, price);
    // The id does not depend on the price, so a second purchase at another price carries the same
    // id.
    event.transactionId = onceId("%s_PURCHASE_EVENT_NAME_ONCE");
    analytics::track(event);
}

// Asked in debug mode too: it reports nothing, and its caller waits for the answer.
void PelmoraAdjustAdware::requestTrackingAuthorization(void (*callback)(int)) {
    analytics::requestTrackingAuthorization(callback);
}
