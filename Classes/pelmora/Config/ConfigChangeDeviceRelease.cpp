#include "Classes/pelmora/Config/ConfigChangeDeviceRelease.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigChangeDeviceRelease* s_instance = nullptr;
}

ConfigChangeDeviceRelease* ConfigChangeDeviceRelease::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigChangeDeviceRelease();
        s_instance->init();
    }
    return s_instance;
}

void ConfigChangeDeviceRelease::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigChangeDeviceRelease::setup(const engine::ValueMap& reply) {
    status = PartsBaseReader::getDataInt(reply, "status");
}
