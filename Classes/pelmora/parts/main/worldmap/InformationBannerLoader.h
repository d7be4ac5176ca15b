#pragma once
// Fetches the title pictures of notice-board items into the local cache before the board
// shows them; pictures already cached are not fetched again.
#include <functional>
#include <list>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class InformationBannerLoader : public PelmoraDownloader {
public:
    // Any item with a `titleImageName` relative to the asset server's root and the cache.
    template <class Item> void load(const std::vector<Item>& items, const std::function<void()>& onFinished) {
        std::list<TargetInfo> targets;
        for (const Item& item : items)
            targets.emplace_back(getServerUrl() + item.titleImageName, getCachePath() + item.titleImageName,
                                 0, 0);
        downloadFiles(targets, onFinished);
    }
};
