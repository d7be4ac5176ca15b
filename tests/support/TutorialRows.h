#pragma once
// Tutorial table rows for the section tutorials a test's screen sends (a start or finish is
// sent only for an id the table has), and the player's progress rows a screen reads.
#include <initializer_list>

#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace fixture {

inline void addTutorialRows(std::initializer_list<int> ids) {
    for (int id : ids) {
        MTutorial row;
        row.tutorialId = id;
        MTutorialDao::updateEntity(row);
    }
}

// The player's progress row of a section tutorial at a status (0 started, 1 finished).
inline void setSectionTutorialStatus(int tutorialId, int status) {
    TTutorial row;
    row.accountId = PlatformUtils::getAccountId<long long>();
    row.tutorialId = tutorialId;
    row.tutorialStatus = status;
    TTutorialDao::updateEntity(row);
}

// Finished, or no progress row at all (never begun).
inline void setSectionTutorialFinished(int tutorialId, bool finished) {
    if (finished) {
        setSectionTutorialStatus(tutorialId, ConfigTutorialState::kStatusFinished);
        return;
    }
    TTutorial row;
    row.accountId = PlatformUtils::getAccountId<long long>();
    row.tutorialId = tutorialId;
    TTutorialDao::deleteEntity(row);
}

// The same for the section tutorial of a screen and option.
inline void setSectionTutorialFinished(int sceneType, int option, bool finished) {
    setSectionTutorialFinished(ConfigTutorialState::getTutorialIdBySceneType(sceneType, option), finished);
}

} // namespace fixture
