#include "Classes/pelmora/hideout/TakeWalkQuestWork.h"

#include <string>

#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

bool TakeWalkQuestWork::isTakeWalkQuest(int keyquestId) {
    // Without a walk configured (id 0), every quest outside a key quest (id 0 as well) would
    // count as the walk: a plainly wrong answer. An unconfigured walk matches nothing.
    return keyquestId != 0 && keyquestId == getTakeWalkKeyquestId();
}

bool TakeWalkQuestWork::isActiveTakeWalkQuest() {
    return HideoutTutorialWork::isFinishedTutorialAtFirstTransition();
}

bool TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(std::int64_t questGroupId) {
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    return MHideoutPrinceDao::isById(characterId) &&
           MHideoutPrinceDao::selectById(characterId).questGroupId == questGroupId;
}

int TakeWalkQuestWork::getTakeWalkKeyquestId() {
    return HideoutConfigWork::getTakeWalkKeyquestId();
}
