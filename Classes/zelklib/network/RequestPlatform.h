#pragma once
// The platform and publisher-login values the request layer reads, in one place.
// Until the platform utilities and the publisher login manager are wired in, the
// values are kept here (values()); the login reply and tests fill them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct RequestPlatformValues {
    std::string accountIdText;
    std::string uuid;
    std::string appName;
    std::string versionString;
    std::string resourceVersion;
    long long versionCode = 0;
    std::string masterVersion;
    std::string deviceString;
    std::string osVersionString;
    std::string publisherUserId;
    std::string publisherUserName;
    long long channelId = 0;
    std::string channelName;
    std::string appBundleID;
    std::string loginKey;
    std::string userAgent;
    std::string adId;
    std::string checkKeySalt = "plm"; // three characters, shared with the game server
    std::optional<std::array<unsigned char, 16>> requestToken;
    unsigned char requestHashShuffleCount = 0;
    // Tests: a fixed request time ("" gives the fallback) and clock.
    std::optional<std::string> requestTimeForTesting;
};

class RequestPlatform {
public:
    static RequestPlatformValues& values();
    static std::int64_t getTimeMilliSeconds();
    static int getRandom(int low, int high);
    static void setRequestToken(const std::string& hexText);
    static std::string createRequestTimeString();
    static std::string createCheckKey(const std::string& requestTime);
    static std::string getAccountIdText();
    static std::string getUUID();
    static std::string getAppName();
    static std::string getVersionString();
    static std::string getResourceVersion();
    static long long getVersionCode();
    static std::string getMasterVersion();
    static std::string getDeviceString();
    static std::string getOSVersionString();
    static std::string getPublisherUserId();
    static std::string getPublisherUserName();
    static long long getChannelId();
    static std::string getChannelName();
    static std::string getSdkDeviceUuid();
    static std::string getSdkDeviceName();
    static std::string getAppBundleID();
    static const std::string& getLoginKey();
    static std::string urlEncode(const std::string& text);
    // Bit 1: the last reply digest did not match.
    static void setReplyDigestMismatch(bool mismatch);
};
