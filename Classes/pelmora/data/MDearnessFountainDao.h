/*
 * Keys fountain settings by dearnessFountainId; the needed level and the limit play no part in the
 * key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MDearnessFountain.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDearnessFountainDao : public GameDataDao<MDearnessFountainDao, MDearnessFountain, std::int64_t> {
public:
    static Key keyOf(const MDearnessFountain& r) { return Key(r.dearnessFountainId); }
};
