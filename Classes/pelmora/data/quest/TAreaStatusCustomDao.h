#pragma once
// Player area status queries beyond the key lookups.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/TAreaStatus.h"

class TAreaStatusCustomDao {
public:
    // The statuses of the areas of one area group, by area id.
    static std::vector<TAreaStatus> selectByAreaGroupId(std::int64_t areaGroupId);
};
