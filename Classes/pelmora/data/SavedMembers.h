#pragma once
// Readers and writers of one member of a saved key-value map (the battle's resume data and
// the maps nested in it). A reader answers false and leaves its target as it was when the
// key is absent.
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

namespace savedmembers {

inline void writeIntMember(const char* key, int value, engine::ValueMap& map) {
    map[key] = engine::Value(value);
}

inline void writeVectorOfIntMember(const char* key, const std::vector<int>& values, engine::ValueMap& map) {
    engine::ValueVector list;
    list.reserve(values.size());
    for (int v : values)
        list.emplace_back(v);
    map[key] = engine::Value(std::move(list));
}

inline bool readIntMember(const char* key, int& target, const engine::ValueMap& map) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    target = it->second.asInt();
    return true;
}

// Appends after what the target already holds.
inline bool readVectorOfIntMember(const char* key, std::vector<int>& target, const engine::ValueMap& map) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    for (const engine::Value& v : it->second.asValueVector())
        target.push_back(v.asInt());
    return true;
}

// Replaces the held object (deleting it) by one made from the entry's map.
template <class T>
bool readSerializableObjectMember(const char* key, std::unique_ptr<T>& slot, const engine::ValueMap& map) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    slot = T::createWithSaveData(it->second.asValueMap());
    return true;
}

} // namespace savedmembers
