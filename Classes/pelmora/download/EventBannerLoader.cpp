#include "Classes/pelmora/download/EventBannerLoader.h"

#include <set>
#include <string>

#include "Classes/pelmora/download/PelmoraDownloader.h"

EventBannerLoader::EventBannerLoader() : m_downloader(new PelmoraDownloader()) {}

EventBannerLoader::~EventBannerLoader() {
    m_downloader->cancelAll();
    m_downloader->release();
}

void EventBannerLoader::load(const std::list<MBanner>& banners, const std::function<void()>& onFinished) {
    // One download per distinct picture, in byte order: banners often share one.
    std::set<std::string> names;
    for (const MBanner& banner : banners)
        names.insert(banner.imageId);
    std::list<PelmoraDownloader::TargetInfo> targets;
    for (const std::string& name : names) {
        if (name.empty()) continue; // a banner without a picture
        PelmoraDownloader::TargetInfo target;
        if (PelmoraDownloader::makeVolatileTarget(name, target)) targets.push_back(target);
    }
    m_downloader->downloadFiles(targets, onFinished);
}

void EventBannerLoader::load(const MBanner& banner, const std::function<void()>& onFinished) {
    load(std::list<MBanner>{banner}, onFinished);
}
