/*
 * Checks the table of named tuning values: how one text is read as two whole numbers and a float,
 * how setup and single changes affect it, and when its revision moves. A reader may keep a value
 * as long as the revision stays equal, so the tests compare revisions only for being different.
 * The table is a singleton that each test starts afresh. The last test covers the split and number
 * helpers on their own.
 */
#include "Classes/pelmora/logic/DebugParam.h"

#include <gtest/gtest.h>

#include <climits>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "tests/support/TestAccess.h"

namespace {

class DebugParamTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugParam::destroyInstance();
        table = DebugParam::getInstance();
    }
    // The table pointer is dead after this; a test that destroys the instance itself must fetch it
    // again.
    void TearDown() override { DebugParam::destroyInstance(); }
    DebugParam* table = nullptr;
};

TEST_F(DebugParamTest, BattleDefaultsReadAsTheBattleReadsThem) {
    // An assertion that stops the test, because front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>().size(), 83u);
    EXPECT_EQ(testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>().front().name, "dbgPrim");
    EXPECT_EQ(testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>().back().name,
              "MissionPrinceBonusMoveToScale");
    table->setup(nullptr, testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, -1);
    EXPECT_EQ(table->size(), 83u);
    // The part before the dot is the upper number, the four digits after it the lower one, and the
    // float is upper + lower / 10000. So 4 and 120 give 4.012, and 1 and 1500 give 1.15. A missing
    // name reads as zero in all three forms.
    struct Case {
        const char* name;
        int upper, lower;
        float asFloat;
    };
    const Case cases[] = {
        {"FeverUpTime.FeverMax", 4, 120, 4.012f},
        {"MissionFeverUpTime.FeverMax", 2, 70, 2.007f},
        {"IntervalMax", 10, 0, 10.0f},
        {"MissionIntervalMax", 30, 0, 30.0f},
        {"Player1", 195, 840, 195.084f},
        {"JewelDamageRate", 10, 0, 10.0f},
        {"BOMB_PEACE_ERASE_DELAY", 1, 1500, 1.15f},
        {"EffChScale", 1, 5000, 1.5f},
        {"MissionChainNiceVoice", 10, 0, 10.0f}, // a bare number has no lower half
        {"ChangeAllColor 0-4", 0, 0, 0.0f},
        {"not-an-entry", 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table->getUpper(c.name), c.upper);
        EXPECT_EQ(table->getLower(c.name), c.lower);
        EXPECT_FLOAT_EQ(table->getAsFloat(c.name), c.asFloat);
    }
    EXPECT_FALSE(table->has("not-an-entry")); // a read adds nothing
}

// A changed value is read at once; an unknown name changes nothing; the entry's action is the
// tuning screen's to run, never the table's.
TEST_F(DebugParamTest, SetValueChangesTheValueAndRunsNoAction) {
    std::vector<std::string> ran;
    auto record = [&ran](const std::string& name) { ran.push_back(name); };
    table->setup(nullptr, {{"A", "0001.0000", record}, {"B", "0002.0000", {}}}, 0, -1);
    // Taken after setup, so a difference at the end can come only from setValue.
    const std::uint64_t revision = table->revision();
    struct Case {
        const char* name;
        const char* text;
        bool known;
    } cases[] = {
        {"A", "0007.0100", true},
        {"B", "0009.0000", true},
        {"C", "0001.0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The return value tells whether the name exists. An unknown name is refused, not added,
        // which the has() check confirms for "C".
        EXPECT_EQ(table->setValue(c.name, c.text), c.known);
        EXPECT_EQ(table->has(c.name), c.known);
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(table->getUpper("A"), 7);
    EXPECT_EQ(table->getLower("A"), 100);
    EXPECT_EQ(table->getUpper("B"), 9);
    EXPECT_NE(table->revision(), revision); // readers that keep a value read it again
}

TEST_F(DebugParamTest, SetupReplacesTheTableAndTheLastOfOneNameWins) {
    table->setup(nullptr, {{"A", "0001.0000", {}}, {"B", "0003.0000", {}}}, 0, -1);
    // Reading the float before the second setup matters: a converted value kept from the first
    // table would show up below as 1.0 instead of 2.05.
    EXPECT_FLOAT_EQ(table->getAsFloat("A"), 1.0f);
    table->setup(nullptr, {{"A", "0001.0000", {}}, {"A", "0002.0500", {}}}, 0, -1);
    // Every reading follows the new text.
    EXPECT_EQ(table->getUpper("A"), 2);
    EXPECT_EQ(table->getLower("A"), 500);
    EXPECT_FLOAT_EQ(table->getAsFloat("A"), 2.05f);
    EXPECT_FALSE(table->has("B"));
    EXPECT_EQ(table->getUpper("B"), 0);
}

// Readers that keep a value look at the revision: every setup, and every new table even at
// the old one's address, must move it.
TEST_F(DebugParamTest, RevisionMovesWithEverySetupAndEveryNewTable) {
    const std::uint64_t first = table->revision();
    table->setup(nullptr, {{"A", "0001.0000", {}}}, 0, -1);
    const std::uint64_t second = table->revision();
    EXPECT_NE(second, first);
    table->setup(nullptr, {{"A", "0001.0000", {}}}, 0, -1);
    EXPECT_NE(table->revision(), second) << "the same entries again still count as a change";
    // The number must be saved before the instance goes, since the old pointer cannot be read
    // afterwards.
    const std::uint64_t last = table->revision();
    DebugParam::destroyInstance();
    table = DebugParam::getInstance();
    EXPECT_NE(table->revision(), last);
    EXPECT_NE(table->revision(), first);
}

TEST(DebugParamUtilTest, SplitsAsALineReader) {
    using V = std::vector<std::string>;
    // Like std::getline, a separator at the end adds no empty item and an empty text gives no
    // items, while an empty item in the middle is kept.
    EXPECT_EQ(DebugParamUtil::split("a..b", '.'), (V{"a", "", "b"}));
    EXPECT_EQ(DebugParamUtil::split("a.", '.'), (V{"a"}));
    EXPECT_EQ(DebugParamUtil::split("", '.'), V{});
    // Leading blanks are skipped and reading stops at the first character that is no digit.
    // Without any digits the result is 0, and values beyond the int's range stay at its limits.
    EXPECT_EQ(DebugParamUtil::strToInt("  42x"), 42);
    EXPECT_EQ(DebugParamUtil::strToInt("x42"), 0);
    EXPECT_EQ(DebugParamUtil::strToInt("99999999999"), INT_MAX);
    EXPECT_EQ(DebugParamUtil::strToInt("-99999999999"), INT_MIN);
    EXPECT_FLOAT_EQ(DebugParamUtil::strToFloat("1.5"), 1.5f);
}

} // namespace
