// The kept memory-piece extras of a reply: each save replaces every list, ids read the
// same as text or numbers, and load leaves the store as it is.
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"

#include <gtest/gtest.h>

#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

engine::ValueMap mapOf(const char* json) {
    return CCJSONConverter::getInstance()->dictionaryFrom(json);
}

TEST(ConfigMemopiInfoTest, ASaveReplacesEverythingKept) {
    ConfigMemopiInfo* store = ConfigMemopiInfo::getInstance();
    store->save(mapOf(R"({"limitBreakPieceList":[
        {"userMemoryPieceId":"7000000001","memoryPieceId":"40","beforeMaxLevel":20,"afterMaxLevel":25,
         "beforeLimitBreakCount":1,"afterLimitBreakCount":3,"afterSpecialSkillId":"9000000001"},
        {"userMemoryPieceId":"7000000002"}],
        "overLimitBreakGrantItemList":[{"memoryPieceId":"41","count":2}],
        "firstGetMemoryPieceIdList":["42", 43],
        "grantItemPieceCount":5})"));
    MemopiInfo info = store->load();
    ASSERT_EQ(info.limitBreakPieceList.size(), 2u);
    EXPECT_EQ(info.limitBreakPieceList[0].userMemoryPieceId, 7000000001LL);
    EXPECT_EQ(info.limitBreakPieceList[0].afterMaxLevel, 25);
    EXPECT_EQ(info.limitBreakPieceList[0].afterLimitBreakCount, 3);
    EXPECT_EQ(info.limitBreakPieceList[0].afterSpecialSkillId, 9000000001LL);
    EXPECT_EQ(info.limitBreakPieceList[1].afterMaxLevel, 0);
    EXPECT_EQ(info.overLimitBreakGrantItemList, (std::vector<MemopiOverLimitBreakGrantItem>{{41, 2}}));
    EXPECT_EQ(info.firstGetMemoryPieceIdList, (std::vector<std::int64_t>{42, 43}));
    EXPECT_EQ(info.grantItemPieceCount, 5);
    EXPECT_EQ(store->load(), info); // load does not consume

    // A reply with only the count leaves no list of the last one.
    store->save(mapOf(R"({"grantItemPieceCount":3})"));
    info = store->load();
    EXPECT_TRUE(info.limitBreakPieceList.empty());
    EXPECT_TRUE(info.overLimitBreakGrantItemList.empty());
    EXPECT_TRUE(info.firstGetMemoryPieceIdList.empty());
    EXPECT_EQ(info.grantItemPieceCount, 3);

    store->clear();
    EXPECT_EQ(store->load(), MemopiInfo());
}

} // namespace
