#pragma once
// Makes the large pictures of memory pieces present and current before they are
// shown: a piece whose catalogued version is behind is fetched from the asset server
// and catalogued on arrival. Held by its owner with new and delete; deleting it
// cancels its unfinished downloads, so no callback runs after it is gone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class MemopiLoader : public PelmoraDownloader {
public:
    MemopiLoader() = default;

    std::string getMemopiImageUrl(long memopiId) const;
    std::string getMemopiImagePath(long memopiId) const;

    // Calls onLoaded with the id once the picture is current: at once when it already
    // is, else when its download has finished.
    void load(std::int64_t memopiId, std::function<void(std::int64_t)> onLoaded);
    // The same for several pieces, one download group and one callback for all.
    void load(const std::vector<std::int64_t>& memopiIds, std::function<void()> onLoaded);
};
