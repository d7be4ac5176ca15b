#pragma once
// The Java side of the native web view as the popups drive it: whether it is on
// screen, where (in pixels, also after a move), and the page it was last given.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/jni/JniRegistry.h"

class FakeWebView {
public:
    static constexpr const char* kClass = "com/kolvex/zelklib/WebViewManager";

    FakeWebView() {
        auto* jni = engine::JniRegistry::getInstance();
        jni->registerStaticMethod(kClass, "getJavaActivity", "()Ljava/lang/Object;",
                                  [this](const engine::JniCall&) { return engine::JniValue(activity); });
        jni->registerMethod(kClass, "displayWebView", "(IIIII)V", [this](const engine::JniCall& c) {
            shown = true;
            ++shows;
            x = c.arg(0).asInt(), y = c.arg(1).asInt(), width = c.arg(2).asInt(), height = c.arg(3).asInt();
            return engine::JniValue();
        });
        jni->registerMethod(kClass, "moveWindow", "(IIII)V", [this](const engine::JniCall& c) {
            ++moves;
            x = c.arg(0).asInt(), y = c.arg(1).asInt(), width = c.arg(2).asInt(), height = c.arg(3).asInt();
            return engine::JniValue();
        });
        jni->registerMethod(kClass, "loadHTMLString", "(Ljava/lang/String;Ljava/lang/String;)V",
                            [this](const engine::JniCall& c) {
                                html = c.arg(0).asString();
                                baseUrl = c.arg(1).asString();
                                settingsAtLoad = settings;
                                return engine::JniValue();
                            });
        for (const char* name : {"setAllowFileAccessFromFileURLs", "setAllowUniversalAccessFromFileURLs",
                                 "setJavaScriptInterfaceEnabled", "setOpenLinkInWebView"})
            jni->registerMethod(kClass, name, "(Z)V", [this, name](const engine::JniCall& c) {
                settings[name] = c.arg(0).asBool();
                return engine::JniValue();
            });
        jni->registerMethod(kClass, "removeWebView", "()V", [this](const engine::JniCall&) {
            shown = false;
            return engine::JniValue();
        });
    }
    ~FakeWebView() { engine::JniRegistry::getInstance()->unregisterClass(kClass); }
    FakeWebView(const FakeWebView&) = delete;
    FakeWebView& operator=(const FakeWebView&) = delete;

    bool shown = false;
    int shows = 0;
    int moves = 0; // frames given after the first
    int x = 0, y = 0, width = 0, height = 0;
    std::string html, baseUrl;
    // The page-access and link switches by method name, now and when the last page was loaded.
    std::map<std::string, bool> settings, settingsAtLoad;

private:
    std::shared_ptr<_jobject> activity = std::make_shared<_jobject>(kClass);
};
