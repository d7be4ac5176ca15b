// The ranking reward's reply: the reward list replaced each time, the record's reward state
// and last rank written, a master row only for cards and items.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigScoreUltimate.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "engine/base/Ref.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueMap reply(ValueMap result) {
    return {{"status", Value(0)}, {"result", Value(std::move(result))}};
}

ValueMap reward(int type, int count) {
    return {{"objectType", Value(type)},
            {"count", Value(count)},
            {"master", Value(ValueMap{{"mCard", Value(ValueMap{{"cardId", Value(7)}})},
                                      {"mItem", Value(ValueMap{{"itemId", Value(8)}})}})}};
}

TEST(ConfigScoreUltimate, ReadsTheRewardsAndTheRecord) {
    TScoremodeUltimateRecodeDao::destroyInstance();
    auto request = engine::createAutoreleased<ConfigScoreUltimate>();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->putBack().empty());
    request->setup(reply({{"serialCodeResultStatus", Value(0)},
                          {"presentStatus", Value(2)},
                          {"lastRanking", Value(12)},
                          {"presentResultList", Value(ValueVector{Value(reward(1, 1)), Value(reward(2, 5)),
                                                                  Value(reward(3, 9))})}}));
    EXPECT_EQ(request->serialCodeResultStatus, 0);
    ASSERT_EQ(request->presentResultList.size(), 3u);
    EXPECT_EQ(request->presentResultList[0].master.at("cardId").asInt(), 7);
    EXPECT_EQ(request->presentResultList[1].master.at("itemId").asInt(), 8);
    EXPECT_TRUE(request->presentResultList[2].master.empty()); // other types carry no row
    EXPECT_EQ(request->presentResultList[2].count, 9);
    // The empty table got its record, key (0, 0, 0).
    EXPECT_TRUE(TScoremodeUltimateRecodeDao::isById(0, 0, 0));
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().presentStatus, 2);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().lastRanking, 12);

    // The next reply replaces the list; what it leaves out stays.
    request->setup(reply({{"presentResultList", Value(ValueVector{Value(reward(2, 1))})}}));
    EXPECT_EQ(request->presentResultList.size(), 1u);
    EXPECT_EQ(request->serialCodeResultStatus, 0);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().presentStatus, 2);
    request->setup(reply({}));
    EXPECT_TRUE(request->presentResultList.empty());
    request->setup({{"status", Value(0)}}); // no result: nothing changes
    TScoremodeUltimateRecodeDao::destroyInstance();
}

} // namespace
