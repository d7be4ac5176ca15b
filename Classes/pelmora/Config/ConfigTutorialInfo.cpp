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
