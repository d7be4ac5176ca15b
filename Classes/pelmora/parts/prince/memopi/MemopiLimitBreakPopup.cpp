/*
 * Shows the outcome of a limit break: the counts and level caps come from the argument, while the
 * name, rarity and highest count come from the piece's master.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"

#include <cstdio>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"

void MemopiLimitBreakPopup::setDispData(MemopiLimitBreak limitBreak) {
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(limitBreak.memoryPieceId);
    memopipopup::showPieceImage(this, limitBreak.memoryPieceId);
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_rarity")) stars->setDispData(piece.rare, false);
    setText("txt_name", piece.name);
    char text[32];
    // The new count over the master's maximum, such as "3/4"; with a count of 1 before, the rise
    // below reads "(+2)".
    std::snprintf(text, sizeof text, "%d/%d", limitBreak.afterLimitBreakCount, piece.maxLimitBreakCount);
    setText("txt_limit_breakValue", text);
    // Both counts are the reply's: their difference is taken in 64 bits.
    std::snprintf(text, sizeof text, "(+%lld)",
                  static_cast<long long>(limitBreak.afterLimitBreakCount) - limitBreak.beforeLimitBreakCount);
    setText("txt_limit_breakUpValue", text);
    // Level caps before and after the break, not the piece's current level.
    setText("txt_lvValue", std::to_string(limitBreak.beforeMaxLevel));
    setText("txt_lvUpValue", std::to_string(limitBreak.afterMaxLevel));
}
