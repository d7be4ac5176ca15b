#pragma once
// Every table's null record, listed as it is built: each table's source file adds
// its row at static construction (PELMORA_NULL_RECORD_ROW), so a check can walk
// all of them and see that each still holds its type's default value.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/data/GameDataDaoLoad.h"

class NullRecordRegistry {
public:
    struct Row {
        std::string table;
        const void* record;              // the null record itself (one fixed address)
        std::function<bool()> isDefault; // the record equals a default-constructed one
    };

    // Built on first use, so rows may be added from any file's static construction.
    static std::vector<Row>& rows();
    static bool add(std::string table, const void* record, std::function<bool()> isDefault);
    static const Row* find(const std::string& table);
};

#define PELMORA_NULL_RECORD_CONCAT2(a, b) a##b
#define PELMORA_NULL_RECORD_CONCAT(a, b) PELMORA_NULL_RECORD_CONCAT2(a, b)

namespace nullrecord {
// A table record is compared by its columns' values; a plain value type by its own equality.
// Only a record's schema columns are compared: a member outside them, set on a null record,
// is not seen.
template <class Record> bool isDefault(const Record& record) {
    if constexpr (requires { record.toValueMap(); })
        return record.toValueMap() == Record{}.toValueMap();
    else
        return record == Record{};
}
} // namespace nullrecord

// Registers Owner::NullObject (of type Record) under the owner's name. Written at the global scope, in the
// table's own file: a table class (GameDataDao) gets its loads built there too (PELMORA_GAME_DATA_DAO_LOAD).
#define PELMORA_NULL_RECORD_ROW(Owner, Record)                                                               \
    static const bool PELMORA_NULL_RECORD_CONCAT(s_nullRecordRow_, __LINE__) = NullRecordRegistry::add(      \
        #Owner, &Owner::NullObject, [] { return nullrecord::isDefault<Record>(Owner::NullObject); });        \
    PELMORA_GAME_DATA_DAO_LOAD(Owner)
