#pragma once
// Plan event queries beyond the key lookup: lazy views in key order, nothing copied.
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MPlanEventCustomDao {
public:
    using View = CollectionFilter<MPlanEventDao::const_iterator>;
    static View selectByPlanEventType(PlanEventType planEventType);
    static View selectByEscortCompAreaId(int escortCompAreaId);
};
