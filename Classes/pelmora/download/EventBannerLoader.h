#pragma once
// Fetches the pictures of event banners into the download cache.
#include <functional>
#include <list>

#include "Classes/pelmora/data/MBanner.h"

class PelmoraDownloader;

class EventBannerLoader {
public:
    EventBannerLoader();
    ~EventBannerLoader();
    EventBannerLoader(const EventBannerLoader&) = delete;
    EventBannerLoader& operator=(const EventBannerLoader&) = delete;

    // The completion runs once when every picture has been dealt with; it may be empty.
    void load(const std::list<MBanner>& banners, const std::function<void()>& onFinished);
    void load(const MBanner& banner, const std::function<void()>& onFinished);

private:
    PelmoraDownloader* m_downloader; // owned
};
