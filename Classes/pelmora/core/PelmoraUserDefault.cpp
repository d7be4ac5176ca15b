/*
 * Forwards typed reads and writes to the engine's settings store through one shared static
 * pointer. The instance methods reach it by way of store(), which fetches the pointer when it is
 * null, and the two teardown methods null it once the engine has dropped the store, so a later
 * call gets a fresh one. The wrapper object holds no data itself. Setters leave their values for a
 * later flush(), while removing a single key flushes by itself.
 */
#include "Classes/pelmora/core/PelmoraUserDefault.h"

#include "Classes/pelmora/constants/NameConstants.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniHelper.h"

namespace names::PelmoraUserDefault {
// Slash-separated, the form that JNI class lookups take.
const std::string JAVA_SETTINGS_CLASS = "com/engine/lib/EngineHelper";
} // namespace names::PelmoraUserDefault

// Null means that the store must be fetched again before use.
engine::UserDefault* PelmoraUserDefault::_userDefault = nullptr;

// A pointer that is not null is used as it stands, so the store has to be torn down through this
// class, which resets it.
engine::UserDefault* PelmoraUserDefault::store() {
    if (!_userDefault) _userDefault = engine::UserDefault::getInstance();
    return _userDefault;
}

PelmoraUserDefault* PelmoraUserDefault::getInstance() {
    // Fetched even when the pointer is already set, unlike in store(), so that it follows the
    // engine's current store.
    _userDefault = engine::UserDefault::getInstance();
    static PelmoraUserDefault instance;
    return &instance;
}

engine::UserDefault* PelmoraUserDefault::sharedUserDefault() {
    return store();
}

// Without a default the engine decides what a missing key yields; the overload with d passes the
// caller's own fallback.
bool PelmoraUserDefault::getBoolForKey(const char* key) {
    return store()->getBoolForKey(key);
}
bool PelmoraUserDefault::getBoolForKey(const char* key, bool d) {
    return store()->getBoolForKey(key, d);
}
int PelmoraUserDefault::getIntegerForKey(const char* key) {
    return store()->getIntegerForKey(key);
}
int PelmoraUserDefault::getIntegerForKey(const char* key, int d) {
    return store()->getIntegerForKey(key, d);
}
float PelmoraUserDefault::getFloatForKey(const char* key) {
    return store()->getFloatForKey(key);
}
float PelmoraUserDefault::getFloatForKey(const char* key, float d) {
    return store()->getFloatForKey(key, d);
}
double PelmoraUserDefault::getDoubleForKey(const char* key) {
    return store()->getDoubleForKey(key);
}
double PelmoraUserDefault::getDoubleForKey(const char* key, double d) {
    return store()->getDoubleForKey(key, d);
}
std::string PelmoraUserDefault::getStringForKey(const char* key) {
    return store()->getStringForKey(key);
}
std::string PelmoraUserDefault::getStringForKey(const char* key, const std::string& d) {
    return store()->getStringForKey(key, d);
}
engine::Data PelmoraUserDefault::getDataForKey(const char* key) {
    return store()->getDataForKey(key);
}
engine::Data PelmoraUserDefault::getDataForKey(const char* key, const engine::Data& d) {
    return store()->getDataForKey(key, d);
}

void PelmoraUserDefault::setBoolForKey(const char* key, bool v) {
    store()->setBoolForKey(key, v);
}
void PelmoraUserDefault::setIntegerForKey(const char* key, int v) {
    store()->setIntegerForKey(key, v);
}
void PelmoraUserDefault::setFloatForKey(const char* key, float v) {
    store()->setFloatForKey(key, v);
}
void PelmoraUserDefault::setDoubleForKey(const char* key, double v) {
    store()->setDoubleForKey(key, v);
}
void PelmoraUserDefault::setStringForKey(const char* key, const std::string& v) {
    store()->setStringForKey(key, v);
}
void PelmoraUserDefault::setDataForKey(const char* key, const engine::Data& v) {
    store()->setDataForKey(key, v);
}

void PelmoraUserDefault::flush() {
    store()->flush();
}

// The key is deleted by the Java class behind the store. Where no Java side offers the
// method (the desktop build), the store removes it natively.
void PelmoraUserDefault::removeDataForKey(const char* key) {
    // Fetches the store before the Java class is called directly.
    store();
    engine::JniMethodInfo t;
    if (engine::JniHelper::getStaticMethodInfo(t, names::PelmoraUserDefault::JAVA_SETTINGS_CLASS,
                                               "deleteValueForKey", "(Ljava/lang/String;)V")) {
        // A null key goes to Java as an empty string, because a std::string must not be built from
        // null.
        engine::JniHelper::callStaticVoidMethod(t, std::string(key ? key : ""));
        // The class is a local reference; releasing it keeps repeated removals from filling the
        // JNI local reference table.
        if (t.env) t.env->DeleteLocalRef(t.classID);
    } else {
        store()->deleteValueForKey(key);
    }
    flush();
}

// Unlike removeDataForKey, this calls no flush of its own.
void PelmoraUserDefault::removeDataAll() {
    store()->removeAllEntries();
}

std::string PelmoraUserDefault::getXMLFilePath() {
    store();
    return engine::UserDefault::getXMLFilePath();
}
bool PelmoraUserDefault::isXMLFileExist() {
    store();
    return engine::UserDefault::isXMLFileExist();
}

void PelmoraUserDefault::destroyInstance() {
    engine::UserDefault::destroyInstance();
    // Without the reset, store() would go on returning the old pointer.
    _userDefault = nullptr;
}
void PelmoraUserDefault::purgeSharedUserDefault() {
    engine::UserDefault::purgeSharedUserDefault();
    _userDefault = nullptr;
}
