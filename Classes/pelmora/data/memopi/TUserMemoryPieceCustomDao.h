#pragma once
// Queries over the player's memory-piece table (the ones read so far).
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

class TUserMemoryPieceCustomDao {
public:
    TUserMemoryPieceCustomDao() = delete;
    // The released picture pieces of one rarity, one row per memory piece (the lowest
    // user id), in book order; pieces in excludedIds are left out.
    static std::vector<TUserMemoryPiece> selectPieceByRare(int rarity,
                                                           const std::vector<std::int64_t>& excludedIds);
    // Every owned piece that is a picture piece, not a material, in table order.
    static std::vector<TUserMemoryPiece> selectAllPiece();
};
