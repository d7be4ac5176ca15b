/*
 * Carries calls from native code to Java methods by running handlers held in JniRegistry. A lookup
 * by class, method name and signature fills a JniMethodInfo, and invoke checks the call against
 * the parsed signature, widens the arguments, records the call if recording is on and runs the
 * handler; invokeByName does both steps at once. A call that cannot be made or answered properly
 * yields an empty JniValue, and exceptions from a handler stop here.
 */
#include "engine/platform/jni/JniHelper.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool resultMatches(JniType expected, JniType declared) {
    // A call for an object accepts strings and arrays too, since these are objects in Java. Other
    // kinds must match exactly: a Long call on a Double method is skipped.
    if (expected == JniType::Object)
        return declared == JniType::Object || declared == JniType::String || declared == JniType::ByteArray ||
               declared == JniType::Array;
    return expected == declared;
}

std::string describeArgs(const std::vector<JniValue>& args) {
    // Kinds only: the values may be tokens or other secrets.
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += JniValue::kindName(args[i].kind());
    }
    return out;
}

JniCallRecord makeRecord(std::string_view requestedClass, std::string_view className,
                         std::string_view methodName, std::string_view signature,
                         const std::vector<JniValue>& args, bool isStatic, bool handled) {
    JniCallRecord r;
    r.requestedClass = requestedClass;
    r.className = className;
    r.methodName = methodName;
    r.signature = signature;
    r.args = args;
    r.isStatic = isStatic;
    r.handled = handled;
    // Records are built on the thread that makes the call, so this is the caller's id.
    r.thread = std::this_thread::get_id();
    return r;
}

} // namespace

JavaVM* JniHelper::getJavaVM() {
    static JavaVM vm;
    return &vm;
}

JNIEnv* JniHelper::getEnv() {
    // Each thread gets its own JNIEnv on first use, and it is destroyed when the thread ends, so
    // the pointer must not be kept for another thread.
    thread_local std::unique_ptr<JNIEnv> env;
    if (!env) env = std::make_unique<JNIEnv>();
    return env.get();
}

static bool lookup(JniMethodInfo& info, std::string_view className, std::string_view methodName,
                   std::string_view signature, bool isStatic) {
    // Reset first, so that a failed lookup leaves no method from an earlier use; invoke gives an
    // empty value for such an info.
    info = JniMethodInfo{};
    auto method = JniRegistry::getInstance()->find(className, methodName, signature, isStatic);
    if (!method) return false;
    info.env = JniHelper::getEnv();
    info.classID = JniRegistry::classObject(className);
    info.method = std::move(method);
    info.requestedClass = className;
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, std::string_view className,
                                    std::string_view methodName, std::string_view signature) {
    return lookup(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, std::string_view className, std::string_view methodName,
                              std::string_view signature) {
    return lookup(info, className, methodName, signature, false);
}

std::string JniHelper::jstring2string(jstring str) {
    return str ? str->utf8 : std::string();
}

jstring JniHelper::newStringUTF(const std::string& text) {
    return getEnv()->NewStringUTF(text.c_str());
}

JniValue JniHelper::invokeByName(std::string_view className, std::string_view methodName,
                                 std::string_view signature, bool isStatic, jobject target, JniType expected,
                                 std::vector<JniValue> args) {
    JniMethodInfo info;
    if (!lookup(info, className, methodName, signature, isStatic)) {
        JniRegistry* registry = JniRegistry::getInstance();
        // A method that is not registered still appears in the recording, marked as not handled.
        if (registry->isRecording())
            registry->record(makeRecord(className, JniRegistry::normalizeClassName(className), methodName,
                                        signature, args, isStatic, false));
        return {};
    }
    return invoke(info, target, expected, std::move(args));
}

JniValue JniHelper::invoke(const JniMethodInfo& info, jobject target, JniType expected,
                           std::vector<JniValue> args) {
    const JniMethod* method = info.method.get();
    if (!method) return {};
    JniRegistry* registry = JniRegistry::getInstance();
    const JniSignature& sig = method->parsed;
    // Shared exit for calls that are refused: the arguments are recorded as the caller gave them,
    // with handled set to false.
    auto skip = [&]() {
        if (registry->isRecording())
            registry->record(makeRecord(info.requestedClass, method->className, method->methodName,
                                        method->signature, args, method->isStatic, false));
        return JniValue{};
    };

    if (!resultMatches(expected, sig.result)) {
        log(LogLevel::Warn, "JNI: %s.%s%s called for a %s result; skipped", method->className.c_str(),
            method->methodName.c_str(), method->signature.c_str(), jniTypeName(expected));
        return skip();
    }
    // The counts are compared first, and argsFit guards the loop, so sig.params is never indexed
    // past its end: two arguments for one parameter end here.
    bool argsFit = args.size() == sig.params.size();
    for (size_t i = 0; argsFit && i < args.size(); ++i)
        argsFit = jniValueFits(args[i], sig.params[i]);
    if (!argsFit) {
        log(LogLevel::Warn, "JNI: %s.%s%s called with (%s); skipped", method->className.c_str(),
            method->methodName.c_str(), method->signature.c_str(), describeArgs(args).c_str());
        return skip();
    }
    // An instance method without its object: the object could not be obtained, which
    // callers treat as "nothing to do".
    if (!method->isStatic && !target) return skip();

    // Widen so that handlers see exactly the signature's types.
    for (size_t i = 0; i < args.size(); ++i) {
        if (sig.params[i] == JniType::Long) args[i] = JniValue(args[i].asLong());
        if (sig.params[i] == JniType::Double) args[i] = JniValue(args[i].asDouble());
    }

    JniCall call;
    call.className = method->className;
    call.methodName = method->methodName;
    call.signature = method->signature;
    call.target = method->isStatic ? nullptr : target;
    call.args = std::move(args);
    // Recorded before the handler runs, so calls the handler makes itself follow this one in the
    // recording. It counts as handled even if the handler then throws, and its arguments are the
    // widened ones.
    if (registry->isRecording())
        registry->record(makeRecord(info.requestedClass, method->className, method->methodName,
                                    method->signature, call.args, method->isStatic, true));

    JniValue result;
    try {
        result = method->handler(call);
    } catch (const std::exception& e) {
        log(LogLevel::Error, "JNI: exception in %s.%s: %s", method->className.c_str(),
            method->methodName.c_str(), e.what());
        return {};
    } catch (...) {
        log(LogLevel::Error, "JNI: exception in %s.%s", method->className.c_str(),
            method->methodName.c_str());
        return {};
    }
    // Whatever a handler returns for a void method is dropped without a check.
    if (sig.result == JniType::Void) return {};
    if (!jniValueFits(result, sig.result)) {
        log(LogLevel::Warn, "JNI: %s.%s%s answered with a %s; using the fallback", method->className.c_str(),
            method->methodName.c_str(), method->signature.c_str(), JniValue::kindName(result.kind()));
        return {};
    }
    // Results are widened like arguments, so the caller sees the kind the signature declares.
    if (sig.result == JniType::Long) return JniValue(result.asLong());
    if (sig.result == JniType::Double) return JniValue(result.asDouble());
    return result;
}

// The reference is added to the calling thread's env. Strings and bytes are wrapped in a new
// object on each call, while an object value is passed on as it is; the remaining kinds have no
// object form here and give null.
jobject JniHelper::toLocalRef(const JniValue& v) {
    JNIEnv* env = getEnv();
    switch (v.kind()) {
    case JniValue::Kind::String:
        return env->addLocal(std::make_shared<_jstring>(v.asString()));
    case JniValue::Kind::Bytes:
        return env->addLocal(std::make_shared<_jbyteArray>(v.asBytes()));
    case JniValue::Kind::Object:
        return env->addLocal(v.asObject());
    default:
        return nullptr;
    }
}

} // namespace engine
