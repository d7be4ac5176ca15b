// The asset-list document as it arrives from the cache server, and the checks that
// turn each entry into a download address and a local file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigAssetsList.h"
#include "engine/base/Ref.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::init();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* list = new ConfigAssetsJsonList();
    list->init();
    if (list->fromJSON(text)) {
        const std::string root = fuzzsupport::root() + "pelmora/main/";
        for (const engine::Value& v : list->getAssetsList()) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            std::string url, destination;
            if (!VireDarodAraCommon::assetEntryTarget(v.asValueMap(), "https://cdn.invalid/", root, url,
                                                      destination))
                continue;
            // An accepted entry stays below its folder and its address below the server's.
            if (destination.compare(0, root.size(), root) != 0 ||
                destination.find("/../") != std::string::npos ||
                destination.find('\0') != std::string::npos || url.find('\\') != std::string::npos)
                std::abort();
        }
    }
    list->release();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
