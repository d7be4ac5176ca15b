#pragma once
// Area-group effect queries beyond the key lookups.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MAreaGroupEffect.h"

class MAreaGroupEffectCustomDao {
public:
    // The country's effects whose window holds time (start <= time < end), highest
    // target priority first; equal priorities keep key order.
    static std::vector<MAreaGroupEffect> selectByAreaGroupIdAndDate(std::int64_t areaGroupId,
                                                                    std::int64_t time);
};
