#include "Classes/pelmora/logic/MemopiLogic.h"

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"

bool MemopiLogic::isPiece(const TUserMemoryPiece& piece) {
    return isPiece(MMemoryPieceDao::selectById(piece.memoryPieceId));
}

bool MemopiLogic::isBattleMember(std::int64_t userMemoryPieceId) {
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        for (const TUserDeckMemoryPiece& slot : it->second.deckMemoryPieceList)
            if (slot.userMemoryPieceId == userMemoryPieceId) return true;
    return false;
}

bool MemopiLogic::isRelation(std::int64_t memoryPieceId, std::int64_t cardId, bool answerWithoutGroup) {
    if (!MMemoryPieceDao::isById(memoryPieceId)) return false;
    const std::int64_t mainCardId = CardSelectLogic::getMainCardId(cardId);
    const MMemoryPiece& row = MMemoryPieceDao::selectById(memoryPieceId);
    if (row.relationshipViewType == 1) return answerWithoutGroup;
    auto [it, end] = MMemoryPieceRelationshipCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.relationshipCardGroupId == row.relationshipCardGroupId &&
            it->second.mainCardId == mainCardId)
            return true;
    return false;
}

bool MemopiLogic::isRelation(const TUserMemoryPiece& piece, const TUserCard& card, bool answerWithoutGroup) {
    return isRelation(piece.memoryPieceId, card.cardId, answerWithoutGroup);
}

bool MemopiLogic::isReleased(const MMemoryPiece& row) {
    if (row.releaseDate.empty()) return true;
    return TimeSyncLogic::getInstance()->getSyncedUnixTime() >= DateUtil::timeValueOf(row.releaseDate);
}
