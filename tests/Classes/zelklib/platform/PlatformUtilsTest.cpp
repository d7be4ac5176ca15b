/*
 * Checks the platform helpers against known answers: ids and tokens, calls into Java, and text,
 * number, time and touch functions. A FakeJava member stands in for the Java side, so a fixture
 * test decides which methods exist and what they answer, and a call that finds no match must
 * return its fallback. PlatformUtils and LoginManager hold shared state, which the fixture resets
 * before and after each test. The plain tests further down use no fixture; the touch test puts
 * back the screen settings it changes.
 */
#include "Classes/zelklib/platform/PlatformUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/platform/PlatformUtils_objc.h"
#include "Classes/zelklib/utils/RandomUtil.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TempDir.h"

using engine::JniValue;

namespace {

class PlatformUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        LoginManager::destroyInstance();
    }
    // Resetting afterwards also drops callbacks that captured a test's local variables, so they
    // cannot run once those are gone.
    void TearDown() override {
        PlatformUtils::resetForTests();
        LoginManager::destroyInstance();
    }
    testsupport::FakeJava java;
};

// The raw channel is what the Java side reports, while the login channel is a field of
// LoginManager.
struct UuidCase {
    const char* name;
    int rawChannel;
    int loginChannelId;
    const char* expected;
};

TEST_F(PlatformUtilsTest, UuidIsMd5OfUidSdkNameAndChannel) {
    // All rows share the uid and SDK name, so only the channel part changes the digest. The 72 row
    // has login channel 0 and still expects a different digest from the channel 0 row: a login
    // channel of zero is appended, not skipped.
    const UuidCase cases[] = {
        {"channel 5", 5, 0, "763820d9fc80818b5044debcf3430ec1"},
        {"channel 0 appends nothing", 0, 0, "cb91b5c2001b97bd38c2f7b2677a1ebd"},
        {"channel 72 appends the login channel", 72, 0, "ba2c9d601671c2b5cae88b0e824e8676"},
    };
    for (const auto& c : cases) {
        java.channel(c.rawChannel);
        auto* login = LoginManager::GetInstance();
        login->m_Uid = "1001";
        login->m_sdkName = "unio_5";
        login->_loginChannelID = c.loginChannelId;
        EXPECT_EQ(c.expected, PlatformUtils::getUUID()) << c.name;
        // Both entry points must agree for the same login data, or one user would have two ids.
        EXPECT_EQ(c.expected, PlatformUtils::getUUIDForOtherThread()) << c.name;
    }
}

TEST_F(PlatformUtilsTest, UuidAndUidNeverReachTheLog) {
    std::string logged;
    // The sink holds logged by reference, so it must be removed before that string goes out of
    // scope.
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) { logged += line + "\n"; });
    java.channel(5);
    LoginManager::GetInstance()->m_Uid = "secretuid1001";
    LoginManager::GetInstance()->m_sdkName = "unio_5";
    std::string uuid = PlatformUtils::getUUID();
    engine::removeLogSink(sink);
    EXPECT_EQ(std::string::npos, logged.find("secretuid1001")) << logged;
    // This needs a uuid that is not empty, because searching for an empty string matches at
    // position 0 and would fail the check. The uid set above ensures it.
    EXPECT_EQ(std::string::npos, logged.find(uuid)) << logged;
}

TEST_F(PlatformUtilsTest, EmptyUidGivesEmptyUuidAndCheckKeyOfTimeAndSalt) {
    // A fresh LoginManager has no uid, and the answer is then an empty string, not the digest of
    // an empty text.
    EXPECT_EQ("", PlatformUtils::getUUID());
    // MD5(MD5(MD5(time + salt))), the digests chained as raw bytes.
    EXPECT_EQ("655519e80cc0d3409f49e3f87285a01d", PlatformUtils::createCheckKey("20240131235959"));
}

TEST_F(PlatformUtilsTest, AccountIdForms) {
    // The numeric forms read leading digits and stop at the first other character, so "12ab" gives
    // 12 and empty text gives 0. The string form keeps the text as set, including the zeros of
    // "000123".
    const std::pair<const char*, long> cases[] = {{"000123", 123}, {"12ab", 12}, {"", 0}, {"-5", -5}};
    for (const auto& [text, value] : cases) {
        PlatformUtils::set64AccoutId(text);
        EXPECT_EQ(value, PlatformUtils::getAccountId<long>()) << text;
        EXPECT_DOUBLE_EQ(static_cast<double>(value), PlatformUtils::getAccountId<double>()) << text;
        EXPECT_EQ(text, PlatformUtils::getAccountId<std::string>());
    }
}

TEST_F(PlatformUtilsTest, RequestTokenFromHex) {
    EXPECT_FALSE(PlatformUtils::getRequestToken());
    PlatformUtils::setRequestToken("00112233445566778899aabbccddeeff");
    auto token = PlatformUtils::getRequestToken();
    ASSERT_TRUE(token);
    // Byte i of this token is the same hex digit twice, so i = 10 expects 10 * 0x11 = 0xaa.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(i * 0x11, (*token)[i]);
    // Four digits overwrite only the first two bytes; byte 2 keeps 0x22 from the earlier token.
    // Replacing the whole token takes 32 digits.
    PlatformUtils::setRequestToken("ffee");
    token = PlatformUtils::getRequestToken();
    EXPECT_EQ(0xff, (*token)[0]);
    EXPECT_EQ(0xee, (*token)[1]);
    EXPECT_EQ(0x22, (*token)[2]);
}

TEST_F(PlatformUtilsTest, AdIdCallbackRunsOnce) {
    bool asked = false;
    // The fake answers true without sending a notice, so the callback has to wait for
    // notifyAdIdUpdated.
    java.on("com/kolvex/zelklib/AdIdUtil", "initAdId", "()Z", [&](const engine::JniCall&) {
        asked = true;
        return JniValue(true);
    });
    int runs = 0;
    PlatformUtils::initAdId([&] { ++runs; });
    EXPECT_TRUE(asked);
    PlatformUtils::notifyAdIdUpdated();
    PlatformUtils::notifyAdIdUpdated();
    EXPECT_EQ(1, runs);
    // One the callback sets again from inside stays, and runs on the next notice only.
    int again = 0;
    // Clearing the stored callback after running it would wipe the one set inside, and again would
    // stay 0 to the end.
    PlatformUtils::initAdId([&] {
        ++runs;
        PlatformUtils::initAdId([&] { ++again; });
    });
    PlatformUtils::notifyAdIdUpdated();
    EXPECT_EQ(2, runs);
    EXPECT_EQ(0, again);
    PlatformUtils::notifyAdIdUpdated();
    PlatformUtils::notifyAdIdUpdated();
    EXPECT_EQ(2, runs);
    EXPECT_EQ(1, again);
}

TEST_F(PlatformUtilsTest, CreateDirectoryOneLevelOnly) {
    testsupport::TempFileRoot dir;
    // A directory that already exists counts as success.
    EXPECT_TRUE(PlatformUtils::createDirectoryByFullPath(dir.path()));
    EXPECT_TRUE(PlatformUtils::createDirectoryByFullPath(dir.file("a")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a")));
    // The parent x does not exist and is not created on the way, so the call fails.
    EXPECT_FALSE(PlatformUtils::createDirectoryByFullPath(dir.file("x/y")));
}

// The request time is the local date and time, year first, two digits for each other field.
TEST_F(PlatformUtilsTest, RequestTimeIsTheLocalTimeInFourteenDigits) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned. The pointer itself
    // later serves only to tell an unset variable from an empty one.
    const std::string saved = old ? old : "";
    // POSIX offsets have the opposite sign to the usual notation: CST-8 is eight hours ahead of
    // UTC. Epoch 86400 is midnight UTC on 2 January 1970 and so reads 08:00 here.
    setenv("TZ", "CST-8", 1);
    // Makes the C library take up the changed variable; the call at the end does the same for the
    // restored one.
    tzset();
    const struct {
        double epoch;
        const char* text;
    } cases[] = {{1706716799, "20240131235959"}, {1706716800, "20240201000000"}, {86400, "19700102080000"}};
    for (const auto& c : cases) {
        engine::clock::useSteppedTime(c.epoch);
        EXPECT_EQ(PlatformUtils::createRequestTimeString(), c.text) << c.epoch;
    }
    engine::clock::useWallTime();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Every Java call falls back when the method is missing and answers when it is there.
struct BridgeCase {
    const char* cls;
    const char* method;
    const char* signature;
    JniValue answer;
    // Hides the different return types, so that one table can hold text, integer, float and
    // boolean calls.
    std::function<std::string()> call; // the result as text
    const char* fallback;
    const char* expected;
};

TEST_F(PlatformUtilsTest, BridgeCallsAndFallbacks) {
    auto s = [](auto f) { return [f] { return std::string(f()); }; };
    // Numbers go through std::to_string, so booleans read "0" or "1" and floats carry six
    // decimals.
    auto n = [](auto f) { return [f] { return std::to_string(f()); }; };
    // The used memory row answers 5000000000, which exceeds 32 bits and would come back changed if
    // the value were narrowed on the way.
    const BridgeCase cases[] = {
        {"com/kolvex/zelklib/UUIDUtil", "generateUUID", "()Ljava/lang/String;", JniValue("u-1"),
         s(&PlatformUtils::generateUUID), "", "u-1"},
        {"com/kolvex/pelmora/android/AppInfo", "getAppName", "()Ljava/lang/String;", JniValue("App"),
         s(&PlatformUtils::getAppName), "", "App"},
        {"com/kolvex/zelklib/BuildInfo", "getVersionName", "()Ljava/lang/String;", JniValue("6.0.9"),
         s(&PlatformUtils::getVersionString), "", "6.0.9"},
        {"com/kolvex/zelklib/BuildInfo", "getVersionCode", "()I", JniValue(6009),
         n(&PlatformUtils::getVersionCode), "0", "6009"},
        {"com/kolvex/zelklib/BuildInfo", "getUseragent", "()Ljava/lang/String;", JniValue("UA"),
         s(&PlatformUtils::getUseragent), "", "UA"},
        {"com/kolvex/zelklib/BuildInfo", "getModelName", "()Ljava/lang/String;", JniValue("M"),
         s(&PlatformUtils::getDeviceString), "", "M"},
        {"com/kolvex/zelklib/BuildInfo", "getOSVersion", "()Ljava/lang/String;", JniValue("OS"),
         s(&PlatformUtils::getOSVersionString), "", "OS"},
        {"com/kolvex/zelklib/BuildInfo", "getBrandString", "()Ljava/lang/String;", JniValue("B"),
         s(&PlatformUtils::getBrandString), "", "B"},
        {"com/kolvex/pelmora/android/AppInfo", "getViewHiddenHeight", "()F", JniValue(2.5f),
         [] { return std::to_string(PlatformUtils::getViewHiddenHeight()); }, "0.000000", "2.500000"},
        {"com/kolvex/zelklib/AdIdUtil", "getAdId", "()Ljava/lang/String;", JniValue("ad"),
         s(&PlatformUtils::getAdId), "", "ad"},
        {"com/kolvex/zelklib/Memory", "getUsedMemory", "()J", JniValue(int64_t{5000000000}),
         n(&PlatformUtils::getUsedMemory), "0", "5000000000"},
        {"com/kolvex/zelklib/Storage", "getFreeStorageSize", "()J", JniValue(int64_t{7}),
         n(&PlatformUtils::getFreeStorageSize), "0", "7"},
        {"com/kolvex/zelklib/AppTask", "moveTaskToBack", "()Z", JniValue(true),
         n(&PlatformUtils::moveTaskToBack), "0", "1"},
        {"com/kolvex/pelmora/android/PelmoraReceiverService", "getDeviceToken", "()Ljava/lang/String;",
         JniValue("tok"), s(&PlatformUtils_objc::getDeviceToken), "", "tok"},
    };
    for (const auto& c : cases) {
        // Clearing the registry takes away the previous row's answers, so the first call finds no
        // method.
        engine::JniRegistry::getInstance()->clear();
        EXPECT_EQ(c.fallback, c.call()) << c.method << " missing";
        java.answer(c.cls, c.method, c.signature, c.answer);
        EXPECT_EQ(c.expected, c.call()) << c.method;
        // A method of the same name with another signature is not the one asked for.
        engine::JniRegistry::getInstance()->clear();
        // Only the signature differs from the row's, so a lookup by class and name alone would
        // fail the check below.
        java.answer(c.cls, c.method, "(I)V", JniValue());
        EXPECT_EQ(c.fallback, c.call()) << c.method << " other signature";
    }
}

TEST_F(PlatformUtilsTest, KeepScreenOnPassesTheFlag) {
    std::vector<bool> seen;
    java.on("com/kolvex/zelklib/Screen", "setKeepScreenOn", "(Z)V", [&](const engine::JniCall& c) {
        seen.push_back(c.arg(0).asBool());
        return JniValue();
    });
    PlatformUtils::setKeepScreenOn(true);
    PlatformUtils::setKeepScreenOn(false);
    EXPECT_EQ((std::vector<bool>{true, false}), seen);
}

TEST_F(PlatformUtilsTest, CipherWithoutJavaSideGivesNoBuffer) {
    // Starts at 99 so that the zero below proves the failed call wrote the length.
    size_t n = 99;
    const unsigned char data[] = {1, 2, 3};
    EXPECT_EQ(nullptr, PlatformUtils::AES128Encode(data, 3, "k40617m2853tqr6w", "0123456789abcdef", &n));
    EXPECT_EQ(0u, n);
}

// ---- text, number and touch helpers

TEST(PlatformTextHelpers, FullWidthFolding) {
    // Full-width forms lie 0xFEE0 above ASCII: U+FF21 becomes 0x41, "A". The ideographic space
    // U+3000 is outside that range and needs its own case. Kana and kanji pass through, and a
    // three-byte character cut off after two bytes is copied as it is, without reading past the
    // end.
    const std::pair<const char*, const char*> cases[] = {
        {"ＡＢＣ１２３", "ABC123"}, {"a\xE3\x80\x80z", "a z"},
        {"かな漢字", "かな漢字"},   {"！～", "!~"},
        {"\xEF\xBC", "\xEF\xBC"},   {"", ""},
    };
    for (const auto& [in, expected] : cases) {
        std::string out;
        PlatformUtils::fullWidth2HalfWidth(in, out);
        EXPECT_EQ(expected, out) << in;
    }
}

TEST(PlatformTextHelpers, Split) {
    // Empty pieces are kept, also after a trailing separator, so three commas give four pieces and
    // empty text gives one empty piece.
    EXPECT_EQ((std::vector<std::string>{"a", "", "b", ""}), PlatformUtils::split("a,,b,", ','));
    EXPECT_EQ((std::vector<std::string>{""}), PlatformUtils::split("", ','));
    EXPECT_EQ((std::vector<std::string>{"abc"}), PlatformUtils::split("abc", ','));
    EXPECT_EQ((std::vector<std::string>{"a", "b", ""}), PlatformUtils::split("a::b::", "::"));
    // An empty separator would match everywhere without moving forward, so the text comes back
    // whole.
    EXPECT_EQ((std::vector<std::string>{"a::b"}), PlatformUtils::split("a::b", ""));
}

TEST(PlatformTextHelpers, CompareVersions) {
    // The result is the second version's part minus the first's at the first difference: 10 - 2 =
    // 8. A positive value therefore means that the second version is newer.
    EXPECT_EQ(8, PlatformUtils::compareVersionString("1.2.3", "1.10.0"));
    // A missing part counts as 0.
    EXPECT_EQ(0, PlatformUtils::compareVersionString("2.0", "2.0.0"));
    // Only three parts are compared, so the 9 and the 1 in fourth place do not matter.
    EXPECT_EQ(0, PlatformUtils::compareVersionString("1.2.3.9", "1.2.3.1"));
    EXPECT_EQ(-1, PlatformUtils::compareVersionString("2.0.0", "1.0.0"));
    // Parts past the int range are read at its limits; the difference saturates.
    EXPECT_EQ(2147483647, PlatformUtils::compareVersionString("-2147483648", "6.1.9"));
    // The first part is read as 2147483647, and -5 - 2147483647 = -2147483652 lies below the int
    // range, so the result stays at the minimum instead of wrapping to a positive number.
    EXPECT_EQ(-2147483648, PlatformUtils::compareVersionString("99999999999", "-5"));
    EXPECT_EQ(0, PlatformUtils::compareVersionString("99999999999", "2147483647"));
}

TEST(PlatformTextHelpers, UrlEncodeAndHex) {
    // The tilde stays, a space becomes %20 and not a plus sign, and the hex digits are lower case.
    EXPECT_EQ("a~%2fb%20c", PlatformUtils::urlEncode("a~/b c"));
    EXPECT_EQ("%e3%81%82", PlatformUtils::urlEncode("あ"));
    unsigned char buf[2] = {0xff, 0xff};
    PlatformUtils::strtohex("0A1b", buf, 2);
    EXPECT_EQ(0x0A, buf[0]);
    EXPECT_EQ(0x1B, buf[1]);
    // The last argument counts output bytes, not digits: with 1 only "0A" is read, and the marker
    // 0x77 in the second byte must survive.
    unsigned char one[2] = {0, 0x77};
    PlatformUtils::strtohex("0A1b", one, 1);
    EXPECT_EQ(0x0A, one[0]);
    EXPECT_EQ(0x77, one[1]);
    // hextostr takes no length and gives 32 digits, so the buffer passed in must hold 16 bytes.
    const unsigned char bytes[16] = {0x00, 0x01, 0xab, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10};
    EXPECT_EQ("0001abff000000000000000000000010", PlatformUtils::hextostr(bytes));
}

TEST(PlatformTextHelpers, EncodeIsBoundedAndDecodes) {
    const unsigned char id[] = {'1', '2', '3'};
    std::string e = PlatformUtils::encode(id, 3);
    // The length is 4 characters of count, 4 for each input byte and 16 more: 4 + 12 + 16 = 32.
    ASSERT_EQ(32u, e.size());
    EXPECT_EQ("0003", e.substr(0, 4));
    EXPECT_EQ("123", std::string(PlatformUtils::decode(e.c_str(), e.size())));

    std::string longest(PlatformUtils::kMaxEncodeInput, 'x');
    // The longest accepted input must come out in full by the same formula; one byte more, below,
    // gives an empty string instead of a shortened one.
    EXPECT_EQ(4 + 4 * longest.size() + 16,
              std::strlen(PlatformUtils::encode(reinterpret_cast<const unsigned char*>(longest.data()),
                                                longest.size())));
    std::string tooLong(PlatformUtils::kMaxEncodeInput + 1, 'x');
    EXPECT_STREQ(
        "", PlatformUtils::encode(reinterpret_cast<const unsigned char*>(tooLong.data()), tooLong.size()));

    // A count larger than the text stops at the text's end.
    EXPECT_STREQ("", PlatformUtils::decode("ffff", 4));
    // The count claims far more than the 4000 characters that follow, and the decoded text must
    // still stay under 1024 characters.
    std::string forged = "ffff" + std::string(4000, 'a');
    EXPECT_LT(std::strlen(PlatformUtils::decode(forged.c_str(), forged.size())), 1024u);
    EXPECT_STREQ("", PlatformUtils::decode(nullptr, 10));
}

TEST(PlatformTextHelpers, RandomInRange) {
    // Both ends belong to the range. The draws are random, so the loop checks the bounds but not
    // that each value comes up.
    for (int i = 0; i < 200; ++i) {
        int r = PlatformUtils::getRandom(3, 5);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 5);
    }
    int64_t ms = PlatformUtils::getTimeMilliSeconds();
    // Whole seconds are compared with milliseconds taken at another moment, hence the two seconds
    // of slack.
    EXPECT_NEAR(static_cast<double>(PlatformUtils::getUnixTime()), ms / 1000.0, 2.0);
}

} // namespace

namespace {

// A tap stays a tap within a tenth of an inch, whatever the screen's density and scale.
TEST(PlatformTouch, LittleDistanceInInches) {
    for (int dpi : {160, 480}) {
        engine::Device::setDPI(dpi);
        for (float frameScale : {1.0f, 2.0f, 3.0f}) {
            auto* view = engine::GLView::create("touch");
            // The frame grows with frameScale while the design size stays fixed, so under
            // EXACT_FIT both view scales equal frameScale.
            view->setFrameSize(640 * frameScale, 960 * frameScale);
            view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::EXACT_FIT);
            engine::Director::getInstance()->setOpenGLView(view);
            float pixelsPerUnit = (view->getScaleX() + view->getScaleY()) / 2;
            auto* touch = new engine::Touch();
            engine::Vec2 startGl(100, 500);
            touch->setTouchInfo(0, startGl);
            // The start is taken before the touch moves, in view coordinates, the form
            // isALittleDistance is given.
            engine::Vec2 startView = touch->getLocationInView();
            for (auto [inches, expected] : {std::pair{0.25f, false}, std::pair{0.05f, true}}) {
                // Turns inches into design units: 0.25 inch at 160 dpi and scale 2 is 0.25 * 160 /
                // 2 = 20 units. The same distance at 480 dpi and scale 1 is 120 units, so a limit
                // fixed in units could not pass every case.
                float units = inches * static_cast<float>(dpi) / pixelsPerUnit;
                touch->setTouchInfo(0, engine::Vec2(startGl.x + units, startGl.y));
                EXPECT_EQ(expected, PlatformUtils::isALittleDistance(touch, startView))
                    << dpi << " " << frameScale << " " << inches;
            }
            touch->release();
            // Drops the director along with this view, so the next pass starts with a fresh one at
            // another scale.
            engine::Director::destroyInstance();
        }
    }
    // Zero removes the override, so later tests see the default density again.
    engine::Device::setDPI(0);
    EXPECT_EQ(engine::Device::getDPI(), engine::Device::kDefaultDPI);
}

} // namespace
