/*
 * Hands URLs and scheme calls to two static methods of one Java class over JNI.
 */
#include "Classes/zelklib/platform/BrowserLauncher.h"

#include "Classes/zelklib/platform/StoreUtil.h"
#include "engine/platform/jni/JniHelper.h"

using engine::JniHelper;

void BrowserLauncher::launchUrl(const std::string& url) {
    JniHelper::callStaticVoidMethod("com.kolvex.zelklib.WebViewManager", "launchUrl", "(Ljava/lang/String;)V",
                                    url);
}

// Only the parameter is URL-encoded; the scheme goes over as given, so its own punctuation is
// kept.
bool BrowserLauncher::URLScheme(const std::string& scheme, const std::string& parameter) {
    return JniHelper::callStaticBooleanMethod("com.kolvex.zelklib.WebViewManager", "urlScheme",
                                              "(Ljava/lang/String;Ljava/lang/String;)Z", scheme,
                                              StoreUtil::urlEncode(parameter));
}
