#pragma once
// Correlation story groups released by a time (releaseDate <= time, so a group released
// at that very second counts), in key order.
#include <cstdint>

#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCorrelationStoryGroupCustomDao {
public:
    using View = CollectionFilter<MCorrelationStoryGroupDao::const_iterator>;
    static View selectByReleaseDate(std::int64_t time);
};
