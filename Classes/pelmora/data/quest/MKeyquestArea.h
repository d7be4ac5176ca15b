#pragma once
// A key-quest area and the tab it is listed under.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MKeyquestArea {
public:
    int keyquestAreaId = 0;
    RecordText keyquestAreaName;
    RecordText howToObtainKey;
    int keyquestTabType = 0;

    PELMORA_GAME_RECORD(MKeyquestArea)
};
