#pragma once
// The engine's JNI utility: native code calls the Java side by class, method and JNI
// signature. A method the Java side does not offer is skipped silently and the caller
// gets the fallback (empty text, 0, false, null, no buffer). Arguments are checked
// against the signature; a mismatch is logged and the call is skipped the same way.
//
//   std::string id = JniHelper::callStaticStringMethod("com.kolvex.zelklib.UUIDUtil",
//                                                       "generateUUID", "()Ljava/lang/String;");
//
//   JniMethodInfo t;
//   if (JniHelper::getStaticMethodInfo(t, cls, "setKeepScreenOn", "(Z)V")) {
//       JniHelper::callStaticVoidMethod(t, true);
//       t.env->DeleteLocalRef(t.classID);
//   }
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/jni/JniRegistry.h"
#include "engine/platform/jni/JniTypes.h"
#include "engine/platform/jni/JniValue.h"

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    std::shared_ptr<const JniMethod> method;
    std::string requestedClass; // as the caller wrote it
};

class JniHelper {
public:
    static JavaVM* getJavaVM();
    // The calling thread's environment; a thread is attached on first use.
    static JNIEnv* getEnv();

    // Looks the method up; false (nothing logged) when the Java side does not offer it.
    static bool getStaticMethodInfo(JniMethodInfo& info, std::string_view className,
                                    std::string_view methodName, std::string_view signature);
    static bool getMethodInfo(JniMethodInfo& info, std::string_view className, std::string_view methodName,
                              std::string_view signature);

    // A Java string's UTF-8 characters; null gives "".
    static std::string jstring2string(jstring str);
    // A new local string reference on the calling thread's environment.
    static jstring newStringUTF(const std::string& text);

    // Static calls by name: lookup and call in one step.
#define ENGINE_JNI_STATIC_CALL(Name, Result, Type)                                                           \
    template <class... A>                                                                                    \
    static Result callStatic##Name##Method(std::string_view className, std::string_view methodName,          \
                                           std::string_view signature, A&&... args) {                        \
        return convert<Result>(invokeByName(className, methodName, signature, true, nullptr, Type,           \
                                            pack(std::forward<A>(args)...)));                                \
    }                                                                                                        \
    template <class... A> static Result callStatic##Name##Method(const JniMethodInfo& info, A&&... args) {   \
        return convert<Result>(invoke(info, nullptr, Type, pack(std::forward<A>(args)...)));                 \
    }                                                                                                        \
    template <class... A>                                                                                    \
    static Result call##Name##Method(const JniMethodInfo& info, jobject target, A&&... args) {               \
        return convert<Result>(invoke(info, target, Type, pack(std::forward<A>(args)...)));                  \
    }

    ENGINE_JNI_STATIC_CALL(Void, void, JniType::Void)
    ENGINE_JNI_STATIC_CALL(Boolean, bool, JniType::Boolean)
    ENGINE_JNI_STATIC_CALL(Int, jint, JniType::Int)
    ENGINE_JNI_STATIC_CALL(Long, jlong, JniType::Long)
    ENGINE_JNI_STATIC_CALL(Float, jfloat, JniType::Float)
    ENGINE_JNI_STATIC_CALL(Double, jdouble, JniType::Double)
    ENGINE_JNI_STATIC_CALL(String, std::string, JniType::String)
    // A local reference on the calling thread's environment (delete it when done), or null.
    ENGINE_JNI_STATIC_CALL(Object, jobject, JniType::Object)
    // The returned array's bytes; no buffer when the method is missing or returned null.
    ENGINE_JNI_STATIC_CALL(ByteArray, std::optional<std::vector<uint8_t>>, JniType::ByteArray)
#undef ENGINE_JNI_STATIC_CALL

    // The untyped core. expected is the kind of call (JniType::Object for any reference
    // result); the result is Null when the call was skipped.
    static JniValue invoke(const JniMethodInfo& info, jobject target, JniType expected,
                           std::vector<JniValue> args);
    static JniValue invokeByName(std::string_view className, std::string_view methodName,
                                 std::string_view signature, bool isStatic, jobject target, JniType expected,
                                 std::vector<JniValue> args);

private:
    template <class... A> static std::vector<JniValue> pack(A&&... args) {
        std::vector<JniValue> out;
        out.reserve(sizeof...(A));
        (out.emplace_back(std::forward<A>(args)), ...);
        return out;
    }

    template <class R> static R convert(const JniValue& v) {
        if constexpr (std::is_void_v<R>) {
            (void)v;
        } else if constexpr (std::is_same_v<R, bool>) {
            return v.asBool();
        } else if constexpr (std::is_same_v<R, jint>) {
            return v.asInt();
        } else if constexpr (std::is_same_v<R, jlong>) {
            return v.asLong();
        } else if constexpr (std::is_same_v<R, jfloat>) {
            return v.asFloat();
        } else if constexpr (std::is_same_v<R, jdouble>) {
            return v.asDouble();
        } else if constexpr (std::is_same_v<R, std::string>) {
            return v.asString();
        } else if constexpr (std::is_same_v<R, jobject>) {
            return toLocalRef(v);
        } else {
            if (v.kind() != JniValue::Kind::Bytes) return std::nullopt;
            return v.asBytes();
        }
    }
    static jobject toLocalRef(const JniValue& v);
};

} // namespace engine
