#pragma once

#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCorrelationStoryGroupDao
    : public GameDataDao<MCorrelationStoryGroupDao, MCorrelationStoryGroup, int, int> {
public:
    static Key keyOf(const MCorrelationStoryGroup& r) { return Key(r.correlationStoryGroupId, r.groupSeqNo); }
};
