#include "Classes/pelmora/hideout/HideoutTutorialWork.h"

#include <initializer_list>

#include "Classes/pelmora/data/ConfigTutorialState.h"

int HideoutTutorialWork::getTutorialIdAtFirstTransition() {
    for (int id : {144, 145, 146, 151, 150})
        if (!ConfigTutorialState::getInstance()->isSectionTutorialFinished(id)) return id;
    return 0;
}

bool HideoutTutorialWork::isFinishedTutorialAtFirstTransition() {
    return getTutorialIdAtFirstTransition() == 0;
}

bool HideoutTutorialWork::tryPlayFirstTransitionStory() {
    // waits for HideoutConfigWork::getTutorialStoryId: without the opening story's id there is no
    // story to check (MStoryDao, TStoryStatusDao) and play.
    return false;
}
