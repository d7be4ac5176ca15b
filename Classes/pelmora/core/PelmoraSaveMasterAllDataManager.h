#pragma once
// The saved copy of the complete master data: "PELMORA_MASTERALL", the big-endian
// length L, the big-endian CRC-32 of the stored bytes, then L bytes of the reply's
// JSON text XORed with a one-byte mask. Replaced atomically.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class PelmoraSaveMasterAllDataManager {
public:
    static PelmoraSaveMasterAllDataManager* getInstance();
    virtual ~PelmoraSaveMasterAllDataManager() {}
    bool init() { return true; }

    std::string getMasterAllDataFile() const;
    bool isExistMasterAllSaveData() const;
    bool removeMasterAllSaveData() const;
    static std::uint32_t crc32(const char* data, int length);
    // 0 saved, 4 failed (the previous file stays as it was).
    int saveMasterAllData(engine::ValueMap& reply);
    // 0 loaded, 1 missing or unreadable, 2 foreign or changed, 3 damaged.
    int loadMasterAllData(engine::ValueMap& reply);

private:
    friend struct testsupport::TestAccess;
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
};
