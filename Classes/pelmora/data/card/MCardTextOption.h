#pragma once
// The dream-gacha line of a card and where it is broken.

#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MCardTextOption {
public:
    std::int64_t cardId = 0;
    std::int64_t voiceId = 0;
    RecordText gachaVoiceText;
    int positionNewline = 0;

    PELMORA_GAME_RECORD(MCardTextOption)
};
