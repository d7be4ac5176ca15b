/*
 * Switches between the two star looks and lights the stars of the chosen one. The overloads narrow
 * down to the first: a row finds its master data, and piece and row yield the rarity and the look.
 */
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"

#include <string>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"

MemopiRarityStars* MemopiRarityStars::create() {
    return engine::createAutoreleased<MemopiRarityStars>();
}

void MemopiRarityStars::setDispData(int rarity, bool limitBreak) {
    setNodeVisible("node_normal", !limitBreak);
    setNodeVisible("node_limit_break", limitBreak);
    const std::string prefix = limitBreak ? "node_limit_break_star" : "node_normal_star";
    // Rarity 4 shows stars 1 to 4 and hides 5 and 6. A rarity of 0 or less hides all six, one
    // above 6 shows all six.
    for (int i = 1; i <= kStarCount; ++i)
        setNodeVisible(prefix + std::to_string(i), rarity >= i);
}

void MemopiRarityStars::setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row,
                                    bool isMaxParamView) {
    setDispData(piece.rare, !isMaxParamView && MemopiLimitBreakLogic::isMaxLimitBreak(row));
}

void MemopiRarityStars::setDispData(const MMemoryPiece& piece, const TUserMemoryPiece& row) {
    setDispData(piece, row, false);
}

void MemopiRarityStars::setDispData(const TUserMemoryPiece& row) {
    setDispData(MMemoryPieceDao::selectById(row.memoryPieceId), row);
}
