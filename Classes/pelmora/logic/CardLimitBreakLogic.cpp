#include "Classes/pelmora/logic/CardLimitBreakLogic.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"

bool CardLimitBreakLogic::isMaxLimitBreak(const TUserCard& card) {
    const int max = MCardDao::selectById(card.cardId).maxLimitBreakCount;
    return max > 0 && card.limitBreakCount >= max;
}

bool CardLimitBreakLogic::isMaxLimitBreak(std::int64_t) { return false; }
bool CardLimitBreakLogic::isLove(const TUserCard&) { return false; }
bool CardLimitBreakLogic::isLove(std::int64_t) { return false; }
bool CardLimitBreakLogic::isLimitBreakMaterial(const TUserCard&, const TUserCard&) { return false; }
