#pragma once
// A map made key by key in the order given: the same map (and so the same order when it
// is walked) as a braced list of those pairs, whose values would each be copied out of
// the list once more.
#include <string_view>
#include <utility>

#include "engine/base/Value.h"

namespace valuemapof {

// One insert, out of line, for every key of a save: the save runs cold twice a turn, and
// a call per key keeps its code a fraction of the size of an inlined insert per key.
// put adds a key the map does not have yet (an existing one is kept, as emplace does);
// set adds or replaces, as map[key] = value does.
void put(engine::ValueMap& map, std::string_view key, engine::Value&& value);
void set(engine::ValueMap& map, std::string_view key, engine::Value&& value);

inline void putAll(engine::ValueMap&) {}

template <class... Rest>
void putAll(engine::ValueMap& map, std::string_view key, engine::Value&& value, Rest&&... rest) {
    put(map, key, std::move(value));
    putAll(map, std::forward<Rest>(rest)...);
}

// mapOf("a", Value(1), "b", Value(text)): pairs of a key and a value to move in.
template <class... Pairs> engine::ValueMap mapOf(Pairs&&... pairs) {
    engine::ValueMap map;
    putAll(map, std::forward<Pairs>(pairs)...);
    return map;
}

} // namespace valuemapof
