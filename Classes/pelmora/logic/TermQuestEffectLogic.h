#pragma once
#include "Classes/pelmora/logic/QuestGroupColumns.h"

// The stamina a quest costs after the term effects on its quest group type.
class TermQuestEffectLogic {
public:
    static int getQuestPlayCost(int cost, QuestGroupType type);
};
