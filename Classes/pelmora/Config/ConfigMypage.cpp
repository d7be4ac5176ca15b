#include "Classes/pelmora/Config/ConfigMypage.h"

namespace {
ConfigMypage* s_instance = nullptr;
}

ConfigMypage* ConfigMypage::getInstance() {
    if (!s_instance) s_instance = new ConfigMypage();
    return s_instance;
}

void ConfigMypage::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
