#pragma once
// One cover of a gacha's banner: a prince or memory piece with a voice, a speech text
// and an offset. Built from the gacha list reply; its table is filled by nobody.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MGachaCover {
public:
    std::int64_t gachaId = 0;
    int sortNo = 0;
    std::int64_t cardId = 0;
    std::int64_t playVoiceId = 0;
    bool princeOrderReverseFlg = false; // of two princes, the first in front
    std::string speakText;
    std::int64_t memoryPieceId = 0;
    int positionOffsetX = 0;
    int positionOffsetY = 0;

    PELMORA_GAME_RECORD(MGachaCover)
};
