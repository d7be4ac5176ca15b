#pragma once
// Detail-map effect queries beyond the key lookups.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MDetailMapEffect.h"

class MDetailMapEffectCustomDao {
public:
    // The country's effects whose window holds time (start <= time < end), highest
    // priority first; equal priorities keep key order.
    static std::vector<MDetailMapEffect> selectByAreaGroupIdAndDate(std::int64_t areaGroupId,
                                                                    std::int64_t time);
};
