#include "Classes/pelmora/core/PelmoraSaveMasterAllDataManager.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr char kMagic[] = "PELMORA_MASTERALL";
constexpr std::size_t kMagicSize = 17;
constexpr std::size_t kHeaderSize = 25;
constexpr unsigned char kMask = 0x5A;

void putBigEndian(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}
std::uint32_t getBigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
} // namespace

namespace {
PelmoraSaveMasterAllDataManager* s_pelmoraSaveMasterAllDataManager = nullptr;
} // namespace

PelmoraSaveMasterAllDataManager* PelmoraSaveMasterAllDataManager::getInstance() {
    if (!s_pelmoraSaveMasterAllDataManager) {
        s_pelmoraSaveMasterAllDataManager = new PelmoraSaveMasterAllDataManager();
        s_pelmoraSaveMasterAllDataManager->init();
    }
    return s_pelmoraSaveMasterAllDataManager;
}

void PelmoraSaveMasterAllDataManager::destroyInstance() {
    delete s_pelmoraSaveMasterAllDataManager;
    s_pelmoraSaveMasterAllDataManager = nullptr;
}

std::string PelmoraSaveMasterAllDataManager::getMasterAllDataFile() const {
    return PlatformUtils::getDownloadResourcePath() + "pelmora/main/masterallsavedata.bin";
}

bool PelmoraSaveMasterAllDataManager::isExistMasterAllSaveData() const {
    return engine::FileUtils::getInstance()->isFileExist(getMasterAllDataFile());
}

bool PelmoraSaveMasterAllDataManager::removeMasterAllSaveData() const {
    return engine::FileUtils::getInstance()->removeFile(getMasterAllDataFile());
}

std::uint32_t PelmoraSaveMasterAllDataManager::crc32(const char* data, int length) {
    if (length <= 0) return 0;
    return PelmoraSaveDataManager::crc32(reinterpret_cast<const unsigned char*>(data),
                                         static_cast<std::size_t>(length));
}

int PelmoraSaveMasterAllDataManager::saveMasterAllData(engine::ValueMap& reply) {
    char* text = CCJSONConverter::getInstance()->strFrom(reply);
    if (!text) return 4;
    std::size_t length = std::strlen(text);
    std::vector<unsigned char> image(kHeaderSize + length);
    std::memcpy(image.data(), kMagic, kMagicSize);
    for (std::size_t i = 0; i < length; ++i)
        image[kHeaderSize + i] = static_cast<unsigned char>(text[i]) ^ kMask;
    std::free(text);
    putBigEndian(&image[17], static_cast<std::uint32_t>(length));
    // Summed by its full length: through crc32's int a length past 2^31 would sum nothing.
    putBigEndian(&image[21], PelmoraSaveDataManager::crc32(image.data() + kHeaderSize, length));

    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string path = getMasterAllDataFile();
    // Made again when gone: a save that failed for the missing folder would leave no copy, so
    // every later start would download the complete master data again.
    fu->createDirectory(path.substr(0, path.rfind('/') + 1));
    engine::Data data;
    data.copy(image.data(), static_cast<ssize_t>(image.size()));
    if (!fu->writeDataToFile(data, path)) {
        engine::log(engine::LogLevel::Error, "saved master file could not be written: %s", path.c_str());
        return 4;
    }
    return 0;
}

int PelmoraSaveMasterAllDataManager::loadMasterAllData(engine::ValueMap& reply) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string path = getMasterAllDataFile();
    if (!fu->isFileExist(path)) return 1;
    engine::Data data = fu->getDataFromFile(path);
    // An empty file is a damaged one, not a missing one: the engine's read gives a null buffer for
    // an empty file, as for an unreadable one, which would report it as missing.
    if (data.isNull()) return fu->getFileSize(path) == 0 ? 3 : 1;
    const unsigned char* bytes = data.getBytes();
    std::size_t size = static_cast<std::size_t>(data.getSize());
    if (size < kHeaderSize) return 3;
    if (std::memcmp(bytes, kMagic, kMagicSize) != 0) return 2;
    std::uint32_t length = getBigEndian(bytes + 17);
    if (size != kHeaderSize + length) return 3;
    // By its full length: through crc32's int a length of 2^31 or more would turn negative and
    // sum to 0, so a large file stored with the sum 0 would pass unchecked.
    if (PelmoraSaveDataManager::crc32(bytes + kHeaderSize, length) != getBigEndian(bytes + 21)) return 2;
    std::string text(length, '\0');
    for (std::uint32_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(bytes[kHeaderSize + i] ^ kMask);
    cJSON* doc = cJSON_ParseWithLength(text.data(), text.size());
    // Well-formed text that is not a map is damaged too: converted, it would replace the caller's
    // map with an empty one and report a usable copy.
    if (!cJSON_IsObject(doc)) {
        cJSON_Delete(doc);
        return 3;
    }
    reply = CCJSONConverter::getInstance()->convertJsonToDictionary(doc);
    cJSON_Delete(doc);
    return 0;
}
