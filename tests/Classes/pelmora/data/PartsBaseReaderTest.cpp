#include "Classes/pelmora/data/PartsBaseReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccount.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoin.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"

namespace {

// The lines said that contain the needle, while the object lives.
class Said {
public:
    explicit Said(std::string needle)
        : _sink(engine::addLogSink(
              [this, needle = std::move(needle)](engine::LogLevel, const std::string& line) {
                  if (line.find(needle) != std::string::npos) _lines.push_back(line);
              })) {}
    ~Said() { engine::removeLogSink(_sink); }
    std::size_t count() const { return _lines.size(); }

private:
    std::vector<std::string> _lines;
    int _sink;
};

class PartsBaseReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        PelmoraGameDataRegistrar::getInstance()->registAll();
        UserDataManager::getInstance()->clearTableData();
    }
    void TearDown() override { UserDataManager::getInstance()->clearTableData(); }
};

// One number as each reader takes it: the reply readers (an int, a 64-bit number, a count)
// and a quantity cell of a table (the account's experience, 64-bit) on the value road (a record
// set up from a reply's map) and on the table reader's road. Whatever comes, each read
// gives the field's range and says in one line what it did not keep.
TEST_F(PartsBaseReaderTest, NumbersAreKeptInTheirFieldsRangeAndSaid) {
    struct Case {
        const char* json; // the value as the server sends it
        int asInt;
        long long asLL;
        int asCount;
        long long cell; // the quantity cell, on both roads
        bool intSaid, llSaid, countSaid, cellSaid;
    } cases[] = {
        {"42", 42, 42, 42, 42, false, false, false, false},
        {R"("42")", 42, 42, 42, 42, false, false, false, false},
        {" 7.9", 7, 7, 7, 7, false, false, false, false},
        {"2147483648", INT_MAX, 2147483648LL, INT_MAX, 2147483648LL, true, false, true, false},
        {"4294967296", INT_MAX, 4294967296LL, INT_MAX, 4294967296LL, true, false, true, false},
        {"-2147483649", INT_MIN, -2147483649LL, 0, 0, true, false, true, true},
        {R"("9223372036854775808")", INT_MAX, LLONG_MAX, INT_MAX, LLONG_MAX, true, true, true, true},
        {"18446744073709551617", INT_MAX, LLONG_MAX, INT_MAX, LLONG_MAX, true, true, true, true},
        {"1e308", INT_MAX, LLONG_MAX, INT_MAX, LLONG_MAX, true, true, true, true},
        // A text is read by its leading digits, by the reply readers as by the table's roads.
        {R"("1e308")", 1, 1, 1, 1, true, true, true, true},
        {R"("2.5e3")", 2, 2, 2, 2, true, true, true, true},
        {R"(" -12ab")", -12, -12, 0, 0, true, true, true, true},
        {R"("99999999999999999999x")", INT_MAX, LLONG_MAX, INT_MAX, LLONG_MAX, true, true, true, true},
        {"-1e308", INT_MIN, LLONG_MIN, 0, 0, true, true, true, true},
        {R"("abc")", 0, 0, 0, 0, true, true, true, true},
        {"-5", -5, -5, 0, 0, false, false, true, true},
        {R"("-5")", -5, -5, 0, 0, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const engine::ValueMap reply =
            CCJSONConverter::getInstance()->dictionaryFrom((std::string(R"({"v":)") + c.json + "}").c_str());
        auto readSaid = [&](auto read, auto expected, bool said, const char* what) {
            Said lines("reply: v ");
            EXPECT_EQ(read(), expected) << what;
            EXPECT_EQ(lines.count(), said ? 1u : 0u) << what;
        };
        readSaid([&] { return PartsBaseReader::getDataInt(reply, "v"); }, c.asInt, c.intSaid, "getDataInt");
        readSaid([&] { return PartsBaseReader::getDataLL(reply, "v"); }, c.asLL, c.llSaid, "getDataLL");
        readSaid([&] { return PartsBaseReader::getDataCount(reply, "v"); }, c.asCount, c.countSaid,
                 "getDataCount");
        // A missing key reads 0 and says nothing.
        readSaid([&] { return PartsBaseReader::getDataLL(reply, "none"); }, 0LL, false, "missing");

        {
            Said lines("record: exp ");
            TAccount row;
            row.setup(engine::ValueMap{{"exp", reply.at("v")}});
            EXPECT_EQ(row.exp, c.cell) << "value road";
            EXPECT_EQ(lines.count(), c.cellSaid ? 1u : 0u) << "value road";
        }
        {
            Said lines("table TAccount: row 1: exp ");
            const std::string text =
                std::string(R"({"user":{"TAccount":{"meta":["accountId","exp"],"records":[[1,)") + c.json +
                "]]}}}";
            ASSERT_TRUE(UserDataManager::getInstance()->setTableData(text.c_str(), "user", true));
            EXPECT_EQ(TAccountDao::selectById(1).exp, c.cell) << "table road";
            EXPECT_EQ(lines.count(), c.cellSaid ? 1u : 0u) << "table road";
        }
    }
}

// On the table road a cell that is no number is said once a column in a load.
// The 64-bit read goes through the value's text: a flag has no digits and reads 0, said once;
// the int read takes the flag as its number.
TEST_F(PartsBaseReaderTest, AFlagReadsAsItsText) {
    const engine::ValueMap reply = CCJSONConverter::getInstance()->dictionaryFrom(R"({"t":true,"f":false})");
    for (const char* key : {"t", "f"}) {
        SCOPED_TRACE(key);
        Said lines(std::string("reply: ") + key + " ");
        EXPECT_EQ(PartsBaseReader::getDataLL(reply, key), 0);
        EXPECT_EQ(lines.count(), 1u);
    }
    EXPECT_EQ(PartsBaseReader::getDataInt(reply, "t"), 1);
}

TEST_F(PartsBaseReaderTest, ATableCellThatIsNoNumberIsSaidOnceAColumn) {
    Said lines("is not a number");
    const char* text =
        R"({"user":{"TCoin":{"meta":["accountId","coin","fCoin"],"records":[[1,"abc","x"],[2,"def",3]]}}})";
    ASSERT_TRUE(UserDataManager::getInstance()->setTableData(text, "user", true));
    EXPECT_EQ(TCoinDao::selectById(1).coin, 0);
    EXPECT_EQ(TCoinDao::selectById(2).fCoin, 3);
    EXPECT_EQ(lines.count(), 2u); // coin once, fCoin once
}

} // namespace
