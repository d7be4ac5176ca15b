#pragma once
// A side story in the story archive: its title and chapter ("root-group").
#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"

class MStory;

class SideStoryCell : public ArchiveStoryCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/story/SideStoryCell.ccbi";

    static SideStoryCell* create();
    static SideStoryCell* createFromFile();
    const char* getTypeName() const override { return "SideStoryCell"; }
    // first: the seqNo of the story's quest root; second: its quest group's questRootSeqNo.
    void setData(const MStory& story, int first, int second);
};
