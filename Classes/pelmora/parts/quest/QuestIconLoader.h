#pragma once
// Brings the images of quest and story rows into the download cache before the cells show
// them: the rows become paths, duplicates go, and only what is not cached is fetched. The
// callback runs once per load, at once when nothing had to be fetched.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class CellQuestStory;
class MEventGroup;
class MEventStoryGroup;
class TStoryStatus;

class QuestIconLoader : public PelmoraDownloader {
public:
    using Callback = std::function<void()>;

    void load(const std::string& path, const Callback& callback);
    // In the given order, duplicates kept.
    void load(const std::vector<std::string>& paths, const Callback& callback);
    // Every cell's images together, sorted and each once.
    void load(const std::vector<CellQuestStory>& cells, const Callback& callback);
    // Story status groups (pairs of quest id and status): the quest group image of the quest of
    // each group's first entry, sorted and each once.
    using StoryStatusGroup = std::vector<std::pair<std::int64_t, TStoryStatus>>;
    void load(const std::vector<StoryStatusGroup>& groups, const Callback& callback);
    // Each event's and story group's list image, sorted and each once.
    void load(const std::vector<MEventGroup>& eventGroups, const Callback& callback);
    void load(const std::vector<MEventStoryGroup>& eventStoryGroups, const Callback& callback);

    // The cell's own image, its group's completion items, then the clear reward's two images.
    static std::vector<std::string> getImageList(const CellQuestStory& cell);

private:
    void loadTargets(const std::vector<std::string>& paths, const Callback& callback);
};
