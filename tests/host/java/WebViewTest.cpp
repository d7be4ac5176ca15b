// Web views and the login web page against the desktop Java side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/platform/OAuthWebview.h"
#include "Classes/zelklib/platform/ZelkWebView.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/scene/GLView.h"
#include "tests/host/java/JavaSideTestSupport.h"

namespace {

class WebViewTest : public hosttest::JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        host::NativeEntries e = host::currentNativeEntries();
        e.oauthResume = &Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEvent;
        e.oauthResumeWithIntent =
            &Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEventWithNewIntent;
        host::setNativeEntries(e);
        OAuthWebview::resetForTests();
        auto* d = engine::Director::getInstance()->getEventDispatcher();
        for (const char* name : {"INTEGRATE_RESULT", "TWITTERLOGIN_RESULT", "WEBVIEW_CLOSED"}) {
            listeners.push_back(d->addCustomEventListener(name, [this, name](engine::EventCustom* ev) {
                events.push_back(name);
                if (ev->getUserData())
                    results.push_back(*static_cast<OAuthIntegrateResult*>(ev->getUserData()));
            }));
        }
    }
    void TearDown() override {
        for (auto* l : listeners)
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
        OAuthWebview::resetForTests();
        JavaSideTest::TearDown();
    }
    host::DesktopJavaSide* java() { return host::DesktopJavaSide::getInstance(); }
    void settle() {
        pumpUntil([] { return false; }, 3);
    }

    std::vector<engine::EventListenerCustom*> listeners;
    std::vector<std::string> events;
    std::vector<OAuthIntegrateResult> results;
};

TEST_F(WebViewTest, PositionsAreScaledToTheViewport) {
    auto* view = engine::GLView::create("test");
    view->setFrameSize(1280, 1920);
    view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::EXACT_FIT);
    engine::Director::getInstance()->setOpenGLView(view);
    ZelkWebView* web = ZelkWebView::create();
    web->showWebView(10.7f, 5.5f, 10.7f, 100.0f, true);
    auto state = java()->webView();
    EXPECT_TRUE(state.shown);
    EXPECT_EQ(20, state.x);
    EXPECT_EQ(10, state.y);
    EXPECT_EQ(21, state.width);
    EXPECT_EQ(200, state.height);
    EXPECT_TRUE(state.zoom);
    web->setFrame(1, 2, 3, 4);
    state = java()->webView();
    EXPECT_EQ(2, state.x);
    EXPECT_EQ(8, state.height);
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(WebViewTest, PagesAndLocalFiles) {
    ZelkWebView* web = ZelkWebView::create();
    web->loadRequest("https://example.invalid/help");
    EXPECT_EQ("https://example.invalid/help", web->getUrl());
    web->loadLocalStorage("assets/pages/assets/information.html");
    EXPECT_EQ("file:///android_asset/pages/android_asset/information.html", web->getUrl());
    web->loadHTMLString("<p>x</p>", "");
    EXPECT_EQ("<p>x</p>", java()->webView().html);
    web->setScrollEnabled(false);
    EXPECT_FALSE(java()->webView().flags.at("setScrollEnabled"));
    web->removeWebView();
    EXPECT_FALSE(java()->webView().shown);
    host::unregisterDesktopJavaSide();
    EXPECT_EQ("", web->getUrl());
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(WebViewTest, RestoreResultIsDecoded) {
    OAuthWebview::openWebview("https://portal.invalid/link");
    EXPECT_TRUE(OAuthWebview::isOpen());
    java()->oauthResumeWithIntent("successRestore", "/", "lv=12&nickname=A%20B&coin=30&accountId=123456&x");
    java()->oauthResume();
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    settle();
    ASSERT_EQ((std::vector<std::string>{"INTEGRATE_RESULT"}), events);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(1004, results[0].code);
    EXPECT_EQ("A B", results[0].nickname);
    EXPECT_EQ("123456", results[0].accountId);
    EXPECT_EQ(12, results[0].lv);
    EXPECT_EQ(30, results[0].coin);
    EXPECT_FALSE(OAuthWebview::isOpen());
}

// The link's level and coins are outside input: read like atoi, held at the 32-bit ends.
TEST_F(WebViewTest, RestoreNumbersBeyondTheirRangeAreHeldAtItsEnds) {
    const struct {
        const char* query;
        int lv, coin;
    } cases[] = {
        {"accountId=5&lv=99999999999&coin=-99999999999", 2147483647, -2147483647 - 1},
        {"accountId=5&lv=99999999999999999999999&coin=2147483647", 2147483647, 2147483647},
        {"accountId=5&lv=12abc&coin=", 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        events.clear();
        results.clear();
        OAuthWebview::openWebview("https://portal.invalid/link");
        java()->oauthResumeWithIntent("successRestore", "/", c.query);
        java()->oauthResume();
        ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
        settle();
        ASSERT_EQ(1u, results.size());
        EXPECT_EQ(1004, results[0].code);
        EXPECT_EQ(c.lv, results[0].lv);
        EXPECT_EQ(c.coin, results[0].coin);
    }
}

TEST_F(WebViewTest, ReturnLinksAreAcceptedOnlyOnceWhileThePageIsOpen) {
    const struct {
        const char* name;
        bool open;
        const char* host;
        const char* path;
        const char* query;
        std::vector<std::string> events;
        int code; // of the result, when there is one
    } cases[] = {
        {"not opened", false, "successRestore", "/", "accountId=5", {}, 0},
        {"integrate", true, "successIntegrate", "/", "accountId=5", {"INTEGRATE_RESULT"}, 1001},
        {"other host", true, "whatever", "/", "", {"INTEGRATE_RESULT"}, 1002},
        {"case differs", true, "SuccessRestore", "/", "accountId=5", {"INTEGRATE_RESULT"}, 1002},
        {"non-numeric id", true, "successRestore", "/", "accountId=5;rm", {"INTEGRATE_RESULT"}, 1002},
        {"zero id", true, "successRestore", "/", "accountId=0", {"INTEGRATE_RESULT"}, 1002},
        {"negative id", true, "successRestore", "/", "accountId=-5", {"INTEGRATE_RESULT"}, 1002},
        {"later key wins",
         true,
         "successRestore",
         "/",
         "accountId=x&accountId=7",
         {"INTEGRATE_RESULT"},
         1004},
        {"twitter success", true, "twitterlogin", "/success", "", {"TWITTERLOGIN_RESULT"}, 0},
        {"twitter other", true, "twitterlogin", "/fail", "", {}, 0},
        {"backup missing", true, "notFoundBackup", "", "", {"INTEGRATE_RESULT"}, 1006},
    };
    for (const auto& c : cases) {
        events.clear();
        results.clear();
        OAuthWebview::resetForTests();
        if (c.open) OAuthWebview::openWebview("https://portal.invalid/");
        java()->oauthResumeWithIntent(c.host, c.path, c.query);
        java()->oauthResumeWithIntent(c.host, c.path, c.query); // a second link is ignored
        java()->oauthResume();                                  // after an outcome the resume posts nothing
        settle();
        EXPECT_EQ(c.events, events) << c.name;
        if (c.code) {
            ASSERT_EQ(1u, results.size()) << c.name;
            EXPECT_EQ(c.code, results[0].code) << c.name;
            if (c.code != 1004) {
                EXPECT_EQ("", results[0].accountId) << c.name;
            }
        }
        EXPECT_FALSE(OAuthWebview::isOpen()) << c.name;
    }
}

TEST_F(WebViewTest, ClosingThePageWithoutResult) {
    java()->oauthResume();
    settle();
    EXPECT_TRUE(events.empty());
    OAuthWebview::openWebview("https://portal.invalid/");
    java()->oauthResume();
    java()->oauthResume();
    settle();
    EXPECT_EQ((std::vector<std::string>{"WEBVIEW_CLOSED"}), events);
}

TEST_F(WebViewTest, InstalledApps) {
    host::HostSettings s;
    s.installedApps = {"com.example.chat"};
    reRegister(s);
    EXPECT_TRUE(Installed::isAppInstalled("com.example.chat"));
    EXPECT_FALSE(Installed::isAppInstalled("com.example.other"));
    host::unregisterDesktopJavaSide();
    EXPECT_FALSE(Installed::isAppInstalled("com.example.chat"));
    OAuthWebview::openWebview("https://portal.invalid/");
    EXPECT_FALSE(OAuthWebview::isOpen()); // no Java method: the flag stays
}

} // namespace
