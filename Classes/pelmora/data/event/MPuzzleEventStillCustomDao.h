#pragma once
// The stills of a puzzle-mission event in key order (callers sort by seq): a lazy view,
// nothing copied.
#include <cstdint>

#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MPuzzleEventStillCustomDao {
public:
    using View = CollectionFilter<MPuzzleEventStillDao::const_iterator>;
    static View selectByPlanEventId(std::int64_t planEventId);
};
