/*
 * Keys text options by cardId alone; voiceId is ordinary data and not a key part.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardTextOption.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardTextOptionDao : public GameDataDao<MCardTextOptionDao, MCardTextOption, std::int64_t> {
public:
    static Key keyOf(const MCardTextOption& r) { return Key(r.cardId); }
};
