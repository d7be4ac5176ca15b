#pragma once
// A correlation (prince-to-prince) story group: its place in the lists, key prince, set of
// princes and the time from which it is released.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCorrelationStoryGroup {
public:
    int correlationStoryGroupId = 0;
    int groupSeqNo = 0;
    int correlationGroupId = 0;
    std::string title;
    std::int64_t keyCardId = 0;
    std::string storyText;
    int readFlg = 0;
    int correlationStoryGroupCardGroupId = 0;
    std::int64_t releaseDate = 0; // seconds, read from a local "%Y-%m-%d %H:%M:%S" text

    PELMORA_GAME_RECORD(MCorrelationStoryGroup)
};
