/*
 * Checks that both clock readings share one epoch and differ only in unit.
 */
#include "Classes/zelklib/utils/TimeUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeUtil, SecondsAndMillisecondsAgree) {
    double s = TimeUtil::getTime();
    double ms = TimeUtil::getMSecTime();
    EXPECT_GT(s, 1.6e9);
    EXPECT_NEAR(s * 1000.0, ms, 1000.0);
}

} // namespace
