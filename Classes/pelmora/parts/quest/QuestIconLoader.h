#pragma once
// Brings the images of quest and story rows into the download cache before the cells show
// them: the rows become paths, duplicates go, and only what is not cached is fetched. The
// callback runs once per load, at once when nothing had to be fetched.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/download/PelmoraDownloader.h"

class CellQuestStory;

class QuestIconLoader : public PelmoraDownloader {
public:
    using Callback = std::function<void()>;

    void load(const std::string& path, const Callback& callback);
    // In the given order, duplicates kept.
    void load(const std::vector<std::string>& paths, const Callback& callback);
    // Every cell's images together, sorted and each once.
    void load(const std::vector<CellQuestStory>& cells, const Callback& callback);
    // waits for TStoryStatus, MEventGroup and MEventStoryGroup: the story status, event group
    // and event story group overloads.

    // The cell's own image, its group's completion items, then the clear reward's two images.
    static std::vector<std::string> getImageList(const CellQuestStory& cell);

private:
    void loadTargets(const std::vector<std::string>& paths, const Callback& callback);
};
