/*
 * Keys view options by card, then situation, so a card can have one row for each situation.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MCardViewOption.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardViewOptionDao : public GameDataDao<MCardViewOptionDao, MCardViewOption, std::int64_t, int> {
public:
    static Key keyOf(const MCardViewOption& r) { return Key(r.cardId, r.cardViewSituationType); }
};
