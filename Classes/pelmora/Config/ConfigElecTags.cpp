/*
 * Keeps the single ConfigElecTags object: built at first use, and built anew, with empty tags,
 * after destroyInstance.
 */
#include "Classes/pelmora/Config/ConfigElecTags.h"

namespace {
ConfigElecTags* s_instance = nullptr;
}

ConfigElecTags* ConfigElecTags::getInstance() {
    if (!s_instance) s_instance = new ConfigElecTags();
    return s_instance;
}

void ConfigElecTags::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
