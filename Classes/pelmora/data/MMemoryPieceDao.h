/*
 * Keys memory pieces by their 64-bit id; rare and deckAssignType are not part of the key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MMemoryPiece.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMemoryPieceDao : public GameDataDao<MMemoryPieceDao, MMemoryPiece, std::int64_t> {
public:
    static Key keyOf(const MMemoryPiece& r) { return Key(r.memoryPieceId); }
};
