#pragma once
// Which endpoints to talk to: the environment entry chosen from "networkConfig.plist"
// (a resource of the app), overridden by the server-line list and the publisher's
// free-data addresses. Also the request object of "version/check/appVersionCheck".
//
// Addresses in the file may hold "${BASE_URL}", replaced by setLocalServerBaseUrl's
// value: the desktop host sets it to the embedded fixture server's address. A missing
// file or key leaves the built-in default, an empty text.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Value.h"

class ConfigEnvironment : public ConfigBase {
public:
    static constexpr const char* kBaseUrlPlaceholder = "${BASE_URL}";

    static ConfigEnvironment* getInstance();
    static void destroyInstance();

    // The value put in place of "${BASE_URL}" (re-read at the next selection).
    static void setLocalServerBaseUrl(const std::string& url);

    engine::ValueMap getNetworkConfig();
    void setUpEnvironment();
    void reSetEnvironment();
    void setReviewEnvironment();
    std::string getEnvironment() const { return environmentKey; }
    bool isIgnoreDownloadResource() const { return false; }

    std::string getConnectedServerDomain();
    std::string getConnectedCacheServerDomain();
    std::string getConnectedServer(int line);
    std::string getConnectedAssetDownloadUrl();
    std::string getConnectedCDN(int line);
    std::string getConnectedAppName();
    std::string getConnectedEnvironmentName() const;
    int getConnectedEnvironment() const;
    std::string getConnectedChatbotUrl() const;
    // The operator's terms service: complete addresses of the version and the text.
    std::string getTermsVersionUrl() const { return entryValue("termsVersionUrl"); }
    std::string getTermsContentUrl() const { return entryValue("termsContentUrl"); }

    // In memory only; the next selection reads the file again.
    void setCacheServerUrl(const char* url);
    void setResourceDownloadUrl(const char* url);

    // Tests: the selected entry's addresses and name set directly.
    struct Settings {
        std::string serverDomain;
        std::string appName;
        std::string cacheServerDomain;
        std::string assetDownloadUrl;
        std::string environmentName;
    };
    void setSettings(const Settings& settings);

    std::string environmentKey;
    engine::ValueMap environmentConfig;

private:
    static const std::string& getLocalServerBaseUrl();
    ConfigEnvironment() = default;
    void select(const std::string& key, const engine::ValueMap& file);
    std::string entryValue(const char* key) const;
};
