#include "engine/platform/jni/JniRegistry.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
JniRegistry*& instancePtr() {
    static JniRegistry* p = nullptr;
    return p;
}

std::string methodKey(std::string_view cls, std::string_view method, std::string_view sig) {
    std::string key;
    key.reserve(cls.size() + method.size() + sig.size() + 2);
    key.append(cls).append(1, ' ').append(method).append(1, ' ').append(sig);
    return key;
}

} // namespace

const JniValue& JniCall::arg(size_t i) const {
    static const JniValue none;
    return i < args.size() ? args[i] : none;
}

JniRegistry* JniRegistry::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!instancePtr()) instancePtr() = new JniRegistry();
    return instancePtr();
}

void JniRegistry::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete instancePtr();
    instancePtr() = nullptr;
}

std::string JniRegistry::normalizeClassName(std::string_view className) {
    std::string out(className);
    std::replace(out.begin(), out.end(), '.', '/');
    return out;
}

bool JniRegistry::registerStaticMethod(std::string_view className, std::string_view methodName,
                                       std::string_view signature, JniHandler handler) {
    return add(className, methodName, signature, std::move(handler), true);
}

bool JniRegistry::registerMethod(std::string_view className, std::string_view methodName,
                                 std::string_view signature, JniHandler handler) {
    return add(className, methodName, signature, std::move(handler), false);
}

bool JniRegistry::add(std::string_view className, std::string_view methodName, std::string_view signature,
                      JniHandler handler, bool isStatic) {
    std::string cls = normalizeClassName(className);
    auto method = std::make_shared<JniMethod>();
    method->parsed = JniSignature::parse(signature);
    if (!method->parsed.valid || cls.empty() || methodName.empty() || !handler) {
        log(LogLevel::Error, "JNI: cannot register %s.%s with signature \"%.*s\"", cls.c_str(),
            std::string(methodName).c_str(), static_cast<int>(signature.size()), signature.data());
        return false;
    }
    method->className = cls;
    method->methodName = methodName;
    method->signature = signature;
    method->isStatic = isStatic;
    method->handler = std::move(handler);
    std::lock_guard<std::mutex> lock(_mutex);
    _methods[methodKey(cls, methodName, signature)] = std::move(method);
    return true;
}

void JniRegistry::unregisterMethod(std::string_view className, std::string_view methodName,
                                   std::string_view signature) {
    std::lock_guard<std::mutex> lock(_mutex);
    _methods.erase(methodKey(normalizeClassName(className), methodName, signature));
}

void JniRegistry::unregisterClass(std::string_view className) {
    std::string cls = normalizeClassName(className);
    std::lock_guard<std::mutex> lock(_mutex);
    std::erase_if(_methods, [&](const auto& entry) { return entry.second->className == cls; });
}

void JniRegistry::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _methods.clear();
}

std::shared_ptr<const JniMethod> JniRegistry::find(std::string_view className, std::string_view methodName,
                                                   std::string_view signature, bool isStatic) const {
    std::string key = methodKey(normalizeClassName(className), methodName, signature);
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _methods.find(key);
    if (it == _methods.end() || it->second->isStatic != isStatic) return nullptr;
    return it->second;
}

jclass JniRegistry::classObject(std::string_view className) {
    // Interned for the whole run: JniMethodInfo hands the pointer out as a class
    // reference, and deleting that reference must not free it.
    static std::mutex mutex;
    static auto* classes = new std::unordered_map<std::string, std::shared_ptr<_jclass>>();
    std::string cls = normalizeClassName(className);
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = (*classes)[cls];
    if (!slot) slot = std::make_shared<_jclass>(cls);
    return slot.get();
}

void JniRegistry::setRecording(bool on) {
    std::lock_guard<std::mutex> lock(_mutex);
    _recording = on;
}

bool JniRegistry::isRecording() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _recording;
}

void JniRegistry::record(JniCallRecord record) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_recording) _records.push_back(std::move(record));
}

std::vector<JniCallRecord> JniRegistry::recordedCalls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _records;
}

std::vector<JniCallRecord> JniRegistry::recordedCalls(std::string_view className,
                                                      std::string_view methodName) const {
    std::string cls = normalizeClassName(className);
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<JniCallRecord> out;
    for (const auto& r : _records)
        if (r.className == cls && r.methodName == methodName) out.push_back(r);
    return out;
}

void JniRegistry::clearRecordedCalls() {
    std::lock_guard<std::mutex> lock(_mutex);
    _records.clear();
}

} // namespace engine
