/*
 * Maps the link between a voice actor and a card to its columns; seqNo separates several links of
 * one actor.
 */
#include "Classes/pelmora/data/MCvInside.h"

#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCvInside>& MCvInside::schema() {
    static const RecordSchema<MCvInside> s{
        column<&MCvInside::cvId>("cvId"),
        column<&MCvInside::seqNo>("seqNo"),
        column<&MCvInside::cardId>("cardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCvInsideDao, MCvInside);
