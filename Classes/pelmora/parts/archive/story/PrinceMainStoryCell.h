#pragma once
// One form of a prince in the story archive: its picture and form, and, once met, how far the
// player has read its stories; a form not met yet says so (a secret form hides its picture).
#include <cstdint>

#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"

class PrinceMainStoryCell : public ArchiveStoryCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/story/PrinceMainStoryCell.ccbi";
    // How far the stories are read: 0 all read, 1 one still waits, 2 neither.
    enum Progress { kAllRead = 0, kWaiting = 1, kNeither = 2 };

    static PrinceMainStoryCell* create();
    static PrinceMainStoryCell* createFromFile();
    const char* getTypeName() const override { return "PrinceMainStoryCell"; }

    void setData(long cardId);
    bool IsMeet() const { return _isMeet; }
    // The form the card was evolved into (the row that yields it), 0 for a base card.
    static int evolutionTypeOf(std::int64_t cardId);

private:
    static int readingProgress(std::int64_t cardId);
    bool _isMeet = false;
};
