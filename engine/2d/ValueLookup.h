/*
 * Reads typed values out of a ValueMap, with find() deciding for all the helpers whether a key
 * counts as present.
 */
#pragma once
// Lookups in property-list maps that never fail: a missing key gives the fallback.
#include <string>

#include "engine/base/Value.h"

namespace engine::values {

// A key holding a null value counts as missing, so the fallback applies to it as well. The pointer
// refers into the map and lasts only as long as that entry.
inline const Value* find(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() || it->second.isNull() ? nullptr : &it->second;
}
inline float floatFor(const ValueMap& map, const std::string& key, float fallback = 0.f) {
    const Value* v = find(map, key);
    return v ? v->asFloat() : fallback;
}
inline int intFor(const ValueMap& map, const std::string& key, int fallback = 0) {
    const Value* v = find(map, key);
    return v ? v->asInt() : fallback;
}
inline bool boolFor(const ValueMap& map, const std::string& key, bool fallback = false) {
    const Value* v = find(map, key);
    return v ? v->asBool() : fallback;
}
inline std::string stringFor(const ValueMap& map, const std::string& key, const std::string& fallback = "") {
    const Value* v = find(map, key);
    return v ? v->asString() : fallback;
}
// Null also when the value is of another type, so asValueMap() is reached only for a real map.
inline const ValueMap* mapFor(const ValueMap& map, const std::string& key) {
    const Value* v = find(map, key);
    return v && v->getType() == Value::Type::MAP ? &v->asValueMap() : nullptr;
}
inline const ValueVector* vectorFor(const ValueMap& map, const std::string& key) {
    const Value* v = find(map, key);
    return v && v->getType() == Value::Type::VECTOR ? &v->asValueVector() : nullptr;
}

} // namespace engine::values
