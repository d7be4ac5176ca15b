#pragma once
// The connected environment's server addresses and name. Only what the request layer
// and the local store need is here so far, taken from the environment settings.
#include <string>

class ConfigEnvironment {
public:
    static ConfigEnvironment* getInstance();

    std::string getConnectedServerDomain() const { return _settings.serverDomain; }
    std::string getConnectedAppName() const { return _settings.appName; }
    std::string getConnectedCacheServerDomain() const { return _settings.cacheServerDomain; }
    std::string getConnectedAssetDownloadUrl() const { return _settings.assetDownloadUrl; }
    // Put between the writable path and every local store file name.
    std::string getConnectedEnvironmentName() const { return _settings.environmentName; }

    // "CONFIG_CONNECT_SERVER_DOMAIN", "CONFIG_CONNECT_APP_NAME",
    // "CONFIG_CACHE_SERVER_DOMAIN", "CONFIG_ASSETS_DOWNLOAD_URL",
    // "CONFIG_CONEECT_ENVIRONMENT_NAME".
    struct Settings {
        std::string serverDomain;
        std::string appName;
        std::string cacheServerDomain;
        std::string assetDownloadUrl;
        std::string environmentName;
    };
    void setSettings(const Settings& settings) { _settings = settings; }

private:
    Settings _settings;
};
