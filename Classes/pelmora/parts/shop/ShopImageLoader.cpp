#include "Classes/pelmora/parts/shop/ShopImageLoader.h"

#include <list>

#include "Classes/pelmora/data/MSaleDao.h"

namespace {

constexpr const char* kUiImages = "images/ui/";

// The paths load fetches, in order: the sales' banners, then the names.
std::vector<std::string> imagePaths(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    auto [it, end] = MSaleDao::selectAll();
    for (; it != end; ++it)
        if (!it->second.saleImageId.empty()) paths.push_back(kUiImages + it->second.saleImageId);
    for (const std::string& name : names)
        if (!name.empty()) paths.push_back(kUiImages + name);
    return paths;
}

} // namespace

void ShopImageLoader::load(const std::vector<std::string>& names, const std::function<void()>& onDone) {
    std::list<TargetInfo> targets;
    for (const std::string& path : imagePaths(names)) {
        // Names come from the master data: each must stay a plain name under the cache.
        TargetInfo target;
        if (makeVolatileTarget(path, target)) targets.push_back(target);
    }
    downloadFiles(targets, onDone);
}
