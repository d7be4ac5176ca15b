#pragma once
// The look of the event screens while an event card's prince is the escort partner;
// an empty text leaves the plan event's own.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MEventCardSceneConfig {
public:
    std::int64_t eventCardId = 0;
    RecordText eventTopBackgroundImageId;
    RecordText eventTopFrontEffectFile;
    RecordText eventTopBackEffectFile;
    RecordText eventTopLogoFile;
    RecordText eventTopBgmId;
    RecordText escortSelectBackgroundImgId;

    PELMORA_GAME_RECORD(MEventCardSceneConfig)
};
