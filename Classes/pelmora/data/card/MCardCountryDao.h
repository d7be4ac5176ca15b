/*
 * Keys the country table by baseCardId, so a lookup takes the main card's id.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardCountry.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardCountryDao : public GameDataDao<MCardCountryDao, MCardCountry, std::int64_t> {
public:
    static Key keyOf(const MCardCountry& r) { return Key(r.baseCardId); }
};
