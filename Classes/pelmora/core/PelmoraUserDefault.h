#pragma once
// Typed front of the engine's settings store, with the one thing callers miss on the
// store itself here: removing a single key for good.
#include <string>

#include "engine/base/Data.h"

namespace engine {
class UserDefault;
}

class PelmoraUserDefault {
public:
    // Fetches the store again on every call and returns the one wrapper.
    static PelmoraUserDefault* getInstance();
    // The engine's store object itself (not the wrapper).
    static engine::UserDefault* sharedUserDefault();

    bool getBoolForKey(const char* key);
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key);
    int getIntegerForKey(const char* key, int defaultValue);
    float getFloatForKey(const char* key);
    float getFloatForKey(const char* key, float defaultValue);
    double getDoubleForKey(const char* key);
    double getDoubleForKey(const char* key, double defaultValue);
    std::string getStringForKey(const char* key);
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    engine::Data getDataForKey(const char* key);
    engine::Data getDataForKey(const char* key, const engine::Data& defaultValue);

    // Nothing is flushed.
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void setDataForKey(const char* key, const engine::Data& value);

    void flush();
    // Deletes the key, then flushes.
    void removeDataForKey(const char* key);
    void removeDataAll();

    static std::string getXMLFilePath();
    static bool isXMLFileExist();
    // Tear the store down; the next call fetches it again.
    static void destroyInstance();
    static void purgeSharedUserDefault();

private:
    PelmoraUserDefault() = default;
    static engine::UserDefault* store();

    static engine::UserDefault* _userDefault;
};
