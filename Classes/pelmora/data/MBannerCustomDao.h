#pragma once
// The banners of one banner group, in key order (callers sort them by priority).
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MBannerCustomDao {
public:
    using View = CollectionFilter<MBannerDao::const_iterator>;
    static View selectByBannerGroupId(int bannerGroupId);
};
