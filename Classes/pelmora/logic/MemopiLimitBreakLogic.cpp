/*
 * Decides whether a piece has finished its limit breaks and whether a material would add one, by
 * comparing the owned row with its master row. MemopiEnhanceLogic asks isLimitBreakMaterial about
 * each material when it counts the breaks of a training.
 */
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"

#include <algorithm>

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"

bool MemopiLimitBreakLogic::isMaxLimitBreak(const TUserMemoryPiece& piece) {
    if (MemopiLogic::isMaterial(piece)) return false;
    const MMemoryPiece& master = MMemoryPieceDao::selectById(piece.memoryPieceId);
    // The break maximum comes from the master row, the level cap from the owned row.
    return piece.limitBreakCount == master.maxLimitBreakCount &&
           piece.memoryPieceLevel == piece.maxMemoryPieceLevel;
}

bool MemopiLimitBreakLogic::isLimitBreakMaterial(const TUserMemoryPiece& base,
                                                 const TUserMemoryPiece& material) {
    if (MemopiLogic::isMaterial(base)) return false;
    if (base.limitBreakCount >= MMemoryPieceDao::selectById(base.memoryPieceId).maxLimitBreakCount)
        return false;
    // Either a copy of the same piece or a piece of enhance sub type 1, whatever its own id, can
    // raise the count.
    return material.memoryPieceId == base.memoryPieceId ||
           MMemoryPieceDao::selectById(material.memoryPieceId).enhanceSubType == 1;
}

// An id without an owned row answers false.
bool MemopiLimitBreakLogic::isMaxLimitBreak(std::int64_t userMemoryPieceId) {
    return TUserMemoryPieceDao::isById(userMemoryPieceId) &&
           isMaxLimitBreak(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}

int MemopiLimitBreakLogic::findMaxLimitBreakCount(std::int64_t memoryPieceId) {
    int best = 0;
    auto [it, end] = MMemoryPieceLimitBreakSkillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.memoryPieceId == memoryPieceId) best = std::max(best, it->second.limitBreakCount);
    return best;
}
