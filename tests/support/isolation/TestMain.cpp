// The main of every test binary: GoogleTest with the process reset after each test, in a
// temporary folder of the process's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/SanitizerDefaults.h"
#include "tests/support/isolation/ProcessReset.h"

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    testsupport::beginProcessTempFolder();
    testsupport::installProcessReset();
    const int result = RUN_ALL_TESTS();
    testsupport::finishProcessTempFolder(result == 0);
    return result;
}
