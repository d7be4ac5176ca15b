/*
 * Wraps the engine's key-value store so that a few settings are kept separately for each account
 * on a device. Every getter and setter passes its key through the same mapping and then forwards
 * to the store, so a value is read back under the name it was written with as long as the account
 * id stays the same. Keys outside the list are forwarded unchanged and shared by all accounts.
 */
#include "Classes/pelmora/core/CNUserDefault.h"

#include <array>
#include <optional>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace {
// Adding a key here changes its stored name once an account id is known, so values saved earlier
// under the plain name are no longer found.
constexpr std::array<const char*, 5> kPerAccountKeys = {
    "pelmora:memory_mode_myset_normal_save",
    "pelmora:memory_mode_myset_high_save",
    "pelmora:current_world_id",
    "pelmora:latest_area_group_id",
    "pelmora:battle_speed_flag",
};

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Null keys go to the store untouched (it ignores them) and are not logged.
std::optional<std::string> mapped(const char* key) {
    if (!key) return std::nullopt;
    return CNUserDefault::getCNKey(key);
}
// The returned pointer belongs to the optional's string. Callers therefore hold the mapped key in
// a local variable until the store call has finished.
const char* cstr(const std::optional<std::string>& k) {
    return k ? k->c_str() : nullptr;
}
} // namespace

std::string CNUserDefault::getCNKey(const char* key) {
    if (!key) return {};
    std::string result = key;
    for (const char* perAccount : kPerAccountKeys) {
        // The match is on the whole key, not a prefix. For account 123,
        // "pelmora:battle_speed_flag" becomes "pelmora:battle_speed_flag_123".
        if (result != perAccount) continue;
        std::string accountId = PlatformUtils::getAccountId<std::string>();
        // Before an account id exists the plain key is used, so a value written then is not seen
        // after the id appears.
        if (!accountId.empty()) result += "_" + accountId;
        break;
    }
    engine::log(engine::LogLevel::Debug, "#### CNUserDefault key=%s", result.c_str());
    return result;
}

bool CNUserDefault::getBoolForKey(const char* key) {
    auto k = mapped(key);
    return store()->getBoolForKey(cstr(k));
}
// The default is handed to the store as it is; an account without its own entry does not fall back
// to the plain key.
bool CNUserDefault::getBoolForKey(const char* key, bool d) {
    auto k = mapped(key);
    return store()->getBoolForKey(cstr(k), d);
}
int CNUserDefault::getIntegerForKey(const char* key) {
    auto k = mapped(key);
    return store()->getIntegerForKey(cstr(k));
}
int CNUserDefault::getIntegerForKey(const char* key, int d) {
    auto k = mapped(key);
    return store()->getIntegerForKey(cstr(k), d);
}
float CNUserDefault::getFloatForKey(const char* key) {
    auto k = mapped(key);
    return store()->getFloatForKey(cstr(k));
}
float CNUserDefault::getFloatForKey(const char* key, float d) {
    auto k = mapped(key);
    return store()->getFloatForKey(cstr(k), d);
}
double CNUserDefault::getDoubleForKey(const char* key) {
    auto k = mapped(key);
    return store()->getDoubleForKey(cstr(k));
}
double CNUserDefault::getDoubleForKey(const char* key, double d) {
    auto k = mapped(key);
    return store()->getDoubleForKey(cstr(k), d);
}
std::string CNUserDefault::getStringForKey(const char* key) {
    auto k = mapped(key);
    return store()->getStringForKey(cstr(k));
}
std::string CNUserDefault::getStringForKey(const char* key, const std::string& d) {
    auto k = mapped(key);
    return store()->getStringForKey(cstr(k), d);
}
engine::Data CNUserDefault::getDataForKey(const char* key) {
    auto k = mapped(key);
    return store()->getDataForKey(cstr(k));
}
engine::Data CNUserDefault::getDataForKey(const char* key, const engine::Data& d) {
    auto k = mapped(key);
    return store()->getDataForKey(cstr(k), d);
}

// Setters do not flush; callers that need the data written out at once call flush themselves.
void CNUserDefault::setBoolForKey(const char* key, bool v) {
    auto k = mapped(key);
    store()->setBoolForKey(cstr(k), v);
}
void CNUserDefault::setIntegerForKey(const char* key, int v) {
    auto k = mapped(key);
    store()->setIntegerForKey(cstr(k), v);
}
void CNUserDefault::setFloatForKey(const char* key, float v) {
    auto k = mapped(key);
    store()->setFloatForKey(cstr(k), v);
}
void CNUserDefault::setDoubleForKey(const char* key, double v) {
    auto k = mapped(key);
    store()->setDoubleForKey(cstr(k), v);
}
void CNUserDefault::setStringForKey(const char* key, const std::string& v) {
    auto k = mapped(key);
    store()->setStringForKey(cstr(k), v);
}
void CNUserDefault::setDataForKey(const char* key, const engine::Data& v) {
    auto k = mapped(key);
    store()->setDataForKey(cstr(k), v);
}

// Acts on the whole store, so it needs no key mapping and covers the entries of every account.
void CNUserDefault::flush() {
    store()->flush();
}
