#pragma once
// Searches of the story headers by columns other than the key, in key order.

#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MStoryCustomDao {
public:
    using View = CollectionFilter<MStoryDao::const_iterator>;
    static View selectByCorrelationStoryGroupId(int correlationStoryGroupId);
};
