/*
 * Keys the preload list by card id alone; memo plays no part in a row's identity.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MPreloadCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPreloadCardDao : public GameDataDao<MPreloadCardDao, MPreloadCard, std::int64_t> {
public:
    static Key keyOf(const MPreloadCard& r) { return Key(r.cardId); }
};
