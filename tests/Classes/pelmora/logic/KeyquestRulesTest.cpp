// The key-quest and world rules over small tables: which key quests a tab lists and in
// which order, whether a key quest is playable, and whether a world is added and its
// opening chapter cleared.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/CoreTestSupport.h"

namespace {

// Status and item rows carry this id, and SetUp makes it the current account, so the logic reads
// them as the player's own.
constexpr std::int64_t kAccount = 100001;

class KeyquestRulesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // These tables live in singletons that outlast a test. Dropping them keeps the key quests,
    // links and statuses of one test out of the lists of the next.
    void TearDown() override {
        MKeyquestDao::destroyInstance();
        MKeyquestAreaDao::destroyInstance();
        MKeyquestOpenGroupDao::destroyInstance();
        MKeyquestOpenItemDao::destroyInstance();
        MDateActivationConditionDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MAppConfigDao::destroyInstance();
        TKeyquestStatusDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        CoreTest::TearDown();
    }

    // Rows are dated relative to the synced clock, so the windows hold at whatever time the tests
    // run.
    static std::int64_t now() { return TimeSyncLogic::getInstance()->getSyncedUnixTime(); }
    static void area(int id, int tab) {
        MKeyquestArea a;
        a.keyquestAreaId = id;
        a.keyquestTabType = tab;
        MKeyquestAreaDao::updateEntity(a);
    }
    // Stores the row and also hands it back, because isPlayable and canOpen take the row and not
    // its id. A dateActivationId of 0 means the key quest has no window.
    static MKeyquest keyquest(int id, int areaId, int seqNo, int worldId, int dateActivationId = 0) {
        MKeyquest k;
        k.keyquestId = id;
        k.keyquestAreaId = areaId;
        k.seqNo = seqNo;
        k.worldId = worldId;
        k.dateActivationId = dateActivationId;
        MKeyquestDao::updateEntity(k);
        return k;
    }
    // A window open all day, every day, from an hour ago for a day.
    static void openWindow(int id) {
        MDateActivationCondition c;
        c.dateActivationId = id;
        c.startDate = now() - 3600;
        c.endDate = now() + 86400;
        // One flag per weekday. With all seven set and no start or end time given, only the two
        // dates bound the window.
        c.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(c);
    }
    // A link gives a key quest its content: either a quest group or, with questGroupId 0, a nested
    // area. Rows are told apart by key quest and quest group together, so one key quest can hold
    // several links.
    static void openGroup(int keyquestId, std::int64_t questGroupId, int subAreaId) {
        MKeyquestOpenGroup g;
        g.keyquestId = keyquestId;
        g.questGroupId = questGroupId;
        g.keyquestAreaId = subAreaId;
        MKeyquestOpenGroupDao::updateEntity(g);
    }
    // A second call with the same name replaces the value, which lets a test move an opening date
    // halfway through.
    static void appConfig(const std::string& name, const std::string& value) {
        MAppConfig c;
        c.name = name;
        c.val = value;
        MAppConfigDao::updateEntity(c);
    }
    // In these tests status 1 is enough to add a world, and status 2 marks a group as cleared.
    static void groupStatus(std::int64_t questGroupId, int playStatus) {
        TQuestGroupStatus s;
        s.accountId = kAccount;
        s.questGroupId = questGroupId;
        s.playStatus = playStatus;
        TQuestGroupStatusDao::updateEntity(s);
    }
    static std::vector<int> ids(const std::vector<MKeyquest>& rows) {
        std::vector<int> out;
        for (const MKeyquest& k : rows)
            out.push_back(k.keyquestId);
        return out;
    }
};

TEST_F(KeyquestRulesTest, ATabListsItsAreasByOneSeqNoOrderAndDropsClosedKeyquests) {
    area(1, KEYQUEST_TAB_MAIN);
    area(2, KEYQUEST_TAB_MAIN);
    area(3, KEYQUEST_TAB_DAILY);
    openWindow(50);
    keyquest(10, 2, 1, 2);     // main story of world 2: listed without any window
    keyquest(11, 1, 1, 1);     // equal seqNo: area 1 comes first
    keyquest(12, 1, 0, 4, 50); // world 4 is no main story: window open, sub-area link
    keyquest(13, 1, 5, 0, 0);  // no window: dropped
    keyquest(14, 1, 3, 0, 50); // window open but nothing behind it: dropped
    keyquest(15, 3, 0, 0, 50); // another tab
    // Outside the main stories a key quest needs both a window and something behind it: 13 has
    // only the link, 14 only the window, and neither is listed.
    openGroup(12, 0, 3);
    openGroup(13, 0, 3);
    openGroup(15, 0, 3);

    // The order runs over the whole tab, not area by area. Key quest 12 leads with seqNo 0; 11 and
    // 10 share seqNo 1, so area 1 goes before area 2 although 10 is the smaller key quest id.
    EXPECT_EQ(ids(KeyquestLogic::findActiveKeyquests(KEYQUEST_TAB_MAIN)), (std::vector<int>{12, 11, 10}));
    // Key quest 15 links to the very area it lies in, and the lookup still ends with it listed
    // once.
    EXPECT_EQ(ids(KeyquestLogic::findActiveKeyquests(3)), (std::vector<int>{15}));
    // World 4 is the highest id in the table but no main story, so it does not lift the result
    // above 2.
    EXPECT_EQ(QuestStatusLogic::getLastReleasedWorldId(), 2);
}

TEST_F(KeyquestRulesTest, AnOpenedKeyquestIsPlayableUntilItsLimitAndItsPlays) {
    openWindow(50);
    MKeyquest k = keyquest(20, 1, 0, 0, 50);
    MKeyquestOpenItem item;
    item.keyquestId = 20;
    item.needItemId = 900;
    item.needItemAmount = 3;
    item.playableCount = 3;
    MKeyquestOpenItemDao::updateEntity(item);
    EXPECT_FALSE(KeyquestLogic::isPlayable(k)) << "never opened";

    struct Case {
        // Seconds from now to the limit; a negative value puts the limit in the past.
        std::int64_t limitOffset;
        int playCount;
        int playableCount;
        bool playable;
        int left; // the plays left the cell shows
    } cases[] = {
        {3600, 2, 3, true, 1},   // plays left
        {3600, 3, 3, false, 0},  // every play used
        {3600, 9, 0, true, 0},   // no play limit
        {0, 0, 3, true, 3},      // the limit itself still counts
        {-60, 0, 3, false, 3},   // past the limit
        {3600, 5, 3, false, -2}, // more plays counted than allowed
        // A count from the player data at the int's end: the difference stops at the limit.
        {3600, INT_MIN + 1, 3, true, INT_MAX},
    };
    // Each pass overwrites the same open item and status row of key quest 20, so the cases do not
    // build on each other.
    for (const Case& c : cases) {
        item.playableCount = c.playableCount;
        MKeyquestOpenItemDao::updateEntity(item);
        TKeyquestStatus status;
        status.accountId = kAccount;
        status.keyquestId = 20;
        status.limitDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now() + c.limitOffset);
        status.playCount = c.playCount;
        TKeyquestStatusDao::updateEntity(status);
        EXPECT_EQ(KeyquestLogic::isPlayable(k), c.playable)
            << "limit " << c.limitOffset << " plays " << c.playCount << "/" << c.playableCount;
        // The plays left are the allowed plays minus the counted ones: 3 - 2 = 1 and 3 - 5 = -2.
        // With 0 allowed there is no limit and the result is 0, not -9. In the last case 3 -
        // (INT_MIN + 1) would be 2147483650, so it is held at 2147483647.
        EXPECT_EQ(KeyquestLogic::calculateQuestLimitCount(20), c.left) << "plays " << c.playCount;
    }
}

TEST_F(KeyquestRulesTest, WorldsAreAddedByTheStatusOfTheirFirstQuestGroup) {
    // World 1 counts as added with neither a configured group nor a status row.
    EXPECT_TRUE(QuestStatusLogic::isWorldAdded(WORLD_ID_1));
    EXPECT_FALSE(QuestStatusLogic::isWorldAdded(WORLD_ID_2)) << "no first group configured";
    // The first id of the comma-separated list names the first group. Configuring it is not
    // enough: the world is added only when 1203 has a status row, and 1204 needs none.
    appConfig("init_world2_open_quest_group", "1203,1204");
    EXPECT_EQ(QuestStatusLogic::getFirstOpenedQuestGroupId(WORLD_ID_2), 1203);
    EXPECT_FALSE(QuestStatusLogic::isWorldAdded(WORLD_ID_2));
    groupStatus(1203, 1);
    EXPECT_TRUE(QuestStatusLogic::isWorldAdded(WORLD_ID_2));

    appConfig("init_world3_open_quest_group", "3001");
    groupStatus(3001, 1);
    // The group of world 3 already has its status, so the opening date alone holds the world back
    // here.
    appConfig("world3_quest_group_open_date", DateUtil::format("%Y-%m-%d %H:%M:%S", now() + 3600));
    EXPECT_FALSE(QuestStatusLogic::isWorldAdded(WORLD_ID_3)) << "before world 3 opens";
    appConfig("world3_quest_group_open_date", DateUtil::format("%Y-%m-%d %H:%M:%S", now() - 3600));
    EXPECT_TRUE(QuestStatusLogic::isWorldAdded(WORLD_ID_3));
}

TEST_F(KeyquestRulesTest, ChapterZeroIsClearedWithTheLastGroupOfWorldThreesFirstArea) {
    // World 2 counts as cleared without any rows; the search through an area's groups below
    // concerns world 3.
    EXPECT_TRUE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_2));
    appConfig("init_world3_open_quest_group", "3001");
    EXPECT_FALSE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3)) << "first group not in the table";
    // The configured group 3001 leads to area 77, and the group there with the highest
    // questRootSeqNo is the last one. 3002 and 3003 tie at 2, so clearing 3002 leaves the chapter
    // open and clearing 3003 closes it.
    for (auto [id, seq] : {std::pair<std::int64_t, int>{3001, 1}, {3002, 2}, {3003, 2}}) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = 77;
        g.questRootSeqNo = seq;
        MQuestGroupDao::updateEntity(g);
    }
    groupStatus(3002, 2);
    EXPECT_FALSE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3)) << "the later id of the tie decides";
    groupStatus(3003, 2);
    EXPECT_TRUE(QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3));
}

// A local moment: 2026-01-07 is a Wednesday.
std::int64_t localTime(int day, int hour, int minute, int year = 2026) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 2026 is stored as 126 and January as 0.
    tm.tm_year = year - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative flag makes mktime work out daylight saving for the date itself; a fixed 0 or 1
    // could shift the hour.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Adds a clock that the test sets. Both the device clock and the dates of the free windows come
// from s_now, so at() has to be called before freeWindow(); otherwise the window would be dated
// around an older moment and could miss the present one.
class KeyquestScheduleTest : public KeyquestRulesTest {
protected:
    void TearDown() override {
        // Takes the fixed clock away again, so that later tests do not run at this test's moment.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        MKeyquestFreeTimeDao::destroyInstance();
        KeyquestRulesTest::TearDown();
    }
    static void at(std::int64_t t) {
        s_now = t;
        // The function captures nothing and reads the static s_now on each call. s_now holds
        // seconds and the device clock gives milliseconds, hence the factor.
        TimeSyncLogic::setDeviceClockForTesting([] { return s_now * 1000; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // A free window of the key quest on the given weekdays, valid for a year around now.
    static void freeWindow(int keyquestId, int id, const char* start, const char* end,
                           std::vector<int> days) {
        MDateActivationCondition c;
        c.dateActivationId = id;
        c.startDate = s_now - 86400 * 180;
        c.endDate = s_now + 86400 * 180;
        // Index 0 is Sunday, 1 Monday and so on, so the given days must lie between 0 and 6; the
        // vector has no place for others.
        c.week = std::vector<int>(7, 0);
        for (int d : days)
            c.week[static_cast<std::size_t>(d)] = 1;
        c.startTime = start;
        c.endTime = end;
        MDateActivationConditionDao::updateEntity(c);
        // The condition row above holds the dates and times, but only this link under the same id
        // makes it a free window of the key quest.
        MKeyquestFreeTime f;
        f.keyquestId = keyquestId;
        f.dateActivationId = id;
        MKeyquestFreeTimeDao::updateEntity(f);
    }
    inline static std::int64_t s_now = 0;
};

TEST_F(KeyquestScheduleTest, TimesOfDayDropTheirSeconds) {
    // The hour loses its leading zero while the minutes keep two digits, so "00:00:00" becomes
    // "0:00". The hour 24 stays as it is, and a time without seconds passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"10:05:00", "10:05"},
        {"00:00:00", "0:00"},
        {"24:00:00", "24:00"},
        {"9:30", "9:30"},
        // Digits past the int range are held at its edge, not wrapped.
        {"99999999999:00:00", "2147483647:00"}};
    for (auto [in, out] : cases)
        EXPECT_EQ(PelmoraTimeUtils::convertHHMMSStoHHMM(in), out) << in;
}

TEST_F(KeyquestScheduleTest, TheNextWindowIsTheNextStartTodayElseTheEarliest) {
    // A year past 2037 keeps its own day: today's later start is still ahead.
    for (const int year : {2026, 2040}) {
        SCOPED_TRACE(year);
        // Drops the links of the previous year; the conditions are overwritten under the same ids
        // 1 and 2.
        MKeyquestFreeTimeDao::destroyInstance();
        at(localTime(7, 10, 0, year));
        freeWindow(30, 1, "09:00:00", "10:00:00", {0, 1, 2, 3, 4, 5, 6});
        freeWindow(30, 2, "18:00:00", "19:00:00", {0, 1, 2, 3, 4, 5, 6});
        // At 10:00 the 9:00 start has passed, so the evening window is next.
        EXPECT_EQ(KeyquestLogic::getNextFreeTimeSchedule(30), (std::vector<std::string>{"18:00", "19:00"}));
        at(localTime(7, 19, 0, year));
        // At 19:00 no start is left today, so the earliest one is taken, which comes round again
        // tomorrow.
        EXPECT_EQ(KeyquestLogic::getNextFreeTimeSchedule(30), (std::vector<std::string>{"9:00", "10:00"}));
        // A key quest without free windows still yields two entries, both empty, so start and end
        // can be read without a size check.
        EXPECT_EQ(KeyquestLogic::getNextFreeTimeSchedule(31), (std::vector<std::string>{"", ""}));
    }

    MKeyquestOpenItem item;
    item.keyquestId = 32;
    MKeyquestOpenItemDao::updateEntity(item);
    freeWindow(32, 3, "00:00:00", "24:00:00", {0, 1, 2, 3, 4, 5, 6});
    // Key quest 32 has an open item row and a window from midnight to midnight on all weekdays.
    // Key quest 30 has windows too, but no open item row.
    EXPECT_TRUE(KeyquestLogic::isDailyKeyquest(32));
    EXPECT_FALSE(KeyquestLogic::isDailyKeyquest(30)) << "no open item";
}

TEST_F(KeyquestScheduleTest, TheNextFreeWeekdayLooksSixDaysAhead) {
    at(localTime(7, 12, 0)); // Wednesday
    struct Case {
        int keyquestId;
        std::vector<int> days;
        int expected;
    } cases[] = {
        {40, {1, 5}, 5}, // Monday and Friday: Friday
        {41, {3}, 3},    // Wednesday only: today's
        {42, {1}, 1},    // Monday only: next week's Monday
    };
    // Counts up so that each case gets its own window; with a shared id the weekdays of one case
    // would replace those of another.
    int id = 10;
    for (const Case& c : cases) {
        freeWindow(c.keyquestId, id++, "09:00:00", "10:00:00", c.days);
        // Only weekdays are compared, not times: at noon Wednesday's window of 41 ended two hours
        // ago, yet today is still the answer. For 42 the search runs from index 3 over 4, 5, 6 and
        // 0 to 1, five days ahead.
        EXPECT_EQ(KeyquestLogic::getNextFreeWeekDay(c.keyquestId), DateUtil::getWeekDayByIndex(c.expected))
            << c.keyquestId;
    }
}

// Term effects, events and area groups behind the notices and new badges.
// The time left: the player's own limit while it runs, else what is left of a free window
// running now, else none.
TEST_F(KeyquestScheduleTest, TheTimeLeftIsTheOwnLimitThenTheRunningWindow) {
    at(localTime(7, 10, 0));
    freeWindow(30, 1, "09:00:00", "12:00:00", {0, 1, 2, 3, 4, 5, 6});
    auto limitAt = [](int keyquestId, std::int64_t limit) {
        TKeyquestStatus status;
        status.accountId = kAccount;
        status.keyquestId = keyquestId;
        // The limit is stored as text in whole seconds, so a limit 600 seconds ahead reads back as
        // exactly 600.
        status.limitDate = DateUtil::format("%Y-%m-%d %H:%M:%S", limit);
        TKeyquestStatusDao::updateEntity(status);
    };
    limitAt(30, s_now + 600);
    EXPECT_EQ(KeyquestLogic::getLimitTime(30), 600);
    limitAt(30, s_now - 600); // over: the window's two hours left count
    EXPECT_EQ(KeyquestLogic::getLimitTime(30), 2 * 3600);
    limitAt(31, s_now - 600); // over, and no window
    EXPECT_EQ(KeyquestLogic::getLimitTime(31), 0);
    // The limit of key quest 30 still stands at 9:50 and the window closed at 12:00, so at 13:00
    // both sources are spent.
    at(localTime(7, 13, 0)); // after the window
    EXPECT_EQ(KeyquestLogic::getLimitTime(30), 0);
}

// The key items: none asked for opens nothing; the held count against the amount asked.
TEST_F(KeyquestRulesTest, AKeyquestOpensWithAsManyKeyItemsAsItAsks) {
    // World 1 makes both rows main stories, so no window has to be set up for them.
    const MKeyquest asked = keyquest(50, 1, 0, 1);
    const MKeyquest none = keyquest(51, 1, 0, 1);
    MKeyquestOpenItem item;
    item.keyquestId = 50;
    item.needItemId = 950;
    item.needItemAmount = 3;
    MKeyquestOpenItemDao::updateEntity(item);
    EXPECT_EQ(KeyquestLogic::countKeyItem(51), 0);
    // Holding 0 of 0 asked must not pass as enough, so a key quest without an open item row stays
    // closed.
    EXPECT_FALSE(KeyquestLogic::canOpen(none));
    // Three items are asked for, so 2 and 3 are the two sides of the boundary. countKeyItem
    // reports all that is held: 9 stays 9 and is not cut to 3.
    for (const auto& [held, opens] :
         std::vector<std::pair<int, bool>>{{0, false}, {2, false}, {3, true}, {9, true}}) {
        TUserItem owned;
        owned.accountId = kAccount;
        owned.itemId = 950;
        owned.num = held;
        TUserItemDao::updateEntity(owned);
        EXPECT_EQ(KeyquestLogic::countKeyItem(50), held);
        EXPECT_EQ(KeyquestLogic::canOpen(asked), opens) << held;
    }
    // The item table is not among those the fixture's TearDown drops, so it is dropped here.
    TUserItemDao::destroyInstance();
}

// Adds term effects, events, area groups and quests to the key-quest tables. An effect reaches a
// quest group through questGroupType, so effect() and playableGroup() must be given the same type,
// 9 in most cases here, for a notice to appear.
class KeyquestNoticeTest : public KeyquestRulesTest {
protected:
    void TearDown() override {
        MTermQuestEffectDao::destroyInstance();
        MPlanEventDao::destroyInstance();
        MAreaGroupDao::destroyInstance();
        MQuestDao::destroyInstance();
        TQuestStatusDao::destroyInstance();
        KeyquestRulesTest::TearDown();
    }
    static std::string date(std::int64_t t) { return DateUtil::format("%Y-%m-%d %H:%M:%S", t); }
    static void effect(int id, int questGroupType, int param) {
        MTermQuestEffect e;
        e.termQuestEffectId = id;
        e.questGroupType = questGroupType;
        e.effectParam = param;
        e.rounding = 1;
        e.effectStartDate = date(now() - 3600);
        e.effectEndDate = date(now() + 3600);
        MTermQuestEffectDao::updateEntity(e);
    }
    // A playable quest group of the type behind the key quest.
    static void playableGroup(int keyquestId, std::int64_t questGroupId, int type,
                              std::int64_t startOffset = -3600, bool isNew = false) {
        MQuestGroup g;
        g.questGroupId = questGroupId;
        g.questGroupType = type;
        g.playableStartDate = date(now() + startOffset);
        g.playableEndDate = date(now() + 86400);
        MQuestGroupDao::updateEntity(g);
        groupStatus(questGroupId, 1);
        MKeyquestOpenGroup o;
        o.keyquestId = keyquestId;
        o.questGroupId = questGroupId;
        o.newFlg = isNew;
        MKeyquestOpenGroupDao::updateEntity(o);
    }
};

TEST_F(KeyquestNoticeTest, TheCostDivisorFollowsTheFirstActiveGroupsRunningEffect) {
    openWindow(50);
    keyquest(60, 1, 0, 0, 50);
    EXPECT_EQ(KeyquestLogic::calcCostDenominator(60), 1) << "no active group";
    playableGroup(60, 600, 9);
    struct Case {
        int param;
        int divisor;
        bool notice;
    } cases[] = {{50, 2, true}, {30, 3, true}, {100, 1, false}, {0, 1, false}, {-20, 1, false}};
    // The expected divisors fit 100 over the parameter in whole numbers: 100 / 50 = 2 and 100 / 30
    // = 3. Parameters of 0 and below give 1, so the cost is never divided by zero or a negative
    // number, and a divisor of 1 shows no notice.
    for (const Case& c : cases) {
        effect(1, 9, c.param);
        EXPECT_EQ(KeyquestLogic::calcCostDenominator(60), c.divisor) << c.param;
        EXPECT_EQ(!KeyquestLogic::getNoticeMessage(60).empty(), c.notice) << c.param;
    }
    // Group 600 stays active, so the notice disappears for want of an effect and nothing else.
    MTermQuestEffectDao::destroyInstance();
    EXPECT_TRUE(KeyquestLogic::getNoticeMessage(60).empty()) << "no effect";

    // Without active groups the first key quest of the nested area lends its divisor.
    effect(1, 9, 50);
    area(7, 9);
    keyquest(61, 1, 0, 0, 50);
    // Key quest 61 has no quest group, only area 7. That area is empty until 62 is put there with
    // an active group of type 9, whose divisor then shows up on 61.
    openGroup(61, 0, 7);
    EXPECT_TRUE(KeyquestLogic::getNoticeMessage(61).empty()) << "nested area lists nothing";
    keyquest(62, 7, 0, 0, 50);
    playableGroup(62, 620, 9);
    EXPECT_FALSE(KeyquestLogic::getNoticeMessage(61).empty());

    keyquest(63, 1, 0, 2);
    EXPECT_TRUE(KeyquestLogic::getNoticeMessage(63).empty()) << "a main story reads type 0 only";
    // Effect 1 of type 9 is still running, so the notice that now appears on 63 comes from type 0.
    // It needs no quest group behind the main story.
    effect(2, 0, 50);
    EXPECT_FALSE(KeyquestLogic::getNoticeMessage(63).empty());
}

// The notice's own text: a main story's "02842" and another key quest's "02843", each with
// its divisor.
TEST_F(KeyquestNoticeTest, TheNoticeTextIsTheKeyquestsOwnWithItsDivisor) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // If both texts were equal, the comparisons below could not tell which one was used, so the
    // test stops here in that case.
    ASSERT_NE(texts->getCNLang("02842"), texts->getCNLang("02843"));
    openWindow(50);
    keyquest(60, 1, 0, 0, 50);
    playableGroup(60, 600, 9);
    effect(1, 9, 30);
    // Parameter 30 gives divisor 3 here and 50 gives 2 below, so a mixed-up divisor would show as
    // well as a mixed-up text.
    EXPECT_EQ(KeyquestLogic::getNoticeMessage(60), PelmoraFormat::format(texts->getCNLang("02843"), 3));
    keyquest(63, 1, 0, 2);
    effect(2, 0, 50);
    EXPECT_EQ(KeyquestLogic::getNoticeMessage(63), PelmoraFormat::format(texts->getCNLang("02842"), 2));
}

TEST_F(KeyquestNoticeTest, AnEventKeyquestIsNewUntilItsTabIsSeenAfterTheStart) {
    openWindow(50);
    keyquest(70, 2, 0, 0, 50);
    MPlanEvent e;
    e.planEventId = 700;
    e.planEventStartDate = date(now() + 86400); // starts tomorrow
    e.planEventShowStartDate = date(now() - 86400);
    MPlanEventDao::updateEntity(e);
    MKeyquestOpenGroup o;
    o.keyquestId = 70;
    o.planEventId = 700;
    MKeyquestOpenGroupDao::updateEntity(o);
    // The last visit is compared with the event's start tomorrow: a visit now lies before it and
    // leaves the badge on, a visit in two days lies after it.
    EXPECT_TRUE(KeyquestLogic::isNewBadgeCheck(70, KEYQUEST_TAB_EVENT, date(now())));
    EXPECT_FALSE(KeyquestLogic::isNewBadgeCheck(70, KEYQUEST_TAB_EVENT, date(now() + 2 * 86400)));
    // Reading the stored row back keeps its area and window while one field changes. With type 4
    // the reference is the show start, which was yesterday, so a visit now already covers it.
    MKeyquest k = MKeyquestDao::selectById(70);
    k.timeRemainingType = 4; // counts from the announcement
    MKeyquestDao::updateEntity(k);
    EXPECT_FALSE(KeyquestLogic::isNewBadgeCheck(70, KEYQUEST_TAB_EVENT, date(now())));
}

TEST_F(KeyquestNoticeTest, AMainStoryIsNewWhenAnAreaGroupOfItsWorldOpenedSinceLastSeen) {
    keyquest(80, 1, 0, 2);
    struct Group {
        std::int64_t id;
        int world;
        std::int64_t event;
        int visible;
        std::int64_t startOffset;
    } groups[] = {
        {1, 2, 0, 1, -3600}, // opened an hour ago
        {2, 2, 0, 1, 3600},  // opens later
        {3, 2, 5, 1, -60},   // an event area group
        {4, 2, 0, 0, -60},   // hidden
        {5, 1, 0, 1, -60},   // another world
    };
    for (const Group& g : groups) {
        MAreaGroup a;
        a.areaGroupId = g.id;
        a.worldId = g.world;
        a.planEventId = g.event;
        a.areaVisible = g.visible;
        a.eventAreaStartDate = date(now() + g.startOffset);
        MAreaGroupDao::updateEntity(a);
    }
    EXPECT_TRUE(KeyquestLogic::isNewBadgeCheck(80, KEYQUEST_TAB_MAIN, "2010-01-01 00:00:00"));
    // Group 1 opened 3600 seconds ago, between this visit 7200 seconds ago and now.
    EXPECT_TRUE(KeyquestLogic::isNewBadgeCheck(80, KEYQUEST_TAB_MAIN, date(now() - 7200)));
    // This visit, half an hour ago, comes after group 1 opened. Groups 3, 4 and 5 opened a minute
    // ago, so counting any one of them would turn the result true.
    EXPECT_FALSE(KeyquestLogic::isNewBadgeCheck(80, KEYQUEST_TAB_MAIN, date(now() - 1800)))
        << "only hidden, event or other-world groups opened since";
}

TEST_F(KeyquestNoticeTest, NewFlaggedGroupsWithUnplayedQuestsMakeTheBadgeAndRingsEnd) {
    openWindow(50);
    keyquest(90, 3, 0, 0, 50);
    playableGroup(90, 900, 9, -3600, true);
    MQuest q;
    q.questId = 9001;
    q.questGroupId = 900;
    MQuestDao::updateEntity(q);
    // Two hours ago lies before the start of group 900 an hour ago, so its release has not been
    // seen yet.
    const std::string seen = date(now() - 7200);
    EXPECT_TRUE(KeyquestLogic::isNewBadgeCheck(90, KEYQUEST_TAB_DAILY, seen)) << "quest without status";
    EXPECT_FALSE(KeyquestLogic::isNewBadgeCheck(90, KEYQUEST_TAB_DAILY, date(now()))) << "seen after release";
    TQuestStatus st;
    st.accountId = kAccount;
    st.questId = 9001;
    // 9001 is the sole quest of group 900, so status 2 on it leaves nothing unplayed, and the new
    // flag no longer counts.
    st.playStatus = 2;
    TQuestStatusDao::updateEntity(st);
    EXPECT_FALSE(KeyquestLogic::isNewBadgeCheck(90, KEYQUEST_TAB_DAILY, seen)) << "every quest played";

    // Two key quests whose nested areas name each other: the walk ends, neither is new.
    area(11, 9);
    area(12, 9);
    keyquest(91, 11, 0, 0, 50);
    keyquest(92, 12, 0, 0, 50);
    // Key quest 91 lies in area 11 and points to area 12, while 92 lies in 12 and points back to
    // 11. A walk that did not remember where it had been would go round without end.
    openGroup(91, 0, 12);
    openGroup(92, 0, 11);
    EXPECT_FALSE(KeyquestLogic::isNewBadgeCheckNormal(91, seen));
    // A new key quest in the ring is still found.
    openGroup(92, 900, 11);
    // The link with group 900 stands beside the one with group 0, so flagging it as new leaves the
    // ring in place.
    MKeyquestOpenGroup o = MKeyquestOpenGroupDao::selectById(92, 900);
    o.newFlg = true;
    MKeyquestOpenGroupDao::updateEntity(o);
    // Status 0 makes quest 9001 unplayed again; with the earlier 2 the new flag would have no
    // effect.
    st.playStatus = 0;
    TQuestStatusDao::updateEntity(st);
    // 91 has no new group of its own; the badge comes from 92, reached through area 12.
    EXPECT_TRUE(KeyquestLogic::isNewBadgeCheckNormal(91, seen));
}

} // namespace
