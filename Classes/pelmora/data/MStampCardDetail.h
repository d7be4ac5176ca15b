#pragma once
// One stamp position of a stamp card and its reward.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MStampCardDetail {
public:
    std::int64_t stampCardDetailId = 0;
    std::int64_t stampCardId = 0;
    int cardNumber = 0;
    int seq = 0;
    GameObjectType gameObjectType{};
    std::int64_t objectId = 0;
    RecordText objectImageId;
    int objectCount = 0;

    PELMORA_GAME_RECORD(MStampCardDetail)
};
