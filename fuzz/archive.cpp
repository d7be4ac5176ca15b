// Our packed archive: header and table of contents.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "middleware/fs/ArchiveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    const std::string path = fuzzsupport::writeFile("fuzz.cpk", data, size);
    namespace archive = middleware::archive;
    archive::Toc toc;
    std::string reason;
    if (archive::readToc(path, toc, reason)) {
        for (const archive::Entry& e : toc.entries) {
            // Every accepted entry is a safe name whose bytes lie inside the file.
            if (!archive::isSafeRelativePath(e.path) || e.offset > toc.fileSize ||
                e.size > toc.fileSize - e.offset)
                std::abort();
        }
    }
    std::uint32_t tocSize = 0;
    archive::readTocSize(path, tocSize, reason);
    return 0;
}
