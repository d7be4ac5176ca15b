#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"

#include "Classes/pelmora/Config/ConfigQuest.h"

bool GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle() {
    return ConfigQuest::getInstance()->questId == kQuestId;
}
