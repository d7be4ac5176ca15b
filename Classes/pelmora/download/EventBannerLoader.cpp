#include "Classes/pelmora/download/EventBannerLoader.h"

#include <set>
#include <string>

EventBannerLoader* EventBannerLoader::create() {
    auto* loader = new EventBannerLoader();
    loader->autorelease();
    return loader;
}

void EventBannerLoader::load(const std::list<MBanner>& banners, const std::function<void()>& onFinished) {
    // One download per distinct picture, in byte order: banners often share one.
    std::set<std::string> names;
    for (const MBanner& banner : banners)
        names.insert(banner.imageId);
    std::list<TargetInfo> targets;
    for (const std::string& name : names) {
        if (name.empty()) continue; // a banner without a picture: the group would skip it
        TargetInfo target;
        // A name that could reach outside the cache is refused: no target, no picture.
        if (makeVolatileTarget(name, target)) targets.push_back(target);
    }
    downloadFiles(targets, onFinished);
}

void EventBannerLoader::load(const MBanner& banner, const std::function<void()>& onFinished) {
    // No picture: the bare addresses name no file, which the group skips.
    if (banner.imageId.empty()) {
        downloadFile(getServerUrl(), getCachePath(), onFinished);
        return;
    }
    TargetInfo target;
    // A name that could reach outside the cache is refused: nothing to fetch, done at once.
    if (!makeVolatileTarget(banner.imageId, target)) {
        downloadFiles({}, onFinished);
        return;
    }
    downloadFile(target.url, target.path, onFinished);
}
