// The exchange list: rows and the player's exchange objects, kept when a reply lacks them.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigGachaExchange.h"

namespace {

TEST(ConfigGachaExchangeTest, RowsCountsAndIncompleteReplies) {
    auto* exchange = ConfigGachaExchange::getInstance();
    ASSERT_TRUE(exchange->fromJSON(
        R"({"status":0,"result":{"objectExchangeDtoList":[{"objectExchangeId":501}],)"
        R"("userObjectDtoList":[{"objectId":"1203","count":30},{"objectId":"1203","count":5}]}})"));
    EXPECT_EQ(exchange->getItemCount(1203), 30); // the first of two
    EXPECT_EQ(exchange->getItemCount(99), 0);
    // One row as a map, not a list: the first of the two.
    EXPECT_EQ(exchange->getUserObjectDtoMapList().at("count").asInt(), 30);

    // A result without either list is accepted and changes nothing; one with only one of them is
    // refused, and its empty row list does not replace the stored row.
    EXPECT_TRUE(exchange->fromJSON(R"({"status":0,"result":{}})"));
    EXPECT_FALSE(exchange->fromJSON(R"({"status":0,"result":{"objectExchangeDtoList":[]}})"));
    EXPECT_EQ(exchange->getMObjectExchange().size(), 1u);
    EXPECT_EQ(exchange->getItemCount(1203), 30);

    // Both lists present but empty make a complete reply, which does replace what is held.
    ASSERT_TRUE(
        exchange->fromJSON(R"({"status":0,"result":{"objectExchangeDtoList":[],"userObjectDtoList":[]}})"));
    EXPECT_TRUE(exchange->getUserObjectDtoMapList().empty());
    ConfigGachaExchange::destroyInstance();
}

} // namespace
