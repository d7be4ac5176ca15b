/*
 * Sends each tracking event as a call on an object fetched anew from Java, so no reference is kept
 * between calls.
 */
#include "Classes/zelklib/platform/SupportPartyUtil.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/jni/JniHelper.h"

using engine::JniHelper;

namespace {

// The signature must match the arguments by hand, since the compiler cannot check the string
// against the pack.
template <class... A> void callOnActivity(const char* method, const char* signature, A&&... args) {
    engine::log(engine::LogLevel::Debug, "SupportPartyUtil_objc: %s", method);
    constexpr const char* cls = SupportPartyUtil::kJavaClass;
    jobject target = JniHelper::callStaticObjectMethod(cls, "getJavaActivity", "()Ljava/lang/Object;");
    // Without a target the event is dropped, not queued; the log line above is written regardless.
    if (!target) return;
    engine::JniMethodInfo t;
    if (JniHelper::getMethodInfo(t, cls, method, signature)) {
        JniHelper::callVoidMethod(t, target, std::forward<A>(args)...);
        t.env->DeleteLocalRef(t.classID);
    }
    // Outside the lookup branch, so the target's local reference is freed even when the method is
    // missing.
    JniHelper::getEnv()->DeleteLocalRef(target);
}

} // namespace

void SupportPartyUtil::trackStart() {
    callOnActivity("trackStart", "()V");
}

void SupportPartyUtil::trackTutorialEnd() {
    callOnActivity("trackTutorialEnd", "()V");
}

void SupportPartyUtil::trackNameEntry() {
    callOnActivity("trackNameEntry", "()V");
}

void SupportPartyUtil::trackPayment(const char* productId, int price, int count) {
    // A null productId is sent as an empty string, because building a std::string from null is
    // undefined.
    callOnActivity("trackPayment", "(Ljava/lang/String;II)V", std::string(productId ? productId : ""), price,
                   count);
}

void SupportPartyUtil::setDebugMode(bool debug) {
    callOnActivity("setDebugMode", "(Z)V", debug);
}
