#pragma once
// The native entries the desktop Java side calls. Each starts as the system's own
// entry when it is linked in (a weak reference, null otherwise) and can be replaced,
// so tests install fakes and the host can install the real entries explicitly.
#include <functional>
#include <string>

#include "engine/platform/jni/JniTypes.h"

namespace host {

using SdkCallbackEntry = std::function<void(JNIEnv*, jclass, jstring type, jint code, jstring json)>;
using StringEntry = std::function<void(JNIEnv*, jclass, jstring)>;
using PlainEntry = std::function<void(JNIEnv*, jclass)>;
using StringResultEntry = std::function<jstring(JNIEnv*, jclass)>;
using IntEntry = std::function<void(JNIEnv*, jclass, jint)>;
using BoolEntry = std::function<void(JNIEnv*, jclass, jboolean)>;
using IntentEntry = std::function<void(JNIEnv*, jclass, jstring host, jstring path, jstring query)>;
using AddressListEntry = std::function<void(JNIEnv*, jobject, jstring, jstring)>;

struct NativeEntries {
    StringEntry dispatchEvent;            // EventDispatcherUtil.dispatchEvent
    StringEntry dispatchApplicationEvent; // EventDispatcherUtil.dispatchApplicationEvent
    PlainEntry notifyAdIdUpdated;         // AdIdUtil.nativeNotifyAdIdUpdated
    StringEntry mailPressedSend;          // MailNativeListener.pressedSend
    PlainEntry mailPressedCancel;         // MailNativeListener.pressedCancel
    StringResultEntry getNativeUserId;    // AppBillingUtil.getNativeUserId
    StringResultEntry getNativeAdvertising;
    IntEntry nativeStoreCallback;
    StringEntry notifyNativeError;
    PlainEntry oauthResume;            // OAuthWebviewEventDispatchUtil.dispatchResumeEvent
    IntentEntry oauthResumeWithIntent; // ...dispatchResumeEventWithNewIntent
    AddressListEntry updateAdressList; // AddressViewActivity.updateAdressList
    SdkCallbackEntry sdkCallback;      // CKorimoSdkCallBack.callback
    BoolEntry rewardAdFinished;        // RewardAdPlayer.nativeFinished
};

// The system's entries that are linked into this program (empty where one is not).
NativeEntries defaultNativeEntries();
NativeEntries currentNativeEntries();
// Replaces every entry; an empty one means "not there" (the call is dropped and logged).
void setNativeEntries(NativeEntries entries);
// Back to defaultNativeEntries().
void resetNativeEntries();

// The SDK's result entry alone; an empty function restores the default.
void setSdkCallbackEntry(SdkCallbackEntry entry);

} // namespace host
