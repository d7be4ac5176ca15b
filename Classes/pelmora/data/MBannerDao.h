/*
 * Keys banners by bannerId; the group is no part of the key.
 */
#pragma once
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBannerDao : public GameDataDao<MBannerDao, MBanner, int> {
public:
    static Key keyOf(const MBanner& r) { return Key(r.bannerId); }
};
