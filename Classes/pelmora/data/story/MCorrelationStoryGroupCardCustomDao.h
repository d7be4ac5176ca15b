#pragma once
// The princes of a correlation story group's set, by groupSeqNo.

#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCorrelationStoryGroupCardCustomDao {
public:
    using View = CollectionFilter<MCorrelationStoryGroupCardDao::const_iterator>;
    static View selectByCorrelationStoryGroupCardGroupId(int correlationStoryGroupCardGroupId);
};
