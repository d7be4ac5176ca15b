#pragma once
// A date column: the server's local "%Y-%m-%d %H:%M:%S" text, kept as seconds from the
// moment the row is read. A key-value map gets the text back, so a copied row keeps
// its date instead of reading as 1970.
#include <cstdint>
#include <type_traits>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/zelklib/data/RecordSchema.h"

template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> dateColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    static_assert(std::is_same_v<typename gamedata::MemberOf<decltype(Member)>::Type, std::int64_t>);
    return {name,
            // The server always sends text; any other cell reads as 0.
            [](R& r, const cJSON* item) {
                r.*Member = gamedata::isJsonString(item) ? DateUtil::timeValueOf(item->valuestring) : 0;
            },
            [](R& r, const engine::Value& v) { r.*Member = DateUtil::timeValueOf(v.asString()); },
            [](const R& r) { return engine::Value(DateUtil::format("%Y-%m-%d %H:%M:%S", r.*Member)); }};
}
