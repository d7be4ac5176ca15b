#include "Classes/pelmora/Config/ConfigGacha.h"

namespace {
ConfigGacha* s_instance = nullptr;
}

ConfigGacha* ConfigGacha::getInstance() {
    if (!s_instance) s_instance = new ConfigGacha();
    return s_instance;
}

void ConfigGacha::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
