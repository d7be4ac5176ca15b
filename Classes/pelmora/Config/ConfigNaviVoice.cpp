#include "Classes/pelmora/Config/ConfigNaviVoice.h"

namespace {
ConfigNaviVoice* s_instance = nullptr;
}

ConfigNaviVoice* ConfigNaviVoice::getInstance() {
    if (!s_instance) s_instance = new ConfigNaviVoice();
    return s_instance;
}

void ConfigNaviVoice::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
