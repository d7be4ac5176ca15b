#pragma once
// A whole number read from a reply or a record's value: what every typed read of a
// number (PartsBaseReader, the record columns' value road) goes through. A number is
// brought into the field's range as it is read (kept at the limit), and a text that is
// no number reads as the fallback; either is said in one log line, with the field's name.
#include <cstdint>

#include "engine/base/Value.h"

namespace gamedata {

enum class WholeFault : unsigned char {
    None,       // read as it came
    Absent,     // none (JSON null) or an empty text: the fallback, nothing said
    NotANumber, // a text that is no number, a list, a map, NaN: the fallback ("12ab": 12)
    OutOfRange, // beyond [lo, hi]: kept at the nearer limit
};

struct Whole {
    std::int64_t value = 0;
    WholeFault fault = WholeFault::None;
};

// v as a whole number within [lo, hi] (a number's fraction is dropped toward zero). Texts
// are decimal, optionally signed, with blanks around ("12", " -3 "); digits followed by
// anything else ("12ab", "1e3", "2.5") are read by their leading number, a NotANumber all
// the same. A text without digits is no number: the fallback.
Whole readWhole(const engine::Value& v, std::int64_t lo, std::int64_t hi, std::int64_t fallback = 0);

// The same, saying a fault in one line: "<where>: <name> <value> is out of range; kept as
// <n>" or "... is not a number; read as <fallback>".
std::int64_t wholeOf(const engine::Value& v, std::int64_t lo, std::int64_t hi, const char* where,
                     const char* name, std::int64_t fallback = 0);

} // namespace gamedata
