// The host's part of the reset after each test: the desktop stand-ins of the Java side.
#include "host/java/CommonSdk.h"
#include "host/java/DesktopJavaSide.h"
#include "middleware/platform/AssetFolder.h"
#include "tests/support/isolation/ProcessReset.h"

namespace {

void resetHost() {
    host::CommonSdk::destroyInstance();
    host::DesktopJavaSide::destroyInstance();
    // The host's run points the sound library at its resources.
    middleware::setAssetsDirectory("");
}

// Above the game: runs before its steps.
[[maybe_unused]] const bool added = testsupport::addResetStep(testsupport::kHostLayer, &resetHost);

} // namespace
