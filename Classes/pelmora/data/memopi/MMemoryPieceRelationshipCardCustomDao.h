#pragma once
// Queries over the princes related to memory pieces.
#include <vector>

#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCard.h"

class MMemoryPieceRelationshipCardCustomDao {
public:
    MMemoryPieceRelationshipCardCustomDao() = delete;
    // The group's rows in key order (group, then seqNo).
    static std::vector<MMemoryPieceRelationshipCard> selectByRelationshipCardGroupId(int groupId);
};
