#pragma once
// The one-day prince story in the story archive: title, event text and the quest's icon.
#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"

class MQuestGroup;
class MStory;

class OneDayPrinceStoryCell : public ArchiveStoryCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/story/OneDayPrinceStoryCell.ccbi";

    static OneDayPrinceStoryCell* create();
    static OneDayPrinceStoryCell* createFromFile();
    const char* getTypeName() const override { return "OneDayPrinceStoryCell"; }
    void setData(const MQuestGroup& group, const MStory& story);
};
