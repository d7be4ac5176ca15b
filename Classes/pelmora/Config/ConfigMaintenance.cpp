/*
 * Keeps the maintenance texts in one shared object, so they can be read after the request that
 * brought them. Only a reply with result code 0 is read, and each text is replaced on its own.
 */
#include "Classes/pelmora/Config/ConfigMaintenance.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigMaintenance* s_instance = nullptr;
}

ConfigMaintenance* ConfigMaintenance::getInstance() {
    if (!s_instance) s_instance = new ConfigMaintenance();
    return s_instance;
}

void ConfigMaintenance::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigMaintenance::~ConfigMaintenance() = default;

void ConfigMaintenance::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    // Presence decides, not content: a key sent with an empty text does overwrite the earlier one.
    auto read = [&result](const char* key, std::string& target) {
        auto it = result.find(key);
        if (it != result.end()) target = it->second.asString();
    };
    read("maintenance_site_url", maintenanceSiteUrl);
    read("maintenance_title", maintenanceTitle);
    read("maintenance_msg", maintenanceMsg);
}
