#pragma once
// Story movie master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MStoryMovie {
public:
    std::int64_t storyMovieId = 0;
    std::string movieFileName;
    std::string bgmId;
    int splitNum = 0;

    PELMORA_GAME_RECORD(MStoryMovie)
};
