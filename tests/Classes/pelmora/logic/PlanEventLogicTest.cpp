// The player's bonus hours of an event: two periods a day of the configured length, the one
// before the first hour being yesterday's second, each touching the event's dates.
#include <gtest/gtest.h>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/logic/PlanEventLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

class PlanEventLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        MAppConfig period;
        period.name = "event_bonus_time_effect_period";
        period.val = "3";
        MAppConfigDao::updateEntity(period);
        event.planEventId = 55;
        event.planEventType = 3;
        event.bonusTimeType = 1;
        event.planEventStartDate = "2026-06-01 00:00:00";
        event.planEventEndDate = "2026-06-10 00:00:00";
    }
    void TearDown() override {
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("");
    }
    // Whether the event's bonus hours run with the synced clock at that local time.
    static bool runningAt(const MPlanEvent& e, const char* now) {
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::getInstance()->setServerTime(DateUtil::timeValueOf(now) * 1000);
        return PlanEventLogic::isBonusTimeNow(e);
    }
    static void hours(int first, int second) {
        TEventBonusEffectTime row;
        row.accountId = 100001;
        row.planEventId = 55;
        row.firstTime = first;
        row.secondTime = second;
        TEventBonusEffectTimeDao::updateEntity(row);
    }
    MPlanEvent event;
};

TEST_F(PlanEventLogicTest, PeriodsOfTheChosenHours) {
    struct Case {
        const char* now;
        bool running;
    } cases[] = {
        {"2026-06-03 08:00:00", false}, // yesterday's 21:00 period is over
        {"2026-06-03 10:00:00", true},  {"2026-06-03 12:30:00", false}, {"2026-06-03 22:00:00", true},
        {"2026-06-03 23:59:59", true},  {"2026-06-10 22:00:00", false}, // the last period starts after the
                                                                        // event's end
    };
    for (int order = 0; order < 2; ++order) {
        order == 0 ? hours(9, 21) : hours(21, 9); // either order is the same pair
        for (const Case& c : cases)
            EXPECT_EQ(runningAt(event, c.now), c.running) << c.now << " order " << order;
    }
}

TEST_F(PlanEventLogicTest, OnlyChosenHoursOfTheirOwnEvent) {
    const char* ten = "2026-06-03 10:00:00";
    EXPECT_FALSE(runningAt(event, ten)); // nothing chosen
    hours(9, 21);
    EXPECT_TRUE(runningAt(event, ten));
    MPlanEvent other = event;
    other.bonusTimeType = 0;
    EXPECT_FALSE(runningAt(other, ten));
    other = event;
    other.planEventId = 0;
    EXPECT_FALSE(runningAt(other, ten));
    // A period that began before the event counts when its end reaches into it.
    other = event;
    other.planEventStartDate = "2026-06-03 22:00:00";
    EXPECT_TRUE(runningAt(other, "2026-06-03 22:30:00"));
    other.planEventStartDate = "2026-06-04 00:00:01";
    EXPECT_FALSE(runningAt(other, "2026-06-03 22:30:00"));
}

} // namespace
