#pragma once
// A gacha: name, kinds, parent, weights, sale, new and event-badge periods, images,
// markers, effect, music and theme. Dates stay text.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MGacha {
public:
    std::int64_t gachaId = 0;
    std::string gachaName;
    int gachaType = 0;
    int gachaSubType = 0;
    std::int64_t gachaParentId = 0;
    int priority = 0;
    std::string saleStartDate;
    std::string saleEndDate;
    std::string newStartDate;
    std::string newEndDate;
    std::string headerImageId;
    std::string eventImageId;
    std::string backgroundImageId;
    int testerOnly = 0; // only a value map sets it: table rows always carry 0
    std::string eventPopStartDate;
    std::string eventPopEndDate;
    int beginnerFlg = 0;
    std::string effectDataId;
    int effectDataPositionType = 0;
    int headerInformationId = 0;
    std::string playBgmId; // empty: none
    std::string themeId;
    int displayPriority = 0; // the higher first
    int showPercentageFlg = 0;

    PELMORA_GAME_RECORD(MGacha)
    bool operator==(const MGacha&) const = default;
};
