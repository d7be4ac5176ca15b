/*
 * Keeps one instance behind a file-local pointer, built on first request and given up through
 * release(), and empties its lists, result map and skill-up count together while materialNum and
 * the flags keep their values.
 */
#include "Classes/pelmora/Config/ConfigPrinceEnhance_old.h"

namespace {
ConfigPrinceEnhance_old* s_instance = nullptr;
}

ConfigPrinceEnhance_old* ConfigPrinceEnhance_old::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigPrinceEnhance_old();
        s_instance->init();
    }
    return s_instance;
}

void ConfigPrinceEnhance_old::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigPrinceEnhance_old::clearUnusedData() {
    buildupCardResult.clear();
    tUserCardBase.clear();
    tUserCardList.clear();
    skillLevelUpCardIdList.clear();
    skillUpInfoList.clear();
    skillLevelUpCount = 0;
}
