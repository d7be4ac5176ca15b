/*
 * Picks the first-visit tutorial to show next by checking a fixed id list against the tutorial
 * table and the finished state.
 */
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"

#include <initializer_list>

#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"

int HideoutTutorialWork::getTutorialIdAtFirstTransition() {
    // List order decides: 151 is tried before 150. An id without a table row is passed over.
    for (int id : {144, 145, 146, 151, 150})
        if (MTutorialDao::isById(id) && !ConfigTutorialState::getInstance()->isSectionTutorialFinished(id))
            return id;
    return 0;
}

bool HideoutTutorialWork::isFinishedTutorialAtFirstTransition() {
    return getTutorialIdAtFirstTransition() == 0;
}
