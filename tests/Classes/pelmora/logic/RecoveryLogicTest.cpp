/*
 * Pins how RecoveryLogic::calcRecovery turns elapsed time into points: with the clock fixed, the
 * test passes the stored state by reference, then checks the returned wait and the state written
 * back.
 */
#include "Classes/pelmora/logic/RecoveryLogic.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/pelmora/base/TimeSyncLogic.h"

namespace {
constexpr std::int64_t kNow = 1800000000;
}

class RecoveryLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
    }
    void TearDown() override { TimeSyncLogic::setDeviceClockForTesting(nullptr); }
};

TEST_F(RecoveryLogicTest, Cases) {
    struct Case {
        const char* name;
        int current;
        std::int64_t carry, secondsAgo;
        int max;
        std::int64_t interval;
        int amount;
        int currentAfter;
        std::int64_t carryAfter, lastAgoAfter, remaining;
    };
    // Times since the update are in seconds; carry, interval and remaining are in milliseconds. In
    // the first row 95 s is 95000 ms: three intervals of 30000 give 3 points, 5000 is carried and
    // 25000 remains. Short of a point, carry and update time stay as they were: 30000 - (1000 +
    // 20000) = 9000.
    const Case cases[] = {
        {"three points and a carry", 0, 0, 95, 50, 30000, 1, 3, 5000, 0, 25000},
        {"not yet a point", 5, 1000, 20, 50, 30000, 1, 5, 1000, 20, 9000},
        {"capped at the limit", 48, 0, 300, 50, 30000, 2, 50, 0, 0, 0},
        {"already full", 60, 700, 999, 50, 30000, 1, 60, 700, 999, 0},
        {"clock behind the update", 1, 29000, -40, 50, 30000, 1, 1, 29000, 0, 1000},
        {"interval below one counts as one", 0, 0, 1, 5000, 0, 1, 1000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int current = c.current;
        std::int64_t carry = c.carry;
        // A negative secondsAgo puts the update after now, which counts as no time elapsed.
        std::int64_t last = kNow - c.secondsAgo;
        EXPECT_EQ(RecoveryLogic::calcRecovery(current, carry, last, c.max, c.interval, c.amount),
                  c.remaining);
        EXPECT_EQ(current, c.currentAfter);
        EXPECT_EQ(carry, c.carryAfter);
        EXPECT_EQ(last, kNow - c.lastAgoAfter);
    }
}
