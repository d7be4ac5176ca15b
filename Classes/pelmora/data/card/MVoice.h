#pragma once
// One spoken line: its text, its voice cue and the face shown.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MVoice {
public:
    std::int64_t voiceId = 0;
    std::string voiceText;
    std::string voiceFileId;
    int charaFaceId = 0;

    PELMORA_GAME_RECORD(MVoice)
};
