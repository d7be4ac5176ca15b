#pragma once
// Event card queries of the event screens: lazy views in key order, nothing copied.
#include <cstdint>

#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MEventCardCustomDao {
public:
    using View = CollectionFilter<MEventCardDao::const_iterator>;
    static View selectByPlanEventId(std::int64_t planEventId);
    static View selectByEventCardType(std::int64_t planEventId, EventCardType eventCardType);
};
