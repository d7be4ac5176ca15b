#pragma once
// The current look of an area: another name and background once a trigger quest is cleared.
#include <string>

#include "Classes/pelmora/data/quest/MDetailAreaChange.h"

class DetailAreaChangeLogic {
public:
    DetailAreaChangeLogic() = delete;
    // The highest-priority change whose trigger quest the player cleared; an empty row when none.
    static MDetailAreaChange getAreaChangeDetail(long areaId);
    static std::string getAreaName(long areaId, const std::string& name);
    static std::string getAreaBackGroundImageName(long areaId);
};
