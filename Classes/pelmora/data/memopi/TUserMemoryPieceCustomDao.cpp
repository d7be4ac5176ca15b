/*
 * Answers queries on owned memory pieces by scanning the whole player table and looking up each
 * row's master for rarity, kind and release date. Rows come back as copies, so callers may keep
 * them after the table changes.
 */
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MemoryPieceKind.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

// Works in two passes: filter the owned rows, then walk the masters in book order and take one
// owned row for each. If rows 10 and 11 both hold memory piece 5, only row 10 is returned.
std::vector<TUserMemoryPiece>
TUserMemoryPieceCustomDao::selectPieceByRare(int rarity, const std::vector<std::int64_t>& excludedIds) {
    // Points into the table rather than copying, so the table must not change before the result is
    // filled.
    std::vector<const TUserMemoryPiece*> kept;
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it) {
        const TUserMemoryPiece& row = it->second;
        // Skips an owned row without a master before its rarity is read.
        if (!MMemoryPieceDao::isById(row.memoryPieceId)) continue;
        const MMemoryPiece& master = MMemoryPieceDao::selectById(row.memoryPieceId);
        if (master.rare != rarity || !memopikind::isPiece(row) || !memopikind::isReleased(master)) continue;
        // The excluded ids are master ids, not owned-row ids.
        if (std::find(excludedIds.begin(), excludedIds.end(), row.memoryPieceId) != excludedIds.end())
            continue;
        kept.push_back(&row);
    }
    std::vector<const MMemoryPiece*> masters;
    auto [m, mend] = MMemoryPieceDao::selectAll();
    for (; m != mend; ++m)
        masters.push_back(&m->second);
    // Equal book numbers fall back to the memory piece id, which keeps the order fixed.
    std::stable_sort(masters.begin(), masters.end(), [](const MMemoryPiece* a, const MMemoryPiece* b) {
        if (a->bookNo != b->bookNo) return a->bookNo < b->bookNo;
        return a->memoryPieceId < b->memoryPieceId;
    });
    std::vector<TUserMemoryPiece> result;
    for (const MMemoryPiece* master : masters) {
        // The filtered rows are still in table order, so the first match is the earliest owned
        // row.
        auto first = std::find_if(kept.begin(), kept.end(), [&](const TUserMemoryPiece* row) {
            return row->memoryPieceId == master->memoryPieceId;
        });
        if (first != kept.end()) result.push_back(**first);
    }
    return result;
}

std::vector<TUserMemoryPiece> TUserMemoryPieceCustomDao::selectAllPiece() {
    std::vector<TUserMemoryPiece> pieces;
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it)
        if (memopikind::isPiece(it->second)) pieces.push_back(it->second);
    return pieces;
}

// An id repeats when several owned rows hold the same material.
std::vector<std::int64_t> TUserMemoryPieceCustomDao::selectIdsAllMaterial() {
    std::vector<std::int64_t> ids;
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it)
        if (!memopikind::isPiece(it->second)) ids.push_back(it->second.memoryPieceId);
    return ids;
}

// Unlike selectPieceByRare, this keeps materials, unreleased pieces and repeated rows of one
// memory piece.
std::vector<TUserMemoryPiece>
TUserMemoryPieceCustomDao::selectByRare(MemoryPieceRarityType rarity,
                                        const std::vector<std::int64_t>& excludedIds) {
    std::vector<TUserMemoryPiece> rows;
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it) {
        const TUserMemoryPiece& row = it->second;
        if (!MMemoryPieceDao::isById(row.memoryPieceId) ||
            MMemoryPieceDao::selectById(row.memoryPieceId).rare != rarity)
            continue;
        if (std::find(excludedIds.begin(), excludedIds.end(), row.memoryPieceId) != excludedIds.end())
            continue;
        rows.push_back(row);
    }
    return rows;
}

// Counts rows, not their memoryPieceCount. A rarity listed twice does not count a row twice, and
// an empty list gives 0.
int TUserMemoryPieceCustomDao::selectCountByRare(const std::vector<MemoryPieceRarityType>& rarities) {
    int count = 0;
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it) {
        const std::int64_t id = it->second.memoryPieceId;
        if (!MMemoryPieceDao::isById(id)) continue;
        if (std::find(rarities.begin(), rarities.end(), MMemoryPieceDao::selectById(id).rare) !=
            rarities.end())
            ++count;
    }
    return count;
}
