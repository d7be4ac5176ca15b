/*
 * Turns quest rows, story status groups and event rows into image paths under one folder and hands
 * them to the downloader. Each overload builds its own path list, the ones taking rows pass it
 * through sortedUnique, and all end in loadTargets, which drops unusable paths and starts the
 * download with the caller's callback.
 */
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"

#include <algorithm>
#include <list>

#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/story/MEventGroup.h"
#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/data/story/TStoryStatus.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

namespace {
constexpr const char* kUiImages = "images/ui/";

std::vector<std::string> sortedUnique(std::vector<std::string> paths) {
    // std::unique drops only neighbouring equals, so the sort has to come first: b, a, b becomes
    // a, b, b and then a, b.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}
} // namespace

void QuestIconLoader::loadTargets(const std::vector<std::string>& paths, const Callback& callback) {
    std::list<TargetInfo> targets;
    for (const std::string& path : paths) {
        // A bare folder (an empty image id) names no file: nothing to fetch.
        if (path.empty() || path.back() == '/') continue;
        // Image ids come from the master data: each must stay a plain name under the cache.
        TargetInfo target;
        // A refused path is left out without stopping the others.
        if (makeVolatileTarget(path, target)) targets.push_back(target);
    }
    // Called even when the list is empty, since this is the one place where the callback is handed
    // over.
    downloadFiles(targets, callback);
}

void QuestIconLoader::load(const std::string& path, const Callback& callback) {
    loadTargets({path}, callback);
}

void QuestIconLoader::load(const std::vector<std::string>& paths, const Callback& callback) {
    loadTargets(paths, callback);
}

void QuestIconLoader::load(const std::vector<CellQuestStory>& cells, const Callback& callback) {
    std::vector<std::string> paths;
    for (const CellQuestStory& cell : cells) {
        const std::vector<std::string> own = getImageList(cell);
        paths.insert(paths.end(), own.begin(), own.end());
    }
    loadTargets(sortedUnique(std::move(paths)), callback);
}

void QuestIconLoader::load(const std::vector<StoryStatusGroup>& groups, const Callback& callback) {
    std::vector<std::string> paths;
    for (const StoryStatusGroup& group : groups) {
        // An empty group has no first entry to read a quest id from, and front() on it would be
        // undefined.
        if (group.empty()) continue;
        const std::int64_t questGroupId = MQuestDao::selectById(group.front().first).questGroupId;
        paths.push_back(kUiImages + MQuestGroupDao::selectById(questGroupId).questGroupImageId);
    }
    loadTargets(sortedUnique(std::move(paths)), callback);
}

void QuestIconLoader::load(const std::vector<MEventGroup>& eventGroups, const Callback& callback) {
    std::vector<std::string> paths;
    for (const MEventGroup& group : eventGroups)
        paths.push_back(group.storyImageId);
    loadTargets(sortedUnique(std::move(paths)), callback);
}

void QuestIconLoader::load(const std::vector<MEventStoryGroup>& eventStoryGroups, const Callback& callback) {
    std::vector<std::string> paths;
    for (const MEventStoryGroup& group : eventStoryGroups)
        paths.push_back(group.storyImageId);
    loadTargets(sortedUnique(std::move(paths)), callback);
}

// An empty image id still yields the bare folder here; loadTargets skips it later. The completion
// items are found by one pass over the whole table, matched by quest group id.
std::vector<std::string> QuestIconLoader::getImageList(const CellQuestStory& cell) {
    std::vector<std::string> paths{kUiImages + cell.imageId};
    auto [it, end] = MQuestGroupCompItemDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupId == cell.questGroupId) paths.push_back(kUiImages + it->second.itemImageId);
    const std::string& reward = MQuestGroupDao::selectById(cell.questGroupId).clearRewardImageId;
    if (!reward.empty()) {
        // The id carries no ending: "gift" gives gift_01.png and gift_02.png. Both are fetched
        // because the row switches from the first to the second when the group is complete.
        paths.push_back(kUiImages + reward + "_01.png");
        paths.push_back(kUiImages + reward + "_02.png");
    }
    return paths;
}
