// The desktop Java classes, registered into the bridge under the names and
// signatures the native core calls them by.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Classes/pelmora/constants/NameConstants.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniHelper.h"
#include "host/java/CommonSdk.h"
#include "host/java/Crypt.h"
#include "host/java/DesktopJavaSide.h"
#include "host/java/JavaClasses.h"

namespace host {
namespace {

using engine::JniCall;
using engine::JniValue;
using namespace java;

// Handlers call this each time they run rather than capturing the pointer, so none keeps an
// address that unregisterDesktopJavaSide has destroyed.
DesktopJavaSide* side() {
    return DesktopJavaSide::getInstance();
}

// The signature is in JNI form, argument types in brackets and then the result: "(IIII)V" takes
// four ints and returns nothing. Handlers read c.arg(i) by position, so the string and the indexes
// have to change together.
void add(const char* cls, const char* method, const char* sig, engine::JniHandler handler) {
    engine::JniRegistry::getInstance()->registerStaticMethod(cls, method, sig, std::move(handler));
}

void addInstance(const char* cls, const char* method, const char* sig, engine::JniHandler handler) {
    engine::JniRegistry::getInstance()->registerMethod(cls, method, sig, std::move(handler));
}

// A static method that answers with a settings value.
template <class F> void answer(const char* cls, const char* method, const char* sig, F value) {
    // value runs at each call, so a later setSettings shows up without registering again. Its
    // return type chooses the JniValue constructor and has to agree with the result in sig, such
    // as an int for "()I".
    add(cls, method, sig, [value](const JniCall&) { return JniValue(value(side()->settings())); });
}

// Tells a lasting cookie from a session one by a plain substring search, ignoring case: "a=1;
// Max-Age=60" gives true, "a=1; Path=/" false. The unsigned char parameter matters because tolower
// is undefined for negative char values.
bool hasExpiry(const std::string& cookie) {
    std::string lower(cookie);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("expires=") != std::string::npos || lower.find("max-age=") != std::string::npos;
}

void registerDeviceClasses() {
    add(kUUIDUtil, "generateUUID", kString, [](const JniCall&) { return JniValue(randomUuid()); });

    answer(kAppInfo, "getAppName", kString, [](const HostSettings& s) { return s.appName; });
    answer(kAppInfo, "getViewHiddenHeight", "()F", [](const HostSettings& s) { return s.viewHiddenHeight; });

    answer(kBuildInfo, "getVersionName", kString, [](const HostSettings& s) { return s.versionName; });
    answer(kBuildInfo, "getVersionCode", "()I", [](const HostSettings& s) { return s.versionCode; });
    answer(kBuildInfo, "getUseragent", kString, [](const HostSettings& s) { return s.userAgent; });
    answer(kBuildInfo, "getModelName", kString, [](const HostSettings& s) { return s.modelName; });
    answer(kBuildInfo, "getOSVersion", kString, [](const HostSettings& s) { return s.effectiveOsVersion(); });
    answer(kBuildInfo, "getBrandString", kString, [](const HostSettings& s) { return s.brand; });

    answer(kAdIdUtil, "getAdId", kString, [](const HostSettings& s) { return s.advertisingId; });
    add(kAdIdUtil, "initAdId", "()Z", [](const JniCall&) {
        side()->record("AdIdUtil", "initAdId", "", "");
        // The id is at hand at once; the Java side reports it from its own thread.
        side()->notifyAdIdUpdated();
        return JniValue(true);
    });

    answer(kPelmoraReceiverService, "getDeviceToken", kString,
           [](const HostSettings& s) { return s.pushToken; });
    answer(kPelmoraReceiverService, "getToken", kString, [](const HostSettings& s) { return s.pushToken; });

    // J is a 64-bit long. The braces turn a narrowing conversion into a compile error, should the
    // helper's return type change.
    add(kMemory, "getUsedMemory", "()J", [](const JniCall&) { return JniValue(int64_t{usedMemoryBytes()}); });
    add(kStorage, "getFreeStorageSize", "()J",
        [](const JniCall&) { return JniValue(int64_t{freeStorageBytes(side()->settings().dataDir)}); });

    add(kAppTask, "moveTaskToBack", "()Z", [](const JniCall&) {
        // Read once, so the record and the returned value cannot disagree if the settings change
        // in between.
        bool moved = side()->settings().moveTaskToBack;
        side()->record("AppTask", "moveTaskToBack", moved ? "moved" : "refused", moved ? "moved" : "refused");
        return JniValue(moved);
    });

    answer(kAudio, "isOtherAudioPlaying", "()Z", [](const HostSettings& s) { return s.otherAudioPlaying; });
    add(kInstalled, "isInstalled", "(Ljava/lang/String;)Z", [](const JniCall& c) {
        // The copy gives begin and end one vector to belong to for the whole search. Names have to
        // match exactly: "com.a" does not find "com.a.b".
        auto apps = side()->settings().installedApps;
        return JniValue(std::find(apps.begin(), apps.end(), c.arg(0).asString()) != apps.end());
    });

    for (const char* method : {"crypt", "crypt_userid"}) {
        add(kCrypt, method, "(I[BLjava/lang/String;Ljava/lang/String;)[B", [](const JniCall& c) {
            // A null array is answered with an empty JniValue and never reaches Crypt. Callers get
            // the same empty value when Crypt::crypt yields no result.
            if (c.arg(1).isNull()) return JniValue();
            auto out =
                Crypt::crypt(c.arg(0).asInt(), c.arg(1).asBytes(), c.arg(2).asString(), c.arg(3).asString());
            return out ? JniValue(std::move(*out)) : JniValue();
        });
    }
}

void registerScreen() {
    for (const char* method : {"setKeepScreenOn", "keepScreen"}) {
        // Capturing the loop variable by value copies a pointer to a string literal, which stays
        // valid after the loop ends.
        add(kScreen, method, "(Z)V", [method](const JniCall& c) {
            bool on = c.arg(0).asBool();
            side()->onKeepScreen(on);
            side()->record("Screen", method, on ? "on" : "off", on ? "on" : "off");
            return JniValue();
        });
    }
    add(kScreen, "setRequestedOrientation", "(I)V", [](const JniCall& c) {
        int request = c.arg(0).asInt();
        static const char* names[] = {"any", "portrait", "landscape"};
        // The range test keeps the index inside names: 1 gives "portrait", 3 or -1 gives
        // "unknown". Only the log text depends on it; the raw number is passed on to
        // onOrientationRequest either way.
        const char* name = request >= 0 && request <= 2 ? names[request] : "unknown";
        side()->record("Screen", "setRequestedOrientation", std::to_string(request), name);
        side()->onOrientationRequest(request);
        return JniValue();
    });
}

// The device camera behind the studio: the preview starts and stops at once and a picture is
// taken on request; each answer reaches the app as its event, from the Java side's thread.
void registerCamera() {
    // Registers a method that is recorded and then, if answer is not null, raises that event. The
    // handler keeps both bare pointers, so callers have to pass literals or strings that outlive
    // the registration.
    auto event = [](const char* method, const char* answer) {
        add(kCameraUtil, method, "()V", [method, answer](const JniCall&) {
            side()->record("CameraUtilInterface", method, answer ? answer : "", answer ? answer : "");
            if (answer) side()->dispatchEvent(answer);
            return JniValue();
        });
    };
    event("startCameraOnBackground", "cameraPreviewStart");
    event("stopCamera", "waitingForSurfaceDestroyed");
    event("takePicture", "TOOK_PHOTO");
    event("restartPreview", nullptr);
    // No picture file: the studio keeps the canvas's own background in the photo.
    add(kCameraUtil, "getPhotoPath", kString, [](const JniCall&) { return JniValue(std::string()); });
}

// The engine's settings class: its store is the one the native side reads.
void registerSettings() {
    // This class is absent from kOwnClasses, so unregisterDesktopJavaSide removes it by a line of
    // its own.
    add(names::PelmoraUserDefault::JAVA_SETTINGS_CLASS.c_str(), "deleteValueForKey", "(Ljava/lang/String;)V",
        [](const JniCall& c) {
            const std::string& key = c.arg(0).asString();
            engine::UserDefault::getInstance()->deleteValueForKey(key.c_str());
            side()->record("EngineHelper", "deleteValueForKey", key, key);
            return JniValue();
        });
}

void registerMail() {
    // Mail takes two calls: this static method hands out the composer object, and mailOpen is then
    // invoked on it as an instance method.
    add(kMailView, "getJavaActivity", kObject,
        [](const JniCall&) { return JniValue(side()->mailComposer()); });
    addInstance(kMailView, "mailOpen", "(Ljava/lang/String;)V", [](const JniCall& c) {
        std::string body = c.arg(0).asString();
        // The body may carry the player's ids: only its size goes to the log.
        side()->record("MailView", "mailOpen", body, std::to_string(body.size()) + " bytes");
        // Stands in for the user's tap. Send hands the body back unchanged, Cancel carries no
        // text, and None leaves the native side without an answer, as if the composer were still
        // open.
        switch (side()->settings().mailAnswer) {
        case HostSettings::MailAnswer::Send:
            side()->mailPressedSend(body);
            break;
        case HostSettings::MailAnswer::Cancel:
            side()->mailPressedCancel();
            break;
        case HostSettings::MailAnswer::None:
            break;
        }
        return JniValue();
    });
}

void registerBrowser() {
    // Opens nothing: the URL is only recorded. The third argument of record keeps it whole, while
    // the fourth is the form meant for the log and goes through urlForLog.
    add(kWebViewManager, "launchUrl", "(Ljava/lang/String;)V", [](const JniCall& c) {
        side()->record("WebViewManager", "launchUrl", c.arg(0).asString(), urlForLog(c.arg(0).asString()));
        return JniValue();
    });
    add(kWebViewManager, "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z", [](const JniCall& c) {
        // No other app answers a scheme on the desktop.
        side()->record("WebViewManager", "urlScheme", c.arg(0).asString() + " " + c.arg(1).asString(),
                       c.arg(0).asString());
        return JniValue(false);
    });
    add(kOAuthWebview, "openWebview", "(Ljava/lang/String;)V", [](const JniCall& c) {
        side()->setOauthUrl(c.arg(0).asString());
        side()->record("OAuthWebview", "openWebview", c.arg(0).asString(), urlForLog(c.arg(0).asString()));
        return JniValue();
    });
}

void registerWebView() {
    const char* cls = kWebViewManager;
    add(cls, "getJavaActivity", kObject, [](const JniCall&) { return JniValue(side()->webViewActivity()); });

    // An instance method that changes the view's state and is recorded.
    auto change = [cls](const char* method, const char* sig,
                        std::function<std::string(WebViewState&, const JniCall&)> f) {
        // summary is captured by reference and read right after, so updateWebView has to run the
        // callback before it returns. The record is made outside the update. Since summary serves
        // as both detail and log text, f must return nothing that should stay out of the log.
        addInstance(cls, method, sig, [method, f](const JniCall& c) {
            std::string summary;
            side()->updateWebView([&](WebViewState& w) { summary = f(w, c); });
            side()->record("WebViewManager", method, summary, summary);
            return JniValue();
        });
    };
    change("displayWebView", "(IIIII)V", [](WebViewState& w, const JniCall& c) {
        // Showing leaves paused, the flags and the loaded content as they were. For arguments 0,
        // 100, 320, 480, 1 the record reads "0,100 320x480 zoom 1"; any nonzero fifth argument
        // counts as zoom.
        w.shown = true;
        w.x = c.arg(0).asInt(), w.y = c.arg(1).asInt(), w.width = c.arg(2).asInt(),
        w.height = c.arg(3).asInt();
        w.zoom = c.arg(4).asInt() != 0;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%d,%d %dx%d zoom %d", w.x, w.y, w.width, w.height, w.zoom ? 1 : 0);
        return std::string(buf);
    });
    // Changes the rectangle only; whether the view is shown, and its zoom, stay as they were.
    change("moveWindow", "(IIII)V", [](WebViewState& w, const JniCall& c) {
        w.x = c.arg(0).asInt(), w.y = c.arg(1).asInt(), w.width = c.arg(2).asInt(),
        w.height = c.arg(3).asInt();
        char buf[80];
        std::snprintf(buf, sizeof buf, "%d,%d %dx%d", w.x, w.y, w.width, w.height);
        return std::string(buf);
    });
    change("setBackgroundColor", "(FFFF)V", [](WebViewState& w, const JniCall& c) {
        for (int i = 0; i < 4; ++i)
            w.background[i] = c.arg(i).asFloat();
        char buf[80];
        std::snprintf(buf, sizeof buf, "%g %g %g %g", w.background[0], w.background[1], w.background[2],
                      w.background[3]);
        return std::string(buf);
    });
    change("updateURL", "(Ljava/lang/String;)V", [](WebViewState& w, const JniCall& c) {
        w.url = c.arg(0).asString();
        w.html.clear();
        return urlForLog(w.url);
    });
    change("loadHTMLString", "(Ljava/lang/String;Ljava/lang/String;)V",
           [](WebViewState& w, const JniCall& c) {
               // url is left untouched, so getUrl still answers with the last updateURL value. The
               // summary holds the size alone, which keeps the page text out of the record.
               w.html = c.arg(0).asString();
               w.baseUrl = c.arg(1).asString();
               return std::to_string(w.html.size()) + " bytes";
           });
    change("adapterFontSize", "(I)V", [](WebViewState& w, const JniCall& c) {
        w.fontSize = c.arg(0).asInt();
        return std::to_string(w.fontSize);
    });
    change("removeWebView", "()V", [](WebViewState& w, const JniCall&) {
        // Hides the view without resetting it: the URL, HTML, cookies and flags are still there
        // for the next displayWebView.
        w.shown = false;
        return std::string();
    });
    change("pauseWebView", "()V", [](WebViewState& w, const JniCall&) {
        w.paused = true;
        return std::string();
    });
    change("resumeWebView", "()V", [](WebViewState& w, const JniCall&) {
        w.paused = false;
        return std::string();
    });
    for (const char* flag : {"setScrollEnabled", "setScrollBounceEnabled", "setOpenLinkInWebView",
                             "setOpenLinkInChatbot", "setChatbotMode", "setUpForPrdEnviroment",
                             "setEnableSubmit", "setEnableEmbedMovie", "setAllowFileAccessFromFileURLs",
                             "setAllowUniversalAccessFromFileURLs", "setJavaScriptInterfaceEnabled"}) {
        // The method name doubles as the key in flags, so another switch needs just its name in
        // the list above.
        change(flag, "(Z)V", [flag](WebViewState& w, const JniCall& c) {
            w.flags[flag] = c.arg(0).asBool();
            return std::string(c.arg(0).asBool() ? "true" : "false");
        });
    }
    change("setCookie", "(Ljava/lang/String;Ljava/lang/String;)V", [](WebViewState& w, const JniCall& c) {
        // One string is kept per page, under the exact text passed in; a second call for the same
        // page replaces the whole string instead of adding to it.
        w.cookies[c.arg(0).asString()] = c.arg(1).asString();
        // Cookies carry the session: the log names the page only.
        return urlForLog(c.arg(0).asString());
    });
    change("removeSessionCookie", "()V", [](WebViewState& w, const JniCall&) {
        std::erase_if(w.cookies, [](const auto& entry) { return !hasExpiry(entry.second); });
        return std::string();
    });
    change("removeCookie", "(Ljava/lang/String;)V", [](WebViewState& w, const JniCall& c) {
        // Needs the same text that setCookie was given; erasing an unknown page does nothing.
        w.cookies.erase(c.arg(0).asString());
        return urlForLog(c.arg(0).asString());
    });
    change("removeAllCookie", "()V", [](WebViewState& w, const JniCall&) {
        w.cookies.clear();
        return std::string();
    });
    change("registerForKeyboardNotifications", "()V", [](WebViewState& w, const JniCall&) {
        w.keyboardNotifications = true;
        return std::string();
    });
    addInstance(cls, "getHtml", kString, [](const JniCall&) { return JniValue(side()->webView().html); });
    addInstance(cls, "getUrl", kString, [](const JniCall&) { return JniValue(side()->webView().url); });
}

// Has to name each class registered above with add or addInstance, apart from the settings class.
// One left out would keep its handlers after unregisterDesktopJavaSide.
const char* kOwnClasses[] = {kUUIDUtil,       kBuildInfo,    kCrypt,     kAdIdUtil, kMemory,
                             kAppTask,        kStorage,      kScreen,    kAudio,    kMailView,
                             kWebViewManager, kOAuthWebview, kInstalled, kAppInfo,  kPelmoraReceiverService,
                             kCameraUtil};

} // namespace

void registerDesktopJavaSide(const HostSettings& settings) {
    // Settings go in first, so a handler called right after its registration already finds them.
    side()->setSettings(settings);
    registerDeviceClasses();
    registerScreen();
    registerCamera();
    registerSettings();
    registerMail();
    registerBrowser();
    registerWebView();
    registerCommonSdk(settings);
}

void unregisterDesktopJavaSide() {
    // Handlers are removed before the instance is destroyed, because one still registered would
    // reach for the instance after its destruction.
    for (const char* cls : kOwnClasses)
        engine::JniRegistry::getInstance()->unregisterClass(cls);
    engine::JniRegistry::getInstance()->unregisterClass(names::PelmoraUserDefault::JAVA_SETTINGS_CLASS);
    unregisterCommonSdk();
    DesktopJavaSide::destroyInstance();
}

} // namespace host
