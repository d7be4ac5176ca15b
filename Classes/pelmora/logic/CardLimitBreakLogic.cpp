#include "Classes/pelmora/logic/CardLimitBreakLogic.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"

bool CardLimitBreakLogic::isMaxLimitBreak(const TUserCard& card) {
    const int max = MCardDao::selectById(card.cardId).maxLimitBreakCount;
    return max > 0 && card.limitBreakCount >= max;
}
