/*
 * Declares the calls that enter native code from Java, named by the JNI scheme: "Java_", then
 * package, class and method joined by underscores. C linkage keeps C++ name mangling off the
 * symbols, so a class or method renamed on one side must be renamed on the other. The second
 * parameter shows the kind of method: jclass for a static one, jobject for one called on an
 * object.
 */
#pragma once
// The native methods that the app's Java side calls, under their JNI names. The
// system's code defines them; the desktop Java side calls them from its Java thread.
#include "engine/platform/jni/JniTypes.h"

extern "C" {

void Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchEvent(JNIEnv* env, jclass cls, jstring name);
void Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchApplicationEvent(JNIEnv* env, jclass cls,
                                                                          jstring name);
void Java_com_kolvex_zelklib_AdIdUtil_nativeNotifyAdIdUpdated(JNIEnv* env, jclass cls);
void Java_com_kolvex_zelklib_MailNativeListener_pressedSend(JNIEnv* env, jclass cls, jstring text);
void Java_com_kolvex_zelklib_MailNativeListener_pressedCancel(JNIEnv* env, jclass cls);
jstring Java_com_kolvex_zelklib_AppBillingUtil_getNativeUserId(JNIEnv* env, jclass cls);
jstring Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising(JNIEnv* env, jclass cls);
void Java_com_kolvex_zelklib_AppBillingUtil_nativeStoreCallback(JNIEnv* env, jclass cls, jint index);
void Java_com_kolvex_zelklib_AppBillingUtil_notifyNativeError(JNIEnv* env, jclass cls, jstring text);
void Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEvent(JNIEnv* env, jclass cls);
void Java_com_kolvex_zelklib_util_OAuthWebviewEventDispatchUtil_dispatchResumeEventWithNewIntent(
    JNIEnv* env, jclass cls, jstring host, jstring path, jstring query);
// The only instance method here: self is the object it was called on. The spelling of the name is
// part of the symbol and must match the Java declaration.
void Java_com_kolvex_pelmora_android_AddressViewActivity_updateAdressList(JNIEnv* env, jobject self,
                                                                          jstring first, jstring second);
void Java_com_korimosdk_android_CKorimoSdkCallBack_callback(JNIEnv* env, jclass cls, jstring type, jint code,
                                                            jstring json);
void Java_com_kolvex_pelmora_android_RewardAdPlayer_nativeFinished(JNIEnv* env, jclass cls, jboolean watched);

} // extern "C"
