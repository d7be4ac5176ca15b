#pragma once
// The settings of a gacha whose picked-up princes the player selects. Built from
// gacha replies; its table is filled by nobody.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPickupCustomGacha {
public:
    std::int64_t pickupCustomGachaId = 0;
    std::int64_t gachaId = 0;
    int highRareNeedSelectCnt = 0;
    int sRareNeedSelectCnt = 0;
    int highRareNeedPlayCnt = 0;
    int sRareNeedPlayCnt = 0;
    int resetableCnt = 0;
    std::string selectedHeaderImageId;
    std::string selectedFrameImageId;
    std::string princeBackgroundImageId;
    int ceilLimit = 0;
    int dreamSelectCnt = 0;
    int dreamRareSelect = 0;

    PELMORA_GAME_RECORD(MPickupCustomGacha)
};
