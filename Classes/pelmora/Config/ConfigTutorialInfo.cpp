#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

ConfigTutorialInfo* ConfigTutorialInfo::getInstance() {
    static ConfigTutorialInfo instance;
    return &instance;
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
