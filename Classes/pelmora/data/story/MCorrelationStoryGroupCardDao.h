#pragma once

#include "Classes/pelmora/data/story/MCorrelationStoryGroupCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCorrelationStoryGroupCardDao
    : public GameDataDao<MCorrelationStoryGroupCardDao, MCorrelationStoryGroupCard, int, int> {
public:
    static Key keyOf(const MCorrelationStoryGroupCard& r) {
        return Key(r.correlationStoryGroupCardGroupId, r.groupSeqNo);
    }
};
