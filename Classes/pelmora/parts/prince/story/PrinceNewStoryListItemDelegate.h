#pragma once
// What the prince story items of the new-story list call back.
class CellQuestStory;

class PrinceNewStoryListItemDelegate {
public:
    virtual ~PrinceNewStoryListItemDelegate() = default;
    virtual void showStoryPast(long userCardId) = 0;
    virtual void readStory(const CellQuestStory& row) = 0;
};
