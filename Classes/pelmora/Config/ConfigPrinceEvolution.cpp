#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"

namespace {
ConfigPrinceEvolution* s_instance = nullptr;
}

ConfigPrinceEvolution* ConfigPrinceEvolution::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigPrinceEvolution();
        s_instance->init();
    }
    return s_instance;
}

void ConfigPrinceEvolution::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigPrinceEvolution::checkHideoutVoivceOpen(std::int64_t) {
    // waits for MHideoutPrinceActionDao: the first action row whose "openCardId" is the card.
}
