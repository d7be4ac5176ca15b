#pragma once

#include "Classes/pelmora/data/story/MCorrelationStoryCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCorrelationStoryCardDao
    : public GameDataDao<MCorrelationStoryCardDao, MCorrelationStoryCard, int, int> {
public:
    static Key keyOf(const MCorrelationStoryCard& r) { return Key(r.correlationGroupId, r.cardSeqNo); }
};
