// The season and the time slot in force at a fixed clock: both season bounds inside, a
// dated season before a default one, slots across midnight and the sleeping slot.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"

namespace {

class HideoutSeasonAndTimeSlotTest : public HideoutClockTest {
protected:
    static void season(std::int64_t id, int defaultFlg, const char* start, const char* end) {
        MHideoutSeason row;
        row.hideoutSeasonId = id;
        row.defaultFlg = defaultFlg;
        row.startDate = start;
        row.endDate = end;
        MHideoutSeasonDao::updateEntity(row);
    }
    static void slot(std::int64_t id, const char* start, const char* end) {
        MHideoutTimeSlot row;
        row.hideoutTimeSlotId = id;
        row.startTime = start;
        row.endTime = end;
        MHideoutTimeSlotDao::updateEntity(row);
    }
};

TEST_F(HideoutSeasonAndTimeSlotTest, SeasonBoundsAreInclusiveAndDatedSeasonsComeFirst) {
    season(1, 1, "2026-01-01 00:00:00", "2026-12-31 23:59:59");
    season(5, 0, "2026-03-01 00:00:00", "2026-03-31 23:59:59");
    const struct {
        const char* now;
        std::int64_t current, fallback;
    } cases[] = {
        {"2026-03-01 00:00:00", 5, 1}, {"2026-03-31 23:59:59", 5, 1}, {"2026-04-01 00:00:00", 1, 1},
        {"2026-02-28 23:59:59", 1, 1}, {"2027-01-01 00:00:00", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        at(c.now);
        EXPECT_EQ(HideoutWork::getCurrentSeason().hideoutSeasonId, c.current);
        EXPECT_EQ(HideoutWork::getDefaultSeason().hideoutSeasonId, c.fallback);
    }
}

TEST_F(HideoutSeasonAndTimeSlotTest, SlotsAcrossMidnightAndTheSleepingSlot) {
    slot(1, "05:01", "21:59");
    slot(2, "22:00", "05:00");
    slot(3, "", "");
    const struct {
        const char* now;
        std::int64_t slot;
    } cases[] = {
        {"2026-06-10 23:30:00", 2}, {"2026-06-10 04:59:00", 2}, {"2026-06-10 22:00:00", 2},
        {"2026-06-10 05:00:00", 2}, {"2026-06-10 12:00:00", 1}, {"2026-06-10 05:00:30", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        at(c.now);
        EXPECT_EQ(HideoutWork::getCurrentTimeSlot().hideoutTimeSlotId, c.slot);
        EXPECT_EQ(HideoutWork::isItNightNowByDateTimeSlot(), c.slot == 2);
        EXPECT_EQ(HideoutWork::isItDaytimeNowByDateTimeSlot(), c.slot == 1);
    }
    EXPECT_EQ(HideoutWork::getSleepingTimeSlot().hideoutTimeSlotId, 3);
}

} // namespace
