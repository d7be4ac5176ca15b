#include "Classes/pelmora/logic/CardStyleLogic.h"

#include "Classes/pelmora/data/TUserCard.h"

std::int64_t CardStyleLogic::getDispCardId(const TUserCard& card) {
    return card.princeStyleId != 0 ? card.princeStyleId : card.cardId;
}

int CardStyleLogic::getStyleType(std::int64_t cardId) {
    if (cardId < 10000) return 0;
    if (cardId < 20000) return 1;
    if (cardId < 30000) return 2;
    return 3;
}
