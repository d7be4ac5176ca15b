/*
 * Keys groups by bannerGroupId, the number that banners carry to name their group.
 */
#pragma once
#include "Classes/pelmora/data/MBannerGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBannerGroupDao : public GameDataDao<MBannerGroupDao, MBannerGroup, int> {
public:
    static Key keyOf(const MBannerGroup& r) { return Key(r.bannerGroupId); }
};
