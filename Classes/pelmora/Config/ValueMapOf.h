#pragma once
// A map made key by key in the order given: the same map (and so the same order when it
// is walked) as a braced list of those pairs, whose values would each be copied out of
// the list once more.
#include <utility>

#include "engine/base/Value.h"

namespace valuemapof {

inline void putAll(engine::ValueMap&) {}

template <class... Rest>
void putAll(engine::ValueMap& map, const char* key, engine::Value&& value, Rest&&... rest) {
    map.emplace(key, std::move(value));
    putAll(map, std::forward<Rest>(rest)...);
}

// mapOf("a", Value(1), "b", Value(text)): pairs of a key and a value to move in.
template <class... Pairs> engine::ValueMap mapOf(Pairs&&... pairs) {
    engine::ValueMap map;
    putAll(map, std::forward<Pairs>(pairs)...);
    return map;
}

} // namespace valuemapof
