// A failed undefined-behaviour check in the sanitizer build traps; what a developer reads is the
// address sanitizer's report of the trap, which must name the file and line of the check.
#include <gtest/gtest.h>

#include <climits>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Read and written through volatile, so the compiler keeps the checked addition.
volatile int gValue = 0;

void overflowOnce(int start) {
    gValue = start;
    gValue = gValue + 1;
}

TEST(SanitizerReportTest, AFailedCheckIsReportedWithItsFileAndLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(overflowOnce(INT_MAX), "AddressSanitizer: ILL.*SanitizerReportTest\\.cpp:[0-9]+");
}
#endif

} // namespace
