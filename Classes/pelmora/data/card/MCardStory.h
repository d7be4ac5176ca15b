#pragma once
// One story episode of a card: a story or a quest group, the level it asks for and its
// place in the card's list (sub types 3 to 5 are the secret stories).

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardStory {
public:
    std::int64_t cardId = 0;
    int cardStorySeqNo = 0; // the story's number within the card
    int cardStoryTotalSeqNo = 0;
    int cardStoryType = 0; // 0 a story, 1 a quest group
    int cardStorySubType = 0;
    std::int64_t cardStoryTypeParam = 0; // story id or quest group id
    int param = 0;                       // the card level the story asks for
    int seqNo = 0;                       // display order

    PELMORA_GAME_RECORD(MCardStory)
};
