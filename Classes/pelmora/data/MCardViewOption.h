#pragma once
// How a card's picture is shown on one kind of screen (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MCardViewOption {
public:
    std::int64_t cardId = 0;
    int cardViewSituationType = 0;
    int positionOffsetX = 0;
    int positionOffsetY = 0;
    int resizeScale = 0;
    int blackBackgroundFlg = 0;

    PELMORA_GAME_RECORD(MCardViewOption)
};
