#pragma once
// The connected environment's server addresses. Only the addresses the request
// layer needs are here so far, taken from the environment settings.
#include <string>

class ConfigEnvironment {
public:
    static ConfigEnvironment* getInstance();

    std::string getConnectedServerDomain() const { return _settings.serverDomain; }
    std::string getConnectedAppName() const { return _settings.appName; }
    std::string getConnectedCacheServerDomain() const { return _settings.cacheServerDomain; }
    std::string getConnectedAssetDownloadUrl() const { return _settings.assetDownloadUrl; }

    // "CONFIG_CONNECT_SERVER_DOMAIN", "CONFIG_CONNECT_APP_NAME",
    // "CONFIG_CACHE_SERVER_DOMAIN", "CONFIG_ASSETS_DOWNLOAD_URL".
    struct Settings {
        std::string serverDomain;
        std::string appName;
        std::string cacheServerDomain;
        std::string assetDownloadUrl;
    };
    void setSettings(const Settings& settings) { _settings = settings; }

private:
    Settings _settings;
};
