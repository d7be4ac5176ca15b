#include "Classes/pelmora/logic/DeckStatusLogic.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

int DeckStatusLogic::calcDeckCost(const TUserDeck& deck) {
    int cost = 0;
    for (const TUserDeckCard& slot : deck.deckCardList)
        cost += MCardDao::selectById(TUserCardDao::selectById(slot.userCardId).cardId).cost;
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList)
        cost +=
            MMemoryPieceDao::selectById(TUserMemoryPieceDao::selectById(slot.userMemoryPieceId).memoryPieceId)
                .cost;
    return cost;
}

std::int64_t DeckStatusLogic::getUserCardIdBySlotNo(const std::vector<TUserDeckCard>& cards, int slotNo) {
    for (const TUserDeckCard& slot : cards)
        if (slot.slotNo == slotNo) return slot.userCardId;
    return 0;
}
