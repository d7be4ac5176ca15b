#pragma once
// The stamina a quest costs after the term effects on its quest group type.
class TermQuestEffectLogic {
public:
    static int getQuestPlayCost(int cost, int questGroupType);
};
