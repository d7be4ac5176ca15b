// A failed undefined-behaviour check in the sanitizer build traps; what a developer reads is the
// address sanitizer's report of the trap, which must name the file and line of the check.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Read and written through volatile, so the compiler keeps the checked addition.
volatile int gValue = 0;

void overflowOnce(int start) {
    gValue = start;
    gValue = gValue + 1;
}

// The temporary folders of child runs of this program under the process's own folder.
std::set<std::filesystem::path> childTempFolders() {
    std::set<std::filesystem::path> found;
    const char* own = std::getenv("TMPDIR");
    if (!own) return found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(own, error))
        if (entry.path().filename().string().rfind("pelmora-tests-", 0) == 0) found.insert(entry.path());
    return found;
}

TEST(SanitizerReportTest, AFailedCheckIsReportedWithItsFileAndLine) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::set<std::filesystem::path> before = childTempFolders();
    EXPECT_DEATH(overflowOnce(INT_MAX), "AddressSanitizer: ILL.*SanitizerReportTest\\.cpp:[0-9]+");
    // The child runs this program again and dies before it can remove its temporary folder;
    // the folder goes with the test, so a later test finds the process's folder as it was.
    for (const std::filesystem::path& folder : childTempFolders())
        if (!before.count(folder)) std::filesystem::remove_all(folder);
    GTEST_FLAG_SET(death_test_style, style);
}
#endif

} // namespace
