#include "Classes/zelklib/network/RequestPlatform.h"

#include <openssl/evp.h>
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
std::array<unsigned char, 16> md5(const void* data, std::size_t size) {
    std::array<unsigned char, 16> out{};
    unsigned int n = 0;
    EVP_Digest(data, size, out.data(), &n, EVP_md5(), nullptr);
    return out;
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
} // namespace

RequestPlatformValues& RequestPlatform::values() {
    static RequestPlatformValues v;
    return v;
}

std::int64_t RequestPlatform::getTimeMilliSeconds() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

int RequestPlatform::getRandom(int low, int high) { return low + std::rand() % (high - low + 1); }

void RequestPlatform::setRequestToken(const std::string& hexText) {
    std::array<unsigned char, 16> token{};
    for (std::size_t i = 0; i < token.size() && i * 2 < hexText.size(); ++i) {
        int hi = hexValue(hexText[i * 2]);
        int lo = i * 2 + 1 < hexText.size() ? hexValue(hexText[i * 2 + 1]) : 0;
        token[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    values().requestToken = token;
}

std::string RequestPlatform::createRequestTimeString() {
    if (values().requestTimeForTesting) return *values().requestTimeForTesting;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4d%.2d%.2d%.2d%.2d%.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string RequestPlatform::createCheckKey(const std::string& requestTime) {
    std::string text = getUUID() + requestTime + values().checkKeySalt;
    auto d = md5(text.data(), text.size());
    d = md5(d.data(), d.size());
    d = md5(d.data(), d.size());
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : d) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string RequestPlatform::getAccountIdText() { return values().accountIdText; }
std::string RequestPlatform::getUUID() { return values().uuid; }
std::string RequestPlatform::getAppName() { return values().appName; }
std::string RequestPlatform::getVersionString() { return values().versionString; }
std::string RequestPlatform::getResourceVersion() { return values().resourceVersion; }
long long RequestPlatform::getVersionCode() { return values().versionCode; }
std::string RequestPlatform::getMasterVersion() { return values().masterVersion; }
std::string RequestPlatform::getDeviceString() { return values().deviceString; }
std::string RequestPlatform::getOSVersionString() { return values().osVersionString; }
std::string RequestPlatform::getPublisherUserId() { return values().publisherUserId; }
std::string RequestPlatform::getPublisherUserName() { return values().publisherUserName; }
long long RequestPlatform::getChannelId() { return values().channelId; }
std::string RequestPlatform::getChannelName() { return values().channelName; }
std::string RequestPlatform::getSdkDeviceUuid() { return ""; }
std::string RequestPlatform::getSdkDeviceName() { return ""; }
std::string RequestPlatform::getAppBundleID() { return values().appBundleID; }
const std::string& RequestPlatform::getLoginKey() { return values().loginKey; }

std::string RequestPlatform::urlEncode(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

void RequestPlatform::setReplyDigestMismatch(bool mismatch) {
    if (mismatch) values().requestHashShuffleCount |= 2;
    else values().requestHashShuffleCount &= static_cast<unsigned char>(~2);
}
