#pragma once
// The quest suspend file (one per account, "PELMORA" + length + CRC-32 + masked JSON
// body), from which an interrupted battle is resumed, and generic keyed files of the
// same build. Files are replaced atomically; a damaged or foreign file is told apart
// by its result code and never half-read. Layouts: docs/formats/save-data.md.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class PelmoraSaveDataManager {
public:
    enum Result : int {
        RESULT_SUCCESS = 0,
        RESULT_NO_FILE = 1,
        RESULT_NOT_OURS = 2, // magic or key mismatch, CRC mismatch
        RESULT_DAMAGED = 3,  // too short, length disagrees with the size, body no JSON
        RESULT_WRITE_FAILED = 4,
    };

    static PelmoraSaveDataManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    virtual ~PelmoraSaveDataManager() = default;

    std::string getCacheDataPath();
    // Tests: the next getCacheDataPath asks the file utilities again.
    void resetForTesting() { m_cacheDataPath.clear(); }
    // The download path followed by "savedata_<accountId>.bin".
    std::string getQuestDataFile();
    bool isExistQuestSaveData();
    bool removeQuestSaveData();
    int saveQuestData(const engine::ValueMap& map);
    // On success the caller's map is replaced; otherwise it stays as it was.
    int loadQuestData(engine::ValueMap& map);

    int saveData(const std::string& path, const std::string& key, const engine::ValueMap& map);
    int loadData(const std::string& path, const std::string& key, engine::ValueMap& map);
    bool removeSaveData(const std::string& path);

    // IEEE 802.3 / zlib CRC-32.
    static std::uint32_t crc32(const unsigned char* bytes, std::size_t length);

private:
    friend struct testsupport::TestAccess;

    PelmoraSaveDataManager() = default;
    // FNV-1a, 64 bits: the first keystream word of a keyed file (stable across builds).
    static std::uint64_t keyHash(const std::string& key);
    // XORs the bytes with the keystream of the key; applying it twice restores them.
    static void applyKeystream(const std::string& key, unsigned char* bytes, std::size_t length);

    std::string m_cacheDataPath;
};
