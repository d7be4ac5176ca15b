#pragma once
// Column kinds of the game's tables beyond the plain ones of RecordSchema.
#include <cstdint>
#include <string>
#include <type_traits>

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/zelklib/data/RecordSchema.h"

// A time value: seconds since 1970, sent as local-time text "%Y-%m-%d %H:%M:%S" and
// written back in that form so that a value map reads back the same second. A cell
// that is not text (the server always sends text) reads as 0.
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> timeValueColumn(const char* name) {
    return dateColumn<Member>(name);
}

// An int32 column of decimal text that table JSON never fills: a row of table JSON keeps
// its default whatever the cell holds, while a JSON object or a value map sets it.
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> objectOnlyTextColumn(const char* name) {
    auto column = textColumn<Member>(name);
    column.notInTables = true;
    return column;
}
