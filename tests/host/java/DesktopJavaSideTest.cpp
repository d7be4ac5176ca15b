#include "host/java/DesktopJavaSide.h"

#include <gtest/gtest.h>

#include <cctype>

#include "host/java/JavaClasses.h"
#include "tests/host/java/JavaSideTestSupport.h"

namespace {

using engine::JniHelper;
using engine::JniMethodInfo;
using host::DesktopJavaSide;
using host::HostSettings;

constexpr const char* S = "()Ljava/lang/String;";

class DesktopJavaSideTest : public hosttest::JavaSideTest {
protected:
    // The texts all differ from one another, so an answer read from the wrong field fails its
    // comparison.
    HostSettings settings() const override {
        HostSettings s;
        s.appName = "Pelmora Test";
        s.versionName = "6.1.2";
        s.versionCode = 6102;
        s.userAgent = "UA-test";
        s.modelName = "Model-T";
        s.osVersion = "Android 14";
        s.brand = "BrandX";
        s.advertisingId = "ad-123";
        s.pushToken = "push-456";
        s.viewHiddenHeight = 24.0f;
        s.otherAudioPlaying = true;
        s.installedApps = {"jp.naver.line.android"};
        // Two folder levels are missing below the temp folder, so looking only at the direct
        // parent would not find a place to measure.
        s.dataDir = ::testing::TempDir() + "pelmora-data-not-made-yet/sub";
        return s;
    }
    DesktopJavaSide* side() { return DesktopJavaSide::getInstance(); }
};

TEST_F(DesktopJavaSideTest, AnswersFromTheSettings) {
    // Class names are accepted with dots or slashes; getModelName of BuildInfo is asked in both
    // spellings and must give the same text.
    struct Case {
        const char* cls;
        const char* method;
        const char* expected;
    } texts[] = {
        {"com/kolvex/pelmora/android/AppInfo", "getAppName", "Pelmora Test"},
        {"com.kolvex.zelklib.BuildInfo", "getVersionName", "6.1.2"},
        {"com.kolvex.zelklib.BuildInfo", "getUseragent", "UA-test"},
        {"com.kolvex.zelklib.BuildInfo", "getModelName", "Model-T"},
        {"com/kolvex/zelklib/BuildInfo", "getModelName", "Model-T"},
        {"com.kolvex.zelklib.BuildInfo", "getOSVersion", "Android 14"},
        {"com.kolvex.zelklib.BuildInfo", "getBrandString", "BrandX"},
        {"com.kolvex.zelklib.AdIdUtil", "getAdId", "ad-123"},
        {"com.kolvex.pelmora.android.PelmoraReceiverService", "getDeviceToken", "push-456"},
        {"com.kolvex.pelmora.android.PelmoraReceiverService", "getToken", "push-456"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method);
        EXPECT_EQ(JniHelper::callStaticStringMethod(c.cls, c.method, S), c.expected);
    }
    EXPECT_EQ(JniHelper::callStaticIntMethod("com.kolvex.zelklib.BuildInfo", "getVersionCode", "()I"), 6102);
    EXPECT_FLOAT_EQ(
        JniHelper::callStaticFloatMethod("com/kolvex/pelmora/android/AppInfo", "getViewHiddenHeight", "()F"),
        24.0f);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.Audio", "isOtherAudioPlaying", "()Z"));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.Installed", "isInstalled",
                                                   "(Ljava/lang/String;)Z", "jp.naver.line.android"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.Installed", "isInstalled",
                                                    "(Ljava/lang/String;)Z", "com.other"));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.AppTask", "moveTaskToBack", "()Z"));
    EXPECT_EQ(side()->actions("moveTaskToBack").size(), 1u);
}

TEST_F(DesktopJavaSideTest, UuidsAreFreshVersionFourTexts) {
    std::string a = JniHelper::callStaticStringMethod("com.kolvex.zelklib.UUIDUtil", "generateUUID", S);
    std::string b = JniHelper::callStaticStringMethod("com.kolvex.zelklib.UUIDUtil", "generateUUID", S);
    // xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx, lowercase hexadecimal
    auto isUuid4 = [](const std::string& u) {
        // The size is tested first, so the reads at 14 and 19 stay in range. 36 is 32 digits plus
        // 4 dashes; index 14 holds the version digit and index 19 the variant digit.
        if (u.size() != 36 || u[14] != '4' || std::string("89ab").find(u[19]) == std::string::npos)
            return false;
        for (size_t i = 0; i < u.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            // Comparing the two conditions catches both a missing dash at a fixed place and a
            // stray one anywhere else.
            if (dash != (u[i] == '-')) return false;
            if (!dash && !std::isxdigit(static_cast<unsigned char>(u[i]))) return false;
            if (std::isupper(static_cast<unsigned char>(u[i]))) return false;
        }
        return true;
    };
    EXPECT_TRUE(isUuid4(a)) << a;
    // Two calls in a row must differ, which a constant of the right shape would not pass.
    EXPECT_NE(a, b);
}

TEST_F(DesktopJavaSideTest, StorageAndMemoryAreMeasured) {
    // The data folder does not exist yet: the space where it will be is measured.
    long long free =
        JniHelper::callStaticLongMethod("com.kolvex.zelklib.Storage", "getFreeStorageSize", "()J");
    // The real figures depend on the machine, so the test can only ask that they are above zero.
    EXPECT_GT(free, 0);
    EXPECT_GT(JniHelper::callStaticLongMethod("com.kolvex.zelklib.Memory", "getUsedMemory", "()J"), 0);
}

TEST_F(DesktopJavaSideTest, ScreenRequestsAreRecordedAndTurnTheSurfaceOnTheMainThread) {
    std::vector<int> turned;
    // A default thread id belongs to no running thread, so the later comparison also fails if the
    // handler never sets it.
    std::thread::id handlerThread;
    side()->setOrientationRequestHandler([&](int request) {
        handlerThread = std::this_thread::get_id();
        turned.push_back(request);
    });
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.Screen", "setRequestedOrientation", "(I)V", 2);
    // The requested value is readable as soon as the call returns, while the handler has to wait
    // until the main thread is pumped. Code that needs the surface already turned must therefore
    // not rely on the return of the call.
    EXPECT_EQ(side()->requestedOrientation(), 2);
    EXPECT_TRUE(turned.empty()); // not inside the call
    ASSERT_TRUE(pumpUntil([&] { return !turned.empty(); }));
    EXPECT_EQ(turned, std::vector<int>{2});
    EXPECT_EQ(handlerThread, std::this_thread::get_id());

    EXPECT_FALSE(side()->isKeepScreenOn());
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.Screen", "keepScreen", "(Z)V", true);
    EXPECT_TRUE(side()->isKeepScreenOn());
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.Screen", "setKeepScreenOn", "(Z)V", false);
    EXPECT_FALSE(side()->isKeepScreenOn());
    // Without a name, actions() gives the records of all methods in call order: the orientation
    // request, then keepScreen, then setKeepScreenOn. Both keep-screen methods change the same
    // flag, but each call leaves its own record.
    auto actions = side()->actions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].method, "setRequestedOrientation");
    EXPECT_EQ(actions[0].detail, "2");
    EXPECT_EQ(actions[1].detail, "on");
}

TEST_F(DesktopJavaSideTest, WebViewFollowsItsCalls) {
    const char* cls = "com.kolvex.zelklib.WebViewManager";
    // The web view methods are instance methods, so they need this object as receiver. It is a
    // local reference that the test owns and deletes at its end.
    jobject activity = JniHelper::callStaticObjectMethod(cls, "getJavaActivity", "()Ljava/lang/Object;");
    ASSERT_NE(activity, nullptr);
    // ASSERT_TRUE returns from the lambda only, so a method that is not found fails the test and
    // skips its call, and the test body goes on.
    auto call = [&](const char* method, const char* sig, auto... args) {
        JniMethodInfo t;
        ASSERT_TRUE(JniHelper::getMethodInfo(t, cls, method, sig)) << method;
        JniHelper::callVoidMethod(t, activity, args...);
    };
    // This lambda returns a text, and ASSERT_TRUE works only where the function returns void, so
    // the lookup is checked with EXPECT_TRUE.
    auto get = [&](const char* method) {
        JniMethodInfo t;
        EXPECT_TRUE(JniHelper::getMethodInfo(t, cls, method, S));
        return JniHelper::callStringMethod(t, activity);
    };
    EXPECT_EQ(get("getUrl"), "");
    // The five numbers arrive by position: 20 is read back as x, 800, the fourth, as height, and
    // the final 1 as zoom turned on.
    call("displayWebView", "(IIIII)V", 20, 40, 600, 800, 1);
    call("updateURL", "(Ljava/lang/String;)V", "https://example.test/help?session=s3cr3t");
    call("setScrollEnabled", "(Z)V", false);
    call("setCookie", "(Ljava/lang/String;Ljava/lang/String;)V", "https://example.test/", "sid=s3cr3t");
    // Max-Age gives this cookie a lifetime, while the sid cookie has none and so counts as a
    // session cookie. The difference decides which of them removeSessionCookie leaves in place.
    call("setCookie", "(Ljava/lang/String;Ljava/lang/String;)V", "https://keep.test/", "a=1; Max-Age=60");
    call("setBackgroundColor", "(FFFF)V", 0.0f, 0.0f, 0.0f, 0.5f);
    // w is a copy of the state at this moment; later calls do not show in it, so it is fetched
    // again after the cookies are removed.
    auto w = side()->webView();
    EXPECT_TRUE(w.shown);
    EXPECT_EQ(w.x, 20);
    EXPECT_EQ(w.height, 800);
    EXPECT_TRUE(w.zoom);
    // Switches are kept under the name of the method that set them.
    EXPECT_FALSE(w.flags["setScrollEnabled"]);
    EXPECT_FLOAT_EQ(w.background[3], 0.5f);
    EXPECT_EQ(get("getUrl"), "https://example.test/help?session=s3cr3t");

    call("loadHTMLString", "(Ljava/lang/String;Ljava/lang/String;)V", "<p>hi</p>", "");
    EXPECT_EQ(get("getHtml"), "<p>hi</p>");
    call("removeSessionCookie", "()V");
    w = side()->webView();
    // Cookies are stored by address, and only the one with a lifetime is left.
    EXPECT_EQ(w.cookies.size(), 1u);
    EXPECT_EQ(w.cookies.count("https://keep.test/"), 1u);
    call("removeWebView", "()V");
    // Removing the view hides it but does not touch the record of earlier actions, as the next
    // check shows.
    EXPECT_FALSE(side()->webView().shown);
    EXPECT_EQ(side()->actions("updateURL").size(), 1u);
    JniHelper::getEnv()->DeleteLocalRef(activity);
}

TEST_F(DesktopJavaSideTest, UrlsAreRecordedInFullButLoggedWithoutQueries) {
    // Must exist before the first call, since the checks below search what was logged from here
    // on.
    hosttest::LogCapture capture;
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.WebViewManager", "launchUrl", "(Ljava/lang/String;)V",
                                    "https://example.test/update?token=s3cr3t");
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.OAuthWebview", "openWebview", "(Ljava/lang/String;)V",
                                    "https://login.test/oauth?key=s3cr3t");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.WebViewManager", "urlScheme",
                                                    "(Ljava/lang/String;Ljava/lang/String;)Z", "line", ""));
    auto launched = side()->actions("launchUrl");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].detail, "https://example.test/update?token=s3cr3t");
    EXPECT_EQ(side()->oauthUrl(), "https://login.test/oauth?key=s3cr3t");
    std::string log = capture.all();
    // Finding the address without its query proves that the launch was logged at all. Without
    // this, the next check would also pass on an empty log.
    EXPECT_NE(log.find("https://example.test/update"), std::string::npos);
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos);
}

// The Java side's own reports reach the native entries on the Java thread.
class JavaSideEntriesTest : public DesktopJavaSideTest {
protected:
    // The thread is kept with each report, because where an entry runs matters here as much as
    // what it receives.
    struct Seen {
        std::string entry;
        std::string text;
        std::thread::id thread;
    };
    void SetUp() override {
        DesktopJavaSideTest::SetUp();
        // Starts from an empty set and not from the current one, so an entry that is not assigned
        // below, such as updateAdressList, stays unset for the tests of this fixture.
        host::NativeEntries e;
        // Each entry holds its own copy of this helper, and all copies write to the same list
        // through the fixture pointer. The thread id is taken inside the helper, so it is that of
        // the thread which ran the entry.
        auto note = [this](std::string entry, std::string text) {
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back({std::move(entry), std::move(text), std::this_thread::get_id()});
        };
        e.dispatchEvent = [note](JNIEnv*, jclass, jstring s) {
            note("dispatchEvent", JniHelper::jstring2string(s));
        };
        e.dispatchApplicationEvent = [note](JNIEnv*, jclass, jstring s) {
            note("dispatchApplicationEvent", JniHelper::jstring2string(s));
        };
        e.notifyAdIdUpdated = [note](JNIEnv*, jclass) { note("notifyAdIdUpdated", ""); };
        e.mailPressedSend = [note](JNIEnv* env, jclass, jstring s) {
            note("pressedSend", env->GetStringUTFChars(s, nullptr));
        };
        e.mailPressedCancel = [note](JNIEnv*, jclass) { note("pressedCancel", ""); };
        // Answers through its return value and notes nothing, so fetching the user id adds no
        // element to seen.
        e.getNativeUserId = [](JNIEnv* env, jclass) { return env->NewStringUTF("user-uuid"); };
        e.nativeStoreCallback = [note](JNIEnv*, jclass, jint i) {
            note("nativeStoreCallback", std::to_string(i));
        };
        e.oauthResumeWithIntent = [note](JNIEnv*, jclass, jstring h, jstring p, jstring q) {
            note("intent", JniHelper::jstring2string(h) + "|" + JniHelper::jstring2string(p) + "|" +
                               JniHelper::jstring2string(q));
        };
        host::setNativeEntries(e);
    }
    // Waits before taking the lock: an entry still running needs the same mutex, so waiting with
    // it held would block both threads. The list is moved out, which leaves it empty for the next
    // call. Reports meant for the main thread are not waited for here; those need pumpUntil first.
    std::vector<Seen> take() {
        engine::JavaThread::waitUntilIdle();
        std::lock_guard<std::mutex> lock(mutex);
        return std::move(seen);
    }
    std::mutex mutex;
    std::vector<Seen> seen;
};

TEST_F(JavaSideEntriesTest, ReportsArriveInOrderOnTheJavaThread) {
    side()->dispatchEvent("TOOK_PHOTO");
    side()->dispatchEvent("PERMISSION_GRANTED");
    side()->dispatchApplicationEvent("APP_UNLOCK");
    side()->storeResult(-1);
    side()->oauthResumeWithIntent("successRestore", "/", "nickname=a%20b&lv=3");
    std::string userId;
    // The callback writes to a local variable, so userId may be read only after take() has waited
    // for the Java thread.
    side()->fetchNativeUserId([&](const std::string& id) { userId = id; });
    auto seen = take();
    // Five, although six calls were made: the user id goes to its callback and is not noted.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].text, "TOOK_PHOTO");
    EXPECT_EQ(seen[1].text, "PERMISSION_GRANTED");
    EXPECT_EQ(seen[2].entry, "dispatchApplicationEvent");
    EXPECT_EQ(seen[3].text, "-1");
    // The three parts arrive unchanged, and the query is still encoded: a%20b has not become "a
    // b".
    EXPECT_EQ(seen[4].text, "successRestore|/|nickname=a%20b&lv=3");
    for (const auto& s : seen)
        EXPECT_EQ(s.thread, engine::JavaThread::threadId());
    EXPECT_EQ(userId, "user-uuid");
}

TEST_F(JavaSideEntriesTest, InitAdIdReportsTheIdLater) {
    // The true answer says only that the request was accepted; the id is announced by a separate
    // report, which take() waits for.
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.AdIdUtil", "initAdId", "()Z"));
    auto seen = take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].entry, "notifyAdIdUpdated");
}

TEST_F(JavaSideEntriesTest, TheMailComposerAnswersAsConfigured) {
    struct Case {
        HostSettings::MailAnswer answer;
        const char* entry;
    } cases[] = {
        {HostSettings::MailAnswer::Send, "pressedSend"},
        {HostSettings::MailAnswer::Cancel, "pressedCancel"},
        {HostSettings::MailAnswer::None, nullptr},
    };
    for (const auto& c : cases) {
        HostSettings s = settings();
        s.mailAnswer = c.answer;
        // The answer is part of the settings, so the Java side is registered again with the
        // changed ones before each composer is opened.
        reRegister(s);
        jobject composer = JniHelper::callStaticObjectMethod("com.kolvex.zelklib.MailView", "getJavaActivity",
                                                             "()Ljava/lang/Object;");
        ASSERT_NE(composer, nullptr);
        JniMethodInfo t;
        ASSERT_TRUE(
            JniHelper::getMethodInfo(t, "com.kolvex.zelklib.MailView", "mailOpen", "(Ljava/lang/String;)V"));
        JniHelper::callVoidMethod(t, composer, "hello");
        JniHelper::getEnv()->DeleteLocalRef(composer);
        auto seen = take();
        // With MailAnswer::None the composer opens and stays silent. The pass ends here because
        // there is no element to look at below.
        if (!c.entry) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].entry, c.entry);
        // Only sending carries the mail text; cancelling is noted with an empty one.
        if (c.answer == HostSettings::MailAnswer::Send) {
            EXPECT_EQ(seen[0].text, "hello");
        }
    }
    // Records of actions outlive registering again, so the openings of all three passes are
    // counted.
    EXPECT_EQ(side()->actions("mailOpen").size(), 3u);
}

// The address list's answer changes a screen: it comes on the main thread, after the call.
TEST_F(JavaSideEntriesTest, AnAddressChoiceArrivesOnTheMainThread) {
    // Extends the entries set in SetUp, so the other reports keep working while this one is added.
    host::NativeEntries e = host::currentNativeEntries();
    e.updateAdressList = [this](JNIEnv*, jobject, jstring name, jstring address) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back({"updateAdressList",
                        JniHelper::jstring2string(name) + "|" + JniHelper::jstring2string(address),
                        std::this_thread::get_id()});
    };
    host::setNativeEntries(e);
    side()->addressListChosen("Mio Sato", "mio@example.test");
    // take() has waited until the Java thread is idle, so an empty list also rules out delivery on
    // that thread. The choice must still be queued for the main thread.
    EXPECT_TRUE(take().empty()) << "not inside the call";
    // The condition takes the lock for each look and gives it up in between, so the entry can add
    // its element while frames are pumped.
    ASSERT_TRUE(pumpUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !seen.empty();
    }));
    auto got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Mio Sato|mio@example.test");
    EXPECT_EQ(got[0].thread, std::this_thread::get_id());
}

TEST_F(JavaSideEntriesTest, AMissingEntryDropsTheReportWithAWarning) {
    host::setNativeEntries({});
    hosttest::LogCapture capture;
    side()->dispatchEvent("TOOK_PHOTO");
    // The report is handled on the Java thread, so its warning can be counted only once that
    // thread is idle.
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ(capture.countAtLeast(engine::LogLevel::Warn), 1u);
}

} // namespace
