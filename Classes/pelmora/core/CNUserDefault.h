#pragma once
// The settings store as most keepers of local settings reach it: every call goes
// straight to the engine's store, except that a few keys are kept per account
// (the key, "_" and the account id), so accounts on one device keep their own values.
#include <string>

#include "engine/base/Data.h"

class CNUserDefault {
public:
    CNUserDefault() = delete;

    // The key as stored: per-account keys get "_<accountId>" once an account id is known.
    static std::string getCNKey(const char* key);

    static bool getBoolForKey(const char* key);
    static bool getBoolForKey(const char* key, bool defaultValue);
    static int getIntegerForKey(const char* key);
    static int getIntegerForKey(const char* key, int defaultValue);
    static float getFloatForKey(const char* key);
    static float getFloatForKey(const char* key, float defaultValue);
    static double getDoubleForKey(const char* key);
    static double getDoubleForKey(const char* key, double defaultValue);
    static std::string getStringForKey(const char* key);
    static std::string getStringForKey(const char* key, const std::string& defaultValue);
    static engine::Data getDataForKey(const char* key);
    static engine::Data getDataForKey(const char* key, const engine::Data& defaultValue);

    // Setters do not flush.
    static void setBoolForKey(const char* key, bool value);
    static void setIntegerForKey(const char* key, int value);
    static void setFloatForKey(const char* key, float value);
    static void setDoubleForKey(const char* key, double value);
    static void setStringForKey(const char* key, const std::string& value);
    static void setDataForKey(const char* key, const engine::Data& value);

    static void flush();
};
