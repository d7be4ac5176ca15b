#pragma once
// Queries over the player's memory-piece table.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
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
    // The master ids of the owned materials, one per owned row, in table order.
    static std::vector<std::int64_t> selectIdsAllMaterial();
    // Owned rows of the rarity whose master row exists, leaving out the given pieces.
    static std::vector<TUserMemoryPiece> selectByRare(MemoryPieceRarityType rarity,
                                                      const std::vector<std::int64_t>& excludedIds);
    // Owned rows, pieces and materials, whose master rarity is one of the given.
    static int selectCountByRare(const std::vector<MemoryPieceRarityType>& rarities);
};
