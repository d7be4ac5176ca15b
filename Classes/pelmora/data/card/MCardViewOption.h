#pragma once
// Placement, scale and backdrop of a card's picture in one situation.

#include <cstdint>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MCardViewOption {
public:
    std::int64_t cardId = 0;
    CardViewSituationType situation{};
    int positionOffsetX = 0;
    int positionOffsetY = 0;
    int priority = 0;
    int resizeScale = 0;
    int blackBackgroundFlg = 0;

    PELMORA_GAME_RECORD(MCardViewOption)
};
