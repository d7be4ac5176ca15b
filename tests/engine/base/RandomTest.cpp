// A draw over any range of ints ends and lands in it, the whole int range included.
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Random.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(RandomTest, DrawsEndWithinTheirRange) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {
        {kIntMin, kIntMax},                    // 2^32 values: every 32-bit draw is one
        {kIntMin, kIntMax - 1},                // one value short of it
        {kIntMin + 1, kIntMax}, {-1, kIntMax}, // 2^31 + 1 values
        {0, kIntMax},           {kIntMin, 0},  {-3, 3}, {7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        engine::Random random(12345u);
        bool below = false;
        bool above = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.draw(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
            const long long mid = (static_cast<long long>(c.a) + c.b) / 2;
            below |= v <= mid;
            above |= v >= mid;
        }
        EXPECT_TRUE(below && above); // both halves of the range are reached
    }
    // An empty range answers its start.
    engine::Random random(1u);
    EXPECT_EQ(random.draw(5, 3), 5);
}

} // namespace
