/*
 * Checks how HostSettings is filled from JSON text by parse and from a file by load. A value of
 * the wrong type costs only that value: it keeps its default, an error is logged and the call
 * still succeeds. Text that is no complete JSON object makes the call fail. A file that does not
 * exist counts as success and gives plain defaults.
 */
#include "host/java/HostSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/host/java/JavaSideTestSupport.h"

using host::HostSettings;

TEST(HostSettingsTest, ReadsEveryKeyOverTheDefaults) {
    // The values differ from the defaults, for example versionCode 7100 against 6009, so a key
    // that was skipped is noticed. The server object has no field checked here, yet parsing
    // succeeds with it present.
    const char* json = R"({
      "app": {"name": "P2", "versionName": "7.1.0", "versionCode": 7100, "bundleId": "b.id", "userAgent": "UA/1"},
      "device": {"model": "M", "brand": "B", "osVersion": "Android 13", "viewHiddenHeight": 48.5,
                 "otherAudioPlaying": true, "moveTaskToBack": false, "installedApps": ["a.b", "c.d"]},
      "identity": {"pushToken": "push-1", "advertisingId": "ad-1"},
      "dataDir": "/tmp/pd",
      "mail": {"answer": "cancel"},
      "sdk": {"channelId": 16, "loginChannelId": 7, "isLogout": 1, "uid": "42", "userName": "u",
              "accessToken": "tok", "sessionId": "sid", "login": "fail", "loginFailCode": 3,
              "pay": "cancel", "payFailCode": 4, "payCancelCode": 5, "freeDataChecksSucceed": false},
      "server": {"url": "http://127.0.0.1:1"}
    })";
    HostSettings s;
    ASSERT_TRUE(HostSettings::parse(json, s));
    EXPECT_EQ(s.appName, "P2");
    EXPECT_EQ(s.versionName, "7.1.0");
    EXPECT_EQ(s.versionCode, 7100);
    EXPECT_EQ(s.bundleId, "b.id");
    EXPECT_EQ(s.userAgent, "UA/1");
    EXPECT_EQ(s.modelName, "M");
    EXPECT_EQ(s.brand, "B");
    EXPECT_EQ(s.effectiveOsVersion(), "Android 13");
    EXPECT_FLOAT_EQ(s.viewHiddenHeight, 48.5f);
    EXPECT_TRUE(s.otherAudioPlaying);
    EXPECT_FALSE(s.moveTaskToBack);
    EXPECT_EQ(s.installedApps, (std::vector<std::string>{"a.b", "c.d"}));
    EXPECT_EQ(s.pushToken, "push-1");
    EXPECT_EQ(s.advertisingId, "ad-1");
    EXPECT_EQ(s.dataDir, "/tmp/pd");
    EXPECT_EQ(s.mailAnswer, HostSettings::MailAnswer::Cancel);
    EXPECT_EQ(s.channelId, 16);
    EXPECT_EQ(s.loginChannelId, 7);
    EXPECT_EQ(s.isLogout, 1);
    EXPECT_EQ(s.uid, "42");
    EXPECT_EQ(s.userName, "u");
    EXPECT_EQ(s.accessToken, "tok");
    EXPECT_EQ(s.sessionId, "sid");
    EXPECT_EQ(s.loginOutcome, HostSettings::Outcome::Fail);
    EXPECT_EQ(s.loginFailCode, 3);
    EXPECT_EQ(s.payOutcome, HostSettings::Outcome::Cancel);
    EXPECT_EQ(s.payFailCode, 4);
    EXPECT_EQ(s.payCancelCode, 5);
    EXPECT_FALSE(s.freeDataChecksSucceed);
}

// Each case spoils one value. A fraction is not rounded to a whole number, one bad element
// discards the whole installedApps list, and "cancel" is refused for login although pay accepts
// it.
TEST(HostSettingsTest, WrongTypesKeepTheDefaultAndAreLogged) {
    struct Case {
        const char* json;
        std::function<bool(const HostSettings&)> keptDefault;
    } cases[] = {
        {R"({"app": {"versionCode": "6009"}})", [](const HostSettings& s) { return s.versionCode == 6009; }},
        {R"({"app": {"versionCode": 1.5}})", [](const HostSettings& s) { return s.versionCode == 6009; }},
        {R"({"app": {"name": 3}})", [](const HostSettings& s) { return s.appName == "Pelmora"; }},
        {R"({"app": []})", [](const HostSettings& s) { return s.appName == "Pelmora"; }},
        {R"({"device": {"installedApps": ["a", 1]}})",
         [](const HostSettings& s) { return s.installedApps.empty(); }},
        {R"({"device": {"otherAudioPlaying": 1}})",
         [](const HostSettings& s) { return !s.otherAudioPlaying; }},
        {R"({"sdk": {"pay": "maybe"}})",
         [](const HostSettings& s) { return s.payOutcome == HostSettings::Outcome::Success; }},
        {R"({"sdk": {"login": "cancel"}})",
         [](const HostSettings& s) { return s.loginOutcome == HostSettings::Outcome::Success; }},
        {R"({"mail": {"answer": true}})",
         [](const HostSettings& s) { return s.mailAnswer == HostSettings::MailAnswer::None; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        hosttest::LogCapture capture;
        HostSettings s;
        EXPECT_TRUE(HostSettings::parse(c.json, s));
        EXPECT_TRUE(c.keptDefault(s));
        // The count matters beside the value: "6009" as text, if converted, would equal the
        // default, and only the error shows that it was refused.
        EXPECT_EQ(capture.countAtLeast(engine::LogLevel::Error), 1u);
    }
}

TEST(HostSettingsTest, BadOrMissingFilesGiveTheDefaults) {
    hosttest::LogCapture capture;
    HostSettings s;
    // This is valid JSON, but the top level must be an object.
    EXPECT_FALSE(HostSettings::parse("[1, 2]", s));
    EXPECT_FALSE(HostSettings::parse("{\"app\": ", s));
    EXPECT_EQ(capture.countAtLeast(engine::LogLevel::Error), 2u);

    std::string path = ::testing::TempDir() + "host-settings-test.json";
    {
        // The inner block closes the stream, so the text is on disk before load reads it.
        std::ofstream out(path);
        out << R"({"sdk": {"uid": "7", "channelId": 36}, "app": {"versionCode": )"; // cut short
    }
    // Changed beforehand to show that a failed load puts the defaults back and does not leave the
    // old values.
    s.uid = "changed";
    EXPECT_FALSE(HostSettings::load(path, s));
    EXPECT_EQ(s.uid, HostSettings{}.uid);
    // channelId 36 stands in the intact part of the cut text and still is not taken over: nothing
    // is applied from a broken file.
    EXPECT_EQ(s.channelId, 0);
    {
        std::ofstream out(path);
        out << R"({"sdk": {"uid": "7", "channelId": 36}})";
    }
    EXPECT_TRUE(HostSettings::load(path, s));
    EXPECT_EQ(s.uid, "7");
    EXPECT_EQ(s.channelId, 36);
    // Removes the file, so the load that follows meets a missing one.
    std::remove(path.c_str());

    HostSettings fresh;
    EXPECT_TRUE(HostSettings::load(path, fresh)); // no file: defaults
    EXPECT_EQ(fresh.versionCode, 6009);
    // With no version configured, a text is still supplied, so callers never get an empty one from
    // the defaults.
    EXPECT_FALSE(fresh.effectiveOsVersion().empty());
}
