// What a test's frame waits for in a binary that holds the game: the file layer's web
// transfers besides the engine's own (tests/support/FramePump.h).
#include <cstddef>

#include "middleware/CriFsWebInstaller.h"
#include "tests/support/FramePump.h"

namespace {

std::size_t webTransfers() {
    const int running = middleware::webInstallerRunningTransfers();
    return running > 0 ? static_cast<std::size_t>(running) : 0;
}

[[maybe_unused]] const bool added = testsupport::addBackgroundWork(&webTransfers);

} // namespace
