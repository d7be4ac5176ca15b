#include "Classes/pelmora/parts/common/MemopiRarityStars.h"

#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"

MemopiRarityStars* MemopiRarityStars::create() {
    return engine::createAutoreleased<MemopiRarityStars>();
}

void MemopiRarityStars::setDispData(const TUserMemoryPiece& userMemoryPiece) {
    setRarity(MMemoryPieceDao::selectById(userMemoryPiece.memoryPieceId).rare);
}
