#include "Classes/pelmora/hideout/TakeWalkQuestWork.h"

#include "Classes/pelmora/hideout/HideoutTutorialWork.h"

bool TakeWalkQuestWork::isTakeWalkQuest(int keyquestId) {
    // An unconfigured walk (id 0) matches no key quest.
    return keyquestId != 0 && keyquestId == getTakeWalkKeyquestId();
}

bool TakeWalkQuestWork::isActiveTakeWalkQuest() {
    return HideoutTutorialWork::isFinishedTutorialAtFirstTransition();
}

bool TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(std::int64_t) {
    // waits for HideoutWork::getCurrentCharacterMaster and MHideoutPrince::questGroupId: the
    // prince now in the hideout and his walk's quest group; without them no group is his.
    return false;
}

int TakeWalkQuestWork::getTakeWalkKeyquestId() {
    // waits for HideoutConfigWork: the "take_walk_keyquest_id" entry; 0 while it is absent.
    return 0;
}
