/*
 * Keys the memory piece table by memoryPieceId alone, with keyOf deriving each row's key from the
 * row itself.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMemoryPieceDao : public GameDataDao<MMemoryPieceDao, MMemoryPiece, std::int64_t> {
public:
    static Key keyOf(const MMemoryPiece& r) { return Key(r.memoryPieceId); }
};
