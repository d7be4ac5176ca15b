#include "Classes/pelmora/download/EventBannerLoader.h"

#include "Classes/pelmora/download/PelmoraDownloader.h"

EventBannerLoader::EventBannerLoader() : m_downloader(new PelmoraDownloader()) {}

EventBannerLoader::~EventBannerLoader() {
    m_downloader->cancelAll();
    m_downloader->release();
}

void EventBannerLoader::load(const std::list<MBanner>& banners, const std::function<void()>& onFinished) {
    std::list<PelmoraDownloader::TargetInfo> targets;
    for (const MBanner& banner : banners) {
        PelmoraDownloader::TargetInfo target;
        if (PelmoraDownloader::makeVolatileTarget(banner.imageId, target)) targets.push_back(target);
    }
    m_downloader->downloadFiles(targets, onFinished);
}

void EventBannerLoader::load(const MBanner& banner, const std::function<void()>& onFinished) {
    load(std::list<MBanner>{banner}, onFinished);
}
