// Nested lists read from a key-value map: a map with "l" replaces the list, one without keeps it.
#include "Classes/zelklib/data/RecordSchema.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
