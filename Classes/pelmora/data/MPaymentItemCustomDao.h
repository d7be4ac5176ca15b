#pragma once
// The paid items of one pack (platform types 2 and 22), in key order.
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MPaymentItemCustomDao {
public:
    using View = CollectionFilter<MPaymentItemDao::const_iterator>;
    static View selectByPackId(int packId);
};
