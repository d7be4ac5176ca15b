#include "Classes/pelmora/logic/CardTypeLogic.h"

int CardTypeLogic::getCardTypeByCardId(std::int64_t cardId) {
    if (cardId >= 90001 && cardId <= 90999) return 1;
    if (cardId >= 70000 && cardId <= 79999) return 2;
    return 0;
}

bool CardTypeLogic::isEducationSkillUpCard(std::int64_t cardId) {
    return cardId >= 70012 && cardId <= 70016;
}
