#pragma once
// The two loads of a table (GameDataDao::resetEntities and the streamed stageRows), built once per
// table: GameDataDao.h only declares them, so a file that merely reads a table does not
// build its loads again. The table's own file builds them with PELMORA_GAME_DATA_DAO_LOAD
// (PELMORA_NULL_RECORD_ROW does it for every table that lists its null record); a file
// that defines a table of its own (a test's) includes this header and gets them there.
#include <cjson/cJSON.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/zelklib/data/GameDataDao.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "engine/base/Log.h"

namespace gamedata {
// A number beyond every 32-bit column: said when the column kept it at its limit. Out of
// line, so that the cell reader below stays small enough to be inlined into the row loops.
// True when it was said.
template <class Record>
[[gnu::noinline]] bool noteOutOfRange(const Record& r, const RecordColumn<Record>& column, double d,
                                      const char* table, std::size_t row) {
    const engine::Value kept = column.toValue(r);
    bool clamped = false;
    if (kept.getType() == engine::Value::Type::INTEGER) {
        clamped = true;
    } else if (kept.getType() == engine::Value::Type::STRING) {
        // 64-bit columns keep their number as decimal text.
        const std::string& text = kept.asString();
        const bool decimal =
            !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos && text != "-";
        clamped = decimal && !(d > -9223372036854775808.0 && d < 9223372036854775808.0);
    }
    if (clamped)
        engine::log(engine::LogLevel::Warn, "table %s: row %zu: %s %g is out of range; kept as %s",
                    table ? table : "(unnamed)", row, column.name, d, kept.asString().c_str());
    return clamped;
}

// A digit string beyond what its integer column holds (a 32-bit text column, a 64-bit
// column): said when the column kept it at its limit; a text column keeps the text as it
// came and says nothing. True when it was said.
template <class Record>
[[gnu::noinline]] bool noteTextOutOfRange(const Record& r, const RecordColumn<Record>& column,
                                          const cJSON* item, const char* table, std::size_t row) {
    const char* text = item->valuestring;
    const std::size_t length =
        (item->type & kStringLengthInValueint) ? static_cast<std::size_t>(item->valueint) : std::strlen(text);
    bool overflowed = false;
    const long long v = parseDecimal(text, &overflowed);
    const engine::Value kept = column.toValue(r);
    bool clamped = false;
    if (kept.getType() == engine::Value::Type::INTEGER) {
        // An int column of numbers reads a text as 0; only a text column keeps the limit.
        const int k = kept.asInt();
        clamped = (overflowed || v > INT_MAX || v < INT_MIN) && (k == INT_MAX || k == INT_MIN);
    } else if (kept.getType() == engine::Value::Type::STRING && overflowed) {
        const std::string& k = kept.asString();
        clamped = k == std::to_string(LLONG_MAX) || k == std::to_string(LLONG_MIN);
    }
    if (clamped) {
        // A hostile text may be long: the line shows its start.
        const int shown = static_cast<int>(length < 32 ? length : 32);
        engine::log(engine::LogLevel::Warn, "table %s: row %zu: %s \"%.*s%s\" is out of range; kept as %s",
                    table ? table : "(unnamed)", row, column.name, shown, text, length > 32 ? "..." : "",
                    kept.asString().c_str());
    }
    return clamped;
}

// A cell its column cannot keep as it came (a text in a number column, a negative
// quantity): said with table, row and column, the cell's start shown. True: said.
template <class Record>
[[gnu::noinline]] bool noteCellFault(const RecordColumn<Record>& column, const cJSON* item, const char* table,
                                     std::size_t row, const char* what) {
    if ((item->type & 0xFF) == cJSON_String) {
        const char* text = item->valuestring;
        const std::size_t length = (item->type & kStringLengthInValueint)
                                       ? static_cast<std::size_t>(item->valueint)
                                       : std::strlen(text);
        const int shown = static_cast<int>(length < 32 ? length : 32);
        engine::log(engine::LogLevel::Warn, "table %s: row %zu: %s \"%.*s%s\" %s",
                    table ? table : "(unnamed)", row, column.name, shown, text, length > 32 ? "..." : "",
                    what);
    } else {
        engine::log(engine::LogLevel::Warn, "table %s: row %zu: %s %g %s", table ? table : "(unnamed)", row,
                    column.name, item->valuedouble, what);
    }
    return true;
}

// Whether a text starts as a number of at least that many digits (white space and a sign
// skipped, as the readers do): only a number of ten digits can be beyond a 32-bit column,
// of nineteen beyond a 64-bit one. Never reads past the text's end (its length, or the
// first byte that is no digit).
inline bool mayBeLongDecimal(const cJSON* item, int digits = 10) {
    // Most texts are too short to hold that many digits.
    if ((item->type & kStringLengthInValueint) && item->valueint < digits) return false;
    const char* p = item->valuestring;
    const char* end = (item->type & kStringLengthInValueint) ? p + item->valueint : nullptr;
    while ((!end || p < end) && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    if ((!end || p < end) && (*p == '-' || *p == '+')) ++p;
    for (int i = 0; i < digits; ++i, ++p)
        if ((end && p >= end) || *p < '0' || *p > '9') return false;
    return true;
}

// A text cell of an integer column that is not a few plain digits: said when its column
// cannot keep it as it came. True: said.
template <class Record>
[[gnu::noinline]] bool checkTextCell(Record& r, const RecordColumn<Record>& column, const cJSON* value,
                                     const char* table, std::size_t row) {
    const ColumnKind kind = column.kind;
    bool said = false;
    // The text's first byte past blanks tells a number from none; a number column of ints
    // never reads a text.
    const char* p = value->valuestring;
    const char* end = (value->type & kStringLengthInValueint) ? p + value->valueint : nullptr;
    while ((!end || p < end) && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    const bool empty = end ? p >= end : *p == '\0';
    const bool sign = !empty && (*p == '-' || *p == '+');
    const char* digit = sign ? p + 1 : p;
    const bool number = !empty && (!end || digit < end) && *digit >= '0' && *digit <= '9';
    if (kind == ColumnKind::Int) {
        if (!empty) said = noteCellFault(column, value, table, row, "is not a number; read as 0");
    } else if (!number) {
        if (!empty) said = noteCellFault(column, value, table, row, "is not a number; read as 0");
    } else if (mayBeLongDecimal(value, kind == ColumnKind::Int64 ? 19 : 10)) {
        said = noteTextOutOfRange(r, column, value, table, row);
    } else {
        // A floating form ("1e3", "2.5") is no exception: its leading digits, as on every road.
        const char* q = digit;
        while ((!end || q < end) && *q >= '0' && *q <= '9')
            ++q;
        while ((!end || q < end) && (*q == ' ' || (*q >= '\t' && *q <= '\r')))
            ++q;
        const bool more = end ? q < end : *q != '\0';
        if (more)
            said = noteCellFault(column, value, table, row, "is not a number; its leading digits are read");
        else if (column.amount && *p == '-')
            said = noteCellFault(column, value, table, row, "is below 0; read as 0");
    }
    return said;
}

// One cell into its field. The values stored are the column's rules alone; the lines said
// beside them are what keeps a damaged cell from passing as a number without a trace (the
// table itself answers no error). A number beyond what an integer column holds is kept at the
// column's limit, and said so: once a column in a load (said is that column's flag), so a
// table of a million such rows does not write a million lines. The column's kind rules
// out at once the values it never keeps at a limit (texts, flags and lists never; a
// 32-bit column of numbers no text; a 64-bit column nothing in its range).
template <class Record>
[[gnu::always_inline]] inline void readCell(Record& r, const RecordColumn<Record>& column, const cJSON* value,
                                            const char* table, std::size_t row, bool& said) {
    column.fromJson(r, value);
    if (said) return;
    const ColumnKind kind = column.kind;
    if (kind == ColumnKind::Text || kind == ColumnKind::Bool || kind == ColumnKind::List) return;
    const int type = value->type & 0xFF;
    if (type == cJSON_Number) {
        const double d = value->valuedouble;
        if (d >= -2147483648.0 && d <= 2147483647.0) { // every integer column holds it
            if (column.amount && d < 0)
                said = noteCellFault(column, value, table, row, "is below 0; read as 0");
            return;
        }
        if (kind == ColumnKind::Int64 && d > -9223372036854775808.0 && d < 9223372036854775808.0) {
            if (column.amount && d < 0)
                said = noteCellFault(column, value, table, row, "is below 0; read as 0");
            return;
        }
        said = noteOutOfRange(r, column, d, table, row);
    } else if (type == cJSON_String && value->valuestring) {
        if (kind == ColumnKind::Other) return;
        // Most number texts of a table are plain digits that their column holds (nine for a
        // 32-bit column, eighteen for a 64-bit one), or empty: only the rest are looked at
        // closely, out of line.
        if (value->type & kStringLengthInValueint) {
            const int n = value->valueint;
            if (n == 0) return;
            if (n < (kind == ColumnKind::Int64 ? 19 : 10) && kind != ColumnKind::Int) {
                unsigned bad = 0;
                for (int i = 0; i < n; ++i)
                    bad |=
                        static_cast<unsigned>(static_cast<unsigned char>(value->valuestring[i]) - '0') > 9u;
                if (!bad) return;
            }
        }
        said = checkTextCell(r, column, value, table, row);
    }
}

template <class Dao>
void TableLoads<Dao, std::void_t<typename Dao::GameDataDao>>::resetEntities(Dao& dao, const cJSON* table,
                                                                            bool update, bool del) {
    using Record = typename Dao::RecordType;
    auto& entities = dao._entities;
    // Player tables follow the flags as master tables do: only master updates and deletion
    // lists pass them, so a player table is always replaced whole in practice.
    if (!update && !del) entities.clear();
    if (!table || !table->child) return;
    const cJSON* meta = lastMember(table, "meta");
    const cJSON* records = lastMember(table, "records");
    if (!meta || !records) return;

    const char* name = table->string;
    const std::vector<int> columns = Dao::columnsOf(meta);
    const auto& schema = Record::schema();
    auto said = std::make_unique<bool[]>(schema.size()); // columns already said out of range
    std::size_t number = 0;
    for (const cJSON* row = records->child; row; row = row->next) {
        ++number;
        // Any row's children are its cells (an object's members in member order); a number,
        // a text or none has no children and gives a record at its defaults.
        Record r;
        std::size_t i = 0;
        for (const cJSON* v = row->child; v && i < columns.size(); v = v->next, ++i) {
            const int f = columns[i];
            if (f < 0 || (v->type & 0xFF) == cJSON_NULL) continue;
            const auto field = static_cast<std::size_t>(f);
            readCell(r, schema.at(field), v, name, number, said[field]);
        }
        if (del) {
            entities.erase(Dao::keyOf(r));
        } else if (update) {
            entities.assign(std::move(r));
        } else {
            entities.append(std::move(r));
        }
    }
    if (!update && !del) entities.finishLoad();
}

template <class Dao>
std::unique_ptr<StagedTable>
TableLoads<Dao, std::void_t<typename Dao::GameDataDao>>::stageRows(IGameDataRepository& table,
                                                                   const cJSON* meta, TableRows& rows) {
    using Record = typename Dao::RecordType;
    Dao& dao = static_cast<Dao&>(table);
    using Staged = typename Dao::GameDataDao::Staged;
    const auto& schema = Record::schema();
    // The column of each value, looked up once per table (null: a column nobody reads).
    std::vector<const RecordColumn<Record>*> columns;
    for (int f : Dao::columnsOf(meta))
        columns.push_back(f < 0 ? nullptr : &schema.at(static_cast<std::size_t>(f)));
    const char* name = rows.tableName();
    auto said = std::make_unique<bool[]>(columns.size()); // columns already said out of range
    auto staged = std::make_unique<Staged>(&dao);
    std::vector<const cJSON*> values;
    std::string copy; // a text in the document, for a column of the table's own
    const TextBlocksScope keep(staged->rows.texts());
    while (rows.next(values)) {
        const std::size_t number = rows.rowNumber();
        // Filled where it stays: no record is moved per row.
        Record& r = staged->rows.appendNew();
        const std::size_t n = values.size() < columns.size() ? values.size() : columns.size();
        for (std::size_t i = 0; i < n; ++i) {
            const RecordColumn<Record>* column = columns[i];
            const cJSON* value = values[i];
            if (!column || (value->type & 0xFF) == cJSON_NULL) continue;
            if ((value->type & kStringInDocument) && column->kind == ColumnKind::Other) {
                copy.assign(value->valuestring, static_cast<std::size_t>(value->valueint));
                cJSON terminated = *value;
                terminated.type &= ~kStringInDocument;
                terminated.valuestring = copy.data();
                readCell(r, *column, &terminated, name, number, said[i]);
                continue;
            }
            readCell(r, *column, value, name, number, said[i]);
        }
        staged->rows.appended();
    }
    if (rows.failed()) return nullptr;
    staged->rows.finishLoad();
    return staged;
}
} // namespace gamedata

// The table class's loads, built in this file; at the global scope, once per table. A
// class that is no table builds nothing.
#define PELMORA_GAME_DATA_DAO_LOAD(Dao) template struct gamedata::TableLoads<Dao>
