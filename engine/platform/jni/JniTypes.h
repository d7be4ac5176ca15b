#pragma once
// Our own stand-ins for the JNI types, so the native entry points that the Java side
// calls keep the shape they have on a phone (environment, receiver, then arguments).
// A Java object is a shared C++ object; an environment owns the local references made
// on its thread until they are deleted or their local frame ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using jboolean = uint8_t;
using jbyte = int8_t;
using jchar = uint16_t;
using jshort = int16_t;
using jint = int32_t;
using jlong = int64_t;
using jfloat = float;
using jdouble = double;
using jsize = jint;

constexpr jboolean JNI_FALSE = 0;
constexpr jboolean JNI_TRUE = 1;

struct _jobject : std::enable_shared_from_this<_jobject> {
    explicit _jobject(std::string javaClass = "java/lang/Object") : className(std::move(javaClass)) {}
    virtual ~_jobject() = default;
    // Slash form, as JNI names classes.
    std::string className;
};

struct _jclass : _jobject {
    explicit _jclass(std::string name) : _jobject("java/lang/Class"), name(std::move(name)) {}
    std::string name; // the class this object stands for, slash form
};

struct _jstring : _jobject {
    explicit _jstring(std::string text) : _jobject("java/lang/String"), utf8(std::move(text)) {}
    std::string utf8;
};

struct _jbyteArray : _jobject {
    explicit _jbyteArray(std::vector<uint8_t> data) : _jobject("[B"), bytes(std::move(data)) {}
    std::vector<uint8_t> bytes;
};

using jobject = _jobject*;
using jclass = _jclass*;
using jstring = _jstring*;
using jbyteArray = _jbyteArray*;
using jarray = jbyteArray;

// The process's one "Java VM"; it exists only so that code which hands the VM on
// (the archive runtime's asset access) has a non-null handle to pass.
struct _JavaVM {};
using JavaVM = _JavaVM;

// One per thread (JniHelper::getEnv). Not thread-safe: like a real environment it is
// used only on the thread it belongs to.
struct _JNIEnv {
    _JNIEnv() = default;
    _JNIEnv(const _JNIEnv&) = delete;
    _JNIEnv& operator=(const _JNIEnv&) = delete;

    jstring NewStringUTF(const char* utf8);
    // The characters stay valid until the string's last reference is gone.
    const char* GetStringUTFChars(jstring str, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring str, const char* chars);
    jsize GetStringUTFLength(jstring str);

    jbyteArray NewByteArray(jsize length);
    jsize GetArrayLength(jarray array);
    void GetByteArrayRegion(jbyteArray array, jsize start, jsize length, jbyte* out);
    void SetByteArrayRegion(jbyteArray array, jsize start, jsize length, const jbyte* in);

    // Adds a local reference to an object that is already owned elsewhere.
    jobject NewLocalRef(jobject obj);
    // Removes one local reference; references the environment does not hold
    // (interned classes, null) are ignored.
    void DeleteLocalRef(jobject obj);

    void PushLocalFrame();
    // Drops every local reference made since the matching PushLocalFrame.
    void PopLocalFrame();

    // Makes a local reference to an object the caller created (the bridge uses it for
    // the results it hands back).
    jobject addLocal(std::shared_ptr<_jobject> obj);
    size_t localCount() const { return _locals.size(); }

private:
    struct Local {
        int frame;
        std::shared_ptr<_jobject> object;
    };
    std::vector<Local> _locals;
    int _frame = 0;
};
using JNIEnv = _JNIEnv;

namespace engine {

// Pushes a local frame on the current thread's environment for its lifetime.
class JniLocalFrame {
public:
    JniLocalFrame();
    ~JniLocalFrame();
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;
    JNIEnv* env() const { return _env; }

private:
    JNIEnv* _env;
};

} // namespace engine
