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
        for (const Item& item : items) {
            // Names from the reply that could reach outside the cache are skipped.
            TargetInfo target;
            if (!item.titleImageName.empty() && makeVolatileTarget(item.titleImageName, target))
                targets.push_back(target);
        }
        downloadFiles(targets, onFinished);
    }
};
