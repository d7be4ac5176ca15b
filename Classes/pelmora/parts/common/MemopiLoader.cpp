#include "Classes/pelmora/parts/common/MemopiLoader.h"

#include <algorithm>
#include <list>

#include "Classes/pelmora/resource/MemopiResourceManager.h"

std::string MemopiLoader::getMemopiImageUrl(long memopiId) const {
    return MemopiResourceManager::getInstance()->getMemopiImageUrl(memopiId);
}

std::string MemopiLoader::getMemopiImagePath(long memopiId) const {
    return MemopiResourceManager::getInstance()->getMemopiImagePath(memopiId);
}

void MemopiLoader::load(std::int64_t memopiId, std::function<void(std::int64_t)> onLoaded) {
    if (!MemopiResourceManager::getInstance()->updateCheck(memopiId)) {
        if (onLoaded) onLoaded(memopiId);
        return;
    }
    downloadFile(getMemopiImageUrl(static_cast<long>(memopiId)),
                 getMemopiImagePath(static_cast<long>(memopiId)), [memopiId, onLoaded = std::move(onLoaded)] {
                     MemopiResourceManager::getInstance()->update(memopiId);
                     if (onLoaded) onLoaded(memopiId);
                 });
}

void MemopiLoader::load(const std::vector<std::int64_t>& memopiIds, std::function<void()> onLoaded) {
    std::vector<std::int64_t> ids = memopiIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::list<TargetInfo> targets;
    std::vector<std::int64_t> fetched;
    for (std::int64_t id : ids) {
        if (!MemopiResourceManager::getInstance()->updateCheck(id)) continue;
        targets.emplace_back(getMemopiImageUrl(static_cast<long>(id)),
                             getMemopiImagePath(static_cast<long>(id)));
        fetched.push_back(id);
    }
    if (targets.empty()) {
        if (onLoaded) onLoaded();
        return;
    }
    downloadFiles(targets, [fetched, onLoaded = std::move(onLoaded)] {
        MemopiResourceManager::getInstance()->updateList(fetched);
        if (onLoaded) onLoaded();
    });
}
