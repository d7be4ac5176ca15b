#include "Classes/pelmora/data/ValueMapOf.h"

#include <string>
#include <tuple>

namespace valuemapof {

void put(engine::ValueMap& map, std::string_view key, engine::Value&& value) {
    map.emplace(std::piecewise_construct, std::forward_as_tuple(key.data(), key.size()),
                std::forward_as_tuple(std::move(value)));
}

void set(engine::ValueMap& map, std::string_view key, engine::Value&& value) {
    map.insert_or_assign(std::string(key), std::move(value));
}

} // namespace valuemapof
