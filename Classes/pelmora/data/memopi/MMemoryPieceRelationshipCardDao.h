/*
 * Keys relationship rows by group and then seqNo, so one group can hold several princes under
 * different sequence numbers.
 */
#pragma once

#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMemoryPieceRelationshipCardDao
    : public GameDataDao<MMemoryPieceRelationshipCardDao, MMemoryPieceRelationshipCard, int, int> {
public:
    static Key keyOf(const MMemoryPieceRelationshipCard& r) {
        return Key(r.relationshipCardGroupId, r.seqNo);
    }
};
