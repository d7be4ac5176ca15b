#pragma once
// A date column: the server's local "%Y-%m-%d %H:%M:%S" text, kept as seconds from the
// moment the row is read. A key-value map gets the text back, so a copied row keeps
// its date instead of reading as 1970.
#include <cstdint>
#include <type_traits>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/zelklib/data/RecordSchema.h"

namespace datecell {
// DateUtil::timeValueOf of a cell's text; 0 when the cell is not text (the server always
// sends text). Within one table load a text seen before gives its earlier value again:
// the conversion asks the system's time zone every time, and tables repeat their dates.
std::int64_t timeOf(const cJSON* item);
} // namespace datecell

// One weekday flag of a record's seven-long `week` sequence (0 Sunday), read and written
// under that weekday's own column.
template <class R, int Day> RecordColumn<R> weekColumn(const char* name) {
    static_assert(Day >= 0 && Day < 7);
    return {name,
            [](R& r, const cJSON* item) {
                int v = 0;
                gamedata::readJson(v, item);
                r.week[Day] = v;
            },
            [](R& r, const engine::Value& v) { r.week[Day] = v.asInt(); },
            [](const R& r) { return engine::Value(r.week[Day]); }};
}

template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> dateColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    static_assert(std::is_same_v<typename gamedata::MemberOf<decltype(Member)>::Type, std::int64_t>);
    return {name, [](R& r, const cJSON* item) { r.*Member = datecell::timeOf(item); },
            [](R& r, const engine::Value& v) { r.*Member = DateUtil::timeValueOf(v.asString()); },
            [](const R& r) { return engine::Value(DateUtil::format("%Y-%m-%d %H:%M:%S", r.*Member)); }};
}
