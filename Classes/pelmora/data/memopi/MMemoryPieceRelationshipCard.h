#pragma once
// A prince of a memory piece's relationship group.

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MMemoryPieceRelationshipCard {
public:
    int relationshipCardGroupId = 0;
    int seqNo = 0;
    std::int64_t mainCardId = 0;

    PELMORA_GAME_RECORD(MMemoryPieceRelationshipCard)
};
