#pragma once
// One line of a card for one situation.

#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MCardVoice {
public:
    std::int64_t cardId = 0;
    CardVoiceType voiceType{};
    int seqNo = 0;
    std::int64_t voiceId = 0;

    PELMORA_GAME_RECORD(MCardVoice)
};
