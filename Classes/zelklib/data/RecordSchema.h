#pragma once
// The columns of a table record: how each field is read from a JSON value or a
// variant and written back to a variant. Record classes stay plain (no base, no
// virtuals); each keeps one static schema built from member pointers:
//
//     const RecordSchema<MFoo>& MFoo::schema() {
//         static const RecordSchema<MFoo> s{column<&MFoo::fooId>("fooId"), ...};
//         return s;
//     }
//
// Field kinds: int, std::int64_t, std::string, bool, enumerations (sent as
// decimal strings), std::vector<int> and std::vector<SubRecord> for the "...Json"
// columns ({"l": [...]}). An int or an enumeration that the server sends as decimal
// text is a textColumn.
#include <cjson/cJSON.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Classes/zelklib/data/WholeNumber.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace gamedata {

template <class T, class = void> struct HasSchema : std::false_type {};
template <class T> struct HasSchema<T, std::void_t<decltype(T::schema())>> : std::true_type {};

// A flag of the table reader's own string items: the text's length is in valueint.
constexpr int kStringLengthInValueint = 1 << 12;
// With it, a flag of a text that is read where it stands in the document: its bytes end
// at the closing quote, with no NUL after them. Only the readers of the plain column
// kinds below (which stop at the length or at the first byte that is no digit) are handed
// such an item; a column of its own gets a NUL-terminated copy.
constexpr int kStringInDocument = 1 << 13;

// What a column holds, so that the table reader knows which of its values can be beyond
// the column; Other for the columns a table defines itself.
enum class ColumnKind : unsigned char { Other, Int, Int64, Text, Bool, TextInt, Enum, List };

inline bool isJsonString(const cJSON* item) {
    return item && (item->type & 0xFF) == cJSON_String && item->valuestring;
}
inline bool isJsonNumber(const cJSON* item) {
    return item && (item->type & 0xFF) == cJSON_Number;
}

// The first member "l" of an object cell, whatever its kind; null when there is none.
inline const cJSON* firstListMember(const cJSON* item) {
    if (!item || (item->type & 0xFF) != cJSON_Object) return nullptr;
    for (const cJSON* m = item->child; m; m = m->next)
        if (m->string && std::string_view(m->string) == "l") return m;
    return nullptr;
}
// The first member "l" of a "...Json" column, if it is an array.
inline const cJSON* listOf(const cJSON* item) {
    const cJSON* l = firstListMember(item);
    return l && (l->type & 0xFF) == cJSON_Array ? l : nullptr;
}

namespace detail {
// How many of eight bytes, from the lowest, are ASCII digits before the first that is none:
// a byte below '0' borrows, one above '9' carries into its top bit, and the bytes below
// the first such byte are digits, so neither crosses into it.
inline unsigned leadingDigits(std::uint64_t x) {
    const std::uint64_t flags =
        ((x - 0x3030303030303030ULL) | (x + 0x4646464646464646ULL)) & 0x8080808080808080ULL;
    return flags ? static_cast<unsigned>(__builtin_ctzll(flags)) / 8 : 8;
}
// The number of eight digit values (0 to 9), one a byte, the first one lowest: digit pairs,
// then pairs of pairs, in three multiplications.
inline std::uint64_t eightDigitsValue(std::uint64_t x) {
    x = x * 10 + (x >> 8);
    return ((x & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)) +
            ((x >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))) >>
           32;
}

// The decimal reader below; with end, whole blocks of eight digits before it are read
// at once (the text goes on to end at least, and the byte at end is no digit).
inline long long decimalUpTo(const char* p, const char* end, bool* overflowed) {
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    unsigned long long v = 0;
    const char* const first = p;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (int block = 0; end && block < 2 && end - p >= 8; ++block) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        if (leadingDigits(x) != 8) break;
        v = v * 100000000ULL + eightDigitsValue(x - 0x3030303030303030ULL);
        p += 8;
    }
#endif
    // Eighteen digits stay below the limit: the check starts at the nineteenth.
    for (; *p >= '0' && *p <= '9' && p - first < 18; ++p)
        v = v * 10 + static_cast<unsigned>(*p - '0');
    const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    bool over = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned d = static_cast<unsigned>(*p - '0');
        if (over || v > (limit - d) / 10) {
            over = true;
            continue;
        }
        v = v * 10 + d;
    }
    if (overflowed) *overflowed = over;
    if (over) return negative ? LLONG_MIN : LLONG_MAX;
    return negative ? static_cast<long long>(0ULL - v) : static_cast<long long>(v);
}
} // namespace detail

// Leading decimal number of a text as strtoll reads it in base 10 (white space skipped,
// optional sign, 0 without digits, the 64-bit limit on overflow), without its locale
// and error bookkeeping: tables read millions of these. *overflowed says whether the
// limit was taken.
inline long long parseDecimal(const char* p, bool* overflowed = nullptr) {
    return detail::decimalUpTo(p, nullptr, overflowed);
}

// Leading decimal number of a text (white space skipped, optional sign; 0 without
// digits), clamped to the 32-bit range.
inline int parseTextInt(const char* text) {
    return saturate::clamp<int>(parseDecimal(text));
}

// The decimal number of a string item: one of the table reader's, whose length is known,
// is read eight digits at a time.
inline long long decimalOf(const cJSON* item) {
    const char* text = item->valuestring;
    return detail::decimalUpTo(text, (item->type & kStringLengthInValueint) ? text + item->valueint : nullptr,
                               nullptr);
}

// The server sends text; a number is taken by its integer value, anything else is 0.
inline int readTextIntJson(const cJSON* item) {
    if (isJsonString(item)) return saturate::clamp<int>(decimalOf(item));
    if (isJsonNumber(item)) return item->valueint;
    return 0;
}

// --- JSON value into a field ---
// A number by its integer value (cJSON truncates and clamps it); true is 1.
inline void readJson(int& f, const cJSON* item) {
    if (isJsonNumber(item))
        f = item->valueint;
    else
        f = item && (item->type & 0xFF) == cJSON_True ? 1 : 0;
}
inline void readJson(std::int64_t& f, const cJSON* item) {
    if (isJsonString(item)) {
        f = decimalOf(item);
    } else if (isJsonNumber(item)) {
        f = saturate::clamp<std::int64_t>(item->valuedouble); // whole 64 bits, not the parser's int
    } else {
        f = 0;
    }
}
// A cell's text as the text columns take it: by its length when the table reader knows
// it, up to its NUL otherwise. Text columns always arrive as strings; anything else reads
// as empty.
inline std::string_view textOf(const cJSON* item) {
    if (!isJsonString(item)) return {};
    if (item->type & kStringLengthInValueint)
        return {item->valuestring, static_cast<std::size_t>(item->valueint)};
    return item->valuestring;
}
inline void readJson(std::string& f, const cJSON* item) {
    f.assign(textOf(item));
}
inline void readJson(bool& f, const cJSON* item) {
    f = item && (item->type & 0xFF) == cJSON_True;
}
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0> void readJson(E& f, const cJSON* item) {
    f = static_cast<E>(readTextIntJson(item));
}
inline void readJson(std::vector<int>& f, const cJSON* item) {
    f.clear();
    if (const cJSON* l = listOf(item))
        for (const cJSON* e = l->child; e; e = e->next)
            f.push_back(isJsonNumber(e) ? e->valueint : 0);
}
template <class S, std::enable_if_t<HasSchema<S>::value, int> = 0>
void readJson(std::vector<S>& f, const cJSON* item) {
    f.clear();
    if (const cJSON* l = listOf(item))
        for (const cJSON* e = l->child; e; e = e->next) {
            S s;
            S::schema().setup(s, e);
            f.push_back(std::move(s));
        }
}

// --- variant into a field ---
// The column a record's value road is reading now (set by RecordSchema::setup), so that a
// number out of its field's range or a text that is no number is said with its name.
// What the line says the value came from: a record, or a table's cell read again.
inline thread_local const char* tl_valueColumn = nullptr;
inline thread_local const char* tl_valueWhere = "record";

// A number column filled from a map reads a text as the same text in a table cell is read:
// by its leading decimal number (blanks and a sign first; "1e3" and "2.5" by their leading
// digits, "0x10" as 0), kept within the field's range, so that a record written to a map and
// read back, or sent either way, keeps its value. A text that is not a plain number, or one
// beyond the field, is said. A 64-bit column reads a boolean by its text, as atoll would
// ("true" gives 0); every other kind is read by its value.
inline bool isPlainDecimalText(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || (t.front() >= '\t' && t.front() <= '\r')))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || (t.back() >= '\t' && t.back() <= '\r')))
        t.remove_suffix(1);
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}
inline std::int64_t mapWholeOf(const engine::Value& v, std::int64_t lo, std::int64_t hi, bool boolByText) {
    if (v.getType() == engine::Value::Type::BOOLEAN && boolByText) return 0;
    if (v.getType() != engine::Value::Type::STRING) return wholeOf(v, lo, hi, tl_valueWhere, tl_valueColumn);
    const std::string& text = v.asString();
    bool overflowed = false;
    const long long leading = parseDecimal(text.c_str(), &overflowed);
    const std::int64_t read = std::clamp<long long>(leading, lo, hi);
    const bool plain = isPlainDecimalText(text);
    const bool blank = text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    if (!blank && (!plain || overflowed || read != leading)) {
        std::string shown(text.substr(0, 40));
        if (text.size() > 40) shown += "...";
        engine::log(engine::LogLevel::Warn, "%s: %s \"%s\" %s %lld", tl_valueWhere ? tl_valueWhere : "value",
                    tl_valueColumn ? tl_valueColumn : "(unnamed)", shown.c_str(),
                    plain ? "is out of range; kept as" : "is not a number; read as",
                    static_cast<long long>(read));
    }
    return read;
}

inline void readValue(int& f, const engine::Value& v) {
    f = static_cast<int>(mapWholeOf(v, INT_MIN, INT_MAX, false));
}
inline void readValue(std::int64_t& f, const engine::Value& v) {
    f = mapWholeOf(v, INT64_MIN, INT64_MAX, true);
}
inline void readValue(std::string& f, const engine::Value& v) {
    f = v.asString();
}
inline void readValue(bool& f, const engine::Value& v) {
    f = v.asBool();
}
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
void readValue(E& f, const engine::Value& v) {
    int i = 0;
    readValue(i, v);
    f = static_cast<E>(i);
}
// A map without "l" leaves the list as it was; with "l" (even empty) it replaces it.
inline void readValue(std::vector<int>& f, const engine::Value& v) {
    auto it = v.asValueMap().find("l");
    if (it == v.asValueMap().end()) return;
    f.clear();
    for (const auto& e : it->second.asValueVector()) {
        int i = 0;
        readValue(i, e);
        f.push_back(i);
    }
}
template <class S, std::enable_if_t<HasSchema<S>::value, int> = 0>
void readValue(std::vector<S>& f, const engine::Value& v) {
    auto it = v.asValueMap().find("l");
    if (it == v.asValueMap().end()) return;
    f.clear();
    for (const auto& e : it->second.asValueVector()) {
        S s;
        S::schema().setup(s, e.asValueMap());
        f.push_back(std::move(s));
    }
}

// --- field into a variant ---
inline engine::Value writeValue(int f) {
    return engine::Value(f);
}
inline engine::Value writeValue(std::int64_t f) {
    return engine::Value(std::to_string(static_cast<long long>(f)));
}
inline engine::Value writeValue(const std::string& f) {
    return engine::Value(f);
}
inline engine::Value writeValue(bool f) {
    return engine::Value(f);
}
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0> engine::Value writeValue(E f) {
    return engine::Value(static_cast<int>(f));
}
inline engine::Value writeValue(const std::vector<int>& f) {
    engine::ValueVector l;
    l.reserve(f.size());
    for (int e : f)
        l.emplace_back(e);
    return engine::Value(engine::ValueMap{{"l", engine::Value(std::move(l))}});
}
template <class S, std::enable_if_t<HasSchema<S>::value, int> = 0>
engine::Value writeValue(const std::vector<S>& f) {
    engine::ValueVector l;
    l.reserve(f.size());
    for (const S& e : f)
        l.emplace_back(S::schema().toValueMap(e));
    return engine::Value(engine::ValueMap{{"l", engine::Value(std::move(l))}});
}

template <class M> struct MemberOf;
template <class R, class T> struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> constexpr ColumnKind kindOf() {
    if constexpr (std::is_same_v<T, int>)
        return ColumnKind::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return ColumnKind::Int64;
    else if constexpr (std::is_same_v<T, std::string>)
        return ColumnKind::Text;
    else if constexpr (std::is_same_v<T, bool>)
        return ColumnKind::Bool;
    else if constexpr (std::is_enum_v<T>)
        return ColumnKind::Enum;
    else if constexpr (IsVector<T>::value)
        return ColumnKind::List;
    else
        return ColumnKind::Other;
}

} // namespace gamedata

template <class R> struct RecordColumn {
    const char* name;
    void (*fromJson)(R&, const cJSON*);
    void (*fromValue)(R&, const engine::Value&);
    engine::Value (*toValue)(const R&);
    gamedata::ColumnKind kind = gamedata::ColumnKind::Other;
    // A quantity: never below 0 (amountColumn).
    bool amount = false;
    // Table JSON never fills it: the column mapping and the row reader take it for no column.
    bool notInTables = false;
};

// A column read straight into a data member.
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> column(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    return {name, [](R& r, const cJSON* item) { gamedata::readJson(r.*Member, item); },
            [](R& r, const engine::Value& v) { gamedata::readValue(r.*Member, v); },
            [](const R& r) { return gamedata::writeValue(r.*Member); },
            gamedata::kindOf<typename gamedata::MemberOf<decltype(Member)>::Type>()};
}

// A quantity (a count, a balance, a level, a price) in an int or int64 field: read as the
// plain column does, and never below 0 (a negative value reads as 0 and is said so: on the
// value road at once, by the table reader once a column in a load).
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> amountColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    using T = typename gamedata::MemberOf<decltype(Member)>::Type;
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>);
    return {name,
            [](R& r, const cJSON* item) {
                gamedata::readJson(r.*Member, item);
                if (r.*Member < 0) r.*Member = 0;
            },
            [](R& r, const engine::Value& v) {
                r.*Member = static_cast<T>(gamedata::mapWholeOf(v, 0, std::numeric_limits<T>::max(),
                                                                std::is_same_v<T, std::int64_t>));
            },
            [](const R& r) { return gamedata::writeValue(r.*Member); },
            gamedata::kindOf<T>(),
            true};
}

// An int32 column, or a 32-bit enumeration, that JSON delivers as decimal text.
template <auto Member>
RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> textColumn(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    using T = typename gamedata::MemberOf<decltype(Member)>::Type;
    static_assert(std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int)));
    return {
        name, [](R& r, const cJSON* item) { r.*Member = static_cast<T>(gamedata::readTextIntJson(item)); },
        [](R& r, const engine::Value& v) { gamedata::readValue(r.*Member, v); },
        [](const R& r) { return engine::Value(static_cast<int>(r.*Member)); }, gamedata::ColumnKind::TextInt};
}

template <class R> class RecordSchema {
public:
    RecordSchema(std::initializer_list<RecordColumn<R>> columns) : _columns(columns) {
        for (std::size_t i = 0; i < _columns.size(); ++i)
            _index.emplace(_columns[i].name, static_cast<int>(i));
    }

    std::size_t size() const { return _columns.size(); }
    const RecordColumn<R>& at(std::size_t i) const { return _columns[i]; }
    // The field index of a column name; -1 when the record has no such column.
    int indexOf(std::string_view name) const {
        auto it = _index.find(name);
        return it == _index.end() ? -1 : it->second;
    }

    // A row given as an object of column names.
    void setup(R& r, const cJSON* object) const {
        if (!object) return;
        for (const cJSON* m = object->child; m; m = m->next) {
            if (!m->string) continue;
            int i = indexOf(m->string);
            if (i < 0) continue;
            // A null sets a number to 0 but leaves a text or an enumeration as it was, a
            // code read from text included.
            const gamedata::ColumnKind kind = _columns[i].kind;
            if ((m->type & 0xFF) == cJSON_NULL &&
                (kind == gamedata::ColumnKind::Text || kind == gamedata::ColumnKind::Enum ||
                 kind == gamedata::ColumnKind::TextInt))
                continue;
            _columns[i].fromJson(r, m);
        }
    }
    // A row given as an array; columns[i] is the field index of the i-th value.
    void setupFromFieldArray(R& r, const std::vector<int>& columns, const cJSON* row) const {
        if (!row) return;
        std::size_t i = 0;
        for (const cJSON* v = row->child; v && i < columns.size(); v = v->next, ++i) {
            int f = columns[i];
            // An index that is no column position of the record is skipped, as -1 is.
            if (f < 0 || static_cast<std::size_t>(f) >= _columns.size() || (v->type & 0xFF) == cJSON_NULL ||
                _columns[f].notInTables)
                continue;
            _columns[f].fromJson(r, v);
        }
    }
    void setup(R& r, const engine::ValueMap& map) const {
        const char* const outer = gamedata::tl_valueColumn; // a sub-record's columns are read inside
        for (const auto& c : _columns) {
            auto it = map.find(c.name);
            if (it == map.end()) continue;
            gamedata::tl_valueColumn = c.name;
            c.fromValue(r, it->second);
        }
        gamedata::tl_valueColumn = outer;
    }
    engine::ValueMap toValueMap(const R& r) const {
        engine::ValueMap map;
        map.reserve(_columns.size());
        for (const auto& c : _columns)
            map.emplace(c.name, c.toValue(r));
        return map;
    }

private:
    std::vector<RecordColumn<R>> _columns;
    std::unordered_map<std::string_view, int> _index;
};

// The row operations of a record that only arrives in replies: no table keeps it, so it
// has no reader for a table's field arrays.
#define PELMORA_REPLY_RECORD(R)                                                                              \
    static const RecordSchema<R>& schema();                                                                  \
    void setup(const cJSON* object) {                                                                        \
        schema().setup(*this, object);                                                                       \
    }                                                                                                        \
    void setup(const engine::ValueMap& map) {                                                                \
        schema().setup(*this, map);                                                                          \
    }                                                                                                        \
    engine::ValueMap toValueMap() const {                                                                    \
        return schema().toValueMap(*this);                                                                   \
    }

// The four row operations every table record offers, forwarded to its schema.
#define PELMORA_GAME_RECORD(R)                                                                               \
    PELMORA_REPLY_RECORD(R)                                                                                  \
    void setupFromFieldArray(const std::vector<int>& columns, const cJSON* row) {                            \
        schema().setupFromFieldArray(*this, columns, row);                                                   \
    }
