#pragma once
// The banners of one banner group, in key order (callers sort them by priority).
#include "Classes/pelmora/data/CollectionFilter.h"
#include "Classes/pelmora/data/MBannerDao.h"

class MBannerCustomDao {
public:
    using View = CollectionFilter<MBannerDao::const_iterator>;
    static View selectByBannerGroupId(int bannerGroupId);
};
