// A count from outside that work runs on is kept between none and its bound.
#include "Classes/pelmora/data/ReplyLimits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ReplyLimitsTest, CountsAreKeptBetweenNoneAndTheirBound) {
    struct Case {
        std::int64_t count;
        std::size_t bounded;
    };
    const Case cases[] = {
        {-1, 0},
        {std::numeric_limits<std::int64_t>::min(), 0},
        {0, 0},
        {1, 1},
        {99, 99},
        {100, 99},
        {2147483647, 99},
        {2147483648LL, 99},
        {9007199254740993LL, 99},
        {std::numeric_limits<std::int64_t>::max(), 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(replylimits::bounded(c.count, 99, "test count"), c.bounded);
    }
}

} // namespace
