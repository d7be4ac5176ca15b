/*
 * Creates the shared flag holder on first use and drops it on request; the flag is false after
 * each creation.
 */
#include "Classes/pelmora/Config/ConfigNaviVoice.h"

namespace {
ConfigNaviVoice* s_instance = nullptr;
}

ConfigNaviVoice* ConfigNaviVoice::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigNaviVoice();
        s_instance->init();
    }
    return s_instance;
}

void ConfigNaviVoice::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}
