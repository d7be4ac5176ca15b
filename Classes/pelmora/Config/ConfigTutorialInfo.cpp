#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

namespace {
ConfigTutorialInfo* s_configTutorialInfo = nullptr;
} // namespace

ConfigTutorialInfo* ConfigTutorialInfo::getInstance() {
    if (!s_configTutorialInfo) s_configTutorialInfo = new ConfigTutorialInfo();
    return s_configTutorialInfo;
}

void ConfigTutorialInfo::destroyInstance() {
    delete s_configTutorialInfo;
    s_configTutorialInfo = nullptr;
}

bool ConfigTutorialInfo::isNowSceneSkipEnable() {
    // No step table is loaded yet, so no step on screen allows skipping.
    return false;
}

void ConfigTutorialInfo::skipTutorialIndex() {
    switch (m_tutorialIndex) {
    case 13:
    case 14:
        m_tutorialIndex = 15;
        break;
    case 21:
        m_tutorialIndex = 22;
        break;
    case 23:
        m_tutorialIndex = 24;
        break;
    default:
        break;
    }
}

bool ConfigTutorialInfo::setNextTutorialIndexByState(int checkPoint) {
    // Check point 4 is reached on the quest result but resumes on the step after it.
    static constexpr int kResumeIndex[] = {2, 4, 5, 9, 12, 14, 18, 21, 22, 24};
    const bool known = checkPoint >= 1 && checkPoint <= 10;
    m_tutorialIndex = known ? kResumeIndex[checkPoint - 1] : 0;
    // waits for ConfigTutorialInfo::setTutorialDeck (tutorial and lessons): the tutorial
    // princes and deck of the resumed step.
    m_resumedFromCheckPoint = true;
    return true;
}
