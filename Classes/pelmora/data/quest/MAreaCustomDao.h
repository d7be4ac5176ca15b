#pragma once
// Area queries beyond the key lookup.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MArea.h"

class MAreaCustomDao {
public:
    MAreaCustomDao() = delete;
    // The areas of one country in key order.
    static std::vector<MArea> selectByAreaGroupId(std::int64_t areaGroupId);
};
