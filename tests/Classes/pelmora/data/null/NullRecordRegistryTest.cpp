/*
 * Checks that the macro registers a table's null record before main runs, and that registered null
 * records still equal their defaults after rows come and go. A small table defined here stands for
 * the real ones: its lookup returns a reference to the shared null record when a key is absent, so
 * the tests compare addresses.
 */
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/startup/ConfigAllFileData.h"

namespace {

// A table of the usual shape: rows by key, absent keys answered by NullObject.
struct MTestRecord {
    int testId = 0;
    std::string name;
    std::vector<int> list;
    bool operator==(const MTestRecord&) const = default;
};

class MTestRecordDao {
public:
    static const MTestRecord NullObject;
    static std::map<int, MTestRecord>& rows() {
        static std::map<int, MTestRecord> r;
        return r;
    }
    static const MTestRecord& selectById(int id) {
        auto it = rows().find(id);
        return it == rows().end() ? NullObject : it->second;
    }
};

const MTestRecord MTestRecordDao::NullObject{};
} // namespace

// At the global scope, as in a table's own file.
PELMORA_NULL_RECORD_ROW(MTestRecordDao, MTestRecord);

namespace {

TEST(NullRecordRegistry, RowsBuiltBeforeMain) {
    const auto* row = NullRecordRegistry::find("MTestRecordDao");
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(&MTestRecordDao::NullObject, row->record);
    EXPECT_NE(nullptr, NullRecordRegistry::find("ConfigAllFileData"));
}

TEST(NullRecordRegistry, EveryNullRecordHoldsItsDefault) {
    MTestRecordDao::rows()[5] = MTestRecord{5, "five", {1, 2}};
    EXPECT_EQ(&MTestRecordDao::NullObject, &MTestRecordDao::selectById(6));
    MTestRecordDao::rows().erase(5);
    EXPECT_EQ(&MTestRecordDao::NullObject, &MTestRecordDao::selectById(5));
    // Covers every table linked into this test program, not just the one above. A null record
    // changed through a reference would fail here under its table's name.
    for (const auto& row : NullRecordRegistry::rows())
        EXPECT_TRUE(row.isDefault()) << row.table;
    MTestRecordDao::rows().clear();
}

} // namespace
