/*
 * Scans the attribute support rows for a user card id or a memory piece id and answers true at the
 * first row that names it, so an empty table gives false.
 */
#include "Classes/pelmora/logic/CardSupporterLogic.h"

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"

bool CardSupporterLogic::isCurrentSupporterCard(std::int64_t userCardId) {
    auto [it, end] = TAccountByAttributeSupportDao::selectAll();
    for (; it != end; ++it)
        if (it->second.userCardId == userCardId) return true;
    return false;
}

bool CardSupporterLogic::isCurrentSupporterMemoryPiece(std::int64_t userMemoryPieceId) {
    auto [it, end] = TAccountByAttributeSupportDao::selectAll();
    for (; it != end; ++it)
        if (it->second.userMemoryPieceId == userMemoryPieceId) return true;
    return false;
}
