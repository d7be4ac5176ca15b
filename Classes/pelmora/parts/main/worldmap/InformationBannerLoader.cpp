#include "Classes/pelmora/parts/main/worldmap/InformationBannerLoader.h"

#include <list>

void InformationBannerLoader::load(const std::vector<InformationListItemDto>& items,
                                   const std::function<void()>& onFinished) {
    std::list<TargetInfo> targets;
    for (const InformationListItemDto& item : items) {
        // Names from the reply that could reach outside the cache are skipped.
        TargetInfo target;
        if (!item.titleImageName.empty() && makeVolatileTarget(item.titleImageName, target))
            targets.push_back(target);
    }
    downloadFiles(targets, onFinished);
}
