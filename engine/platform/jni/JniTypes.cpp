#include "engine/platform/jni/JniTypes.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/jni/JniHelper.h"

jstring _JNIEnv::NewStringUTF(const char* utf8) {
    if (!utf8) return nullptr;
    return static_cast<jstring>(addLocal(std::make_shared<_jstring>(utf8)));
}

const char* _JNIEnv::GetStringUTFChars(jstring str, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_FALSE;
    return str ? str->utf8.c_str() : nullptr;
}

void _JNIEnv::ReleaseStringUTFChars(jstring, const char*) {}

jsize _JNIEnv::GetStringUTFLength(jstring str) {
    return str ? static_cast<jsize>(str->utf8.size()) : 0;
}

jbyteArray _JNIEnv::NewByteArray(jsize length) {
    if (length < 0) return nullptr;
    return static_cast<jbyteArray>(addLocal(std::make_shared<_jbyteArray>(std::vector<uint8_t>(length))));
}

jsize _JNIEnv::GetArrayLength(jarray array) {
    return array ? static_cast<jsize>(array->bytes.size()) : 0;
}

void _JNIEnv::GetByteArrayRegion(jbyteArray array, jsize start, jsize length, jbyte* out) {
    if (!array || !out || start < 0 || length < 0) return;
    size_t size = array->bytes.size();
    if (static_cast<size_t>(start) > size || static_cast<size_t>(length) > size - start) return;
    if (length > 0) std::memcpy(out, array->bytes.data() + start, static_cast<size_t>(length));
}

void _JNIEnv::SetByteArrayRegion(jbyteArray array, jsize start, jsize length, const jbyte* in) {
    if (!array || !in || start < 0 || length < 0) return;
    size_t size = array->bytes.size();
    if (static_cast<size_t>(start) > size || static_cast<size_t>(length) > size - start) return;
    if (length > 0) std::memcpy(array->bytes.data() + start, in, static_cast<size_t>(length));
}

jobject _JNIEnv::NewLocalRef(jobject obj) {
    if (!obj) return nullptr;
    std::shared_ptr<_jobject> owned = obj->weak_from_this().lock();
    if (!owned) return obj; // not a shared object (cannot happen for objects we make)
    return addLocal(std::move(owned));
}

void _JNIEnv::DeleteLocalRef(jobject obj) {
    if (!obj) return;
    // The newest reference to it goes first, as a stack of frames would have it.
    for (auto it = _locals.rbegin(); it != _locals.rend(); ++it) {
        if (it->object.get() == obj) {
            _locals.erase(std::next(it).base());
            return;
        }
    }
}

void _JNIEnv::PushLocalFrame() {
    ++_frame;
}

void _JNIEnv::PopLocalFrame() {
    if (_frame == 0) return;
    int frame = _frame--;
    std::erase_if(_locals, [frame](const Local& l) { return l.frame >= frame; });
}

jobject _JNIEnv::addLocal(std::shared_ptr<_jobject> obj) {
    if (!obj) return nullptr;
    jobject raw = obj.get();
    _locals.push_back({_frame, std::move(obj)});
    return raw;
}

namespace engine {

JniLocalFrame::JniLocalFrame() : _env(JniHelper::getEnv()) {
    _env->PushLocalFrame();
}
JniLocalFrame::~JniLocalFrame() {
    _env->PopLocalFrame();
}

} // namespace engine
