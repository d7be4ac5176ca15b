#pragma once
// What the guild's request objects share: the reply's "result" object, and a 64-bit id as the
// decimal text the server expects.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Value.h"

namespace guildrequest {

// The "result" object, or null when the reply has none.
inline const engine::ValueMap* resultOf(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    return it != reply.end() && it->second.getType() == engine::Value::Type::MAP ? &it->second.asValueMap()
                                                                                 : nullptr;
}

// The request's own code, not the reply's "status": a reply without a numeric one reaches setup
// too, with code 4, and read as 0 it would be taken for a success.
inline bool succeeded(ConfigBase& request) {
    return request.getResultCode() == 0;
}

// The "result" object of a reply that made what was asked (its request's code 0), or null.
inline const engine::ValueMap* madeResult(ConfigBase& request, const engine::ValueMap& reply) {
    return succeeded(request) ? resultOf(reply) : nullptr;
}

inline engine::Value idText(std::int64_t id) {
    return engine::Value(std::to_string(static_cast<long long>(id)));
}

} // namespace guildrequest
