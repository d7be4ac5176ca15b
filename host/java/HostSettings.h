#pragma once
// What the desktop Java side and the publisher SDK stand-in answer: identity, build
// and device data, the data folder and the SDK's account and outcomes. Read from a
// JSON file (docs/formats/host-settings.md); every key is optional.
#include <string>
#include <vector>

namespace host {

struct HostSettings {
    enum class Outcome { Success, Fail, Cancel };

    // app
    std::string appName = "Pelmora";
    std::string versionName = "6.0.9";
    int versionCode = 6009;
    std::string bundleId = "com.korimo.pelmora6009";
    std::string userAgent = "Pelmora/6.0.9 (Linux; Desktop)";

    // device
    std::string modelName = "Desktop";
    std::string brand = "Pelmora";
    std::string osVersion; // empty: the running kernel's name and release
    float viewHiddenHeight = 0.0f;
    bool otherAudioPlaying = false;
    bool moveTaskToBack = true;
    std::vector<std::string> installedApps;

    // identity
    std::string pushToken;
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";

    // the app's writable data folder; free storage is measured there
    std::string dataDir = "pelmora-data";

    // How the mail composer answers an opened mail: not at all (the host or a test
    // answers), by sending it, or by cancelling.
    enum class MailAnswer { None, Send, Cancel };
    MailAnswer mailAnswer = MailAnswer::None;

    // publisher SDK
    int channelId = 0;
    int loginChannelId = 0;
    int isLogout = 0;
    std::string uid = "100001";
    std::string userName = "desktop_player";
    std::string accessToken = "desktop-access-token";
    std::string sessionId = "desktop-session-id";
    Outcome loginOutcome = Outcome::Success; // Cancel counts as a failure
    int loginFailCode = 10011;
    Outcome payOutcome = Outcome::Success;
    int payFailCode = 10021;
    int payCancelCode = 10022;
    // For kill tests: the process ends at once when the SDK is asked to pay (before it
    // answers), or right after its payment's success has been handed to the app on the SDK's
    // thread (before the app's main thread has seen it).
    enum class PayKill { None, Asked, Answered };
    PayKill payKill = PayKill::None;
    // What "queryOrder" answers about an order: paid (with a trade number) or not.
    bool queryPaid = false;
    bool freeDataChecksSucceed = true;

    // Parses a settings text over the defaults; keys of a wrong type are logged and
    // keep their default. False (logged) when the text is not a JSON object.
    static bool parse(const std::string& json, HostSettings& out);
    // Reads a settings file over the defaults; a missing file gives the defaults.
    static bool load(const std::string& path, HostSettings& out);

    std::string effectiveOsVersion() const;
};

const char* outcomeName(HostSettings::Outcome outcome);

} // namespace host
