// The score challenge's tables: the player's ten best scores, the loaders and the day rule.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestMemberLayer_Ultimate.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/data/ultimate/UltimateDay.h"

namespace {

using Recode = TScoremodeUltimateRecode;

// Lists the ten fields from best to lowest so that a whole ranking is compared at once; -1 stands
// for a place not yet filled.
std::vector<long long> scores(const Recode& r) {
    return {r.score1, r.score2, r.score3, r.score4, r.score5,
            r.score6, r.score7, r.score8, r.score9, r.score10};
}

// The season table answers copies in key order, all of them or those a predicate takes.
TEST(UltimateTables, SeasonsAreSelectedAsCopiesInKeyOrder) {
    // The table is a process-wide singleton, so the test empties it first instead of relying on
    // what ran before.
    MUltimateDao::destroyInstance();
    // Stored out of order, with limits 30, 10 and 20, so that the ascending result shows the
    // table's own ordering.
    for (int id : {3, 1, 2}) {
        MUltimate row;
        row.ultimateId = id;
        row.playCountLimit = id * 10;
        MUltimateDao::updateEntity(row);
    }
    std::vector<int> ids;
    for (const MUltimate& row : MUltimateDao::selectAll())
        ids.push_back(row.ultimateId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    ids.clear();
    // The limit of 20 is included: season 2 just passes, season 1 with 10 does not.
    for (const MUltimate& row :
         MUltimateDao::select([](const MUltimate& r) { return r.playCountLimit >= 20; }))
        ids.push_back(row.ultimateId);
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    std::vector<MUltimate> copies = MUltimateDao::selectAll();
    copies[0].playCountLimit = 99;
    EXPECT_EQ(MUltimateDao::selectById(1).playCountLimit, 10) << "a copy, not the stored row";
    // With three seasons stored, the current one is the row with the smallest key.
    EXPECT_EQ(ultimateday::season().ultimateId, 1);
    MUltimateDao::destroyInstance();
}

TEST(UltimateTables, BestScoresStaySortedAndOnlyBetterScoresEnter) {
    // An unused record has -1 in its places, but the total is 0: empty places are not added up. A
    // score of 0 beats -1, so it counts as a new best and is entered.
    Recode fresh;
    EXPECT_EQ(fresh.getMaxTotalScore(), 0);
    EXPECT_EQ(fresh.getMaxScore(), -1);
    EXPECT_TRUE(fresh.isMaxScore(0));
    fresh.setNewScore(0);
    EXPECT_EQ(scores(fresh), (std::vector<long long>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));

    Recode full;
    const long long tens[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // The list is handed over in ascending order and has to be sorted on the way in, which puts
    // 100 first.
    full.setScoreList(tens);
    EXPECT_EQ(full.score1, 100);
    full.setNewScore(10); // equal to the lowest kept: not added
    EXPECT_EQ(full.score10, 10);
    // One above the lowest kept score is enough: 11 pushes out 10 and takes the last place, and
    // the other nine do not move.
    full.setNewScore(11);
    EXPECT_EQ(scores(full), (std::vector<long long>{100, 90, 80, 70, 60, 50, 40, 30, 20, 11}));
    // 270 is 100 + 90 + 80, the three best; all ten together would be 551.
    EXPECT_EQ(full.getMaxTotalScore(), 270);

    // A reader's single score ends up first.
    Recode read;
    // The value arrives as "score3" with nothing above it, so sorting after the read moves it to
    // the first place. The account id goes through as text to keep its 64 bits.
    read.setup(engine::ValueMap{{"score3", engine::Value(70)}, {"accountId", engine::Value("5000000001")}});
    EXPECT_EQ(read.score1, 70);
    EXPECT_EQ(read.accountId, 5000000001LL);
    EXPECT_EQ(read.toValueMap().at("accountId").asString(), "5000000001");
}

TEST(UltimateTables, RecordTableIsNeverEmptyAndReloadsWhole) {
    TScoremodeUltimateRecodeDao::destroyInstance();
    // A table with nothing loaded still answers one row, which makes the front() below valid.
    // Written back, that row lies under the key 0, 0, 0.
    ASSERT_EQ(TScoremodeUltimateRecodeDao::selectAll().size(), 1u);
    TScoremodeUltimateRecodeDao::updateEntity(TScoremodeUltimateRecodeDao::selectAll().front());
    EXPECT_TRUE(TScoremodeUltimateRecodeDao::isById(0, 0, 0));

    // "meta" names the columns and each record gives its values by position. The unknown column
    // "x" is passed over, and the short record for account 43 still makes a row. The play count is
    // not part of the key, so the two records of account 42 collide.
    cJSON* table = cJSON_Parse(R"({"meta":["accountId","ultimateId","todayPlayCount","score2","x"],
        "records":[["42",1,3,500,9],["42",1,4,600,9],["43",1]]})");
    TScoremodeUltimateRecodeDao::getInstance()->resetEntities(table, true, false);
    // The tree can be freed before the rows are looked at, because the table keeps its own values.
    cJSON_Delete(table);
    const auto rows = TScoremodeUltimateRecodeDao::selectAll();
    // Three rows would mean that the 0, 0, 0 row stored above had survived the load.
    ASSERT_EQ(rows.size(), 2u); // emptied first; the first row of a key wins
    EXPECT_EQ(rows[0].todayPlayCount, 3);
    // 500 was loaded as "score2" and moves up, since the places are sorted after reading.
    EXPECT_EQ(rows[0].score1, 500);
    // An unknown key gives a default record, recognised by its unfilled first place.
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectById(99, 0, 0).score1, -1);
    TScoremodeUltimateRecodeDao::destroyInstance();
}

// Two accounts whose ids share their low 32 bits keep a record each, in a load too.
TEST(UltimateTables, AccountsAlikeInTheirLowBitsKeepTheirOwnRecords) {
    TScoremodeUltimateRecodeDao::destroyInstance();
    Recode mine;
    mine.accountId = 5;
    mine.ultimateId = 1;
    mine.todayPlayCount = 3;
    TScoremodeUltimateRecodeDao::updateEntity(mine);
    // 5 + 2^32 is 4294967301; its low 32 bits are 5, so a key cut to 32 bits would treat both
    // accounts as one.
    const std::int64_t other = 5 + (std::int64_t{1} << 32);
    // Checked while account 5 is the sole one stored: a shortened key would find its record and
    // answer 3 plays instead of 0.
    EXPECT_FALSE(TScoremodeUltimateRecodeDao::isById(other, 1, 0));
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectById(other, 1, 0).todayPlayCount, 0);
    Recode theirs = mine;
    theirs.accountId = other;
    theirs.todayPlayCount = 7;
    TScoremodeUltimateRecodeDao::updateEntity(theirs);
    // Both records are read again after the second write, as a shared key would have replaced 3
    // with 7.
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectById(5, 1, 0).todayPlayCount, 3);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectById(other, 1, 0).todayPlayCount, 7);

    // The same pair through the loader, with ids as text. If the keys met there, the first record
    // would win and the count would be 1.
    cJSON* table = cJSON_Parse(R"({"meta":["accountId","ultimateId","todayPlayCount"],
        "records":[["5",1,3],["4294967301",1,7]]})");
    TScoremodeUltimateRecodeDao::getInstance()->resetEntities(table, false, false);
    cJSON_Delete(table);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().size(), 2u);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectById(other, 1, 0).todayPlayCount, 7);
    TScoremodeUltimateRecodeDao::destroyInstance();
}

// A quest id above 32 bits is compared whole: 2^32 + 5 is not quest 5, nor the other way round.
TEST(UltimateTables, AQuestIdAbove32BitsIsComparedWhole) {
    MScoremodeUltimateDao::destroyInstance();
    // The quest ids are 2^32 + 5 and 7, both as text, the form in which the row stores them.
    cJSON* table = cJSON_Parse(R"({"meta":["ultimateId","scoremodeUltimateId","questId"],
        "records":[[1,0,"4294967301"],[2,0,"7"]]})");
    MScoremodeUltimateDao::getInstance()->resetEntities(table, false, false);
    cJSON_Delete(table);
    // A comparison of the low 32 bits would get the second and fourth cases wrong: 5 would match
    // 4294967301, and 4294967303, which is 2^32 + 7, would match 7.
    const struct {
        std::int64_t questId;
        bool ultimate;
    } cases[] = {{4294967301LL, true}, {5, false}, {7, true}, {4294967303LL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questId);
        EXPECT_EQ(MScoremodeUltimateDao::questIsScoremodeUltimate(c.questId), c.ultimate);
    }
    MScoremodeUltimateDao::destroyInstance();
}

TEST(UltimateTables, ThemeLoaderAndQuestTest) {
    MScoremodeUltimateDao::destroyInstance();
    // The first two records share the key 1, 0. The third ends after its quest id, so its open
    // type and start keep their defaults.
    cJSON* table =
        cJSON_Parse(R"({"meta":["ultimateId","scoremodeUltimateId","questId","ultimateOpenType","startDate"],
        "records":[[1,0,"3001","1","2026-01-01 00:00:00"],[1,0,"3002","0"],[1,1,"x"]]})");
    MScoremodeUltimateDao::getInstance()->resetEntities(table, false, false);
    cJSON_Delete(table);
    EXPECT_EQ(MScoremodeUltimateDao::countAll(), 2);
    EXPECT_EQ(MScoremodeUltimateDao::selectById(1, 0).questId, "3001"); // the first of a key
    EXPECT_EQ(MScoremodeUltimateDao::selectById(1, 0).ultimateOpenType, 1);
    EXPECT_TRUE(MScoremodeUltimateDao::questIsScoremodeUltimate(3001));
    // Quest 3002 appeared in the dropped second record alone, so it must not be known as a quest
    // of the challenge.
    EXPECT_FALSE(MScoremodeUltimateDao::questIsScoremodeUltimate(3002));
    EXPECT_TRUE(MScoremodeUltimateDao::questIsScoremodeUltimate(0)); // "x" reads as 0
    EXPECT_FALSE(MScoremodeUltimateDao::hasSpecialTheme());          // no end date: never open
    EXPECT_EQ(MScoremodeUltimateDao::getSpecialTheme().scoremodeUltimateId, 0);
    MScoremodeUltimateDao::destroyInstance();
}

// A special theme is open from its start (included) to its end (excluded); of two open
// ones the earlier start wins, then the smaller key; plain rows never count.
TEST(UltimateTables, TheOpenSpecialThemeWithTheEarliestStart) {
    // Season 7 is common to all rows, so the slot alone makes the key distinct and also serves to
    // tell which row was chosen.
    auto row = [](int slot, int openType, std::int64_t start, std::int64_t end) {
        MScoremodeUltimate r;
        r.ultimateId = 7;
        r.scoremodeUltimateId = slot;
        r.ultimateOpenType = openType;
        r.startDate = start;
        r.endDate = end;
        return r;
    };
    // The starting slot of -1 differs from the 0 of a default row, so a look that never took place
    // cannot pass for an empty answer.
    struct Seen {
        bool open = false;
        int slot = -1;
    };
    auto look = [] {
        return Seen{MScoremodeUltimateDao::hasSpecialTheme(),
                    MScoremodeUltimateDao::getSpecialTheme().scoremodeUltimateId};
    };
    Seen startsNow, endsNow, earliest, tie, plainOnly;
    // The clock is the device's: a second that turns in the middle is read again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        MScoremodeUltimateDao::destroyInstance();
        // Its window covers the present, so the open type 0 is the sole reason for it not to
        // count.
        MScoremodeUltimateDao::updateEntity(row(10, 0, now - 500, now + 500)); // plain: never special
        plainOnly = look();
        MScoremodeUltimateDao::updateEntity(row(11, 1, now, now + 100));
        startsNow = look();
        // Row 11 is open until now + 100 and would hide the result for row 12, so the table is
        // emptied between the two edges.
        MScoremodeUltimateDao::destroyInstance();
        MScoremodeUltimateDao::updateEntity(row(12, 1, now - 100, now));
        endsNow = look();
        MScoremodeUltimateDao::updateEntity(row(13, 1, now - 50, now + 50));
        // Row 14 started 80 seconds ago and row 13 only 50, so 14 wins although it was stored
        // later. Row 12 started earlier still but has already ended.
        MScoremodeUltimateDao::updateEntity(row(14, 1, now - 80, now + 50));
        earliest = look();
        // Same start as row 14 with a smaller slot: the tie goes to the key, not to the order of
        // storing.
        MScoremodeUltimateDao::updateEntity(row(9, 1, now - 80, now + 50));
        tie = look();
        // An unchanged second means that every look above saw the same "now" the windows were
        // built from.
        if (TimeSyncLogic::getInstance()->getSyncedUnixTime() == now) break;
    }
    EXPECT_FALSE(plainOnly.open);
    EXPECT_EQ(plainOnly.slot, 0); // the default row
    EXPECT_TRUE(startsNow.open);
    EXPECT_EQ(startsNow.slot, 11);
    EXPECT_FALSE(endsNow.open);
    EXPECT_EQ(endsNow.slot, 0);
    EXPECT_TRUE(earliest.open);
    EXPECT_EQ(earliest.slot, 14);
    EXPECT_EQ(tie.slot, 9);
    MScoremodeUltimateDao::destroyInstance();
}

TEST(UltimateTables, DayStartsAtTheSeasonsHour) {
    const char* old = std::getenv("TZ");
    // Copied before setenv(), which may invalidate the text that getenv() pointed to. From then on
    // "old" serves just to tell whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed zone; the weekdays below hold for UTC.
    tzset();
    // 1798433940 less 5 hours is Sunday 23:59, so day 0, while a minute later the result is Monday
    // 00:00 and day 1. With hour 0 the same first time stays on Monday.
    const struct {
        std::int64_t time;
        int hour, day;
    } cases[] = {
        {1798433940, 5, 0}, // Monday 04:59: still Sunday
        {1798434000, 5, 1}, // Monday 05:00
        {1798340400, 5, 6}, // Sunday 03:00: still Saturday
        {1798433940, 0, 1}, // no shift
    };
    // Time and hour are plain arguments here, so neither the clock nor the season table has a part
    // in the result.
    for (const auto& c : cases)
        EXPECT_EQ(QuestMemberLayer_Ultimate::dayIndexAt(c.time, c.hour), c.day) << c.time << " " << c.hour;
    // An unset variable is removed again instead of being left as empty text, which the C library
    // may treat differently.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
