#pragma once
// A group of banners shown at one place of one screen.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MBannerGroup {
public:
    int bannerGroupId = 0;
    int bannerPlace = 0;
    int sortOrder = 0;
    RecordText memo;
    RecordText groupName;

    PELMORA_GAME_RECORD(MBannerGroup)
};
