#pragma once
// The tests read layouts, fixtures and scenarios from the checkout, through
// PELMORA_SOURCE_DIR. The tests' main points it at the checkout before any test runs, so a
// binary started from anywhere finds the tree, or stops with one line instead of crashing
// on a layout that is not there.
#include <string>

namespace testsupport {

// True when `dir` holds the checkout's resources/ and tests/fixtures/.
bool isSourceTree(const std::string& dir);

// PELMORA_SOURCE_DIR when set; otherwise the checkout CMake was configured from (`configured`),
// or the working folder when that is gone and this is the checkout, which it then sets. False, with one line
// on stderr saying what to set, when the folder it would use is not the checkout.
bool findSourceTree(const std::string& configured);

} // namespace testsupport
