/*
 * Keys the stamp cards by stampCardId, with a 64-bit key to match the field.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MStampCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStampCardDao : public GameDataDao<MStampCardDao, MStampCard, std::int64_t> {
public:
    static Key keyOf(const MStampCard& r) { return Key(r.stampCardId); }
};
