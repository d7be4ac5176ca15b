#pragma once
// A movie that one script line plays (unitId, seqNo); part i of it is the file pair
// "<movieFileName><i>.usm" / ".cpk", splitNum parts (below 1 counts as 1).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MStoryMovie {
public:
    int storyMovieId = 0;
    std::int64_t storyId = 0;
    RecordText movieFileName;
    RecordText bgmId;
    int splitNum = 0;
    int enableSkipFlg = 0; // 1: the player may skip it
    int showPopupFlg = 0;  // 1: the attention popup comes first
    std::int64_t unitId = 0;
    int seqNo = 0;

    PELMORA_GAME_RECORD(MStoryMovie)
};
