/*
 * Checks which tips a place shows for a player's level and the current time, and how the tables
 * behind that are read. SetUp fills the tip, group and window tables from small JSON texts and
 * puts a fake device clock under TimeSyncLogic. A query goes from the place to its groups, drops
 * those whose window is closed, and keeps the tips flagged for the band of the account's level.
 * Cases that move the clock reset TimeSyncLogic before they ask again. The tables are shared
 * singletons, so they are emptied after each case.
 */
#include "Classes/pelmora/logic/TipsLogic.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/RecordValues.h"

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Each record lists its values in the order of the names in meta. The parsed tree is lent to
// resetEntities and freed on return. A failing ASSERT_NE leaves just this helper, so the calling
// case carries on with the table unfilled.
void load(IGameDataRepository* repo, const char* table) {
    Json json(cJSON_Parse(table), cJSON_Delete);
    ASSERT_NE(json, nullptr) << table;
    repo->resetEntities(json.get(), false, false);
}

// Wednesday 6 May 2026, noon, local time.
const char* kNow = "2026-05-06 12:00:00";

class TipsLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // timeValueOf gives seconds, while the device clock runs in milliseconds.
        now = DateUtil::timeValueOf(kNow) * 1000;
        // The lambda reads now through this at each call, so a case moves the clock by assigning
        // the member. It has to be taken out before the fixture goes away, as TearDown does.
        TimeSyncLogic::setDeviceClockForTesting([this] { return now; });
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("77");
        // 1: always open (all weekdays); 2: over; 3: open on Wednesdays 10-14 only.
        load(
            MDateActivationConditionDao::getInstance(),
            R"({"meta": ["dateActivationId", "startDate", "endDate", "weekSun", "weekMon", "weekTue", "weekWed",
                          "weekThu", "weekFri", "weekSat", "startTime", "endTime"],
                 "records": [[1, "2020-01-01 00:00:00", "2030-01-01 00:00:00", 1, 1, 1, 1, 1, 1, 1, "", ""],
                             [2, "2020-01-01 00:00:00", "2026-05-06 12:00:00", 1, 1, 1, 1, 1, 1, 1, "", ""],
                             [3, "2020-01-01 00:00:00", "2030-01-01 00:00:00", 0, 0, 0, 1, 0, 0, 0,
                              "10:00:00", "14:00:00"]]})");
        // Groups: 10 general, 20 gacha (place 7), 30 gacha but over, 40 story (place 1) on Wednesdays.
        load(MTipsGroupDao::getInstance(), R"({"meta": ["tipsGroupId", "tipsPlace", "dateActivationId"],
            "records": [[40, "1", 3], [10, "0", 1], [20, "7", 1], [30, "7", 2]]})");
        // Tip 3's cardId is text and tip 4's expertFlg is the number 1, to show how those columns
        // are read. The rows are not in id order, so the order of the results is the logic's own.
        load(
            MTipsDao::getInstance(),
            R"({"meta": ["tipsId", "tipsGroupId", "cardId", "tipsText", "beginnerFlg", "middleFlg", "expertFlg"],
                 "records": [[5, 10, 0, "general", true, true, true],
                             [3, 20, "1001", "gacha prince", true, false, false],
                             [4, 20, 0, "gacha middle", false, true, 1],
                             [6, 30, 0, "gacha over", true, true, true],
                             [1, 40, 0, "story", true, true, true],
                             [2, 10, 0, "general expert", false, false, true]]})");
        // Level 5 is in the beginner band, and stays in force unless a case sets another level.
        setLevel(5);
    }
    void TearDown() override {
        for (IGameDataRepository* repo : std::vector<IGameDataRepository*>{
                 MDateActivationConditionDao::getInstance(), MTipsGroupDao::getInstance(),
                 MTipsDao::getInstance(), TAccountDao::getInstance()})
            repo->resetEntities(nullptr, false, false);
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        PlatformUtils::resetForTests();
        engine::Director::destroyInstance();
    }
    // The account id has to match the one given to PlatformUtils in SetUp, as the band comes from
    // this row's lv.
    void setLevel(int level) {
        TAccount account;
        account.accountId = 77;
        account.lv = level;
        TAccountDao::updateEntity(account);
    }
    static std::vector<std::string> texts(const std::vector<MTips>& tips) {
        std::vector<std::string> out;
        for (const MTips& t : tips)
            out.push_back(t.tipsText);
        return out;
    }
    std::int64_t now = 0;
};

TEST_F(TipsLogicTest, APlaceTakesItsOpenGroupsInGroupOrderForThePlayersBand) {
    struct Case {
        int level;
        TipsPlaceType place;
        std::vector<std::string> expected;
    };
    // Levels 5 and 10 go by the beginner flag, 11 and 30 by the middle one and 31 by the expert
    // one, which pins the edges at 10/11 and 30/31. Level 0 gets the expert tip as well. Within a
    // group tips go by id, so 2 comes before 5. Group 30 gives nothing because window 2 ends at
    // the very second the clock shows.
    const Case cases[] = {
        // The gacha place shows no general tips; the finished group gives none.
        {5, TIPS_PLACE_GACHA, {"gacha prince"}},
        {10, TIPS_PLACE_GACHA, {"gacha prince"}},
        {11, TIPS_PLACE_GACHA, {"gacha middle"}},
        {30, TIPS_PLACE_GACHA, {"gacha middle"}},
        {31, TIPS_PLACE_GACHA, {}}, // the number 1 is no true
        // The story place adds the general tips, group 10 before group 40.
        {5, TIPS_PLACE_STORY, {"general", "story"}},
        {31, TIPS_PLACE_STORY, {"general expert", "general", "story"}}, // tip ids 2, 5, 1
        {0, TIPS_PLACE_COMMON, {"general expert", "general"}},          // level 0 is no beginner
        {5, TIPS_PLACE_QUEST_BATTLE, {}},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        EXPECT_EQ(texts(TipsLogic::getTipsListWithCategory(c.place)), c.expected)
            << "level " << c.level << " place " << c.place;
    }
}

TEST_F(TipsLogicTest, ADailyWindowClosesItsGroupOutsideItsHours) {
    now = DateUtil::timeValueOf("2026-05-06 14:00:00") * 1000; // the window's end is outside it
    // The reset follows each change of now, so that the synced time starts from the new value.
    TimeSyncLogic::getInstance()->resetForTesting();
    EXPECT_EQ(texts(TipsLogic::getTipsListWithCategory(TIPS_PLACE_STORY)),
              (std::vector<std::string>{"general"}));
    now = DateUtil::timeValueOf("2026-05-07 12:00:00") * 1000; // Thursday
    TimeSyncLogic::getInstance()->resetForTesting();
    EXPECT_EQ(texts(TipsLogic::getTipsListWithCategory(TIPS_PLACE_STORY)),
              (std::vector<std::string>{"general"}));
    // An unknown window id counts as closed, so a group that names one would give no tips.
    EXPECT_FALSE(DateActivationConditionLogic::isActive(99, static_cast<long>(now / 1000))); // no such window
}

TEST_F(TipsLogicTest, OneTipFallsBackToTheCommonPlaceThenToAnEmptyTip) {
    // At level 5 the gacha and common places have one matching tip each, so the result is fixed
    // however one is picked. The battle place has no group and falls back to the common one, where
    // tip 2 is for experts and tip 5 remains.
    EXPECT_EQ(TipsLogic::getTipsWithCateogory(TIPS_PLACE_GACHA).tipsText, "gacha prince");
    EXPECT_EQ(TipsLogic::getTipsWithCateogory(TIPS_PLACE_QUEST_BATTLE).tipsText, "general");
    MTipsDao::getInstance()->resetEntities(nullptr, false, false);
    EXPECT_TRUE(recordvalues::same(TipsLogic::getTipsWithCateogory(TIPS_PLACE_QUEST_BATTLE), MTips{}));
}

TEST_F(TipsLogicTest, TipAndWindowRowsReadTheirOwnColumnKinds) {
    const MTips& prince = MTipsDao::selectById(3);
    EXPECT_EQ(prince.cardId, 1001);
    EXPECT_TRUE(prince.beginnerFlg);
    EXPECT_FALSE(MTipsDao::selectById(4).expertFlg); // 1 is not the literal true
    // The place is stored as the text "7" and read into the enum.
    EXPECT_EQ(MTipsGroupDao::selectById(20).tipsPlace, TIPS_PLACE_GACHA);
    const MDateActivationCondition& wednesdays = MDateActivationConditionDao::selectById(3);
    EXPECT_EQ(wednesdays.startDate, DateUtil::timeValueOf("2020-01-01 00:00:00"));
    // The week starts with Sunday at index 0, so the single 1 at index 3 is Wednesday.
    EXPECT_EQ(wednesdays.week, (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    // An unknown id yields a row of default values and not an error.
    EXPECT_TRUE(recordvalues::same(MDateActivationConditionDao::selectById(99), MDateActivationCondition{}));
}

TEST_F(TipsLogicTest, AVoiceActorRowsKeyOrderIsActorThenRunningNumber) {
    // The rows go in as 9/1, 2/5, 2/1, so the order checked below can come only from the key.
    load(MCvInsideDao::getInstance(), R"({"meta": ["cvId", "seqNo", "cardId"],
        "records": [[9, 1, "1001"], [2, 5, 1001], [2, 1, 1002]]})");
    load(MCvDao::getInstance(), R"({"meta": ["cvId", "cvName"], "records": [[2, "Actor Two"]]})");
    auto [it, end] = MCvInsideDao::selectAll();
    std::vector<std::pair<int, int>> keys;
    for (; it != end; ++it)
        keys.emplace_back(it->second.cvId, it->second.seqNo);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{2, 1}, {2, 5}, {9, 1}}));
    EXPECT_EQ(MCvDao::selectById(2).cvName, "Actor Two");
    // TearDown does not empty these two tables, so the case does it itself; its rows would
    // otherwise stay for later ones.
    MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
    MCvDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
