#pragma once
// Typed reads out of key-value maps with safe defaults.
#include <string>

#include "engine/base/Value.h"

class DictUtil {
public:
    static engine::ValueMap cstrToDictionary(const char* str);
    static std::string asString(const engine::ValueMap& dict, const std::string& key);
    static int asInt(const engine::ValueMap& dict, const std::string& key);
    static float asFloat(const engine::ValueMap& dict, const std::string& key);
    static bool asBool(const engine::ValueMap& dict, const std::string& key);
    // True for any value, a none value included.
    static bool hasDataForKey(const engine::ValueMap& dict, const std::string& key);
};
