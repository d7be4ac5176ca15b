#pragma once
// Column kinds of the card tables that the generic columns do not cover: 32-bit
// codes that arrive as decimal text, and "...Json" lists that a key-value map may
// leave out.
#include <cjson/cJSON.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

namespace gamedata {

// Leading decimal number of a text (white space skipped, optional sign; 0 without
// digits), clamped to the 32-bit range.
inline int parseTextInt(const char* text) {
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The server sends text; a number is taken by its integer value, anything else is 0.
inline int readTextIntJson(const cJSON* item) {
    if (isJsonString(item)) return parseTextInt(item->valuestring);
    if (isJsonNumber(item)) return item->valueint;
    return 0;
}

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

// An int32 column that JSON delivers as decimal text.
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> textColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    return {name, [](R& r, const cJSON* item) { r.*Member = gamedata::readTextIntJson(item); },
            [](R& r, const engine::Value& v) { r.*Member = v.asInt(); },
            [](const R& r) { return engine::Value(r.*Member); }};
}

// A list of sub-records under "l".
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> listColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    return {name, [](R& r, const cJSON* item) { gamedata::readJson(r.*Member, item); },
            [](R& r, const engine::Value& v) { gamedata::readListValue(r.*Member, v); },
            [](const R& r) { return gamedata::writeValue(r.*Member); }};
}
