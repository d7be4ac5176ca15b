// What a test's frame waits for in a binary that holds the game: the file layer's web
// transfers and the files read ahead on the preloader's thread, besides the engine's own
// (tests/support/FramePump.h), as a stepped host run waits for them.
#include <cstddef>

#include "file-magic-pro/FilePreloader.h"
#include "middleware/CriFsWebInstaller.h"
#include "tests/support/FramePump.h"

namespace {

std::size_t webTransfers() {
    const int running = middleware::webInstallerRunningTransfers();
    return running > 0 ? static_cast<std::size_t>(running) : 0;
}

std::size_t filesReadAhead() {
    return FilePreloader::getInstance()->unreadCount();
}

[[maybe_unused]] const bool added =
    testsupport::addBackgroundWork(&webTransfers) && testsupport::addBackgroundWork(&filesReadAhead);

} // namespace
