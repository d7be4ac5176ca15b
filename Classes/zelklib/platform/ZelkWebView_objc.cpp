/*
 * Turns each web view operation into a JNI call on the manager object that the Java class hands
 * out. Calls without a result go through callOnManager and string getters through
 * stringFromManager; both fetch the object anew and free their local references before returning.
 * Frames are first converted from design units to pixels by toPixels. When the object or the
 * method is missing, commands are dropped silently and getters return an empty string.
 */
#include "Classes/zelklib/platform/ZelkWebView_objc.h"

#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

using engine::JniHelper;

namespace {

constexpr const char* kClass = "com.kolvex.zelklib.WebViewManager";

// The signature string must agree with the argument types in number and order: JNI reads the
// arguments by it, and the compiler cannot check it.
template <class... A> void callOnManager(const char* method, const char* signature, A&&... args) {
    jobject target = JniHelper::callStaticObjectMethod(kClass, "getJavaActivity", "()Ljava/lang/Object;");
    if (!target) return;
    engine::JniMethodInfo t;
    if (JniHelper::getMethodInfo(t, kClass, method, signature)) {
        JniHelper::callVoidMethod(t, target, std::forward<A>(args)...);
        // Local references otherwise last until native code returns to Java, which a long-running
        // native thread may not do for a long time; the reference table would fill up.
        t.env->DeleteLocalRef(t.classID);
    }
    JniHelper::getEnv()->DeleteLocalRef(target);
}

// Works only for methods without parameters that return a String, since the signature is fixed
// here.
std::string stringFromManager(const char* method) {
    jobject target = JniHelper::callStaticObjectMethod(kClass, "getJavaActivity", "()Ljava/lang/Object;");
    if (!target) return {};
    std::string out;
    engine::JniMethodInfo t;
    if (JniHelper::getMethodInfo(t, kClass, method, "()Ljava/lang/String;")) {
        out = JniHelper::callStringMethod(t, target);
        t.env->DeleteLocalRef(t.classID);
    }
    // Reached whether or not the method was found, so the target is freed on both paths; out is a
    // native string and stays valid afterwards.
    JniHelper::getEnv()->DeleteLocalRef(target);
    return out;
}

} // namespace

namespace {
ZelkWebView_objc* s_webView = nullptr;
} // namespace

// Created on first use without a lock, so first use and destroyInstance must not run on different
// threads at once.
ZelkWebView_objc* ZelkWebView_objc::getInstance() {
    if (!s_webView) s_webView = new ZelkWebView_objc();
    return s_webView;
}

// Pointers obtained earlier dangle after this, so callers should fetch the instance for each call.
// The Java view is not told and stays as it is.
void ZelkWebView_objc::destroyInstance() {
    delete s_webView;
    s_webView = nullptr;
}

void ZelkWebView_objc::toPixels(float x, float y, float width, float height, int out[4]) {
    auto* director = engine::Director::getInstance();
    engine::Size win = director->getWinSize();
    // Starting from the design size gives a scale of 1 when there is no GL view yet, so the values
    // pass through unscaled.
    float vw = win.width, vh = win.height;
    if (auto* view = director->getOpenGLView()) {
        vw = view->getViewPortRect().size.width;
        vh = view->getViewPortRect().size.height;
    }
    // Guards the divisions below: a window size of 0 would otherwise give infinity or NaN, and
    // converting those to int is undefined.
    float ww = win.width > 0 ? win.width : 1.0f;
    float wh = win.height > 0 ? win.height : 1.0f;
    // The position loses its fraction before scaling, the size only after it. With a design width
    // of 640 and a viewport width of 1280, x = 10.9 becomes 10 and then 20, while width = 10.9
    // becomes 21.8 and then 21.
    out[0] = static_cast<int>(static_cast<float>(static_cast<int>(x)) * vw / ww);
    out[1] = static_cast<int>(static_cast<float>(static_cast<int>(y)) * vh / wh);
    out[2] = static_cast<int>(vw * width / ww);
    out[3] = static_cast<int>(vh * height / wh);
}

void ZelkWebView_objc::showWebView(float x, float y, float width, float height, bool zoom) {
    int p[4];
    toPixels(x, y, width, height, p);
    // zoom travels as an int because the Java method's fifth parameter is declared I, not Z.
    callOnManager("displayWebView", "(IIIII)V", p[0], p[1], p[2], p[3], zoom ? 1 : 0);
}

void ZelkWebView_objc::setFrame(float x, float y, float width, float height) {
    int p[4];
    toPixels(x, y, width, height, p);
    callOnManager("moveWindow", "(IIII)V", p[0], p[1], p[2], p[3]);
}

void ZelkWebView_objc::setBackgroundColor(float r, float g, float b, float a) {
    callOnManager("setBackgroundColor", "(FFFF)V", r, g, b, a);
}

void ZelkWebView_objc::loadRequest(const std::string& url) {
    callOnManager("updateURL", "(Ljava/lang/String;)V", url);
}

void ZelkWebView_objc::loadLocalStorage(const std::string& path) {
    std::string url = "file:///" + path;
    StrUtil::strReplace(url, "assets", "android_asset");
    loadRequest(url);
}

void ZelkWebView_objc::loadHTMLString(const std::string& html, const std::string& extra) {
    callOnManager("loadHTMLString", "(Ljava/lang/String;Ljava/lang/String;)V", html, extra);
}

void ZelkWebView_objc::adapterFontSize(int size) {
    callOnManager("adapterFontSize", "(I)V", size);
}
void ZelkWebView_objc::removeWebView() {
    callOnManager("removeWebView", "()V");
}
void ZelkWebView_objc::pauseWebView() {
    callOnManager("pauseWebView", "()V");
}
void ZelkWebView_objc::resumeWebView() {
    callOnManager("resumeWebView", "()V");
}
void ZelkWebView_objc::setScrollEnabled(bool f) {
    callOnManager("setScrollEnabled", "(Z)V", f);
}
void ZelkWebView_objc::setScrollBounceEnabled(bool f) {
    callOnManager("setScrollBounceEnabled", "(Z)V", f);
}
void ZelkWebView_objc::setOpenLinkInWebView(bool f) {
    callOnManager("setOpenLinkInWebView", "(Z)V", f);
}
void ZelkWebView_objc::setOpenLinkInChatbot(bool f) {
    callOnManager("setOpenLinkInChatbot", "(Z)V", f);
}
void ZelkWebView_objc::setChatbotMode(bool f) {
    callOnManager("setChatbotMode", "(Z)V", f);
}
void ZelkWebView_objc::setUpForPrdEnviroment(bool f) {
    callOnManager("setUpForPrdEnviroment", "(Z)V", f);
}
void ZelkWebView_objc::setEnableSubmit(bool f) {
    callOnManager("setEnableSubmit", "(Z)V", f);
}
void ZelkWebView_objc::setEnableEmbedMovie(bool f) {
    callOnManager("setEnableEmbedMovie", "(Z)V", f);
}
void ZelkWebView_objc::setAllowFileAccessFromFileURLs(bool f) {
    callOnManager("setAllowFileAccessFromFileURLs", "(Z)V", f);
}
void ZelkWebView_objc::setAllowUniversalAccessFromFileURLs(bool f) {
    callOnManager("setAllowUniversalAccessFromFileURLs", "(Z)V", f);
}
void ZelkWebView_objc::setJavaScriptInterfaceEnabled(bool f) {
    callOnManager("setJavaScriptInterfaceEnabled", "(Z)V", f);
}
std::string ZelkWebView_objc::getHtml() {
    return stringFromManager("getHtml");
}
std::string ZelkWebView_objc::getUrl() {
    return stringFromManager("getUrl");
}

// Both strings share one signature type, so swapping url and cookie would compile and still reach
// Java.
void ZelkWebView_objc::setCookie(const std::string& url, const std::string& cookie) {
    callOnManager("setCookie", "(Ljava/lang/String;Ljava/lang/String;)V", url, cookie);
}

void ZelkWebView_objc::removeSessionCookie() {
    callOnManager("removeSessionCookie", "()V");
}
void ZelkWebView_objc::removeCookie(const std::string& url) {
    callOnManager("removeCookie", "(Ljava/lang/String;)V", url);
}
void ZelkWebView_objc::removeAllCookie() {
    callOnManager("removeAllCookie", "()V");
}
void ZelkWebView_objc::registerForKeyboardNotifications() {
    callOnManager("registerForKeyboardNotifications", "()V");
}
