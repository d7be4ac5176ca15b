#include "tests/support/RecordValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A record whose setup drops its name: loaded and copied the same way, it agrees with
// itself, so only a comparison with the row it was given shows the loss.
struct LossyRecord {
    int id = 0;
    std::string name;
    void setup(const engine::ValueMap& m) {
        if (auto it = m.find("id"); it != m.end()) id = it->second.asInt();
    }
    engine::ValueMap toValueMap() const { return {{"id", engine::Value(id)}, {"name", engine::Value(name)}}; }
};

struct FaithfulRecord : LossyRecord {
    void setup(const engine::ValueMap& m) {
        LossyRecord::setup(m);
        if (auto it = m.find("name"); it != m.end()) name = it->second.asString();
    }
};

TEST(RecordValues, KeepsRowComparesWithTheGivenRowNotAnotherCopy) {
    const engine::ValueMap row{{"id", engine::Value(7)}, {"name", engine::Value(std::string("a"))}};
    EXPECT_TRUE(recordvalues::keepsRow<FaithfulRecord>(row));
    const ::testing::AssertionResult lossy = recordvalues::keepsRow<LossyRecord>(row);
    EXPECT_FALSE(lossy);
    EXPECT_NE(std::string(lossy.message()).find("name"), std::string::npos) << lossy.message();
    // A column the row leaves out is expected at its default.
    EXPECT_TRUE(recordvalues::keepsRow<LossyRecord>({{"id", engine::Value(7)}}));
}

} // namespace
