#include "Classes/pelmora/data/TUserMemoryPiece.h"

const RecordSchema<TUserMemoryPiece>& TUserMemoryPiece::schema() {
    static const RecordSchema<TUserMemoryPiece> s{
        column<&TUserMemoryPiece::userMemoryPieceId>("userMemoryPieceId"),
        column<&TUserMemoryPiece::memoryPieceId>("memoryPieceId"),
        column<&TUserMemoryPiece::memoryPieceLevel>("memoryPieceLevel"),
    };
    return s;
}
