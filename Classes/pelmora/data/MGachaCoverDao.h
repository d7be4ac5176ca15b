/*
 * Keys gacha covers by gacha and sortNo, so one gacha can carry several numbered covers.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MGachaCoverDao : public GameDataDao<MGachaCoverDao, MGachaCover, std::int64_t, int> {
public:
    static Key keyOf(const MGachaCover& r) { return Key(r.gachaId, r.sortNo); }
};
