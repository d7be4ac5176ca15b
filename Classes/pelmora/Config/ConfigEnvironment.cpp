/*
 * Picks one environment entry out of the packaged network file and answers which address each kind
 * of request should use. A selection copies the entry into environmentConfig with its placeholders
 * filled; the getters then read that copy on each call. Most address getters ask the free-data and
 * server-line singletons first and fall back to the entry, so an answer can change between calls
 * without a new selection. The local base address must be set before a selection that is to use
 * it, the first getInstance included.
 */
#include "Classes/pelmora/Config/ConfigEnvironment.h"

#include <cstdlib>

#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kNetworkConfigFile = "networkConfig.plist";

} // namespace

namespace {
ConfigEnvironment* s_instance = nullptr;
// A function-local static is built on first use, so the address can be set before the singleton
// exists and survives destroyInstance.
std::string& localServerBaseUrl() {
    static std::string url;
    return url;
}

// These must match the keys of the file's entry letter for letter, CONEECT included: a key that
// does not match reads as empty text.
constexpr const char* kServerDomain = "CONFIG_CONNECT_SERVER_DOMAIN";
constexpr const char* kAppName = "CONFIG_CONNECT_APP_NAME";
constexpr const char* kEnvironmentName = "CONFIG_CONEECT_ENVIRONMENT_NAME";
constexpr const char* kCacheServer = "CONFIG_CACHE_SERVER_DOMAIN";
constexpr const char* kAssetsUrl = "CONFIG_ASSETS_DOWNLOAD_URL";
constexpr const char* kChatbotUrl = "CONFIG_CHATBOT_URL";

// An absent key and a null value both read as empty text, so callers have one case to handle.
std::string textOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.isNull()) return {};
    return it->second.asString();
}

std::string withBaseUrl(std::string text) {
    const std::string placeholder = ConfigEnvironment::kBaseUrlPlaceholder;
    size_t at = 0;
    while ((at = text.find(placeholder, at)) != std::string::npos) {
        text.replace(at, placeholder.size(), localServerBaseUrl());
        // The search resumes behind the inserted text, so a base address that itself held the
        // placeholder could not loop forever. With base "B", "${BASE_URL}/a" becomes "B/a" and the
        // search goes on at 1.
        at += localServerBaseUrl().size();
    }
    return text;
}

ConfigQoroFreeData* freeData() {
    return ConfigQoroFreeData::getInstance();
}
ConfigAllFileData* lines() {
    return ConfigAllFileData::getInstance();
}
} // namespace

ConfigEnvironment* ConfigEnvironment::getInstance() {
    if (!s_instance) {
        // The pointer is set before the set-up runs, so a nested getInstance would get this same
        // object instead of starting a second one.
        s_instance = new ConfigEnvironment();
        s_instance->init();
        s_instance->setUpEnvironment();
    }
    return s_instance;
}

void ConfigEnvironment::destroyInstance() {
    if (s_instance) s_instance->release();
    // With the pointer cleared, the next getInstance reads the file again; addresses set in memory
    // are gone.
    s_instance = nullptr;
}

void ConfigEnvironment::setLocalServerBaseUrl(const std::string& url) {
    localServerBaseUrl() = url;
}
const std::string& ConfigEnvironment::getLocalServerBaseUrl() {
    return localServerBaseUrl();
}

engine::ValueMap ConfigEnvironment::getNetworkConfig() {
    auto* fu = engine::FileUtils::getInstance();
    // The server addresses come from the package only: a search path or a downloaded
    // archive that holds a file of the same name must not replace them.
    const std::string path = fu->getDefaultResourceRootPath() + kNetworkConfigFile;
    if (!fu->isFileExist(path)) {
        engine::log(engine::LogLevel::Warn, "ConfigEnvironment: %s not found; built-in defaults apply",
                    kNetworkConfigFile);
        // An empty map tells select that there is no file, and this case has been logged already.
        return {};
    }
    return fu->getValueMapFromFile(path);
}

void ConfigEnvironment::select(const std::string& key, const engine::ValueMap& file) {
    // The key is kept even when no entry matches, so getEnvironment can name an environment whose
    // addresses are all empty.
    environmentKey = key;
    // Cleared first so that no address of the earlier environment, or one set in memory, outlives
    // the switch.
    environmentConfig.clear();
    auto it = file.find(key);
    if (it != file.end() && it->second.getType() == engine::Value::Type::MAP) {
        environmentConfig = it->second.asValueMap();
    } else if (!file.empty()) {
        engine::log(engine::LogLevel::Error, "ConfigEnvironment: no environment entry \"%s\"", key.c_str());
    }
    // Placeholders are filled once here, so the setters below replace plain addresses.
    for (auto& [name, value] : environmentConfig)
        if (value.getType() == engine::Value::Type::STRING)
            value = engine::Value(withBaseUrl(value.asString()));
}

void ConfigEnvironment::setUpEnvironment() {
    engine::ValueMap file = getNetworkConfig();
    select(textOf(file, "USE_ENVIRONMENT"), file);
}

void ConfigEnvironment::reSetEnvironment() {
    engine::ValueMap file = getNetworkConfig();
    int base = std::atoi(textOf(file, "USE_ENVIRONMENT").c_str());
    // List index 1 stands for the entry named by USE_ENVIRONMENT itself: base 5 with index 1 gives
    // 5, with index 3 gives 7. A missing or non-numeric base counts as 0.
    int n = base + lines()->getSelectedServerListIndex() - 1;
    select(std::to_string(n), file);
}

void ConfigEnvironment::setReviewEnvironment() {
    // The key is fixed, so neither USE_ENVIRONMENT nor the chosen server line has a say here.
    select(std::to_string(4), getNetworkConfig());
}

std::string ConfigEnvironment::entryValue(const char* key) const {
    return textOf(environmentConfig, key);
}

std::string ConfigEnvironment::getConnectedServerDomain() {
    // Both tests are needed: with free data on but no address for it, the request falls through to
    // the server line and then to the file.
    if (freeData()->isFreeDataOnForServer() && lines()->hasFreeUrlSer()) return lines()->getFreeDataServer();
    if (lines()->hasSer()) return lines()->getSer();
    return entryValue(kServerDomain);
}

std::string ConfigEnvironment::getConnectedCacheServerDomain() {
    if (freeData()->isFreeDataOnForServer() && lines()->hasFreeUrlSer()) return lines()->getFreeDataServer();
    if (lines()->hasSer()) return lines()->getSer();
    return entryValue(kCacheServer);
}

// The line number matters only when the server-line list has addresses; the free-data address and
// the file's entry are the same for each line.
std::string ConfigEnvironment::getConnectedServer(int line) {
    if (freeData()->isFreeDataOnForServer() && lines()->hasFreeUrlSer()) return lines()->getFreeDataServer();
    if (lines()->hasSer()) return lines()->getSer(line);
    return entryValue(kCacheServer);
}

std::string ConfigEnvironment::getConnectedAssetDownloadUrl() {
    // The download side has its own free-data switch, so it can be on while the one for the server
    // is off.
    if (freeData()->isFreeDataOnForCDN() && lines()->hasFreeUrlCND()) return lines()->getFreeDataCDN();
    if (lines()->hasCND()) return lines()->getCDN();
    return entryValue(kAssetsUrl);
}

std::string ConfigEnvironment::getConnectedCDN(int line) {
    if (lines()->hasCND()) return lines()->getCDN(line);
    return entryValue(kAssetsUrl);
}

std::string ConfigEnvironment::getConnectedAppName() {
    if (lines()->hasAppName()) return lines()->getAppName();
    return entryValue(kAppName);
}

std::string ConfigEnvironment::getConnectedEnvironmentName() const {
    return entryValue(kEnvironmentName);
}

int ConfigEnvironment::getConnectedEnvironment() const {
    static const std::pair<const char*, int> kNumbers[] = {
        {"LOCAL", 0},         {"DEVELOPMENT", 1},   {"STAGING", 2},       {"PRODUCTION", 3},
        {"REVIEW", 4},        {"DEVELOPMENT2", 5},  {"DEVELOPMENT3", 6},  {"DEVELOPMENT4", 7},
        {"DEVELOPMENT5", 8},  {"DEVELOPMENT6", 9},  {"DEVELOPMENT7", 10}, {"DEVELOPMENT8", 11},
        {"DEVELOPMENT9", 12}, {"PAYMENT_TEST", 99},
    };
    std::string name = getConnectedEnvironmentName();
    // The match is exact, case included: "PRODUCTION" gives 3, while "production", an unknown name
    // or a missing entry gives -1.
    for (auto [text, number] : kNumbers)
        if (name == text) return number;
    return -1;
}

std::string ConfigEnvironment::getConnectedChatbotUrl() const {
    return entryValue(kChatbotUrl);
}

void ConfigEnvironment::setCacheServerUrl(const char* url) {
    // A null pointer is stored as empty text, since building a string from null is undefined.
    environmentConfig[kCacheServer] = engine::Value(url ? url : "");
}
void ConfigEnvironment::setResourceDownloadUrl(const char* url) {
    environmentConfig[kAssetsUrl] = engine::Value(url ? url : "");
}

// Replaces five keys and leaves the entry's other keys and environmentKey alone. Placeholders are
// not filled here, so the addresses must be complete.
void ConfigEnvironment::setSettings(const Settings& s) {
    environmentConfig[kServerDomain] = engine::Value(s.serverDomain);
    environmentConfig[kAppName] = engine::Value(s.appName);
    environmentConfig[kCacheServer] = engine::Value(s.cacheServerDomain);
    environmentConfig[kAssetsUrl] = engine::Value(s.assetDownloadUrl);
    environmentConfig[kEnvironmentName] = engine::Value(s.environmentName);
}
