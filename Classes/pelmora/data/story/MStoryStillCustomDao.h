#pragma once
// The stills of a story and the stories of a still, in key order.
#include <cstdint>

#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MStoryStillCustomDao {
public:
    using View = CollectionFilter<MStoryStillDao::const_iterator>;
    static View selectByStoryId(std::int64_t storyId);
    static View selectByStillId(int stillId);
};
