#pragma once
// Prince-to-prince stories: which are played through a linked quest group, which are
// cleared, and the first unread story of every released group.
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"
#include "Classes/pelmora/data/story/MStory.h"

class CorrelativeStoryLogic {
public:
    // A group and its story, whose correlationGroupSeqNo holds its 1-based place among the
    // group's stories.
    using CorrelativeStory = std::pair<MCorrelationStoryGroup, MStory>;

    static bool isCorrelativeSubQuest(std::int64_t storyId);
    static bool isCorrelativeStoryClear(std::int64_t storyId, MQuest& firstOpenQuest);
    static MQuest getFirstCorrelativeQuestData(std::int64_t storyId);
    // For each group released at now (by groupSeqNo) whose key prince is in the player's
    // card book, its first story not yet read.
    static std::vector<CorrelativeStory> newCorrelativeStories(std::int64_t now);
};
