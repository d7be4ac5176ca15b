#pragma once
// A pack sold for money: name, image, type, lottery and the scene offered after it.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPack {
public:
    int packId = 0;
    RecordText packName;
    RecordText packImage;
    int packType = 0;
    std::int64_t lotteryId = 0;
    RecordText nextSceneId;
    RecordText nextSceneParam;
    int informationId = 0;

    PELMORA_GAME_RECORD(MPack)
};
