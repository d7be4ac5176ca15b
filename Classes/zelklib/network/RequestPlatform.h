#pragma once
// The platform and publisher-login values the request layer reads, in one place:
// the platform utilities and the publisher login manager.
#include <cstdint>
#include <string>

class RequestPlatform {
public:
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
    // Bit 1 of the shared reply-check byte: the last reply digest did not match.
    static void setReplyDigestMismatch(bool mismatch);
};
