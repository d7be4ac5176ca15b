#pragma once
// The common start of the puzzle-mission readers: a reply is read only when it succeeded
// and carries a non-empty "result".
#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Value.h"

namespace puzzlereply {

inline bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// The reply's "result", or null when there is nothing to read.
inline const engine::ValueMap* resultOf(ConfigBase& request, const engine::ValueMap& reply) {
    if (request.getResultCode() != 0) return nullptr;
    const auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return nullptr;
    const engine::ValueMap& result = it->second.asValueMap();
    return result.empty() ? nullptr : &result;
}

} // namespace puzzlereply
