#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/logic/NotificationUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/support/CoreTestSupport.h"

namespace {

// One recorded reservation; seconds is the delay counted from the current time, not a point in
// time.
struct Reserved {
    int id;
    std::string message;
    int seconds;
};

class NotificationTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Copied into a string before setenv runs, because the pointer getenv returns may stop
        // being valid once the environment changes.
        oldTz = std::getenv("TZ") ? std::getenv("TZ") : "";
        // POSIX writes the offset with its sign turned round, so CST-8 means eight hours ahead of
        // UTC. That agrees with the +0800 in the greeting dates of the hideout cases.
        setenv("TZ", "CST-8", 1);
        tzset();
        auto* jni = engine::JniRegistry::getInstance();
        const char* cls = "com.kolvex.pelmora.android.LocalNotificationManager";
        // The signature has to match the one the game code calls: an int, two strings and an int.
        // Argument 1, the first string, is not recorded.
        jni->registerStaticMethod(
            cls, "reserveLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V",
            [this](const engine::JniCall& c) {
                reserved.push_back({c.arg(0).asInt(), c.arg(2).asString(), c.arg(3).asInt()});
                return engine::JniValue();
            });
        jni->registerStaticMethod(cls, "cancelLocalNotification", "(I)V", [this](const engine::JniCall& c) {
            cancelled.push_back(c.arg(0).asInt());
            return engine::JniValue();
        });
        // The same account id, 10, is written into the account, hideout and bonus time rows below;
        // rows under another id would not belong to the current player.
        PlatformUtils::set64AccoutId("10");
        TimeSyncLogic::getInstance()->resetForTesting();
        // The clock hook answers in milliseconds, hence the factor of 1000. It reads nowSeconds at
        // each call, so a test moves time on simply by assigning the field.
        TimeSyncLogic::setDeviceClockForTesting([this] { return nowSeconds * 1000; });
    }
    void TearDown() override {
        // The handlers and the clock hook capture this fixture, so they must be gone before it is
        // destroyed; a later call would otherwise reach a dead object.
        engine::JniRegistry::getInstance()->unregisterClass(
            "com.kolvex.pelmora.android.LocalNotificationManager");
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        // The repositories are singletons that outlive the test, so rows left here would produce
        // extra notices in the next one.
        for (auto* dao : std::initializer_list<IGameDataRepository*>{
                 MAppConfigDao::getInstance(), MLocalPushDao::getInstance(), MPlanEventDao::getInstance(),
                 TAccountDao::getInstance(), TEventBonusEffectTimeDao::getInstance(),
                 TAccountHideoutDao::getInstance()})
            dao->resetEntities(nullptr, false, false);
        HideoutWork::setDateTodayFlg(false);
        HideoutWork::setDateReserveFlg(false);
        setenv("TZ", oldTz.c_str(), 1);
        tzset();
        CoreTest::TearDown();
    }
    void config(const std::string& name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    // Writes what one bonus notice needs: the event, its two hours, a type-3 text row and the
    // period setting. The hours are stored as 19 then 12, so a correct result has to order them by
    // time and not by field. The text is taken from message during the call, so a test with its
    // own text must set it first.
    void bonusEvent(const char* end, std::int64_t planEventId = 500) {
        MPlanEvent e;
        e.planEventId = planEventId;
        e.planEventType = 3;
        e.bonusTimeType = 1;
        e.planEventStartDate = "2026-06-01 00:00:00";
        e.planEventEndDate = end;
        MPlanEventDao::updateEntity(e);
        TEventBonusEffectTime times;
        times.accountId = 10;
        times.planEventId = planEventId;
        times.firstTime = 19;
        times.secondTime = 12;
        TEventBonusEffectTimeDao::updateEntity(times);
        MLocalPush push;
        push.pushId = 1;
        push.pushType = 3;
        push.message = message;
        MLocalPushDao::updateEntity(push);
        config("event_bonus_time_effect_period", "1");
    }
    // Reads the text as local time, so it gives the intended instant only after SetUp has set the
    // zone.
    static std::int64_t at(const char* t) { return DateUtil::timeValueOf(t); }

    std::vector<Reserved> reserved;
    std::vector<int> cancelled;
    std::int64_t nowSeconds = 0;
    std::string oldTz;
    std::string message = "Bonus from %d o'clock";
};

// At 12:03 the next two notices are 12:05 and 19:05, which is 2 minutes and 7 hours 2 minutes
// away. Their ids are the event id times ten plus 1 and 2, so event 500 gives 5001 and 5002, and
// both are stored as a comma list for a later run to cancel.
TEST_F(NotificationTest, BonusTimesFiveMinutesAfterTheNextTwoStarts) {
    bonusEvent("2026-06-30 00:00:00");
    nowSeconds = at("2026-06-10 12:03:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_EQ(reserved.size(), 2u);
    EXPECT_EQ(reserved[0].id, 5001);
    EXPECT_EQ(reserved[0].seconds, 2 * 60);
    EXPECT_EQ(reserved[0].message, "Bonus from 12 o'clock");
    EXPECT_EQ(reserved[1].id, 5002);
    EXPECT_EQ(reserved[1].seconds, (7 * 60 + 2) * 60);
    EXPECT_EQ(PelmoraUserDefault::getInstance()->getStringForKey(NotificationUtil::kPushEventIdsKey),
              "5001,5002");

    reserved.clear();
    cancelled.clear();
    // 12:05 has now passed, so 19:05 today comes first and 12:05 tomorrow second, 23 hours 55
    // minutes ahead.
    nowSeconds = at("2026-06-10 12:10:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    // The second run takes back the ids the first one stored before reserving again, so the player
    // does not get the same notice twice.
    EXPECT_EQ(cancelled, (std::vector<int>{5001, 5002}));
    ASSERT_EQ(reserved.size(), 2u);
    EXPECT_EQ(reserved[0].message, "Bonus from 19 o'clock");
    EXPECT_EQ(reserved[1].message, "Bonus from 12 o'clock");
    EXPECT_EQ(reserved[1].seconds, (23 * 60 + 55) * 60);
}

// A master event id so large that its notification id (id × 10 + n) would overflow still
// reserves both times.
TEST_F(NotificationTest, AHugeEventIdStillReservesItsTimes) {
    // A quarter of the 64-bit maximum, times ten, is about two and a half times what the type can
    // hold. Only the number of notices and the second delay are checked, not the ids.
    bonusEvent("2026-06-30 00:00:00", std::numeric_limits<std::int64_t>::max() / 4);
    nowSeconds = at("2026-06-10 12:03:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_EQ(reserved.size(), 2u);
    EXPECT_EQ(reserved[1].seconds, (7 * 60 + 2) * 60);
}

// At 13:00 the next two notices would be 19:05 today and 12:05 tomorrow, both after the event ends
// at 19:00. The old ids are still cancelled, but the stored list is not rewritten when there is
// nothing new to store.
TEST_F(NotificationTest, NothingInsideTheEventLeavesTheStoredIds) {
    bonusEvent("2026-06-10 19:00:00");
    PelmoraUserDefault::getInstance()->setStringForKey(NotificationUtil::kPushEventIdsKey, "7771,7772");
    nowSeconds = at("2026-06-10 13:00:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    EXPECT_TRUE(reserved.empty());
    EXPECT_EQ(cancelled, (std::vector<int>{7771, 7772}));
    EXPECT_EQ(PelmoraUserDefault::getInstance()->getStringForKey(NotificationUtil::kPushEventIdsKey),
              "7771,7772");
}

TEST_F(NotificationTest, AMasterTextThatIsNoFitFormatIsShownAsItIs) {
    // Formatting an hour with this text would make %s and %n treat a number as a pointer, so the
    // expected result is the raw text.
    message = "%s at %n";
    bonusEvent("2026-06-30 00:00:00");
    nowSeconds = at("2026-06-10 12:03:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_FALSE(reserved.empty());
    EXPECT_EQ(reserved[0].message, "%s at %n");
}

TEST_F(NotificationTest, StaminaFull) {
    MLocalPush push;
    push.pushId = 1;
    push.pushType = 1;
    push.message = "full";
    MLocalPushDao::updateEntity(push);
    // The span is in milliseconds per point: 300000 is 5 minutes, and the 10 points missing from
    // 40 to 50 give 3000 seconds.
    config("life_gain_time_span", "300000");
    TAccount account;
    account.accountId = 10;
    account.stamina = 40;
    account.staminaLimit = 50;
    TAccountDao::updateEntity(account);
    NotificationUtil::getInstance()->reserveLocalNotifications();
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_EQ(reserved[0].id, 1);
    EXPECT_EQ(reserved[0].seconds, 10 * 5 * 60);
    reserved.clear();
    account.stamina = 50;
    TAccountDao::updateEntity(account);
    NotificationUtil::getInstance()->reserveLocalNotifications();
    EXPECT_TRUE(reserved.empty());
    // cancelled still holds the first run's entry, so only its last element is looked at. Full
    // stamina takes the earlier notice back and reserves no new one.
    EXPECT_EQ(cancelled.back(), 1);
}

// What the rows and the options leave unreserved: a bonus row meets only events of its own
// type, an event counts only inside its period, and the stamina notice can be switched off
// (its earlier notice is still taken back).
TEST_F(NotificationTest, RowsOfAnotherTypeEventsOutOfTheirPeriodAndTheStaminaOptionReserveNothing) {
    const struct {
        const char* name;
        int pushType, eventType;
        const char* start;
        bool staminaNotice;
    } cases[] = {
        {"a type-4 row with a running type-3 event", 4, 3, "2026-06-01 00:00:00", true},
        {"a type-3 row with an event not yet begun", 3, 3, "2026-06-20 00:00:00", true},
        {"the stamina notice off", 1, 3, "2026-06-01 00:00:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bonusEvent("2026-06-30 00:00:00");
        MPlanEvent event = MPlanEventDao::selectById(500);
        event.planEventType = c.eventType;
        event.planEventStartDate = c.start;
        MPlanEventDao::updateEntity(event);
        MLocalPush push;
        // Uses the same pushId as the row bonusEvent wrote, so this row takes its place. Were the
        // type-3 row still there, the first case would reserve bonus times.
        push.pushId = 1;
        push.pushType = c.pushType;
        push.message = message;
        MLocalPushDao::updateEntity(push);
        config("life_gain_time_span", "300000");
        TAccount account;
        account.accountId = 10;
        // Ten points short of the limit, so in the last case the switched-off option is what holds
        // the stamina notice back.
        account.stamina = 40;
        account.staminaLimit = 50;
        TAccountDao::updateEntity(account);
        PelmoraOptionManager::getInstance()->setPushNoticeST(c.staminaNotice, false);
        nowSeconds = at("2026-06-10 12:03:00");
        reserved.clear();
        cancelled.clear();
        NotificationUtil::getInstance()->reserveLocalNotifications();
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(reserved.empty()) << reserved.front().id;
        if (c.pushType == 1) {
            EXPECT_EQ(cancelled, (std::vector<int>{1}));
        }
    }
    // The option manager is not reset in TearDown, so the notice is switched on again here for the
    // tests that follow.
    PelmoraOptionManager::getInstance()->setPushNoticeST(true, false);
}

// The hideout kinds: wake-up and bed time 27 minutes ahead, and the date one hour after
// wake-up or before bed on the date's game day (which starts at 05:00).
TEST_F(NotificationTest, HideoutTimesAndDates) {
    // One row of the table; minutes is the expected delay, and -1 means the id is cancelled but
    // nothing is reserved.
    struct Case {
        const char* name;
        int pushType;
        const char* now;
        const char* greeting; // the good-morning or good-night play time, "" never
        bool sleeping;
        bool today, reserve; // the date flags
        int id;              // the id cancelled and, unless minutes < 0, reserved
        int minutes;
    };
    // Wake-up is 7:00 and bed time 23:30, so their notices fall at 6:33 and 23:03: from 06:00 that
    // is 33 minutes, from 22:00 it is 63. Dates fall at 8:00 and 22:30, so 09:00 is too late for
    // the first and 13 hours 30 minutes before the second. At 04:00 the game day is still the
    // previous one, whose 8:00 is long gone. A greeting at 05:30 belongs to the current game day
    // and moves wake-up to tomorrow, while one at 04:30 does not.
    const Case cases[] = {
        {"wake-up later today", 5, "2026-06-10 06:00:00", "", false, false, false, 2, 33},
        {"wake-up later today, past 2037", 5, "2040-06-10 06:00:00", "", false, false, false, 2, 33},
        {"wake-up past: tomorrow", 5, "2026-06-10 06:40:00", "", false, false, false, 2, 23 * 60 + 53},
        {"greeted already this game day", 5, "2026-06-10 06:00:00", "2026-06-10 05:30:00+0800", false, false,
         false, 2, 24 * 60 + 33},
        {"greeted the game day before", 5, "2026-06-10 06:00:00", "2026-06-10 04:30:00+0800", false, false,
         false, 2, 33},
        {"bed time", 6, "2026-06-10 22:00:00", "", false, false, false, 3, 63},
        {"bed time while asleep", 6, "2026-06-10 22:00:00", "", true, false, false, 3, -1},
        {"date today, after wake-up already past", 7, "2026-06-10 09:00:00", "", false, true, false, 4, -1},
        {"date today, before bed", 8, "2026-06-10 09:00:00", "", false, true, false, 5, 13 * 60 + 30},
        {"date today asked before 05:00", 7, "2026-06-10 04:00:00", "", false, true, false, 4, -1},
        {"date reserved for the next game day", 7, "2026-06-10 09:00:00", "", false, false, true, 4, 23 * 60},
        {"no date", 7, "2026-06-10 09:00:00", "", false, false, false, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reserved.clear();
        cancelled.clear();
        // Each case must run with its own row alone, since the check below expects exactly one
        // cancelled id.
        MLocalPushDao::getInstance()->resetEntities(nullptr, false, false);
        MLocalPush push;
        push.pushId = 1;
        push.pushType = c.pushType;
        push.message = "hideout";
        MLocalPushDao::updateEntity(push);
        TAccountHideout hideout;
        hideout.accountId = 10;
        hideout.goodMorningTime = "7:00";
        hideout.goodNightTime = "23:30";
        hideout.sleepStatus = c.sleeping ? 1 : 0;
        hideout.goodMorningPlayDate = c.greeting;
        hideout.goodNightPlayDate = c.greeting;
        TAccountHideoutDao::updateEntity(hideout);
        HideoutWork::setDateTodayFlg(c.today);
        HideoutWork::setDateReserveFlg(c.reserve);
        nowSeconds = at(c.now);
        NotificationUtil::getInstance()->reserveLocalNotifications();
        // The cancel is expected in every case, including those that reserve nothing, so an
        // outdated notice cannot stay behind.
        EXPECT_EQ(cancelled, std::vector<int>{c.id});
        if (c.minutes < 0) {
            EXPECT_TRUE(reserved.empty());
            continue;
        }
        ASSERT_EQ(reserved.size(), 1u);
        EXPECT_EQ(reserved[0].id, c.id);
        EXPECT_EQ(reserved[0].message, "hideout");
        EXPECT_EQ(reserved[0].seconds, c.minutes * 60);
    }
}

TEST_F(NotificationTest, HideoutNoticesOffOrNoTimeReserveNothing) {
    MLocalPush push;
    push.message = "hideout";
    // One row for each hideout kind; types 5 to 8 use the fixed notification ids 2 to 5.
    for (int type : {5, 6, 7, 8}) {
        push.pushId = type;
        push.pushType = type;
        MLocalPushDao::updateEntity(push);
    }
    TAccountHideout hideout;
    hideout.accountId = 10;
    hideout.goodMorningTime = "7:00";
    TAccountHideoutDao::updateEntity(hideout); // no bed time
    HideoutWork::setDateTodayFlg(true);
    nowSeconds = at("2026-06-10 06:00:00");
    NotificationUtil::getInstance()->reserveLocalNotifications();
    // All four kinds take back their earlier notice, yet only the wake-up one, id 2, is reserved
    // again while the bed time is missing.
    EXPECT_EQ(cancelled, (std::vector<int>{2, 3, 4, 5}));
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_EQ(reserved[0].id, 2);

    reserved.clear();
    HideoutWork::setLifeTimePushEnabled(false);
    HideoutWork::setDatePushEnabled(false);
    // With both times now set, the two switches alone are left to explain an empty result.
    hideout.goodNightTime = "23:30";
    TAccountHideoutDao::updateEntity(hideout);
    NotificationUtil::getInstance()->reserveLocalNotifications();
    EXPECT_TRUE(reserved.empty());
    // TearDown resets the date flags but not these two switches, so they are turned on again here.
    HideoutWork::setLifeTimePushEnabled(true);
    HideoutWork::setDatePushEnabled(true);
}

// Empty pieces are kept, so the text "1,,2" gives three, and an empty text gives one empty piece
// rather than none. An empty separator returns the text whole.
TEST(NotificationSplit, Pieces) {
    EXPECT_EQ(NotificationUtil::splitString("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(NotificationUtil::splitString("1,,2", ","), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(NotificationUtil::splitString("a,b", ""), (std::vector<std::string>{"a,b"}));
}

} // namespace
