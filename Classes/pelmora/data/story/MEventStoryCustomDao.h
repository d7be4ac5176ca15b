#pragma once
// The event story rows that name a story, in key order (the first tells its event).
#include <cstdint>

#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MEventStoryCustomDao {
public:
    using View = CollectionFilter<MEventStoryDao::const_iterator>;
    static View selectByStoryId(std::int64_t storyId);
};
