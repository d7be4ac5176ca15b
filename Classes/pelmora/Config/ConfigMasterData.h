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
    // 64 bits, not long: a long of 32 bits (32-bit devices) would cut the server's version short.
    void setMasterAllVer(std::int64_t version) { _masterAllVer = version < 0 ? 0 : version; }
    engine::ValueMap putBack() override;
    bool fromJSON(cJSON* reply) override;
    using ConfigBase::fromJSON;
    void setup(const engine::ValueMap& reply) override;

    // The setting that names the saved copy's version.
    static constexpr const char* kMasterAllVersionKey = "masterAllVersion";

    // The older load path: master text with a digest, and its file form
    // (0x23 0x45 0x67, big-endian name and text lengths, the version name, the
    // 16-byte digest, the text).
    bool loadMasterData(const char* text, unsigned long length, unsigned char* digest);
    void writeToFile(const std::string& path, const char* text, unsigned long length, unsigned char* digest);
    bool loadFromFile(const std::string& path, const std::string& version);
    // The reply stays the caller's.
    void setupFromJSON(cJSON* reply);
    static void setIsFromSer(bool fromServer) { _isFromSer = fromServer; }
    static bool getIsFromSer() { return _isFromSer; }

    bool _isClearTable = true;
    bool _isCheckHash = true;
    std::string _saveFilePath;
    bool _isUpdate = false;
    bool _isError = false;
    std::int64_t _masterAllVer = 0;

private:
    static inline bool _isFromSer = false;
    void storeMasterAllVersion(const std::string& text);
};
