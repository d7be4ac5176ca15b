#include "Classes/zelklib/platform/OAuthWebview.h"

#include <cstdlib>
#include <map>

#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"

using engine::JniHelper;
using engine::LogLevel;

namespace {

// A number of the return link, read as atoi reads it; any page can open the link, so a value
// beyond the 32-bit range is held at its end instead of overflowing atoi.
int linkNumber(const std::string& text) {
    return saturate::clamp<int>(std::strtoll(text.c_str(), nullptr, 10));
}

bool oauthWebviewOpen = false;

void post(const char* name, void* data = nullptr) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

std::map<std::string, std::string> parseQuery(const std::string& query) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string piece = query.substr(start, end - start);
        size_t eq = piece.find('=');
        if (eq != std::string::npos)
            out[StrUtil::urldecode(piece.substr(0, eq))] = StrUtil::urldecode(piece.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

int codeForHost(const std::string& host) {
    static const std::map<std::string, int> codes = {{"successIntegrate", 1001}, {"error", 1002},
                                                     {"alreadyIntegrate", 1003}, {"successRestore", 1004},
                                                     {"sameAccount", 1005},      {"notFoundBackup", 1006}};
    auto it = codes.find(host);
    return it == codes.end() ? 1002 : it->second;
}

// An account id must be a positive decimal number before a restore may use it.
bool isPositiveDecimal(const std::string& text) {
    if (text.empty() || text.size() > 19) return false;
    bool nonZero = false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

std::string valueOf(const std::map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second;
}

void resumeWithIntent(const std::string& host, const std::string& path, const std::string& query) {
    // A return address opens the app from any page or app that knows it: without a login
    // page of ours open, it is a forged result that would restore or join an account the
    // player never asked for, and is dropped.
    if (!oauthWebviewOpen) {
        engine::log(LogLevel::Warn, "OAuthWebview: return link without an open login page ignored");
        return;
    }
    oauthWebviewOpen = false; // one outcome per opened page
    auto values = parseQuery(query);
    if (host == "twitterlogin") {
        if (path == "/success") post("TWITTERLOGIN_RESULT");
        return;
    }
    OAuthIntegrateResult result;
    result.code = codeForHost(host);
    if (result.code == 1004) {
        std::string accountId = valueOf(values, "accountId");
        if (!isPositiveDecimal(accountId)) {
            engine::log(LogLevel::Warn, "OAuthWebview: restore link without a valid account id");
            result.code = 1002;
        } else {
            result.accountId = accountId;
            result.nickname = valueOf(values, "nickname");
            result.lv = linkNumber(valueOf(values, "lv"));
            result.coin = linkNumber(valueOf(values, "coin"));
        }
    }
    post("INTEGRATE_RESULT", &result);
}

void onMainThread(std::function<void()> task) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

} // namespace

void OAuthWebview::openWebview(const char* url) {
    engine::JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, "com.kolvex.zelklib.OAuthWebview", "openWebview",
                                        "(Ljava/lang/String;)V"))
        return;
    JniHelper::callStaticVoidMethod(t, std::string(url ? url : ""));
    if (t.env) t.env->DeleteLocalRef(t.classID);
    oauthWebviewOpen = true;
}

bool OAuthWebview::isOpen() {
    return oauthWebviewOpen;
}
void OAuthWebview::resetForTests() {
    oauthWebviewOpen = false;
}

bool Installed::isAppInstalled(const std::string& packageName) {
    return JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.Installed", "isInstalled",
                                              "(Ljava/lang/String;)Z", packageName);
}

extern "C" {

void Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEvent(JNIEnv*, jclass) {
    onMainThread([] {
        if (oauthWebviewOpen) post("WEBVIEW_CLOSED");
        oauthWebviewOpen = false;
    });
}

void Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEventWithNewIntent(
    JNIEnv*, jclass, jstring host, jstring path, jstring query) {
    std::string h = host ? JniHelper::jstring2string(host) : std::string();
    std::string p = path ? JniHelper::jstring2string(path) : std::string();
    std::string q = query ? JniHelper::jstring2string(query) : std::string();
    onMainThread([h, p, q] { resumeWithIntent(h, p, q); });
}

} // extern "C"
