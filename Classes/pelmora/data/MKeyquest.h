#pragma once
// A key quest: its area, texts, images, date window and world.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MKeyquest {
public:
    int keyquestId = 0;
    int keyquestAreaId = 0;
    std::string keyquestName;
    int dateActivationId = 0;
    std::string bannerImage;
    int informationId = 0;
    std::string howToObtainKey;
    int seqNo = 0;
    int timeRemainingType = 0;
    int purchaseDestType = 0;
    std::string popupImage;
    std::string backgroundImageFile;
    int bannerGroupId = 0;
    int worldId = 0;

    PELMORA_GAME_RECORD(MKeyquest)
};
