// The limited exchange tickets: a keyed store in key order, records read key by key.
#include <gtest/gtest.h>

#include "Classes/pelmora/data/LimitExchangeTicketDao.h"

namespace {

TEST(LimitExchangeTicketDaoTest, KeyedStoreAndRecordReading) {
    // Empty text, "0" and "4" all give 2, the same as "2" itself; "3" keeps its own number.
    for (const char* text : {"", "0", "4", "2"})
        EXPECT_EQ(LimitExchangeTicketDao::convertToItemConditionType(text), 2);
    EXPECT_EQ(LimitExchangeTicketDao::convertToItemConditionType("3"), 3);

    LimitExchangeTicketDto a;
    a.setup(
        engine::ValueMap{{"userLimitItemId", engine::Value("30")}, {"displayName", engine::Value("first")}});
    a.setup(engine::ValueMap{{"remainTime", engine::Value(5)}}); // no name: the first one stays
    EXPECT_EQ(a.displayName, "first");
    LimitExchangeTicketDto b;
    b.userLimitItemId = 10;
    // Key 30 goes in before key 10, so finding 10 at all[0] below shows that the order comes from
    // the key, not from insertion.
    LimitExchangeTicketDao::updateEntity(a);
    LimitExchangeTicketDao::updateEntity(b);
    a.remainTime = 6;
    LimitExchangeTicketDao::updateEntity(a);
    const auto all = LimitExchangeTicketDao::selectAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].userLimitItemId, 10);
    EXPECT_EQ(all[1].remainTime, 6);
    // A key that is not stored gives a record with id 0, so isById is the plain way to ask.
    EXPECT_EQ(LimitExchangeTicketDao::selectById(77).userLimitItemId, 0);
    EXPECT_FALSE(LimitExchangeTicketDao::isById(77));
    LimitExchangeTicketDao::destroyInstance();
}

} // namespace
