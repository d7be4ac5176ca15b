/*
 * Holds the table of native entries that the desktop Java side calls. Weakly declared JNI
 * functions are wrapped into std::function slots to form the defaults, and one process-wide table
 * starts out with them. Readers take a copy of that table, and writers replace either all of it or
 * just the SDK callback, under the same mutex. No setup call is needed, since the table is built
 * on first use.
 */
#include "host/java/NativeEntries.h"

#include <mutex>

#include "engine/platform/jni/JniEntryPoints.h"

// Weak: the host links whether or not the system's entries are in the program yet.
extern "C" {
// Redeclares a function under the type it already has, adding only the weak attribute. A name with
// no earlier declaration fails to compile here.
#define HOST_WEAK_ENTRY(name) __attribute__((weak)) decltype(name) name;
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchEvent)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchApplicationEvent)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_AdIdUtil_nativeNotifyAdIdUpdated)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_MailNativeListener_pressedSend)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_MailNativeListener_pressedCancel)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_AppBillingUtil_getNativeUserId)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_AppBillingUtil_nativeStoreCallback)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_AppBillingUtil_notifyNativeError)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEvent)
HOST_WEAK_ENTRY(Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEventWithNewIntent)
HOST_WEAK_ENTRY(Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList)
HOST_WEAK_ENTRY(Java_com_korimosdk_android_CKorimoSdkCallBack_callback)
HOST_WEAK_ENTRY(Java_com_kolvex_pelmora_android_RewardAdPlayer_nativeFinished)
#undef HOST_WEAK_ENTRY
}

namespace host {
namespace {

// Fn is deduced from the address, so F's constructor checks at compile time that the JNI function
// accepts the slot's arguments. A null address gives an empty F, which tests false.
template <class F, class Fn> F entryOrEmpty(Fn* fn) {
    return fn ? F(fn) : F();
}

std::mutex& entriesMutex() {
    static std::mutex m;
    return m;
}

// Returns a reference into shared state: hold entriesMutex for as long as it is used.
NativeEntries& entries() {
    static NativeEntries e = defaultNativeEntries();
    return e;
}

} // namespace

NativeEntries defaultNativeEntries() {
    NativeEntries e;
    e.dispatchEvent = entryOrEmpty<StringEntry>(&Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchEvent);
    e.dispatchApplicationEvent =
        entryOrEmpty<StringEntry>(&Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchApplicationEvent);
    e.notifyAdIdUpdated = entryOrEmpty<PlainEntry>(&Java_com_kolvex_zelklib_AdIdUtil_nativeNotifyAdIdUpdated);
    e.mailPressedSend = entryOrEmpty<StringEntry>(&Java_com_kolvex_zelklib_MailNativeListener_pressedSend);
    e.mailPressedCancel = entryOrEmpty<PlainEntry>(&Java_com_kolvex_zelklib_MailNativeListener_pressedCancel);
    e.getNativeUserId =
        entryOrEmpty<StringResultEntry>(&Java_com_kolvex_zelklib_AppBillingUtil_getNativeUserId);
    e.getNativeAdvertising =
        entryOrEmpty<StringResultEntry>(&Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising);
    e.nativeStoreCallback =
        entryOrEmpty<IntEntry>(&Java_com_kolvex_zelklib_AppBillingUtil_nativeStoreCallback);
    e.notifyNativeError =
        entryOrEmpty<StringEntry>(&Java_com_kolvex_zelklib_AppBillingUtil_notifyNativeError);
    e.oauthResume = entryOrEmpty<PlainEntry>(
        &Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEvent);
    e.oauthResumeWithIntent = entryOrEmpty<IntentEntry>(
        &Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEventWithNewIntent);
    e.updateAdressList =
        entryOrEmpty<AddressListEntry>(&Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList);
    e.sdkCallback = entryOrEmpty<SdkCallbackEntry>(&Java_com_korimosdk_android_CKorimoSdkCallBack_callback);
    e.rewardAdFinished =
        entryOrEmpty<BoolEntry>(&Java_com_kolvex_pelmora_android_RewardAdPlayer_nativeFinished);
    return e;
}

// The copy is made before the lock is released, so a caller can run an entry without holding the
// mutex, and that entry may itself call setNativeEntries.
NativeEntries currentNativeEntries() {
    std::lock_guard<std::mutex> lock(entriesMutex());
    return entries();
}

void setNativeEntries(NativeEntries e) {
    std::lock_guard<std::mutex> lock(entriesMutex());
    entries() = std::move(e);
}

void resetNativeEntries() {
    // Takes no lock here: setNativeEntries locks the mutex, which is not recursive.
    setNativeEntries(defaultNativeEntries());
}

void setSdkCallbackEntry(SdkCallbackEntry entry) {
    // An empty argument is swapped for the linked default before locking. If that is absent too,
    // the slot ends up empty; the other slots keep whatever was installed.
    if (!entry) entry = defaultNativeEntries().sdkCallback;
    std::lock_guard<std::mutex> lock(entriesMutex());
    entries().sdkCallback = std::move(entry);
}

} // namespace host
