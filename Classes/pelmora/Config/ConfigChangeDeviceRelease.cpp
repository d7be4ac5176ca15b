/*
 * Keeps one shared request object, created on first use, and takes its status from the reply. The
 * reader registered at the bottom passes a refusal through the same setup, so getResultCode
 * reports it like any other reply.
 */
#include "Classes/pelmora/Config/ConfigChangeDeviceRelease.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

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
    // Clearing the pointer lets the next getInstance build a new object, whose status starts again
    // at -1.
    s_instance = nullptr;
}

void ConfigChangeDeviceRelease::setup(const engine::ValueMap& reply) {
    status = PartsBaseReader::getDataInt(reply, "status");
}

namespace {
// A refusal keeps only its status.
[[maybe_unused]] const bool kReadsRefusalConfigChangeDeviceRelease =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigChangeDeviceRelease*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
