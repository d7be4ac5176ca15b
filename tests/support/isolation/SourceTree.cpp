/*
 * Settles which folder the tests treat as the checkout and leaves the answer in the
 * PELMORA_SOURCE_DIR environment variable. A folder counts by the directories it holds. A variable
 * already set is final: when it names a wrong folder, the search fails rather than going on to the
 * others.
 */
#include "tests/support/isolation/SourceTree.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

bool isSourceTree(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    const std::filesystem::path root(dir);
    // With `ec`, a missing or unreadable folder gives false instead of throwing.
    return std::filesystem::is_directory(root / "resources", ec) &&
           std::filesystem::is_directory(root / "tests" / "fixtures", ec);
}

bool findSourceTree(const std::string& configured) {
    const char* env = std::getenv("PELMORA_SOURCE_DIR");
    // Set but empty counts as not set.
    if (env && *env) {
        if (isSourceTree(env)) return true;
        std::fprintf(stderr,
                     "PELMORA_SOURCE_DIR=%s is not the checkout (no resources/ and tests/fixtures/ in it): "
                     "set it to the checkout's root\n",
                     env);
        return false;
    }
    // A build moved away from its checkout still runs from inside the checkout.
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    // `here` is taken only when `configured` fails the check and `here` passes it.
    const std::string& root = isSourceTree(configured) || ec || !isSourceTree(here) ? configured : here;
    if (!isSourceTree(root) || ::setenv("PELMORA_SOURCE_DIR", root.c_str(), 1) != 0) {
        std::fprintf(stderr, "the checkout is not at %s any more: set PELMORA_SOURCE_DIR to its root\n",
                     configured.empty() ? "(unknown)" : configured.c_str());
        return false;
    }
    return true;
}

} // namespace testsupport
