#pragma once
// The princes of a correlation group's relation, by cardSeqNo.

#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCorrelationStoryCardCustomDao {
public:
    using View = CollectionFilter<MCorrelationStoryCardDao::const_iterator>;
    static View selectByCorrelationGroupId(int correlationGroupId);
};
