#pragma once
// Searches of the story headers by columns other than the key, in key order.

#include "Classes/pelmora/data/CollectionFilter.h"
#include "Classes/pelmora/data/story/MStoryDao.h"

class MStoryCustomDao {
public:
    using View = CollectionFilter<MStoryDao::const_iterator>;
    static View selectByCorrelationStoryGroupId(int correlationStoryGroupId);
};
