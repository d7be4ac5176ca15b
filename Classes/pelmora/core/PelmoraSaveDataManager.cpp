#include "Classes/pelmora/core/PelmoraSaveDataManager.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Data.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"

namespace {
// One byte that every body byte of the quest file is XORed with.
constexpr unsigned char kQuestFileMask = 0xA7;
constexpr char kMagic[] = "PELMORA";
constexpr std::size_t kMagicLength = 7;
constexpr std::size_t kQuestHeader = 15;

// Start words y, z, w of the keyed files' xorshift128 stream.
constexpr std::uint64_t kStreamY = 362436069u;
constexpr std::uint64_t kStreamZ = 521288629u;
constexpr std::uint64_t kStreamW = 88675123u;

void putBE(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}
std::uint32_t getBE(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

// The size of the last image of each kind: the next one, nearly always about as big, is
// built without growing its buffer step by step.
std::size_t s_questImageSize = 0;
std::size_t s_keyedImageSize = 0;

// Images up to this size keep their buffer for the next save; a larger one gives it back,
// so that one big file does not hold its memory for good.
constexpr std::size_t kKeptImageCapacity = 256 * 1024;

std::string& imageBuffer() {
    static std::string buffer;
    return buffer;
}

// The file image: the header, then the map's JSON text masked by mask. The text is
// written in place after room for the header's size and check words, which are filled
// in once the masked body is known.
template <class Mask>
void buildImage(std::string& image, const char* head, std::size_t headSize, const engine::ValueMap& map,
                std::size_t& sizeHint, Mask mask) {
    image.clear();
    image.reserve(std::max(sizeHint, headSize + 8) + 256);
    image.append(head, headSize);
    image.append(8, '\0');
    const std::size_t start = image.size();
    CCJSONConverter::appendText(map, image);
    sizeHint = image.size();
    auto* bytes = reinterpret_cast<unsigned char*>(image.data());
    auto* body = bytes + start;
    const std::size_t n = image.size() - start;
    mask(body, n);
    putBE(bytes + headSize, static_cast<std::uint32_t>(n));
    putBE(bytes + headSize + 4, PelmoraSaveDataManager::crc32(body, n));
}

// The writer takes a Data; it is lent the image's own bytes for the call and hands them
// back before it goes, so the image is not copied once more.
class LentData {
public:
    explicit LentData(std::string& image) {
        _data.fastSet(reinterpret_cast<unsigned char*>(image.data()), static_cast<ssize_t>(image.size()));
    }
    ~LentData() { _data.takeBuffer(); }
    LentData(const LentData&) = delete;
    LentData& operator=(const LentData&) = delete;
    const engine::Data& data() const { return _data; }

private:
    engine::Data _data;
};

bool writeImage(const std::string& path, std::string& image) {
    bool written = false;
    {
        LentData lent(image);
        // Temporary file, fsync, rename: a cut-off write leaves the previous file whole.
        written = engine::FileUtils::getInstance()->writeDataToFile(lent.data(), path);
    }
    if (image.capacity() > kKeptImageCapacity) std::string().swap(image);
    return written;
}

void maskQuestBody(unsigned char* body, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        body[i] ^= kQuestFileMask;
}

int writeQuestFile(const std::string& path, const engine::ValueMap& map) {
    std::string& image = imageBuffer();
    buildImage(image, kMagic, kMagicLength, map, s_questImageSize, maskQuestBody);
    return writeImage(path, image) ? PelmoraSaveDataManager::RESULT_SUCCESS
                                   : PelmoraSaveDataManager::RESULT_WRITE_FAILED;
}

int parseBody(const unsigned char* body, std::size_t n, engine::ValueMap& map) {
    cJSON* tree = CCJSONConverter::parse(reinterpret_cast<const char*>(body), n);
    if (!tree) return PelmoraSaveDataManager::RESULT_DAMAGED;
    // A body that is JSON but no object is damaged too: read as a success it would hand back an
    // empty map, and the caller would take a lost save for a good one.
    if (!cJSON_IsObject(tree)) {
        cJSON_Delete(tree);
        return PelmoraSaveDataManager::RESULT_DAMAGED;
    }
    map = CCJSONConverter::getInstance()->convertJsonToDictionary(tree);
    cJSON_Delete(tree);
    return PelmoraSaveDataManager::RESULT_SUCCESS;
}
} // namespace

namespace {
PelmoraSaveDataManager* s_pelmoraSaveDataManager = nullptr;
} // namespace

PelmoraSaveDataManager* PelmoraSaveDataManager::getInstance() {
    if (!s_pelmoraSaveDataManager) s_pelmoraSaveDataManager = new PelmoraSaveDataManager();
    return s_pelmoraSaveDataManager;
}

void PelmoraSaveDataManager::destroyInstance() {
    delete s_pelmoraSaveDataManager;
    s_pelmoraSaveDataManager = nullptr;
}

std::string PelmoraSaveDataManager::getCacheDataPath() {
    if (m_cacheDataPath.empty()) m_cacheDataPath = engine::FileUtils::getInstance()->getWritablePath();
    return m_cacheDataPath;
}

std::string PelmoraSaveDataManager::getQuestDataFile() {
    // The id as a C string, as it has always been named: up to a NUL it might hold.
    const std::string id = PlatformUtils::getAccountId<std::string>();
    std::string path = PlatformUtils::getDownloadResourcePath();
    path.append("savedata_").append(id.c_str()).append(".bin");
    return path;
}

bool PelmoraSaveDataManager::isExistQuestSaveData() {
    return engine::FileUtils::getInstance()->isFileExist(getQuestDataFile());
}

bool PelmoraSaveDataManager::removeQuestSaveData() {
    return removeSaveData(getQuestDataFile());
}

bool PelmoraSaveDataManager::removeSaveData(const std::string& path) {
    return engine::FileUtils::getInstance()->removeFile(path);
}

std::uint32_t PelmoraSaveDataManager::crc32(const unsigned char* bytes, std::size_t length) {
    // Eight bytes a step (the usual sliced tables): the same sums as one byte a step,
    // several times faster on the resume file, which is summed twice a turn.
    using Tables = std::array<std::array<std::uint32_t, 256>, 8>;
    static const Tables tables = [] {
        Tables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (std::size_t s = 1; s < 8; ++s)
            for (std::uint32_t i = 0; i < 256; ++i)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
        return t;
    }();
    std::uint32_t r = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        const unsigned char* p = bytes + i;
        const std::uint32_t lo = r ^ (std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                      (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
        r = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^
            tables[4][lo >> 24] ^ tables[3][p[4]] ^ tables[2][p[5]] ^ tables[1][p[6]] ^ tables[0][p[7]];
    }
    for (; i < length; ++i)
        r = tables[0][(r ^ bytes[i]) & 0xFF] ^ (r >> 8);
    return r ^ 0xFFFFFFFFu;
}

std::uint64_t PelmoraSaveDataManager::keyHash(const std::string& key) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : key) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

void PelmoraSaveDataManager::applyKeystream(const std::string& key, unsigned char* bytes,
                                            std::size_t length) {
    std::uint64_t x = keyHash(key), y = kStreamY, z = kStreamZ, w = kStreamW;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint64_t t = x ^ (x << 11);
        std::uint64_t next = w ^ (w >> 19) ^ t ^ (t >> 8);
        x = y;
        y = z;
        z = w;
        w = next;
        bytes[i] ^= static_cast<unsigned char>(next & 0xFF);
    }
}

int PelmoraSaveDataManager::saveQuestData(const engine::ValueMap& map) {
    return writeQuestFile(getQuestDataFile(), map);
}

int PelmoraSaveDataManager::loadQuestData(engine::ValueMap& map) {
    const std::string path = getQuestDataFile();
    // Nothing in its place, something else there (a folder) or nothing readable: no battle to
    // resume, told by the code alone.
    if (!isExistQuestSaveData()) return RESULT_NO_FILE;
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull() || data.getSize() <= 0) return RESULT_NO_FILE;
    const unsigned char* p = data.getBytes();
    std::int64_t size = data.getSize();
    if (size < static_cast<std::int64_t>(kQuestHeader)) return RESULT_DAMAGED;
    if (std::memcmp(p, kMagic, kMagicLength) != 0) return RESULT_NOT_OURS;
    std::int32_t n = static_cast<std::int32_t>(getBE(p + 7));
    if (size != static_cast<std::int64_t>(n) + static_cast<std::int64_t>(kQuestHeader)) return RESULT_DAMAGED;
    if (crc32(p + kQuestHeader, static_cast<std::size_t>(n)) != getBE(p + 11)) return RESULT_NOT_OURS;
    std::string body(reinterpret_cast<const char*>(p + kQuestHeader), static_cast<std::size_t>(n));
    for (char& c : body)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ kQuestFileMask);
    engine::ValueMap read;
    int result = parseBody(reinterpret_cast<const unsigned char*>(body.data()), body.size(), read);
    if (result == RESULT_SUCCESS) map = std::move(read);
    return result;
}

int PelmoraSaveDataManager::saveData(const std::string& path, const std::string& key,
                                     const engine::ValueMap& map) {
    std::string& image = imageBuffer();
    buildImage(image, key.data(), key.size(), map, s_keyedImageSize,
               [&key](unsigned char* body, std::size_t n) { applyKeystream(key, body, n); });
    return writeImage(path, image) ? RESULT_SUCCESS : RESULT_WRITE_FAILED;
}

int PelmoraSaveDataManager::loadData(const std::string& path, const std::string& key, engine::ValueMap& map) {
    auto* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(path)) return RESULT_NO_FILE;
    engine::Data data = fu->getDataFromFile(path);
    if (data.isNull() || data.getSize() <= 0) return RESULT_NO_FILE;
    const unsigned char* p = data.getBytes();
    std::int64_t size = data.getSize();
    std::int64_t k = static_cast<std::int64_t>(key.size());
    if (size < k + 8) return RESULT_DAMAGED;
    if (std::memcmp(p, key.data(), key.size()) != 0) return RESULT_NOT_OURS;
    std::int32_t n = static_cast<std::int32_t>(getBE(p + k));
    if (size != k + 8 + static_cast<std::int64_t>(n)) return RESULT_DAMAGED;
    if (crc32(p + k + 8, static_cast<std::size_t>(n)) != getBE(p + k + 4)) return RESULT_NOT_OURS;
    std::string body(reinterpret_cast<const char*>(p + k + 8), static_cast<std::size_t>(n));
    applyKeystream(key, reinterpret_cast<unsigned char*>(body.data()), body.size());
    engine::ValueMap read;
    int result = parseBody(reinterpret_cast<const unsigned char*>(body.data()), body.size(), read);
    if (result == RESULT_SUCCESS) map = std::move(read);
    return result;
}
