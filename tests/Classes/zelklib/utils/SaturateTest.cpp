// Totals and conversions of outside numbers stay within the field they go into.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Classes/zelklib/utils/Saturate.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// Converting a double that the integer type cannot hold is undefined in C++, so the limits have to
// be applied to the double first. The rows sit on both sides of the edges: 2147483648 is held at
// kIntMax for an int but passes unchanged as a 64-bit value. NaN has no nearest limit and gives 0.
TEST(SaturateTest, FloatingValuesAreClampedBeforeTheConversion) {
    struct Case {
        double in;
        int asInt;
        std::int64_t asInt64;
    };
    const Case cases[] = {
        {0.0, 0, 0},
        {-1.75, -1, -1}, // toward zero, as the plain conversion within range
        {2147483647.0, kIntMax, 2147483647},
        {2147483648.0, kIntMax, 2147483648LL},
        {-2147483649.0, kIntMin, -2147483649LL},
        {1e308, kIntMax, kI64Max},
        {-1e308, kIntMin, kI64Min},
        {9223372036854775808.0, kIntMax, kI64Max},
        {std::numeric_limits<double>::infinity(), kIntMax, kI64Max},
        {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(saturate::clamp<int>(c.in), c.asInt);
        EXPECT_EQ(saturate::clamp<std::int64_t>(c.in), c.asInt64);
    }
    // A float of the int's top rounds up past it (2^31).
    EXPECT_EQ(saturate::clamp<int>(static_cast<float>(kIntMax)), kIntMax);
}

TEST(SaturateTest, IntegersAreKeptWithinTheNarrowerType) {
    EXPECT_EQ(saturate::clamp<int>(kI64Max), kIntMax);
    EXPECT_EQ(saturate::clamp<int>(kI64Min), kIntMin);
    EXPECT_EQ(saturate::clamp<int>(std::int64_t{-5}), -5);
    // Sign changes count as overflow too: the largest unsigned value must not turn into -1, nor -1
    // into a huge unsigned one.
    EXPECT_EQ(saturate::clamp<std::int64_t>(std::numeric_limits<std::uint64_t>::max()), kI64Max);
    EXPECT_EQ(saturate::clamp<unsigned>(-1), 0u);
}

TEST(SaturateTest, SumsAndProductsStopAtTheFieldsLimits) {
    struct Case {
        std::int64_t a, b;
        int sumAsInt; // of the first term kept in an int

        std::int64_t sumAsInt64;
    };
    const Case cases[] = {
        {1, 2, 3, 3},
        {kIntMax, 1, kIntMax, 2147483648LL},
        {kIntMax, kIntMax, kIntMax, 4294967294LL},
        {kIntMin, -1, kIntMin, -2147483649LL},
        {kIntMax, -kIntMax, 0, 0},
        {kI64Max, 1, kIntMax, kI64Max},
        {kI64Min, -1, kIntMin, kI64Min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        // The result type follows the first argument, while b is added at its full width. For
        // kI64Max + 1, a is first held at kIntMax and the sum stays there.
        EXPECT_EQ(saturate::add(saturate::clamp<int>(c.a), c.b), c.sumAsInt);
        EXPECT_EQ(saturate::add(c.a, c.b), c.sumAsInt64);
    }
    int field = kIntMax - 1;
    // Changes field in place: 2147483646 + 5 would pass the top, so it stops there.
    saturate::addTo(field, 5);
    EXPECT_EQ(field, kIntMax);
    EXPECT_EQ(saturate::mul<int>(kIntMax, 3), kIntMax);
    EXPECT_EQ(saturate::mul<int>(kIntMax, -3), kIntMin);
    // The true product does not fit 64 bits, so a plain multiplication clamped afterwards would
    // already have overflowed.
    EXPECT_EQ(saturate::mul<std::int64_t>(kI64Max, kI64Max), kI64Max);
    EXPECT_EQ(saturate::mul<std::int64_t>(-7, 6), -42);
}

// Integer division is undefined for a zero divisor and for the lowest value divided by -1, so both
// need an answer of their own. Other quotients are cut toward zero.
TEST(SaturateTest, QuotientsAndBoundedCountsStayDefined) {
    struct Division {
        std::int64_t a, b;
        int asInt;
    };
    const Division divisions[] = {
        {7, 2, 3},
        {-7, 2, -3},
        {kIntMin, -1, kIntMax}, // the one quotient of two ints that an int cannot hold
        {kI64Min, -1, kIntMax},
        {kI64Max, 1, kIntMax},
        {5, 0, -9}, // byZero
        {0, 0, -9},
    };
    for (const Division& d : divisions) {
        SCOPED_TRACE(testing::Message() << d.a << " / " << d.b);
        // -9 is the answer for a zero divisor; no quotient in the table equals it, so the two
        // cannot be confused.
        EXPECT_EQ(saturate::div<int>(d.a, d.b, -9), d.asInt);
    }
    EXPECT_EQ(saturate::div<std::int64_t>(kI64Min, -1), kI64Max);

    struct Bound {
        double in;
        int within0to100;
    };
    const Bound bounds[] = {
        {-1, 0},      {0, 0},           {42, 42}, {100, 100}, {2147483648.0, 100}, {-2147483648.0, 0},
        {1e308, 100}, {std::nan(""), 0}};
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.in);
        EXPECT_EQ(saturate::within(b.in, 0, 100), b.within0to100);
    }
    // The value must be compared at full width: cut to an int first, kI64Max would become -1 and
    // end at the lower bound.
    EXPECT_EQ(saturate::within(kI64Max, 1, 99), 99);
    EXPECT_EQ(saturate::within(kI64Min, 1, 99), 1);
}

} // namespace
