#pragma once
// Column kinds of the card tables that the generic columns do not cover: "...Json"
// lists that a key-value map may leave out.
#include <cjson/cJSON.h>

#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

namespace gamedata {

// A list column read from a map: only when the map under the column holds "l";
// otherwise the list stays as it was.
template <class S> void readListValue(std::vector<S>& f, const engine::Value& v) {
    const engine::ValueMap& m = v.asValueMap();
    auto it = m.find("l");
    if (it == m.end()) return;
    f.clear();
    for (const auto& e : it->second.asValueVector()) {
        S s;
        s.setup(e.asValueMap());
        f.push_back(std::move(s));
    }
}

} // namespace gamedata

// A list of sub-records under "l".
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> listColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    return {name, [](R& r, const cJSON* item) { gamedata::readJson(r.*Member, item); },
            [](R& r, const engine::Value& v) { gamedata::readListValue(r.*Member, v); },
            [](const R& r) { return gamedata::writeValue(r.*Member); }};
}
