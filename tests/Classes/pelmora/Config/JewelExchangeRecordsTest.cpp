// The jewel-exchange records and their rules: costs of several exchanges, what the jewels
// afford, the covered next exchange, the period, the shown end date and the result lines.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

// The records' setup methods take a parsed value map, so each test writes its reply as text and
// sends it through the game's own converter. That way strings such as "2" and bare numbers reach
// setup as they would from a reply.
engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

// One need of a prize: nums[0] is the price of the first exchange, nums[1] of the second, and so
// on. The item id matters only where holdings are looked up, so the cost tests leave it at 1.
JewelExchangeNeed need(std::vector<int> nums, long long item = 1) {
    JewelExchangeNeed n;
    n.itemId = item;
    n.needNums = std::move(nums);
    return n;
}

TEST(JewelExchangeRecordsTest, CostsAndWhatTheJewelsAfford) {
    const JewelExchangeNeed rising = need({10, 20, 30});
    // Past the end of the list its last number repeats: five exchanges cost 10 + 20 + 30 + 30 + 30
    // = 120. A count of zero or below costs nothing.
    struct Case {
        int count;
        int cost;
    } costs[] = {{0, 0}, {-1, 0}, {1, 10}, {2, 30}, {3, 60}, {5, 120}};
    for (const Case& c : costs)
        EXPECT_EQ(rising.calcNeedNum(c.count), c.cost) << c.count;
    // With no prices listed any count is free, and a single price applies to every exchange: 4 * 5
    // = 20.
    EXPECT_EQ(need({}).calcNeedNum(4), 0);
    EXPECT_EQ(need({5}).calcNeedNum(4), 20);
    EXPECT_EQ(need({INT_MAX}).calcNeedNum(3), INT_MAX) << "kept at the limit, never wrapped";
    // Jewels owned, the exchanges still allowed, and the count expected. With 59 owned, two
    // exchanges cost 30 and a third would bring it to 60, so the answer is 2. With 1000 owned, the
    // first three take 60 and the remaining 940 pay for 31 more at 30, giving 34. A final price of
    // 0 leaves the limit as the only bound. A negative limit comes back unchanged, and a negative
    // holding affords nothing even when nothing is charged.
    struct Max {
        std::vector<int> nums;
        int owned;
        int limit;
        int max;
    } maxes[] = {{{10, 20, 30}, 59, 5, 2},
                 {{10, 20, 30}, 120, 5, 5},
                 {{10, 20, 30}, 5, 5, 0},
                 {{5}, 19, 10, 3},
                 {{5}, 100, 0, 0},
                 {{5}, 100, -1, -1},
                 // A reply's limit of two billion: answered at once, not by a scan of every count.
                 {{1}, 1999999999, 2000000000, 1999999999},
                 {{10, 20, 30}, 1000, 2000000000, 34},
                 {{10, 0}, 1000, 2000000000, 2000000000},
                 {{}, -1, 2000000000, 0}};
    for (const Max& m : maxes)
        EXPECT_EQ(need(m.nums).calcExchangableMax(m.owned, m.limit), m.max);
}

TEST(JewelExchangeRecordsTest, EveryNeedMustBeCoveredForTheNextExchange) {
    JewelExchangeInfo info;
    // The entries arrive with seq 2 ahead of seq 1, so the order checked below can only come from
    // sorting. Holdings are 10 of jewel 1 and 4 of jewel 2.
    info.setup(json(R"({"itemList":[{"itemId":"2","num":4,"seq":2},{"itemId":"1","num":10,"seq":1}]})"));
    ASSERT_EQ(info.itemList.size(), 2u);
    EXPECT_EQ(info.itemList[0].itemId, 1) << "sorted by seq";
    EXPECT_EQ(info.getCount(2), 4);
    // An unknown jewel has a count of 0 but no record, so getJewelInfo must be checked for null
    // where getCount need not be.
    EXPECT_EQ(info.getCount(9), 0);
    EXPECT_EQ(info.getJewelInfo(9), nullptr);
    JewelExchangePrize prize;
    // Jewel 1 is covered exactly, 10 of 10, while jewel 2 has 4 of the 5 needed.
    prize.needItemList = {need({10}, 1), need({5}, 2)};
    EXPECT_FALSE(info.isEnoughJewel(prize)) << "one of two needs short";
    // Holding exactly the price is enough. The 99 is the price of a second exchange and is not
    // looked at.
    prize.needItemList = {need({10, 99}, 1), need({4}, 2)};
    EXPECT_TRUE(info.isEnoughJewel(prize)) << "only the next exchange counts";
    prize.needItemList = {need({1}, 9)};
    EXPECT_FALSE(info.isEnoughJewel(prize)) << "a jewel not held counts 0";
    // A prize without needs has nothing that can fall short.
    prize.needItemList.clear();
    EXPECT_TRUE(info.isEnoughJewel(prize));
}

TEST(JewelExchangeRecordsTest, PrizesOutsideTheirPeriodAreNotStored) {
    const std::int64_t now = DateUtil::timeValueOf("2026-06-01 12:00:00");
    // The device clock is given in milliseconds while timeValueOf yields seconds, hence the factor
    // of 1000. The clock has to be fixed before setup, because setup itself drops the prizes
    // outside their period.
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    TimeSyncLogic::getInstance()->resetForTesting();
    JewelExchangeCategory category;
    // At the fixed time prize 3 ends this very second and stays, prize 2 starts one second later
    // and is dropped, and prize 1 has no dates and stays. The prizes are listed in reverse seq
    // order to show the sorting.
    category.setup(json(R"({"categoryId":"5000000001","seq":1,"prizeList":[
        {"prizeId":3,"seq":3,"exchangeEndDate":"2026-06-01 12:00:00"},
        {"prizeId":2,"seq":2,"exchangeStartDate":"2026-06-01 12:00:01"},
        {"prizeId":1,"seq":1,"needItemList":[{"itemId":"7","seq":2,"needNums":[3,4]},{"itemId":"8","seq":1}],
         "prizeDetailDtoList":[{"objectType":"16","objectId":"900","ammount":2}]}]})"));
    // Put back before the checks: a failed ASSERT leaves the test at once, and the fixed time
    // would then carry over into later tests.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    TimeSyncLogic::getInstance()->resetForTesting();
    // The id is too large for 32 bits, so a narrower field or conversion would show here.
    EXPECT_EQ(category.categoryId, 5000000001LL);
    ASSERT_EQ(category.prizeList.size(), 2u);
    EXPECT_EQ(category.prizeList[0].prizeId, 1);
    EXPECT_EQ(category.prizeList[1].prizeId, 3) << "the end second still counts";
    const JewelExchangePrize& prize = category.prizeList[0];
    ASSERT_EQ(prize.needItemList.size(), 2u);
    // Needs are sorted by seq as well, which puts item 8 ahead of item 7.
    EXPECT_EQ(prize.needItemList[0].itemId, 8);
    EXPECT_EQ(prize.needItemList[1].needNums, (std::vector<int>{3, 4}));
    ASSERT_EQ(prize.prizeDetailDtoList.size(), 1u);
    EXPECT_EQ(prize.prizeDetailDtoList[0].objectType, GameObjectType::MemoryPiece);
}

TEST(JewelExchangeRecordsTest, TheShownEndIsTheWallClockTimeAsWritten) {
    JewelExchangeInfo info;
    // tm_year counts from 1900 and tm_mon from 0, so 2019 is 119 and May is 4. The +0900 does not
    // shift the hour, which stays 23.
    info.setup(json(R"({"showEndDate":"2019-05-31 23:59:59.000+0900","showEndDateFlg":true})"));
    EXPECT_EQ(info.showEndDate.tm_year, 119);
    EXPECT_EQ(info.showEndDate.tm_mon, 4);
    EXPECT_EQ(info.showEndDate.tm_mday, 31);
    EXPECT_EQ(info.showEndDate.tm_hour, 23);
    EXPECT_EQ(info.showEndDate.tm_min, 59);
    EXPECT_EQ(info.showEndDate.tm_sec, 59);
    // The pattern followed by more text is still that date.
    JewelExchangeInfo longer;
    // This text also lacks the milliseconds, so they are optional while the offset is not.
    longer.setup(json(R"({"showEndDate":"2019-05-31 23:59:59+0900 and more"})"));
    EXPECT_EQ(longer.showEndDate.tm_year, 119);
    EXPECT_EQ(longer.showEndDate.tm_mday, 31);
    EXPECT_EQ(longer.showEndDate.tm_sec, 59);
    // No match (the offset is part of the pattern), or no text: the zeroed record, normalised.
    for (const char* text : std::initializer_list<const char*>{"2019-05-31 23:59:59", "soon", "", nullptr}) {
        SCOPED_TRACE(text ? text : "(missing)");
        JewelExchangeInfo other;
        // The null entry builds a map without the key at all, unlike "", which sends the key with
        // an empty text.
        other.setup(json(text ? std::string(R"({"showEndDate":")") + text + R"("})" : std::string("{}")));
        // Day 0 of January 1900 normalises to 31 December 1899, hence year -1, month 11 and day
        // 31.
        EXPECT_EQ(other.showEndDate.tm_year, -1);
        EXPECT_EQ(other.showEndDate.tm_mon, 11);
        EXPECT_EQ(other.showEndDate.tm_mday, 31);
        EXPECT_EQ(other.showEndDate.tm_hour, 0);
        EXPECT_EQ(other.showEndDate.tm_min, 0);
    }
}

TEST(JewelExchangeRecordsTest, AResultLineIsDecidedByItsFirstKey) {
    // The first map holds both itemId and cardId, and itemId wins. Cards and memory pieces count
    // as one whatever num says, while items, gold and dearness points take num. Gold and dearness
    // points have no id and leave 0.
    struct Case {
        const char* map;
        int type;
        long long id;
        int num;
    } cases[] = {{R"({"itemId":"94001","cardId":"7","num":3})", 2, 94001, 3},
                 {R"({"cardId":"7000001","num":3})", 1, 7000001, 1},
                 {R"({"gold":"1","num":500})", 3, 0, 500},
                 {R"({"memoryPieceId":"900","num":4})", 16, 900, 1},
                 {R"({"dearnessPoint":1,"num":30})", 22, 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        JewelExchangeSetSummaryInfo line;
        line.setupFromExchangeResult(json(c.map));
        EXPECT_EQ(static_cast<int>(line.objectType), c.type);
        EXPECT_EQ(line.objectId, c.id);
        EXPECT_EQ(line.num, c.num);
    }
    // A map with none of the known keys changes nothing, so the 9 set beforehand survives.
    JewelExchangeSetSummaryInfo untouched;
    untouched.num = 9;
    untouched.setupFromExchangeResult(json(R"({"other":1})"));
    EXPECT_EQ(untouched.num, 9);
}

// The current event keeps the newly open prizes of each reply until its lists are cleared.
TEST(JewelExchangeRecordsTest, NewPrizesAddUpUntilTheEventIsCleared) {
    // The event is a shared instance, so it is destroyed at the end to keep its lists out of other
    // tests.
    ConfigEvent* event = ConfigEvent::getInstance();
    event->setupPuzzleEventStillData(json(R"({"puzzleEventStillStatusDto":{"newPrizeInfoList":[
        {"prizeId":2,"seq":2},{"prizeId":1,"seq":1}]}})"));
    // An element that is no map is a prize of defaults, as in every other prize list.
    event->setupPuzzleEventStillData(json(R"({"puzzleEventStillStatusDto":{"newPrizeInfoList":[
        {"prizeId":3,"seq":0},7]}})"));
    std::vector<int> ids;
    for (const JewelExchangePrize& prize : event->getNewPrizeInfoList())
        ids.push_back(prize.prizeId);
    // The second reply does not replace the first. Its prize 3 with seq 0 and the default prize
    // made from the 7 come ahead of prizes 1 and 2, whose seq values are 1 and 2.
    EXPECT_EQ(ids, (std::vector<int>{3, 0, 1, 2}));
    event->clearList();
    EXPECT_TRUE(event->getNewPrizeInfoList().empty());
    ConfigEvent::destroyInstance();
}

} // namespace
