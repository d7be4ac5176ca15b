#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBannerDao : public GameDataDao<MBannerDao, MBanner, std::int64_t> {
public:
    static Key keyOf(const MBanner& r) { return Key(r.bannerId); }
};
