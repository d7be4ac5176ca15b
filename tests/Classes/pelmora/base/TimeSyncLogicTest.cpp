#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "tests/support/TestAccess.h"

namespace {

class TimeSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeSyncLogic::setDeviceClockForTesting([this] { return now; });
        sync()->resetForTesting();
    }
    void TearDown() override {
        sync()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        engine::Director::destroyInstance();
    }
    TimeSyncLogic* sync() { return TimeSyncLogic::getInstance(); }
    // One second of real time: the device clock moves and the slewing timer ticks.
    void second() {
        now += 1000;
        engine::Director::getInstance()->getScheduler()->update(1.0f);
    }
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(TimeSyncTest, FirstReplyJumpsThenSmallChangesSlew) {
    sync()->setServerTime(now + 10000);
    EXPECT_EQ(sync()->getClientOffset(), 10000);
    EXPECT_FALSE(testsupport::TestAccess::slewingOf(*sync()));

    sync()->setServerTime(now + 12000); // average 11000: slewed
    EXPECT_EQ(sync()->getClientOffset(), 10000);
    EXPECT_TRUE(testsupport::TestAccess::slewingOf(*sync()));
    for (int i = 1; i <= 9; ++i) {
        second();
        EXPECT_EQ(sync()->getClientOffset(), 10000 + 100 * i);
    }
    second();
    EXPECT_EQ(sync()->getClientOffset(), 11000); // reached, never past
    EXPECT_FALSE(testsupport::TestAccess::slewingOf(*sync()));
    second();
    EXPECT_EQ(sync()->getClientOffset(), 11000);

    // Five minutes ahead: the average of the differences is more than 60 s away.
    for (int i = 0; i < 5; ++i)
        sync()->setServerTime(now + 300000 + i);
    EXPECT_GT(sync()->getClientOffset(), 200000);
}

// The instance let go while it slews leaves no timer behind to tick on it.
TEST_F(TimeSyncTest, DestroyedWhileSlewingLeavesNoTimer) {
    sync()->setServerTime(now + 10000);
    sync()->setServerTime(now + 12000);
    ASSERT_TRUE(testsupport::TestAccess::slewingOf(*sync()));
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const std::size_t timers = scheduler->timerCount();
    TimeSyncLogic::destroyInstance();
    EXPECT_EQ(scheduler->timerCount(), timers - 1);
    second(); // would reach the freed instance
    EXPECT_EQ(sync()->getClientOffset(), 0) << "a fresh instance";
}

TEST_F(TimeSyncTest, AveragingAndDuplicates) {
    sync()->setServerTime(now + 1000);
    sync()->setServerTime(now + 1000); // an adjacent duplicate does not weigh twice
    sync()->setServerTime(now + 4000);
    EXPECT_EQ(testsupport::TestAccess::targetOffsetOf(*sync()), 2500);
    // Only the last five differences count.
    for (int i = 0; i < 5; ++i)
        sync()->setServerTime(now + 2000 + i);
    EXPECT_EQ(testsupport::TestAccess::targetOffsetOf(*sync()), 2002);
    // A gap of exactly 60 s is slewed.
    sync()->resetForTesting();
    sync()->adjustClientOffset(5, true);
    sync()->adjustClientOffset(60005, false);
    EXPECT_EQ(sync()->getClientOffset(), 5);
    EXPECT_TRUE(testsupport::TestAccess::slewingOf(*sync()));
    sync()->adjustClientOffset(60006, false); // one more millisecond jumps
    EXPECT_EQ(sync()->getClientOffset(), 60006);
    sync()->adjustClientOffset(59956, false); // slews downwards too, without overshooting
    second();
    EXPECT_EQ(sync()->getClientOffset(), 59956);
    EXPECT_FALSE(testsupport::TestAccess::slewingOf(*sync()));
}

TEST_F(TimeSyncTest, ZeroTargetForcesTheNextJump) {
    sync()->setServerTime(now); // difference 0: target stays "unset"
    EXPECT_EQ(sync()->getClientOffset(), 0);
    sync()->setServerTime(now + 5000); // average 2500, forced
    EXPECT_EQ(sync()->getClientOffset(), 2500);
}

std::int64_t localMs(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
}

TEST_F(TimeSyncTest, ParsingServerTimeTexts) {
    const std::int64_t base = localMs(2025, 12, 10, 15, 6, 26);
    now = base - 3600 * 1000;
    const struct {
        const char* text;
        std::int64_t expected; // -1: ignored
    } cases[] = {
        {"2025-12-10 15:06:26.5", base + 500},
        {"2025-12-10 15:06:26.25", base + 250},
        {"2025-12-10 15:06:26.123", base + 123},
        {"2025-12-10 15:06:26.1234", base + 123},
        {"2025-12-10 15:06:26", base},
        {"2025-12-10", -1},
        {"", -1},
        {"garbage", -1},
        // Fields past their range carry over as the system's calendar does.
        {"2025-13-10 15:06:26", localMs(2026, 1, 10, 15, 6, 26)},
        {"2025-12-10 24:00:00", localMs(2025, 12, 11, 0, 0, 0)},
        {"2025-12-10 25:06:26", localMs(2025, 12, 11, 1, 6, 26)},
        {"-2147483648-12-10 15:06:26", -1},
        {"2025--2147483648-10 15:06:26", -1},
        {"2147483647-12-10 15:06:26", -1},
        {"1969-12-31 00:00:00", -1},
        // The fraction counts its digits up to the first that is none.
        {"2025-12-10 15:06:26.x5", base},
        {"2025-12-10 15:06:26.5x", base + 500},
        // Far from the device clock, still a time to follow.
        {"2325-12-10 15:06:26", localMs(2325, 12, 10, 15, 6, 26)},
        {"2026-12-11 15:06:26", localMs(2026, 12, 11, 15, 6, 26)},
    };
    for (const auto& c : cases) {
        sync()->resetForTesting();
        sync()->setServerTime(std::string(c.text));
        EXPECT_EQ(sync()->getLastServerTime(), c.expected < 0 ? 0 : c.expected) << c.text;
    }
    sync()->resetForTesting();
    sync()->setServerTime(std::string(65, '1'));
    EXPECT_EQ(sync()->getLastServerTime(), 0);
}

// A device clock far off (reset to 1970, or years ahead) is what the offset corrects: any
// server time of the calendar is followed; one outside it is ignored.
TEST_F(TimeSyncTest, FarServerTimesAreFollowedAndTimesOutsideTheCalendarIgnored) {
    constexpr std::int64_t day = 24LL * 3600 * 1000;
    constexpr std::int64_t lastMs = 253402300799999LL; // 9999-12-31 23:59:59.999 UTC
    const struct {
        std::int64_t server;
        bool taken;
    } cases[] = {{now + 366 * day, true},
                 {now - 366 * day, true},
                 {now + 300 * 365 * day, true},
                 {0, true},
                 {lastMs, true},
                 {-1, false},
                 {lastMs + 1, false},
                 {INT64_MAX, false},
                 {INT64_MIN, false}};
    for (const auto& c : cases) {
        sync()->resetForTesting();
        sync()->setServerTime(c.server);
        EXPECT_EQ(sync()->getClientOffset(), c.taken ? c.server - now : 0) << c.server;
        EXPECT_EQ(sync()->getLastServerTime(), c.taken ? c.server : 0) << c.server;
    }
    // An ignored time does not disturb the offset already followed.
    sync()->resetForTesting();
    sync()->setServerTime(now + 5000);
    sync()->setServerTime(INT64_MAX);
    EXPECT_EQ(sync()->getClientOffset(), 5000);
}

TEST_F(TimeSyncTest, SyncedUnixTimeTruncates) {
    now = 1'000'999;
    EXPECT_EQ(sync()->getSyncedUnixTime(), 1000);
    sync()->adjustClientOffset(-1999, true);
    EXPECT_EQ(sync()->getSyncedUnixTime(), 999);
}

TEST(ConfigBaseDates, CheckChangeDate) {
    struct Case {
        const char* last;
        const char* next;
        bool changed;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"2025-12-10 23:59:59", "2025-12-11 00:00:01", true, "2025-12-11 00:00:01"},
        {"2025-12-10 23:59:59", "2025-12-10 23:59:59", false, "2025-12-10 23:59:59"},
        {"2025-12-10 23:59:59", "2025-12-10 08:00:00", false, "2025-12-10 23:59:59"},
        {"2025-12-10 23:59:59", "2025-12-09 10:00:00", false, "2025-12-10 23:59:59"},
        {"2025-12-10 23:59:59", "2026-01-01 00:00:00", true, "2026-01-01 00:00:00"},
        {"2025-12-10 23:59:59", "2025-12 10:00:00", false, "2025-12-10 23:59:59"},
        {"2025-12-10 23:59:59", "", false, "2025-12-10 23:59:59"},
        {"", "2025-12-10 08:00:00", false, "2025-12-10 08:00:00"},
    };
    for (const auto& c : cases) {
        engine::RefPtr<ConfigBase> r(new ConfigBase());
        r->release();
        if (*c.last) r->checkChangeDate(c.last);
        EXPECT_EQ(r->checkChangeDate(c.next), c.changed) << c.last << " -> " << c.next;
        EXPECT_EQ(r->isChangeDate(), c.changed);
        // The stored date is the one the next comparison starts from.
        EXPECT_FALSE(r->checkChangeDate(c.storedAfter)) << c.storedAfter;
        EXPECT_EQ(r->checkEventChangeDate(), c.changed);
        EXPECT_FALSE(r->isChangeDate());
    }
    engine::Director::destroyInstance();
}

} // namespace
