#pragma once
// A gacha: name, kinds, parent, weights, sale, new and event-badge periods, images,
// markers, effect, music and theme. Dates stay text.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MGacha {
public:
    std::int64_t gachaId = 0;
    RecordText gachaName;
    int gachaType = 0;
    int gachaSubType = 0;
    std::int64_t gachaParentId = 0;
    int priority = 0;
    RecordText saleStartDate;
    RecordText saleEndDate;
    RecordText newStartDate;
    RecordText newEndDate;
    RecordText headerImageId;
    RecordText eventImageId;
    RecordText backgroundImageId;
    int testerOnly = 0; // only a value map sets it: table rows always carry 0
    RecordText eventPopStartDate;
    RecordText eventPopEndDate;
    int beginnerFlg = 0;
    RecordText effectDataId;
    int effectDataPositionType = 0;
    int headerInformationId = 0;
    RecordText playBgmId; // empty: none
    RecordText themeId;
    int displayPriority = 0; // the higher first
    int showPercentageFlg = 0;

    PELMORA_GAME_RECORD(MGacha)
};
