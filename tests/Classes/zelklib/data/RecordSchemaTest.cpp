// Nested lists read from a key-value map: a map with "l" replaces the list, one without keeps it;
// a row array read through its column positions.
#include "Classes/zelklib/data/RecordSchema.h"

#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <vector>

namespace {

struct FourColumns {
    int a = 0, b = 0, c = 0, d = 0;
    PELMORA_GAME_RECORD(FourColumns)
};

} // namespace

const RecordSchema<FourColumns>& FourColumns::schema() {
    static const RecordSchema<FourColumns> s{column<&FourColumns::a>("a"), column<&FourColumns::b>("b"),
                                             column<&FourColumns::c>("c"), column<&FourColumns::d>("d")};
    return s;
}

namespace {

// Positions below 0 or past the last column are skipped; the cells after them still count.
TEST(RecordSchemaRowTest, PositionsThatAreNoColumnAreSkipped) {
    std::unique_ptr<cJSON, void (*)(cJSON*)> row(cJSON_Parse("[1, 2, 3, 4, 5, 6]"), cJSON_Delete);
    ASSERT_TRUE(row);
    FourColumns r;
    r.setupFromFieldArray({0, 4, 99, -1, -7, 3}, row.get());
    EXPECT_EQ(r.a, 1);
    EXPECT_EQ(r.b, 0);
    EXPECT_EQ(r.c, 0);
    EXPECT_EQ(r.d, 6);
}

engine::Value listOf(const engine::ValueVector& items) {
    engine::ValueMap map;
    map["l"] = engine::Value(items);
    return engine::Value(map);
}

TEST(RecordSchemaListTest, AMapWithoutItsListKeepsTheListAndOneWithItReplacesIt) {
    struct Case {
        const char* what;
        engine::Value cell;
        std::vector<int> after;
    } cases[] = {
        {"no \"l\": kept", engine::Value(engine::ValueMap{}), {1, 2}},
        {"an empty \"l\": emptied", listOf({}), {}},
        {"\"l\" with items: replaced in order", listOf({engine::Value(7), engine::Value(8)}), {7, 8}},
    };
    for (const Case& c : cases) {
        std::vector<int> list{1, 2};
        gamedata::readValue(list, c.cell);
        EXPECT_EQ(list, c.after) << c.what;
    }
}

// A number column filled from a map reads a text by its leading decimal digits, as a table
// cell does; a 64-bit column reads a boolean by its text.
TEST(RecordSchemaValueTest, NumberColumnsFromAMapReadTextsByTheirLeadingDigits) {
    struct Case {
        const char* what;
        engine::Value cell;
        int asInt;
        std::int64_t asLong;
    } cases[] = {
        {"digits", engine::Value("42"), 42, 42},
        {"blanks around", engine::Value(" 42 "), 42, 42},
        {"a floating form", engine::Value("1e3"), 1, 1},
        {"beyond 32 bits", engine::Value("4294967297"), INT_MAX, 4294967297LL},
        {"a fraction", engine::Value("2.5"), 2, 2},
        {"hexadecimal", engine::Value("0x10"), 0, 0},
        {"a hexadecimal float", engine::Value("0x1p4"), 0, 0},
        {"infinity", engine::Value("-inf"), 0, 0},
        {"digits then letters", engine::Value("12ab"), 12, 12},
        {"a boolean", engine::Value(true), 1, 0},
        {"a number", engine::Value(7), 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int i = -1;
        std::int64_t l = -1;
        gamedata::readValue(i, c.cell);
        gamedata::readValue(l, c.cell);
        EXPECT_EQ(i, c.asInt);
        EXPECT_EQ(l, c.asLong);
    }
}

} // namespace
