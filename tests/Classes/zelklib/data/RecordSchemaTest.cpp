// Nested lists read from a key-value map: a map with "l" replaces the list, one without keeps it;
// a row array read through its column positions.
#include "Classes/zelklib/data/RecordSchema.h"

#include <gtest/gtest.h>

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

} // namespace
