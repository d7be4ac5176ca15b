// The main of every test binary: GoogleTest with the process reset after each test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/isolation/ProcessReset.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    testsupport::installProcessReset();
    return RUN_ALL_TESTS();
}
