/*
 * Forwards the request layer's questions to two sources: PlatformUtils for time, account, device
 * and version values, and the GameHooks callbacks for publisher and SDK values. It keeps no state
 * of its own and reads each value anew at every call, so a changed version or hook shows in the
 * next request.
 */
#include "Classes/zelklib/network/RequestPlatform.h"

#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

std::int64_t RequestPlatform::getTimeMilliSeconds() {
    return PlatformUtils::getTimeMilliSeconds();
}
int RequestPlatform::getRandom(int low, int high) {
    return PlatformUtils::getRandom(low, high);
}
void RequestPlatform::setRequestToken(const std::string& hexText) {
    PlatformUtils::setRequestToken(hexText);
}
std::string RequestPlatform::createRequestTimeString() {
    return PlatformUtils::createRequestTimeString();
}
std::string RequestPlatform::createCheckKey(const std::string& t) {
    return PlatformUtils::createCheckKey(t);
}
// Asks for the text form of the id; the template argument picks it.
std::string RequestPlatform::getAccountIdText() {
    return PlatformUtils::getAccountId<std::string>();
}
std::string RequestPlatform::getUUID() {
    return PlatformUtils::getUUID();
}
std::string RequestPlatform::getAppName() {
    return PlatformUtils::getAppName();
}
std::string RequestPlatform::getVersionString() {
    return PlatformUtils::getVersionString();
}
std::string RequestPlatform::getResourceVersion() {
    return PlatformUtils::getResourceVersion();
}
long long RequestPlatform::getVersionCode() {
    return PlatformUtils::getVersionCode();
}
std::string RequestPlatform::getMasterVersion() {
    return PlatformUtils::getMasterVersion();
}
std::string RequestPlatform::getDeviceString() {
    return PlatformUtils::getDeviceString();
}
std::string RequestPlatform::getOSVersionString() {
    return PlatformUtils::getOSVersionString();
}
// From here to getAppBundleID the values come from hooks, each passed through GameHooks::text or
// GameHooks::number to become a plain value.
std::string RequestPlatform::getPublisherUserId() {
    return GameHooks::text(GameHooks::get().publisherUid);
}
std::string RequestPlatform::getPublisherUserName() {
    return GameHooks::text(GameHooks::get().publisherUserName);
}
long long RequestPlatform::getChannelId() {
    return GameHooks::number(GameHooks::get().channelId);
}
std::string RequestPlatform::getChannelName() {
    return GameHooks::text(GameHooks::get().channelName);
}
std::string RequestPlatform::getSdkDeviceUuid() {
    return GameHooks::text(GameHooks::get().deviceUuid);
}
std::string RequestPlatform::getSdkDeviceName() {
    return GameHooks::text(GameHooks::get().deviceName);
}
std::string RequestPlatform::getAppBundleID() {
    return GameHooks::text(GameHooks::get().appBundleId);
}
// Returns a reference to the shared string itself, so a later change of the key shows through it;
// copy it to keep the present value.
const std::string& RequestPlatform::getLoginKey() {
    return PlatformUtils::_loginKey;
}
std::string RequestPlatform::urlEncode(const std::string& text) {
    return PlatformUtils::urlEncode(text);
}

// Touches bit 1 alone, since the byte is shared: a value of 5 becomes 7 on a mismatch and 5 again
// on a match.
void RequestPlatform::setReplyDigestMismatch(bool mismatch) {
    if (mismatch)
        PlatformUtils::_requestHashShuffleCount |= 2;
    else
        PlatformUtils::_requestHashShuffleCount &= static_cast<unsigned char>(~2u);
}
