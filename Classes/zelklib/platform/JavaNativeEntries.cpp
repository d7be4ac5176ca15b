// The native entries the Java side's platform library calls. Everything that reaches
// game objects is copied and handed to the main thread first.
#include <cstring>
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

// The store's public key for the app's purchases (Base64) is never kept whole: the build
// supplies it in four pieces, kept apart below and joined only when the Java side asks.
#ifndef PELMORA_STORE_KEY_PIECE_1
#define PELMORA_STORE_KEY_PIECE_1 ""
#endif
#ifndef PELMORA_STORE_KEY_PIECE_2
#define PELMORA_STORE_KEY_PIECE_2 ""
#endif
#ifndef PELMORA_STORE_KEY_PIECE_3
#define PELMORA_STORE_KEY_PIECE_3 ""
#endif
#ifndef PELMORA_STORE_KEY_PIECE_4
#define PELMORA_STORE_KEY_PIECE_4 ""
#endif

namespace {
constexpr char kStoreKeyPiece3[] = PELMORA_STORE_KEY_PIECE_3;

void onMainThread(std::function<void()> task) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

void dispatchCustom(const std::string& name, void* userData = nullptr) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

constexpr char kStoreKeyPiece1[] = PELMORA_STORE_KEY_PIECE_1;

} // namespace

namespace {
int storeStateForResultIndex(int index) {
    if (index == -1) return 1;
    if (index == 0) return 3;
    if (index == 9) return 9;
    return 4;
}

constexpr char kStoreKeyPiece4[] = PELMORA_STORE_KEY_PIECE_4;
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

// On the Java thread: answers from the copy of the UUID kept for other threads; computing it here
// would race the main thread's writes of the login texts.
jstring Java_com_kolvex_zelklib_AppBillingUtil_getNativeUserId(JNIEnv*, jclass) {
    return JniHelper::newStringUTF(PlatformUtils::getUUIDForOtherThread());
}

namespace {
constexpr char kStoreKeyPiece2[] = PELMORA_STORE_KEY_PIECE_2;
} // namespace

jstring Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising(JNIEnv*, jclass) {
    // Joined anew on each call, in a buffer of this call only.
    char key[sizeof(kStoreKeyPiece1) + sizeof(kStoreKeyPiece2) + sizeof(kStoreKeyPiece3) +
             sizeof(kStoreKeyPiece4)];
    std::size_t length = 0;
    for (const char* piece : {kStoreKeyPiece1, kStoreKeyPiece2, kStoreKeyPiece3, kStoreKeyPiece4}) {
        const std::size_t n = std::strlen(piece);
        std::memcpy(key + length, piece, n);
        length += n;
    }
    key[length] = '\0';
    // A build without the key hands the purchase checker an empty one: say so, once.
    static std::once_flag warned;
    if (length == 0)
        std::call_once(warned, [] {
            engine::log(engine::LogLevel::Warn,
                        "store public key: none in this build; purchases cannot be verified");
        });
    return JniHelper::newStringUTF(key);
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
