#pragma once
// The texts of the last maintenance notice (filled by the base screen layer when a
// request ends with the maintenance status).
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMaintenance : public ConfigBase {
public:
    static ConfigMaintenance* getInstance();
    static void destroyInstance();

    ~ConfigMaintenance() override;
    // A key missing from "result" keeps its earlier text.
    void setup(const engine::ValueMap& reply) override;
    virtual const std::string& getMaintenanceTitle() { return maintenanceTitle; }
    virtual const std::string& getMaintenanceMsg() { return maintenanceMsg; }
    virtual const std::string& getMaintenanceSiteUrl() { return maintenanceSiteUrl; }

private:
    ConfigMaintenance() = default;
    std::string maintenanceTitle;
    std::string maintenanceMsg;
    std::string maintenanceSiteUrl;
};
