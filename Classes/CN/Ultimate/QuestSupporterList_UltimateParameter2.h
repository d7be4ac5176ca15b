#pragma once
// The arguments of the score challenge's supporter choice: those of the quests' supporter choice.
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"

class QuestSupporterList_UltimateParameter2 : public QuestSupporterListParameter {};
