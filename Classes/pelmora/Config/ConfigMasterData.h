#pragma once
// The request object of the master-data loads. It tells the server which complete
// master data the device keeps ("masterAllVersion"); the reply carries master data
// (a full load, or an update with deletions) or only says the kept copy is current,
// which is then loaded from the saved master file.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMasterData : public ConfigBase {
public:
    ConfigMasterData() = default;
    ~ConfigMasterData() override = default;

    void setIsUpdate(bool update) { _isUpdate = update; }
    void setMasterAllVer(std::int64_t version) { _masterAllVer = version < 0 ? 0 : version; }
    engine::ValueMap putBack() override;
    bool fromJSON(cJSON* reply) override;
    using ConfigBase::fromJSON;
    void setup(const engine::ValueMap& reply) override;

    // The setting that names the saved copy's version.
    static constexpr const char* kMasterAllVersionKey = "masterAllVersion";

    bool _isClearTable = true;
    bool _isCheckHash = true;
    std::string _saveFilePath;
    bool _isUpdate = false;
    bool _isError = false;
    std::int64_t _masterAllVer = 0;

private:
    void storeMasterAllVersion(const std::string& text);
};
