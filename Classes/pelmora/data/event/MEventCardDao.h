/*
 * Keys event cards by their 64-bit eventCardId, so planEventId and seqNo play no part in the key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MEventCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventCardDao : public GameDataDao<MEventCardDao, MEventCard, std::int64_t> {
public:
    static Key keyOf(const MEventCard& r) { return Key(r.eventCardId); }
};
