#pragma once
// Animation master row: a layout file and the sound-effect cues its timeline callbacks play.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MAnimation {
public:
    std::int64_t animationId = 0;
    RecordText animationPath;
    RecordText soundEffect1;
    RecordText soundEffect2;
    RecordText soundEffect3;
    RecordText soundEffect4;
    RecordText soundEffect5;

    PELMORA_GAME_RECORD(MAnimation)
};
