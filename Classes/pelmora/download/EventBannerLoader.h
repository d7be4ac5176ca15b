#pragma once
// Fetches the pictures of event banners into the download cache.
#include <functional>
#include <list>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"

// Owners hold it by reference (engine::RefPtr) and let it go with their last reference: a
// download's completion may hold one while it runs. Going, it cancels its pending groups, so
// no completion runs afterwards.
class EventBannerLoader : public PelmoraDownloader {
public:
    // Autoreleased, as every engine object's factory.
    static EventBannerLoader* create();

    // The completion runs once when every picture has been dealt with; it may be empty.
    void load(const std::list<MBanner>& banners, const std::function<void()>& onFinished);
    void load(const MBanner& banner, const std::function<void()>& onFinished);
};
