#pragma once
// Rules over memory pieces (the ones read so far).
#include "Classes/pelmora/data/memopi/MMemoryPiece.h"

class MemopiLogic {
public:
    MemopiLogic() = delete;
    // A piece (deck assign type 1) rather than a whole memory picture.
    static bool isPiece(const MMemoryPiece& row) { return row.deckAssignType == 1; }
};
