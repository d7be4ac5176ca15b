#pragma once
// What a memory piece is, read from its table rows alone: a piece (deck assign type 1) or a
// material, and whether its release date has come. The rules and the lower floors share them.
#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

namespace memopikind {

inline bool isPiece(const MMemoryPiece& row) {
    return row.deckAssignType == 1;
}
bool isPiece(const TUserMemoryPiece& piece);
// By owned id: an id not in the table reads the empty row, a material.
bool isPiece(long userMemoryPieceId);
bool isReleased(const MMemoryPiece& row);

} // namespace memopikind
