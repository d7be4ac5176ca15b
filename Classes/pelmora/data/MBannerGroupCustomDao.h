#pragma once
// The banner groups of one place, in key order (callers sort them by sort order).
#include "Classes/pelmora/data/BannerPlaceType.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MBannerGroupCustomDao {
public:
    using View = CollectionFilter<MBannerGroupDao::const_iterator>;
    static View selectByBannerPlace(BannerPlaceType place);
};
