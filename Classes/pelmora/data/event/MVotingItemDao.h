/*
 * Keys items by event, kind of vote and seqNo, so one kind can have several items.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MVotingItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MVotingItemDao : public GameDataDao<MVotingItemDao, MVotingItem, int, VotingType, int> {
public:
    static Key keyOf(const MVotingItem& r) { return Key(r.awardEventId, r.votingType, r.seqNo); }
};
