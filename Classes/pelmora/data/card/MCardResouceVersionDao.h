/*
 * Keys resource versions by cardId, leaving the version number and checksum outside the key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardResouceVersion.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardResouceVersionDao : public GameDataDao<MCardResouceVersionDao, MCardResouceVersion, std::int64_t> {
public:
    static Key keyOf(const MCardResouceVersion& r) { return Key(r.cardId); }
};
