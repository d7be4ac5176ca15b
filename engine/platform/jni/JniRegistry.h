#pragma once
// The Java side as native code sees it: methods registered by class, name and JNI
// signature, each answered by a handler. The desktop host registers its stand-ins
// here; tests register fakes. Thread-safe: handlers run on the calling thread, with
// no lock held.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/jni/JniValue.h"

namespace engine {

struct JniCall {
    std::string className; // slash form
    std::string methodName;
    std::string signature;
    jobject target = nullptr; // the receiver of an instance method, null for static ones
    std::vector<JniValue> args;

    const JniValue& arg(size_t i) const;
};

using JniHandler = std::function<JniValue(const JniCall&)>;

struct JniMethod {
    std::string className; // slash form
    std::string methodName;
    std::string signature;
    JniSignature parsed;
    bool isStatic = true;
    JniHandler handler;
};

struct JniCallRecord {
    std::string requestedClass; // as the caller wrote it
    std::string className;      // slash form
    std::string methodName;
    std::string signature;
    std::vector<JniValue> args;
    bool isStatic = true;
    bool handled = false; // false: skipped, the caller got its fallback
    std::thread::id thread;
};

class JniRegistry {
public:
    static JniRegistry* getInstance();
    static void destroyInstance();

    // "com.kolvex.zelklib.Crypt" and "com/kolvex/zelklib/Crypt" name the same class.
    static std::string normalizeClassName(std::string_view className);

    // Replaces an earlier registration of the same class, name and signature. False
    // (and logged) when the signature is malformed or the handler is empty.
    bool registerStaticMethod(std::string_view className, std::string_view methodName,
                              std::string_view signature, JniHandler handler);
    bool registerMethod(std::string_view className, std::string_view methodName, std::string_view signature,
                        JniHandler handler);
    void unregisterMethod(std::string_view className, std::string_view methodName,
                          std::string_view signature);
    void unregisterClass(std::string_view className);
    void clear();

    std::shared_ptr<const JniMethod> find(std::string_view className, std::string_view methodName,
                                          std::string_view signature, bool isStatic) const;

    // The one class object per class name; it lives as long as the process (also past
    // destroyInstance, since callers may still hold it).
    static jclass classObject(std::string_view className);

    // Call records, for tests; off by default so a long run keeps nothing.
    void setRecording(bool on);
    bool isRecording() const;
    void record(JniCallRecord record);
    std::vector<JniCallRecord> recordedCalls() const;
    std::vector<JniCallRecord> recordedCalls(std::string_view className, std::string_view methodName) const;
    void clearRecordedCalls();

private:
    JniRegistry() = default;
    bool add(std::string_view className, std::string_view methodName, std::string_view signature,
             JniHandler handler, bool isStatic);

    mutable std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<const JniMethod>> _methods;
    bool _recording = false;
    std::vector<JniCallRecord> _records;
};

} // namespace engine
