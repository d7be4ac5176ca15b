#include "Classes/pelmora/data/deck/TUserDeckMemoryPiece.h"

const RecordSchema<TUserDeckMemoryPiece>& TUserDeckMemoryPiece::schema() {
    static const RecordSchema<TUserDeckMemoryPiece> s{
        column<&TUserDeckMemoryPiece::slotNo>("n"),
        column<&TUserDeckMemoryPiece::userMemoryPieceId>("i"),
    };
    return s;
}
