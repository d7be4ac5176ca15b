/*
 * Maps a framing's ids, position and scale to their columns, and enters the type in the null
 * record rows through its DAO.
 */
#include "Classes/pelmora/data/story/MMemoryPieceCameraWork.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MMemoryPieceCameraWorkDao.h"

const RecordSchema<MMemoryPieceCameraWork>& MMemoryPieceCameraWork::schema() {
    // Position and scale are whole-number members bound with column, so the record has no room for
    // a fraction.
    static const RecordSchema<MMemoryPieceCameraWork> s{
        column<&MMemoryPieceCameraWork::memoryPieceId>("memoryPieceId"),
        column<&MMemoryPieceCameraWork::seqNo>("seqNo"),
        column<&MMemoryPieceCameraWork::memoryPiecePositionX>("memoryPiecePositionX"),
        column<&MMemoryPieceCameraWork::memoryPiecePositionY>("memoryPiecePositionY"),
        column<&MMemoryPieceCameraWork::memoryPieceScale>("memoryPieceScale"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMemoryPieceCameraWorkDao, MMemoryPieceCameraWork);
