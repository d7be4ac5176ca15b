// Quest-group rules read from the tables: who may enter a group, the daily shift group,
// the weekly windows, and what a quest costs under term effects.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestShiftGroup.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/LanguageLines.h"

namespace {

// Status rows are stored under this id and SetUp hands the same id to the platform layer. The two
// must agree, or the logic would look for the player's group statuses under another account.
constexpr std::int64_t kAccount = 100001;

// Pins everything the quest rules read from outside: time zone, device clock, account id and
// language lines. TearDown drops the tables that several tests share; MPlanEventDao, MQuestDao and
// MQuestRootDao are not among them, so a test that fills one of those has to drop it itself.
class QuestStatusLogicTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Copied into a string before setenv, because setenv may invalidate the pointer getenv
        // returned. hadTz keeps an unset TZ apart from an empty one for the restore.
        const char* tz = std::getenv("TZ");
        oldTz = tz ? tz : "";
        hadTz = tz != nullptr;
        // The table dates are plain local times. With UTC they line up with the epoch seconds used
        // here, so "2023-11-14 22:13:20" is exactly the starting value of now.
        setenv("TZ", "UTC0", 1);
        tzset();
        writeFile(testsupport::kLanguageFile, "02669=AM\n02670=PM\n");
        CCINIParserManager::destroyInstance();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
        // The clock reads now at each call instead of copying it, so a test moves time just by
        // assigning to now. The fixture counts in seconds and the device clock in milliseconds,
        // hence the factor.
        TimeSyncLogic::setDeviceClockForTesting([this] { return now * 1000; });
    }
    void TearDown() override {
        // The clock lambda holds a pointer to this fixture, so it has to be gone before the
        // fixture object is destroyed.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        MAppConfigDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        MTermQuestEffectDao::destroyInstance();
        MQuestGroupOpenConditionWeekDao::destroyInstance();
        PlatformUtils::set64AccoutId("");
        CCINIParserManager::destroyInstance();
        if (hadTz)
            setenv("TZ", oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps the zone it has parsed; without this call later tests could still
        // convert dates in UTC although the variable is restored.
        tzset();
        CoreTest::TearDown();
    }
    // Writing a name a second time replaces its value, which the shift group tests rely on when
    // they change the offset or the split count midway.
    static void config(const char* name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    // Stores a group that is within its dates at the default clock and returns a copy. Changes
    // made to the copy reach the table only through another updateEntity. No status row is
    // written, so the group does not count as opened until status() adds one.
    static MQuestGroup group(std::int64_t id, int replay) {
        MQuestGroup g;
        g.questGroupId = id;
        g.replayFlg = replay;
        g.playableStartDate = "2000-01-01 00:00:00";
        g.playableEndDate = "2030-01-01 00:00:00";
        MQuestGroupDao::updateEntity(g);
        return g;
    }
    static void status(std::int64_t groupId, int playStatus) {
        TQuestGroupStatus s;
        s.accountId = kAccount;
        s.questGroupId = groupId;
        s.playStatus = playStatus;
        TQuestGroupStatusDao::updateEntity(s);
    }
    std::int64_t now = 1'700'000'000; // 2023-11-14 22:13:20 UTC
    std::string oldTz;
    bool hadTz = false;
};

// Statuses 0 and 1 open a group even without the replay flag, and 2 opens it only with the flag.
// With -1, 3 or no row at all it stays closed although the flag is set.
TEST_F(QuestStatusLogicTest, AGroupIsOpenedByItsStatusAndReplayFlag) {
    struct Case {
        int status; // -99: no status row
        int replay;
        bool opened;
    } cases[] = {{-99, 1, false}, {-1, 1, false}, {0, 0, true}, {1, 0, true},
                 {2, 0, false},   {2, 1, true},   {3, 1, false}};
    std::int64_t id = 500;
    for (const Case& c : cases) {
        // A fresh id per case (501 to 507) keeps the status row of one case from being found by
        // another.
        const MQuestGroup g = group(++id, c.replay);
        if (c.status != -99) status(id, c.status);
        EXPECT_EQ(QuestStatusLogic::isOpened(g), c.opened) << "status " << c.status << " replay " << c.replay;
    }
}

TEST_F(QuestStatusLogicTest, ThePlayableWindowIncludesBothEnds) {
    MQuestGroup g = group(600, 0);
    // The end is set to the current second: the group is still playable at 22:13:20 and no longer
    // at 22:13:21. Status 1 keeps it opened throughout, so the date alone decides.
    g.playableEndDate = "2023-11-14 22:13:20";
    MQuestGroupDao::updateEntity(g);
    status(600, 1);
    EXPECT_TRUE(QuestStatusLogic::isPlayable(g));
    now += 1;
    EXPECT_FALSE(QuestStatusLogic::isPlayable(g));
}

// World 3's groups start at the configured date, its second included; without a date they
// count as started.
TEST_F(QuestStatusLogicTest, WorldThreeStartsAtItsOpenDate) {
    const struct {
        const char* date;
        bool active;
    } cases[] = {{"", true},
                 {"2023-11-14 22:13:20", true},
                 {"2023-11-14 22:13:21", false},
                 {"2020-01-01 00:00:00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        MAppConfigDao::destroyInstance();
        config("world3_quest_group_open_date", c.date);
        EXPECT_EQ(QuestStatusLogic::isActiveWorld3QuestGroup(), c.active);
    }
}

// An event's group is playable up to the event's last second; a quest without its row, or whose
// group has none, is not playable.
TEST_F(QuestStatusLogicTest, AnEventGroupEndsWithItsEventAndAQuestNeedsItsRows) {
    MQuestGroup g = group(610, 0);
    // The group's own dates run until 2030, so when it closes one second later that can only come
    // from the event's end date.
    g.planEventId = 7;
    MQuestGroupDao::updateEntity(g);
    status(610, 1);
    MPlanEvent event;
    event.planEventId = 7;
    event.planEventStartDate = "2023-11-01 00:00:00";
    event.planEventEndDate = "2023-11-14 22:13:20";
    MPlanEventDao::updateEntity(event);
    MQuest quest;
    quest.questId = 6101;
    quest.questGroupId = 610;
    MQuestDao::updateEntity(quest);
    // The same object is stored again under a new id, which adds a second row and leaves quest
    // 6101 pointing to group 610.
    quest.questId = 6102;
    quest.questGroupId = 699; // no such group
    MQuestDao::updateEntity(quest);
    EXPECT_TRUE(QuestStatusLogic::isPlayable(g));
    EXPECT_TRUE(QuestStatusLogic::isPlayableByQuestId(6101));
    EXPECT_FALSE(QuestStatusLogic::isPlayableByQuestId(6102));
    // No quest row has this id, so the lookup fails one step earlier than for 6102, whose quest
    // exists but whose group does not.
    EXPECT_FALSE(QuestStatusLogic::isPlayableByQuestId(6199));
    now += 1;
    EXPECT_FALSE(QuestStatusLogic::isPlayable(g));
    EXPECT_FALSE(QuestStatusLogic::isPlayableByQuestId(6101));
    MPlanEventDao::destroyInstance();
    MQuestDao::destroyInstance();
}

TEST_F(QuestStatusLogicTest, TheShiftGroupStepsEveryDayAtTheZoneMidnight) {
    config("account_split_count", "3");
    // 15:00 UTC is midnight nine hours east.
    const std::int64_t boundary = 19000LL * 86400 + 15 * 3600;
    // With three groups and no offset configured, the zone day goes from 19000 to 19001 at the
    // boundary. The account leaves remainder 2, so the four calls give 1, 2, 3 and 1 again.
    const int before = questshift::shiftGroupSeq(1000001, boundary - 1);
    const int at = questshift::shiftGroupSeq(1000001, boundary);
    const int next = questshift::shiftGroupSeq(1000001, boundary + 86400);
    const int after = questshift::shiftGroupSeq(1000001, boundary + 2 * 86400);
    EXPECT_EQ(at, before % 3 + 1);
    EXPECT_EQ(next, at % 3 + 1);
    EXPECT_EQ(after, next % 3 + 1);
    EXPECT_EQ(after, before); // three groups: back to the first after three days
    // Account 1000001 on day 19000 (counted from the zone's midnight): ((2 + 1) mod 3) + 1.
    EXPECT_EQ(questshift::shiftGroupSeq(1000001, 19000LL * 86400 - 32400), 1);
    // An offset of more than a day counts as it is: 180000 s moves day 19000 to 19002.
    config("system_timezone_offset", "180000");
    // Day 19002 leaves remainder 0 by 3, so the result is ((2 + 0) mod 3) + 1 = 3.
    EXPECT_EQ(questshift::shiftGroupSeq(1000001, 19000LL * 86400), 3);
    // One at the end of the range saturates the sum instead of overflowing it.
    config("system_timezone_offset", "9223372036854775807");
    // The saturated day also leaves remainder 2, so the result is ((2 + 2) mod 3) + 1 = 2.
    EXPECT_EQ(questshift::shiftGroupSeq(1000001, 19000LL * 86400), 2); // day 106751991167300
}

// A reply's account id and a master split count at the 64-bit ends: no remainder traps and no
// sum overflows.
TEST_F(QuestStatusLogicTest, TheShiftGroupOfExtremeAccountsAndSplitCounts) {
    // INT64_MIN % -1 overflows in C++ and can trap, so the first row needs its own handling. In
    // the second the account's remainder is INT64_MAX - 1; adding day 19000 stops at INT64_MAX,
    // which leaves 0 by itself, plus one is 1. In the third the low 32 bits of INT64_MAX are all
    // ones, which reads as -1.
    struct Case {
        const char* split;
        std::int64_t account;
        int expected;
    } cases[] = {
        {"-1", INT64_MIN, 1},                                 // every remainder by -1 is 0
        {"9223372036854775807", INT64_MAX - 1, 1},            // the remainders' sum stops at the top
        {"0", INT64_MAX, static_cast<int>(std::int64_t{-1})}, // unreduced: the top, cut to 32 bits
    };
    for (const Case& c : cases) {
        config("account_split_count", c.split);
        EXPECT_EQ(questshift::shiftGroupSeq(c.account, 19000LL * 86400 - 32400), c.expected) << c.split;
    }
}

TEST_F(QuestStatusLogicTest, WithoutASplitCountTheShiftGroupMatchesNoWeekRow) {
    // Account 10, day 19000: 10 + 19000 + 1.
    EXPECT_EQ(questshift::shiftGroupSeq(10, 19000LL * 86400 - 32400), 19011);
    MQuestGroupOpenConditionWeek w;
    w.questGroupOpenConditionWeeklyId = 1;
    w.openQuestGroupId = 700;
    // All seven weekdays are switched on, so the weekday cannot be what refuses the group;
    // sequence 19011 simply differs from the row's 1.
    w.week = std::vector<int>(7, 1);
    w.shiftGroupSeq = 1;
    MQuestGroupOpenConditionWeekDao::updateEntity(w);
    EXPECT_FALSE(QuestOpenConditionCheckLogic::validTimeCondition(19011, 700));
    EXPECT_TRUE(QuestOpenConditionCheckLogic::validTimeCondition(19011, 701)); // no rows: never held back
}

TEST_F(QuestStatusLogicTest, AWeeklyWindowCountsItsLastSecondAndTheRemainingTime) {
    // 2023-11-14 is a Tuesday.
    MQuestGroupOpenConditionWeek w;
    w.questGroupOpenConditionWeeklyId = 1;
    w.openQuestGroupId = 800;
    // The index counts from Sunday as 0, so 2 is Tuesday.
    w.week[2] = 1;
    w.startTime = "10:00:00 am";
    // This is noon, not midnight, so at 11:00:00 there are 3600 seconds left.
    w.endTime = "12:00:00 pm";
    w.shiftGroupSeq = 2;
    MQuestGroupOpenConditionWeekDao::updateEntity(w);
    // Tuesdays at 11:00:00 UTC; a year past 2037 keeps its own windows.
    for (const std::int64_t eleven :
         {std::int64_t{1699959600} /* 2023-11-14 */, std::int64_t{2236417200} /* 2040-11-13 */}) {
        SCOPED_TRACE(eleven);
        EXPECT_TRUE(questshift::weekWindowAdmits(2, 800, eleven));
        // Day and hour fit, but the row belongs to shift group 2.
        EXPECT_FALSE(questshift::weekWindowAdmits(1, 800, eleven));
        EXPECT_TRUE(questshift::weekWindowAdmits(2, 800, eleven + 3600));
        // 12:00:01 is the first second outside; the end second itself was still admitted above.
        EXPECT_FALSE(questshift::weekWindowAdmits(2, 800, eleven + 3601));
        EXPECT_EQ(QuestOpenConditionCheckLogic::getWeekRemainTime(800, eleven), 3600);
        EXPECT_EQ(QuestOpenConditionCheckLogic::getWeekRemainTime(800, eleven + 3601), 0);
        // 11:00:00 again, within the hours but on a weekday the row does not switch on.
        EXPECT_EQ(QuestOpenConditionCheckLogic::getWeekRemainTime(800, eleven + 86400), 0); // Wednesday
    }
}

// A group joined by weekly windows is playable only inside a window of today's weekday for
// the player's shift group; a group of another join kind ignores the windows.
TEST_F(QuestStatusLogicTest, AWeeklyGroupIsPlayableOnlyInItsShiftsWindow) {
    config("account_split_count", "3");
    const std::int64_t eleven = 1699959600; // a Tuesday, 11:00:00 UTC
    // The clock must be set before the shift is computed, since the shift depends on the day. The
    // latest time used below, 12:00:01 UTC, is still before the 15:00 UTC step, so the value holds
    // for all cases.
    now = eleven;
    const int shift = questshift::shiftGroupSeq();
    const struct {
        const char* name;
        int joinConditionType;
        bool ownShift;
        std::int64_t at;
        bool playable;
    } cases[] = {
        {"in the own shift's window", 2, true, eleven, true},
        {"another shift's window", 2, false, eleven, false},
        {"after the window", 2, true, eleven + 3601, false},
        {"another join kind", 0, false, eleven + 3601, true},
    };
    std::int64_t id = 900;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MQuestGroup g = group(++id, 0);
        g.joinConditionType = c.joinConditionType;
        MQuestGroupDao::updateEntity(g);
        status(id, 1);
        MQuestGroupOpenConditionWeek w;
        w.questGroupOpenConditionWeeklyId = id;
        w.openQuestGroupId = id;
        w.week[2] = 1;
        w.startTime = "10:00:00 am";
        w.endTime = "12:00:00 pm";
        // shift % 3 + 1 is a valid group that is never the player's own: 1 gives 2, 2 gives 3 and
        // 3 gives 1.
        w.shiftGroupSeq = c.ownShift ? shift : shift % 3 + 1;
        MQuestGroupOpenConditionWeekDao::updateEntity(w);
        now = c.at;
        EXPECT_EQ(QuestStatusLogic::isPlayable(g), c.playable);
    }
}

// The cost is taken at the given percentage and then rounded. 15 at 50% is 7.5, which modes 1 and
// 2 raise to 8 and mode 3 cuts to 7. Mode 4 leaves the cost as it was. A result below 1 becomes 1:
// 1 at 10% in mode 3 would be 0, and a cost of 0 also ends at 1.
TEST_F(QuestStatusLogicTest, PlayCostUnderTermEffects) {
    struct Case {
        int cost;
        int percent;
        int rounding;
        int expected;
    } cases[] = {{15, 50, 1, 8}, {15, 50, 2, 8}, {15, 50, 3, 7},  {15, 30, 1, 5}, {15, 30, 2, 5},
                 {15, 30, 3, 4}, {1, 10, 3, 1},  {15, 50, 4, 15}, {0, 50, 1, 1}};
    for (const Case& c : cases) {
        MTermQuestEffectDao::destroyInstance();
        MTermQuestEffect e;
        e.termQuestEffectId = 1;
        e.questGroupType = 0;
        e.effectParam = c.percent;
        e.rounding = c.rounding;
        e.effectStartDate = "2000-01-01 00:00:00";
        e.effectEndDate = "2030-01-01 00:00:00";
        MTermQuestEffectDao::updateEntity(e);
        EXPECT_EQ(TermQuestEffectLogic::getQuestPlayCost(c.cost, static_cast<QuestGroupType>(0)), c.expected)
            << c.cost << " at " << c.percent << "% rounding " << c.rounding;
        EXPECT_EQ(TermQuestEffectLogic::getQuestPlayCost(c.cost, static_cast<QuestGroupType>(3)), c.cost)
            << "another type is unchanged";
    }
    // The lowest id applies; an expired one is passed over.
    MTermQuestEffectDao::destroyInstance();
    MTermQuestEffect expired;
    expired.termQuestEffectId = 1;
    expired.effectParam = 10;
    expired.rounding = 1;
    expired.effectStartDate = "2000-01-01 00:00:00";
    expired.effectEndDate = "2001-01-01 00:00:00";
    // Each effect is copied from the one before, so only the differing fields are set; half and
    // third are both in force, and third inherits its end date from half.
    MTermQuestEffect half = expired;
    half.termQuestEffectId = 2;
    half.effectParam = 50;
    half.effectEndDate = "2030-01-01 00:00:00";
    MTermQuestEffect third = half;
    third.termQuestEffectId = 3;
    third.effectParam = 200;
    MTermQuestEffectDao::updateEntity(expired);
    MTermQuestEffectDao::updateEntity(half);
    MTermQuestEffectDao::updateEntity(third);
    // 20 at 50% is 10. The expired row would have given 2 and the third 40, so the result shows
    // which row was applied.
    EXPECT_EQ(TermQuestEffectLogic::getQuestPlayCost(20, static_cast<QuestGroupType>(0)), 10);
}

// The last cleared main-story group of a world: the root of the highest seqNo first, in it the
// group of the highest questRootSeqNo; equal seqNos go to the smaller group id.
TEST_F(QuestStatusLogicTest, TheLastClearedMainGroupOfAWorld) {
    // The fields follow the order of the case rows: group id, root id, place within the root, play
    // status. Only status 2 counts as cleared, so group 23 with status 1 loses to group 22 despite
    // its higher place.
    struct Group {
        std::int64_t id, root;
        int rootSeqNo, playStatus;
    };
    const struct {
        const char* name;
        std::vector<Group> groups;
        std::int64_t expected;
    } cases[] = {
        {"no roots", {}, 0},
        {"nothing cleared", {{11, 1, 1, 1}, {21, 2, 1, 0}}, 0},
        {"the later root wins over a later group of an earlier root", {{12, 1, 9, 2}, {21, 2, 1, 2}}, 21},
        {"the higher group of a root", {{21, 2, 1, 2}, {22, 2, 3, 2}, {23, 2, 5, 1}}, 22},
        {"equal seqNos: the smaller id", {{24, 2, 4, 2}, {23, 2, 4, 2}}, 23},
        {"roots of another world do not count", {{31, 3, 1, 2}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse ids such as 21 and 23 with other values, so all three tables start empty
        // each time.
        MQuestRootDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        TQuestGroupStatusDao::destroyInstance();
        // Roots 1 and 2 belong to world 1 and root 3 to world 2. Root 3 has the highest seqNo, so
        // it would win if the world were not checked. The first case has no groups and gets no
        // roots either.
        if (!c.groups.empty())
            for (auto [rootId, seqNo, part] :
                 {std::tuple{1, 1, 1}, std::tuple{2, 2, 1}, std::tuple{3, 9, 2}}) {
                MQuestRoot root;
                root.questRootId = rootId;
                root.seqNo = seqNo;
                root.partNo = part;
                MQuestRootDao::updateEntity(root);
            }
        for (const Group& g : c.groups) {
            // group() has already stored the row without a root; the second updateEntity replaces
            // it with the root and place filled in.
            MQuestGroup row = group(g.id, 0);
            row.questRootId = g.root;
            row.questRootSeqNo = g.rootSeqNo;
            MQuestGroupDao::updateEntity(row);
            status(g.id, g.playStatus);
        }
        // When nothing qualifies the returned group has id 0, which is what the cases without a
        // winner expect.
        EXPECT_EQ(QuestStatusLogic::getMainQuestGroupLastClear(static_cast<WorldId>(1)).questGroupId,
                  c.expected);
    }
    MQuestRootDao::destroyInstance();
}

} // namespace
