// The ticket exchange's offer list: read key by key, emptied by every reply, with the
// changed item counts written and the end of the period counted to the second.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// Feeds JSON replies to the ticket exchange and checks the offers, item counts, request body and
// closing time that result. The fixture owns one exchange object, and reply() parses a text and
// hands it to setup(), the path by which replies reach the object here. Probe exists so that a
// test can set the result code, which must happen before reply() because setup() reads it. The
// clock, the time logic and the item table are shared by the whole process, so TearDown puts them
// back after each test.
struct Probe : ConfigTicketExchange {
    void code(int c) { m_resultCode = c; }
};

class ConfigTicketExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        exchange = new Probe();
        // The RefPtr took its own reference on assignment. Dropping the one from new leaves it as
        // sole owner, so the object dies with the fixture.
        exchange->release();
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        TUserItemDao::destroyInstance();
    }
    void reply(const std::string& text) {
        exchange->setup(CCJSONConverter::getInstance()->dictionaryFrom(text.c_str()));
    }
    // The date gives seconds while the device clock counts milliseconds, hence the factor 1000.
    // The time logic is reset after the hook is in place, so nothing it kept from an earlier clock
    // takes part in the next check.
    static void clockAt(const char* date) {
        const std::int64_t now = DateUtil::timeValueOf(date) * 1000;
        TimeSyncLogic::setDeviceClockForTesting([now] { return now; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    engine::RefPtr<Probe> exchange;
};

TEST_F(ConfigTicketExchangeTest, OffersAreReadKeyByKeyAndTypesAsTextOrNumber) {
    // The ids are above 4294967295, so a read through 32 bits would change them. The first offer
    // sends its type as text and the second as a number.
    reply(R"({"result":{"exchangeGroupTitle":"Tickets","exchangeEndDate":"2026-06-01 12:00:00",
        "exchangeDtoList":[
          {"objectExchangeId":"5000000001","objectType":"1","objectId":"7000000001","rewardCount":1,
           "useObjectType":2,"useObjectId":"94001","useObjectCount":3,"currentObjectCount":7,
           "exchangeCount":1,"maxExchangeCount":2,"currentCardCount":0},
          {"objectType":1,"objectId":"7000002"}, "not an offer"],
        "removeItemList":[{"tUserItem":{"accountId":"100001","itemId":"94001","num":4}},{"other":1}]}})");
    EXPECT_EQ(exchange->getSceneTitle(), "Tickets");
    const auto offers = exchange->getExchangeTargetList();
    // The list has three elements, but the plain string is skipped, which leaves two offers.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].objectExchangeId, 5000000001LL);
    EXPECT_EQ(offers[0].objectType, GameObjectType::Card);
    EXPECT_EQ(offers[0].objectId, 7000000001LL);
    EXPECT_EQ(offers[0].useObjectType, GameObjectType::Item);
    EXPECT_EQ(offers[0].useObjectCount, 3);
    // The 7 is the count sent with the offer. The 4 in removeItemList goes to the item table and
    // does not alter it.
    EXPECT_EQ(offers[0].currentObjectCount, 7);
    EXPECT_EQ(offers[0].maxExchangeCount, 2);
    EXPECT_EQ(offers[1].objectType, GameObjectType::Card) << "a type sent as a number";
    EXPECT_EQ(offers[1].maxExchangeCount, 0) << "a key left out";
    // The row is found by the account and item id of the reply's tUserItem. The second element has
    // no such key and is passed over.
    EXPECT_EQ(TUserItemDao::selectById(100001, 94001).num, 4);
}

TEST_F(ConfigTicketExchangeTest, EveryReplyEmptiesTheListAndTheRequestFieldsStay) {
    EXPECT_EQ(exchange->selectAttr, CardAttr::Passion);
    exchange->setExchangeGroupId(5000000007L);
    exchange->setSelectAttr(CardAttr::Cool);
    exchange->returnSceneType = 51;
    const char* full = R"({"result":{"exchangeGroupTitle":"A","exchangeEndDate":"2026-06-01 12:00:00",
        "exchangeDtoList":[{"objectId":"1"},{"objectId":"2"}]}})";
    struct Case {
        const char* what;
        int code;
        const char* reply;
        std::size_t offers;
        const char* title;
    } cases[] = {
        {"another group replaces the list", 0, R"({"result":{"exchangeDtoList":[{"objectId":"3"}]}})", 1, ""},
        {"no list keeps the title", 0, R"({"result":{"exchangeGroupTitle":"B"}})", 0, "B"},
        {"a failure empties all", 69, full, 0, ""},
        {"no result", 0, R"({"status":0})", 0, ""}};
    // Each case first loads two offers under title A, so anything left from that reply would show
    // up in the counts and titles below. The failure case sends the same full text again and still
    // ends empty, which shows that the result code decides and not the content.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exchange->code(0);
        reply(full);
        exchange->code(c.code);
        reply(c.reply);
        EXPECT_EQ(exchange->getExchangeTargetList().size(), c.offers);
        EXPECT_EQ(exchange->getSceneTitle(), c.title);
    }
    // These three were set before the loop and have been through eight replies by now, two for
    // each of the four cases.
    EXPECT_EQ(exchange->exchangeGroupId, 5000000007LL);
    EXPECT_EQ(exchange->selectAttr, CardAttr::Cool);
    EXPECT_EQ(exchange->returnSceneType, 51);
    // The body carries the whole id as a number.
    const engine::ValueMap body = exchange->putBack();
    // One entry means that the chosen attribute and the return scene stay on the client.
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body.at("exchangeGroupId").asInt64(), 5000000007LL);
    // asInt64 could also convert a text, so the type is checked separately.
    EXPECT_NE(body.at("exchangeGroupId").getType(), engine::Value::Type::STRING);
}

TEST_F(ConfigTicketExchangeTest, TheEndSecondStillCountsAsOpen) {
    // The reply needs to be read just once, because the end date is compared with the clock at the
    // time of each call.
    reply(R"({"result":{"exchangeEndDate":"2026-06-01 12:00:00"}})");
    clockAt("2026-06-01 12:00:00");
    EXPECT_TRUE(exchange->isEnableExchangeDate());
    clockAt("2026-06-01 12:00:01");
    EXPECT_FALSE(exchange->isEnableExchangeDate());
}

} // namespace
