/*
 * Answers whether the forced tutorial and the section tutorials are done. The forced one is read
 * from the account row on each call, while section marks live only in this object's memory and are
 * lost with destroyInstance.
 */
#include "Classes/pelmora/Config/ConfigTutorialState.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
ConfigTutorialState* s_instance = nullptr;
}

ConfigTutorialState* ConfigTutorialState::getInstance() {
    if (!s_instance) s_instance = new ConfigTutorialState();
    return s_instance;
}

void ConfigTutorialState::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool ConfigTutorialState::isForceTutorialFinished() const {
    return TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).registerStatus != 0;
}

// Scene marks and id marks are separate sets: finishing a tutorial by id doesn't finish it by
// scene, and a different option counts as another tutorial.
bool ConfigTutorialState::isSectionTutorialFinished(int sceneType, int option) const {
    return m_finishedByScene.count({sceneType, option}) != 0;
}

bool ConfigTutorialState::isSectionTutorialFinished(int tutorialId) const {
    return m_finishedById.count(tutorialId) != 0;
}

void ConfigTutorialState::setSectionTutorialFinished(int sceneType, int option, bool finished) {
    if (finished)
        m_finishedByScene.insert({sceneType, option});
    else
        m_finishedByScene.erase({sceneType, option});
}

void ConfigTutorialState::setSectionTutorialFinished(int tutorialId, bool finished) {
    if (finished)
        m_finishedById.insert(tutorialId);
    else
        m_finishedById.erase(tutorialId);
}
