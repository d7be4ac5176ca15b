/*
 * Keys by event and card, not by seqNo, so a card listed twice for one event gives equal keys.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MEventStoryRelationalCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventStoryRelationalCardDao
    : public GameDataDao<MEventStoryRelationalCardDao, MEventStoryRelationalCard, int, std::int64_t> {
public:
    static Key keyOf(const MEventStoryRelationalCard& r) { return Key(r.eventId, r.cardId); }
};
