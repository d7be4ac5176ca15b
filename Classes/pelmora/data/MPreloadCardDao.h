/*
 * Keys the preload table by cardId, which lets a card id be looked up directly.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MPreloadCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPreloadCardDao : public GameDataDao<MPreloadCardDao, MPreloadCard, std::int64_t> {
public:
    static Key keyOf(const MPreloadCard& r) { return Key(r.cardId); }
};
