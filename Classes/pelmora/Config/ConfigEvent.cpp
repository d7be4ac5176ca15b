#include "Classes/pelmora/Config/ConfigEvent.h"

namespace {
ConfigEvent* s_instance = nullptr;
}

ConfigEvent* ConfigEvent::getInstance() {
    if (!s_instance) s_instance = new ConfigEvent();
    return s_instance;
}

void ConfigEvent::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
