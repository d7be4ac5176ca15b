#pragma once
// What the guild's request objects share: the reply's "result" object, and a 64-bit id as the
// decimal text the server expects.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace guildrequest {

// The "result" object, or null when the reply has none.
inline const engine::ValueMap* resultOf(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    return it != reply.end() && it->second.getType() == engine::Value::Type::MAP ? &it->second.asValueMap()
                                                                                 : nullptr;
}

inline engine::Value idText(std::int64_t id) {
    return engine::Value(std::to_string(static_cast<long long>(id)));
}

} // namespace guildrequest
