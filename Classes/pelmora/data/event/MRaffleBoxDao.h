/*
 * Keys raffle boxes by their 64-bit raffleBoxId; the periods play no part.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MRaffleBox.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MRaffleBoxDao : public GameDataDao<MRaffleBoxDao, MRaffleBox, std::int64_t> {
public:
    static Key keyOf(const MRaffleBox& r) { return Key(r.raffleBoxId); }
};
