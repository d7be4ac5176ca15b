/*
 * Pins the shared random sequence to fixed values from known seeds, then checks that a thousand
 * further steps stay within 0 to 2147483647.
 */
#include "Classes/zelklib/utils/RandomUtil.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(RandomUtil, SequenceAndSeedRange) {
    RandomUtil::setSeed(0);
    EXPECT_EQ(12345, RandomUtil::next());
    RandomUtil::setSeed(-1);
    EXPECT_EQ(2147483647, RandomUtil::getSeed());
    RandomUtil r(1);
    EXPECT_EQ(1, RandomUtil::getSeed());
    EXPECT_EQ((1103515245LL + 12345) & 0x7fffffff, RandomUtil::next());
    for (int i = 0; i < 1000; ++i) {
        int64_t v = RandomUtil::next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2147483647);
    }
}

} // namespace
