#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/MemopiLogic.h"

bool MemopiLimitBreakLogic::isMaxLimitBreak(const TUserMemoryPiece& piece) {
    if (MemopiLogic::isMaterial(piece)) return false;
    const MMemoryPiece& master = MMemoryPieceDao::selectById(piece.memoryPieceId);
    return piece.limitBreakCount == master.maxLimitBreakCount &&
           piece.memoryPieceLevel == piece.maxMemoryPieceLevel;
}

bool MemopiLimitBreakLogic::isLimitBreakMaterial(const TUserMemoryPiece& base,
                                                 const TUserMemoryPiece& material) {
    if (MemopiLogic::isMaterial(base)) return false;
    if (base.limitBreakCount >= MMemoryPieceDao::selectById(base.memoryPieceId).maxLimitBreakCount)
        return false;
    return material.memoryPieceId == base.memoryPieceId ||
           MMemoryPieceDao::selectById(material.memoryPieceId).enhanceSubType == 1;
}
