/*
 * Tells a piece from a material by going from the owned row to its master row, and compares a
 * release date with the synced clock.
 */
#include "Classes/pelmora/data/memopi/MemoryPieceKind.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

namespace memopikind {

bool isPiece(const TUserMemoryPiece& piece) {
    return isPiece(MMemoryPieceDao::selectById(piece.memoryPieceId));
}

bool isPiece(long userMemoryPieceId) {
    return isPiece(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}

// An empty date counts as released; otherwise the release second itself already counts, so a date
// of 1000 passes at 1000 and fails at 999.
bool isReleased(const MMemoryPiece& row) {
    if (row.releaseDate.empty()) return true;
    return TimeSyncLogic::getInstance()->getSyncedUnixTime() >= DateUtil::timeValueOf(row.releaseDate);
}

} // namespace memopikind
