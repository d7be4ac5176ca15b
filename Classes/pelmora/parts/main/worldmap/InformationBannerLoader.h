#pragma once
// Fetches the title pictures of notice-board items into the local cache before the board
// shows them; pictures already cached are not fetched again.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/InformationListItemDto.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"

class InformationBannerLoader : public PelmoraDownloader {
public:
    // Each item's `titleImageName` is relative to the asset server's root and to the cache.
    void load(const std::vector<InformationListItemDto>& items, const std::function<void()>& onFinished);
};
