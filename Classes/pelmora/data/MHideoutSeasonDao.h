/*
 * Keys seasons by hideoutSeasonId, the number that prince actions carry in their own season field.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutSeason.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutSeasonDao : public GameDataDao<MHideoutSeasonDao, MHideoutSeason, std::int64_t> {
public:
    static Key keyOf(const MHideoutSeason& r) { return Key(r.hideoutSeasonId); }
};
