#pragma once
// The quest groups of a story, in key order.
#include <cstdint>

#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MStoryQuestGroupCustomDao {
public:
    using View = CollectionFilter<MStoryQuestGroupDao::const_iterator>;
    static View selectByStoryId(std::int64_t storyId);
};
