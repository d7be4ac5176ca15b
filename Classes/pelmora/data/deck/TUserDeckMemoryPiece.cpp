#include "Classes/pelmora/data/deck/TUserDeckMemoryPiece.h"

// "i" keeps its full 64 bits whether it comes as text or as a number, not the JSON library's
// 32-bit integer: that would turn a user memory piece id above 2147483647 into 2147483647,
// another piece in the deck, which the request bodies would then send back.
const RecordSchema<TUserDeckMemoryPiece>& TUserDeckMemoryPiece::schema() {
    static const RecordSchema<TUserDeckMemoryPiece> s{
        column<&TUserDeckMemoryPiece::slotNo>("n"),
        column<&TUserDeckMemoryPiece::userMemoryPieceId>("i"),
    };
    return s;
}
