// The prince picker file's card ids: only a whole number a long holds is a card; anything
// else reads as 0 with an error line, and the row keeps its place and its other fields.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrincePicker.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TempDir.h"

namespace {

class ConfigPrincePickerTest : public ::testing::Test {
protected:
    void TearDown() override { ConfigPrincePicker::destroyInstance(); }
};

TEST_F(ConfigPrincePickerTest, OnlyAWholeNumberInRangeIsACardId) {
    struct Case {
        const char* id; // the JSON of the row's "id", or null for none
        long cardId;
        bool error;
    } cases[] = {
        {"46", 46, false},
        {"46.0", 46, false},
        {"-3", -3, false},
        {"9223372036854775807", LONG_MAX, false},
        {"1e300", 0, true},
        {"-1e300", 0, true},
        {"9223372036854775808", 0, true}, // just past the limit, read as a double
        {"2.5", 0, true},
        {"\"46\"", 0, true},
        {"null", 0, true},
        {nullptr, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id ? c.id : "(none)");
        const std::string idField = c.id ? std::string(R"("id":)") + c.id + "," : "";
        const std::string text =
            R"({"result":{"First":[{)" + idField + R"("offsetX":5,"phrase":"hi"},{"id":7}],"Normal":[]}})";
        testsupport::TempDir dir;
        dir.write("picker.json", text);
        ErrorLines errors;
        ASSERT_TRUE(ConfigPrincePicker::getInstance()->loadFrom(dir.file("picker.json").c_str()));
        const std::vector<PrincePickerInfo> rows =
            ConfigPrincePicker::getInstance()->getList(ConfigPrincePicker::FIRST);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].cardId, c.cardId);
        EXPECT_FLOAT_EQ(rows[0].offsetX, 5.f);
        EXPECT_EQ(rows[0].phrase, "hi");
        EXPECT_EQ(rows[1].cardId, 7);
        ASSERT_EQ(errors.lines.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_NE(errors.lines[0].find("First row 0"), std::string::npos) << errors.lines[0];
        }
    }
}

} // namespace
