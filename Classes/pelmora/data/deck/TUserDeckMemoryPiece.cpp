#include "Classes/pelmora/data/deck/TUserDeckMemoryPiece.h"

// "i" keeps its full 64 bits whether it comes as text or as a number: a user memory piece id
// cut to 32 bits would put another memory piece into the deck.
const RecordSchema<TUserDeckMemoryPiece>& TUserDeckMemoryPiece::schema() {
    static const RecordSchema<TUserDeckMemoryPiece> s{
        column<&TUserDeckMemoryPiece::slotNo>("n"),
        column<&TUserDeckMemoryPiece::userMemoryPieceId>("i"),
    };
    return s;
}
