#pragma once
// Reads of the beginner lessons' fixed data files: a group object by key, and an id written
// as a number or a numeric text (its leading digits count; none gives 0).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "engine/base/Value.h"

namespace lessonfixed {

inline const engine::ValueMap* findMap(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::MAP ? &it->second.asValueMap()
                                                                               : nullptr;
}

inline void readId(const engine::ValueMap& group, const char* key, std::int64_t& out) {
    auto it = group.find(key);
    if (it != group.end()) out = gamedata::parseDecimal(it->second.asString().c_str());
}

} // namespace lessonfixed
