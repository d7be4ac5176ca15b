#include "Classes/pelmora/logic/CardTypeLogic.h"

int CardTypeLogic::getCardTypeByCardId(std::int64_t) { return 0; }
bool CardTypeLogic::isEducationSkillUpCard(std::int64_t) { return false; }
