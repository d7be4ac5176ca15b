/*
 * Keys view options by card id and situation together, so one card can have different rows for
 * different situations.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardViewOption.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardViewOptionDao
    : public GameDataDao<MCardViewOptionDao, MCardViewOption, std::int64_t, CardViewSituationType> {
public:
    static Key keyOf(const MCardViewOption& r) { return Key(r.cardId, r.situation); }
};
