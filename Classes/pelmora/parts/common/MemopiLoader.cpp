/*
 * Asks the resource manager which pictures are out of date, downloads those and reports back once
 * they are in place. On arrival the cached texture is dropped first, then the catalogue is
 * updated, and the caller's callback runs last, so a caller that loads the texture inside it gets
 * the new file.
 */
#include "Classes/pelmora/parts/common/MemopiLoader.h"

#include <algorithm>
#include <list>

#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "engine/renderer/TextureCache.h"

std::string MemopiLoader::getMemopiImageUrl(long memopiId) const {
    return MemopiResourceManager::getInstance()->getMemopiImageUrl(memopiId);
}

std::string MemopiLoader::getMemopiImagePath(long memopiId) const {
    return MemopiResourceManager::getInstance()->getMemopiImagePath(memopiId);
}

void MemopiLoader::load(std::int64_t memopiId, std::function<void(std::int64_t)> onLoaded) {
    // updateCheck answers true when a fetch is needed. Otherwise the callback runs before load
    // returns, so callers must have their own state ready before calling.
    if (!MemopiResourceManager::getInstance()->updateCheck(memopiId)) {
        if (onLoaded) onLoaded(memopiId);
        return;
    }
    const std::string path = getMemopiImagePath(static_cast<long>(memopiId));
    downloadFile(getMemopiImageUrl(static_cast<long>(memopiId)), path,
                 [memopiId, path, onLoaded = std::move(onLoaded)] {
                     // A newer picture arrives under the old one's path: the cache would keep
                     // showing the old picture until the app restarts.
                     engine::TextureCache::getInstance()->removeTextureForKey(path);
                     // Recorded only on arrival, so a cancelled download leaves the piece due for
                     // fetching next time.
                     MemopiResourceManager::getInstance()->update(memopiId);
                     if (onLoaded) onLoaded(memopiId);
                 });
}

void MemopiLoader::load(const std::vector<std::int64_t>& memopiIds, std::function<void()> onLoaded) {
    std::vector<std::int64_t> ids = memopiIds;
    std::sort(ids.begin(), ids.end());
    // unique removes only neighbouring duplicates, hence the sort before it: {7, 3, 7} becomes {3,
    // 7}, and a file is requested once per group.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::list<TargetInfo> targets;
    std::vector<std::int64_t> fetched;
    for (std::int64_t id : ids) {
        if (!MemopiResourceManager::getInstance()->updateCheck(id)) continue;
        targets.emplace_back(getMemopiImageUrl(static_cast<long>(id)),
                             getMemopiImagePath(static_cast<long>(id)));
        fetched.push_back(id);
    }
    // Covers an empty id list as well as pieces that are all current; the callback still runs, at
    // once.
    if (targets.empty()) {
        if (onLoaded) onLoaded();
        return;
    }
    downloadFiles(targets, [fetched, onLoaded = std::move(onLoaded)] {
        // As above: the fetched pictures replace any cached under their paths.
        for (std::int64_t id : fetched)
            engine::TextureCache::getInstance()->removeTextureForKey(
                MemopiResourceManager::getInstance()->getMemopiImagePath(id));
        MemopiResourceManager::getInstance()->updateList(fetched);
        if (onLoaded) onLoaded();
    });
}
