// The native entries the Java side's platform library calls. Everything that reaches
// game objects is copied and handed to the main thread first.
#include <mutex>
#include <string>

#include "Classes/zelklib/platform/MailView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/StoreUtilAndroid.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"

using engine::JniHelper;

// The store's public key for the app's purchases (Base64), a setting of the build.
#ifndef PELMORA_STORE_PUBLIC_KEY
#define PELMORA_STORE_PUBLIC_KEY ""
#endif

namespace {

void onMainThread(std::function<void()> task) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

void dispatchCustom(const std::string& name, void* userData = nullptr) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

} // namespace

namespace {
int storeStateForResultIndex(int index) {
    if (index == -1) return 1;
    if (index == 0) return 3;
    if (index == 9) return 9;
    return 4;
}
} // namespace

extern "C" {

void Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchEvent(JNIEnv*, jclass, jstring name) {
    if (!name) return;
    std::string event = JniHelper::jstring2string(name);
    onMainThread([event] { dispatchCustom(event); });
}

// Always on the main thread: the callbacks touch game objects.
void Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchApplicationEvent(JNIEnv*, jclass, jstring name) {
    if (!name) return;
    std::string event = JniHelper::jstring2string(name);
    onMainThread([event] { ApplicationManager::getInstance()->dispatchApplicationEvent(event); });
}

void Java_com_kolvex_zelklib_AdIdUtil_nativeNotifyAdIdUpdated(JNIEnv*, jclass) {
    onMainThread([] { PlatformUtils::notifyAdIdUpdated(); });
}

void Java_com_kolvex_zelklib_MailNativeListener_pressedSend(JNIEnv*, jclass, jstring text) {
    if (!text) return;
    std::string message = JniHelper::jstring2string(text);
    onMainThread([message]() mutable {
        MailView::setReceivedText(message);
        dispatchCustom(MailView::MAIL_EVENT, message.data());
    });
}

void Java_com_kolvex_zelklib_MailNativeListener_pressedCancel(JNIEnv*, jclass) {
    engine::log(engine::LogLevel::Debug, "MailView_objc: %s", "pressedCancel");
    onMainThread([] { dispatchCustom(MailView::MAIL_EVENT); });
}

// On the Java thread: answers from the copy of the UUID kept for other threads.
jstring Java_com_kolvex_zelklib_AppBillingUtil_getNativeUserId(JNIEnv*, jclass) {
    return JniHelper::newStringUTF(PlatformUtils::getUUIDForOtherThread());
}

jstring Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising(JNIEnv*, jclass) {
    // A build without the key hands the purchase checker an empty one: say so, once.
    static std::once_flag warned;
    if (sizeof(PELMORA_STORE_PUBLIC_KEY) <= 1)
        std::call_once(warned, [] {
            engine::log(engine::LogLevel::Warn,
                        "store public key: none in this build; purchases cannot be verified");
        });
    return JniHelper::newStringUTF(PELMORA_STORE_PUBLIC_KEY);
}

void Java_com_kolvex_zelklib_AppBillingUtil_nativeStoreCallback(JNIEnv*, jclass, jint index) {
    StoreUtilAndroid::getInstance()->callbackFunc(storeStateForResultIndex(index));
}

void Java_com_kolvex_zelklib_AppBillingUtil_notifyNativeError(JNIEnv*, jclass, jstring text) {
    if (!text) return;
    std::string message = JniHelper::jstring2string(text);
    StoreUtilAndroid::getInstance()->notifyNativeError(message.c_str());
}

} // extern "C"
