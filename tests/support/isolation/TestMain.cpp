// The main of every test binary: GoogleTest with the process reset after each test, in a
// temporary folder of the process's own, with PELMORA_SOURCE_DIR naming the checkout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/SanitizerDefaults.h"
#include "tests/support/isolation/ProcessReset.h"
#include "tests/support/isolation/SourceTree.h"

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // A listing reads nothing from the tree.
    if (!GTEST_FLAG_GET(list_tests) && !testsupport::findSourceTree(PELMORA_CONFIGURED_SOURCE_DIR)) return 2;
    testsupport::beginProcessTempFolder();
    testsupport::installProcessReset();
    const int result = RUN_ALL_TESTS();
    testsupport::finishProcessTempFolder(result == 0);
    return result;
}
