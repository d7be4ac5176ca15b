/*
 * Pairs the memory-piece columns with their fields in one schema, built on the first call.
 */
#include "Classes/pelmora/data/MMemoryPiece.h"

const RecordSchema<MMemoryPiece>& MMemoryPiece::schema() {
    static const RecordSchema<MMemoryPiece> s{
        column<&MMemoryPiece::memoryPieceId>("memoryPieceId"),
        column<&MMemoryPiece::rare>("rare"),
        column<&MMemoryPiece::deckAssignType>("deckAssignType"),
    };
    return s;
}
