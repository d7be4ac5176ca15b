#pragma once
// Animation master row: a layout file and the sound-effect cues its timeline callbacks play.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MAnimation {
public:
    std::int64_t animationId = 0;
    std::string animationPath;
    std::string soundEffect1;
    std::string soundEffect2;
    std::string soundEffect3;
    std::string soundEffect4;
    std::string soundEffect5;

    PELMORA_GAME_RECORD(MAnimation)
    bool operator==(const MAnimation&) const = default;
};
