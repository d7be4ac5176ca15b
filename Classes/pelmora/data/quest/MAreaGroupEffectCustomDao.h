#pragma once
// Area-group effect queries beyond the key lookups.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MAreaGroupEffect.h"

class MAreaGroupEffectCustomDao {
public:
    // The range of effects shown on the area group's own screens (its music among them).
    static constexpr int kRangeAreaGroupScreens = 3;

    // The country's effects whose window holds time (start <= time < end), highest
    // target priority first; equal priorities keep key order.
    static std::vector<MAreaGroupEffect> selectByAreaGroupIdAndDate(std::int64_t areaGroupId,
                                                                    std::int64_t time);
};
