/*
 * Pairs the relationship card fields with their column names and registers the type with the null
 * record registry.
 */
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCard.h"

#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MMemoryPieceRelationshipCard>& MMemoryPieceRelationshipCard::schema() {
    // Built once, on first use; relationshipCardGroupId and seqNo together make the key that the
    // store derives from a row.
    static const RecordSchema<MMemoryPieceRelationshipCard> s{
        column<&MMemoryPieceRelationshipCard::relationshipCardGroupId>("relationshipCardGroupId"),
        column<&MMemoryPieceRelationshipCard::seqNo>("seqNo"),
        column<&MMemoryPieceRelationshipCard::mainCardId>("mainCardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMemoryPieceRelationshipCardDao, MMemoryPieceRelationshipCard);
