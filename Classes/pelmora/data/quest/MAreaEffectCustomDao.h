#pragma once
// Area effect queries beyond the key lookup. Each keeps only the rows whose window holds
// the date (start <= date < end) and gives them in key order.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MAreaEffect.h"

class MAreaEffectCustomDao {
public:
    MAreaEffectCustomDao() = delete;
    // The stages of one area.
    static std::vector<MAreaEffect> selectByAreaIdAndDate(std::int64_t areaId, std::int64_t date);
    // The same, highest target priority first (key order among equals): the order in which the
    // screens look for the stage the player has reached.
    static std::vector<MAreaEffect> selectByAreaIdAndDateByPriority(std::int64_t areaId, std::int64_t date);
    // The stages of one area at one target priority.
    static std::vector<MAreaEffect> selectByAreaIdAndPriorityAndDate(std::int64_t areaId, int priority,
                                                                     std::int64_t date);
    // The stage of that id, when its window holds the date.
    static std::vector<MAreaEffect> selectByAreaEffectIdAndDate(int areaEffectId, std::int64_t date);
};
