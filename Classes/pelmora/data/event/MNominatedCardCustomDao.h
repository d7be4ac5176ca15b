#pragma once
// The princes nominated in one award event, in key order: a lazy view, nothing copied.
#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MNominatedCardCustomDao {
public:
    using View = CollectionFilter<MNominatedCardDao::const_iterator>;
    static View selectByAwardEventId(int awardEventId);
};
