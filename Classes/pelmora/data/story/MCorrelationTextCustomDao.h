#pragma once
// The texts of a correlation group's relation, by textSeqNo.

#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCorrelationTextCustomDao {
public:
    using View = CollectionFilter<MCorrelationTextDao::const_iterator>;
    static View selectByCorrelationGroupId(int correlationGroupId);
};
