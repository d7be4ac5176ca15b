#include "Classes/pelmora/Config/ConfigPrinceStory.h"

namespace {
ConfigPrinceStory* g_instance = nullptr;
}

ConfigPrinceStory* ConfigPrinceStory::getInstance() {
    if (!g_instance) g_instance = new ConfigPrinceStory();
    return g_instance;
}

void ConfigPrinceStory::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}
