// The jewel-exchange requests: the bodies, the next daily reset, the exchange reply and the
// merged lines of what an exchange gives.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/TestAccess.h"

namespace {

engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

std::int64_t localTime(int hour, int minute, int dayOffset = 0) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 5;
    t.tm_mday = 1 + dayOffset;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
}

JewelExchangeSetSummaryInfo line(int type, long long id, int num, const char* name = "") {
    JewelExchangeSetSummaryInfo l;
    l.objectType = static_cast<GameObjectType>(type);
    l.objectId = id;
    l.num = num;
    l.name = name;
    return l;
}

class ConfigJewelExchangeTest : public ::testing::Test {
protected:
    void TearDown() override {
        ConfigJewelExchangeTop::destroyInstance();
        ConfigJewelExchangeExchange::destroyInstance();
        MItemDao::destroyInstance();
    }
};

TEST_F(ConfigJewelExchangeTest, TheDailyResetIsTheNextBoundaryMinuteAfterNow) {
    struct Case {
        int hour, minute, boundary;
        std::int64_t next;
    } cases[] = {{3, 59, 240, localTime(4, 0)},
                 {4, 0, 240, localTime(4, 0, 1)},
                 {23, 30, 240, localTime(4, 0, 1)},
                 {0, 0, 0, localTime(0, 0, 1)},
                 {12, 0, 0, localTime(0, 0, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        EXPECT_EQ(testsupport::TestAccess::nextBoundaryAfterOf<ConfigJewelExchangeTop>(
                      localTime(c.hour, c.minute), c.boundary),
                  c.next);
    }
}

TEST_F(ConfigJewelExchangeTest, BodiesAreTextsAndAFailedExchangeKeepsNoParcel) {
    ConfigJewelExchangeTop* top = ConfigJewelExchangeTop::getInstance();
    top->exchangeEventId = 5000000001LL;
    EXPECT_EQ(top->putBack().at("exchangeEventId").asString(), "5000000001");
    ConfigJewelExchangeExchange* exchange = ConfigJewelExchangeExchange::getInstance();
    exchange->exchangeEventId = 12;
    exchange->prizeId = 345;
    exchange->count = 3;
    const engine::ValueMap body = exchange->putBack();
    EXPECT_EQ(body.at("exchangeEventId").asString(), "12");
    EXPECT_EQ(body.at("prizeId").asString(), "345");
    EXPECT_EQ(body.at("count").asString(), "3");

    top->setup(json(R"({"status":0,"result":{"title":"T","exchangeEventId":7}})"));
    exchange->setup(json(R"({"status":0,"result":{"parcelName":"P","parcelImage":"p.png","exchangeCount":2,
        "exchangeEventDto":{"title":"U"}}})"));
    EXPECT_EQ(exchange->getParcelName(), "P");
    EXPECT_EQ(exchange->getExchangeCount(), 2);
    EXPECT_EQ(top->jewelExchangeInfo.title, "U");
    exchange->setup(json(R"({"status":0,"result":{}})"));
    EXPECT_TRUE(exchange->getParcelName().empty());
    EXPECT_EQ(exchange->getExchangeCount(), 0);
    top->setup(json(R"({"status":1,"result":{"title":"V"}})"));
    EXPECT_EQ(top->jewelExchangeInfo.title, "U") << "a failed top changes nothing";
}

TEST_F(ConfigJewelExchangeTest, LinesMergeCardsByNameAndTheRestByKind) {
    for (long long id : {94001LL, 94002LL}) {
        MItem item;
        item.itemId = id;
        item.itemType = 4;
        MItemDao::updateEntity(item);
    }
    const auto merged = ConfigJewelExchangeExchange::execSummaryList(
        {line(16, 901, 1), line(3, 0, 300), line(1, 7000001, 1, "A"), line(2, 94001, 2, "first"),
         line(16, 902, 1), line(1, 7000002, 1, "A"), line(22, 0, 5), line(3, 0, 200),
         line(2, 94002, 3, "second"), line(1, 7000003, 1, "B")});
    struct Want {
        int type;
        long long id;
        int num;
    } want[] = {{1, 7000001, 2}, {1, 7000003, 1}, {2, 94001, 5}, {3, 0, 500},
                {16, 901, 1},    {16, 902, 1},    {22, 0, 5}};
    ASSERT_EQ(merged.size(), std::size(want));
    for (std::size_t i = 0; i < merged.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(merged[i].objectType), want[i].type);
        EXPECT_EQ(merged[i].objectId, want[i].id);
        EXPECT_EQ(merged[i].num, want[i].num);
    }
    EXPECT_EQ(merged[2].name, "first") << "a merged line keeps its first name";
}

} // namespace
