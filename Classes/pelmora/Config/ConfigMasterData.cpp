#include "Classes/pelmora/Config/ConfigMasterData.h"

#include "Classes/pelmora/resource/CardResourceManager.h"

#include <cjson/cJSON.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/core/PelmoraSaveMasterAllDataManager.h"
#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/zelklib/data/WholeNumber.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

engine::ValueMap ConfigMasterData::putBack() {
    return {{"masterAllVersion",
             engine::Value(std::to_string(static_cast<long long>(_masterAllVer < 0 ? 0 : _masterAllVer)))}};
}

bool ConfigMasterData::fromJSON(cJSON* reply) {
    if (!reply) return false;
    if (!cJSON_IsObject(reply)) {
        cJSON_Delete(reply);
        return false;
    }
    engine::ValueMap map = CCJSONConverter::getInstance()->convertJsonToDictionary(reply);
    cJSON_Delete(reply);
    if (map.empty()) return false;
    setup(map);
    return true;
}

void ConfigMasterData::storeMasterAllVersion(const std::string& text) {
    engine::UserDefault::getInstance()->setStringForKey(kMasterAllVersionKey, text);
    engine::UserDefault::getInstance()->flush();
}

void ConfigMasterData::setup(const engine::ValueMap& reply) {
    using engine::LogLevel;
    _isError = false;
    auto result = reply.find("result");
    auto server = reply.find("serverMasterAllVersion");
    // The server's version as a whole number (a text or a fraction read as one, kept within
    // 64 bits); a negative one leaves the kept version at 0 and the tables still load.
    const std::int64_t serverVersion = server == reply.end()
                                           ? 0
                                           : gamedata::wholeOf(server->second, INT64_MIN, INT64_MAX,
                                                               "master data", "serverMasterAllVersion");
    // The setting keeps the server's value as sent, in its string form.
    const std::string versionText = server == reply.end() ? std::string() : server->second.asString();
    const bool savedCopyCurrent = result == reply.end() && server != reply.end();
    PelmoraSaveMasterAllDataManager* saved = PelmoraSaveMasterAllDataManager::getInstance();

    std::string masterText;
    if (savedCopyCurrent) {
        engine::log(LogLevel::Debug, "---------------- have masterall");
        engine::ValueMap copy;
        int rc = saved->loadMasterAllData(copy);
        if (rc != 0) {
            // Nothing is touched: the loader follows with the complete master data, whose
            // save replaces the file.
            engine::log(LogLevel::Debug, "--- get save msater all fail");
            _isError = true;
            return;
        }
        auto r = copy.find("result");
        masterText = r == copy.end() ? std::string() : r->second.asString();
    } else {
        engine::log(LogLevel::Debug, "---------------- don't have masterall");
        if (result == reply.end() || result->second.getType() != engine::Value::Type::STRING) {
            _isError = true;
            return;
        }
        masterText = result->second.asString();
    }

    if (masterText.empty()) {
        engine::log(LogLevel::Debug, "--- result is null,ConfigMasterData::setup error ");
        _isError = true;
        return;
    }
    // One JSON object and nothing after it (cJSON checks for the terminator, hence the + 1):
    // a text with more after its value, or whose value is no object, is no usable master data,
    // and taking it would store its version beside a copy that cannot be loaded.
    cJSON* doc = masterText.find('\0') == std::string::npos
                     ? cJSON_ParseWithLengthOpts(masterText.c_str(), masterText.size() + 1, nullptr, 1)
                     : nullptr;
    if (!cJSON_IsObject(doc)) {
        engine::log(LogLevel::Debug, "masterAll解析失败");
        cJSON_Delete(doc);
        _isError = true;
        return;
    }

    MasterDataManager* master = MasterDataManager::getInstance();
    // Every group is checked before any table changes.
    for (cJSON* m = doc->child; m; m = m->next) {
        if (!m->string) continue;
        const std::string name = m->string;
        if ((name == "master" || (_isUpdate && name == "delMaster")) && !master->checkGroup(m, m->string)) {
            cJSON_Delete(doc);
            _isError = true;
            return;
        }
    }
    for (cJSON* m = doc->child; m; m = m->next)
        if (m->string && std::string(m->string) == "master") master->initOperationData(m);
    for (cJSON* m = doc->child; m; m = m->next) {
        if (!m->string) continue;
        std::string name = m->string;
        if (_isUpdate) {
            if (name == "master") {
                master->updateTableData(m);
            } else if (name == "delMaster" &&
                       PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_DEL_MASTER_OPTION, true)) {
                engine::log(LogLevel::Debug, "--------- delMaster");
                master->updateTableDataDel(m);
            }
        } else if (name == "master") {
            master->setTableData(m, _isClearTable);
        }
    }
    cJSON_Delete(doc);

    // Only applied data is kept: the version and the copy move once the tables took the text.
    // Written before, a text that cannot be read would be saved under a version that says the
    // master data is current, so the next start would skip the download and load damaged data.
    if (!savedCopyCurrent) {
        if (server != reply.end()) {
            setMasterAllVer(serverVersion);
            storeMasterAllVersion(versionText);
            engine::log(LogLevel::Debug, "------- masterallverion = %lld , string = %s",
                        static_cast<long long>(_masterAllVer), versionText.c_str());
        }
        if (_masterAllVer > 0) {
            // The old copy goes first: a save that fails leaves no file, never an older
            // copy under the new version.
            if (saved->isExistMasterAllSaveData()) saved->removeMasterAllSaveData();
            engine::ValueMap copy = reply;
            saved->saveMasterAllData(copy);
        }
    }

    PlatformUtils::saveMasterVersion(newestMasterVersionName());
}

// --- the older load path ---

namespace {
// The digest member's name, chained: the first byte as it is, every further byte
// XORed with the byte decoded before it.
constexpr std::array<unsigned char, 9> chain(const char (&name)[10]) {
    std::array<unsigned char, 9> out{};
    out[0] = static_cast<unsigned char>(name[0]);
    for (int i = 1; i < 9; ++i)
        out[i] = static_cast<unsigned char>(name[i] ^ name[i - 1]);
    return out;
}
constexpr std::array<unsigned char, 9> kDigestMemberBytes = chain("masterMd5");
constexpr unsigned char kOldMagic[3] = {0x23, 0x45, 0x67};

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The salt before the master text in its digest (33 characters, shared with the server).
const std::string& masterDigestSalt() {
    static const std::string salt = "pelmora-fixture-master-digest-slt";
    return salt;
}

// The reply member that carries that digest.
std::string digestMemberName() {
    std::string name;
    unsigned char previous = 0;
    for (std::size_t i = 0; i < kDigestMemberBytes.size(); ++i) {
        unsigned char c =
            i == 0 ? kDigestMemberBytes[0] : static_cast<unsigned char>(kDigestMemberBytes[i] ^ previous);
        if (c == 0) break;
        name += static_cast<char>(c);
        previous = c;
    }
    return name;
}
} // namespace

bool ConfigMasterData::loadMasterData(const char* text, unsigned long length, unsigned char* digest) {
    if (_isCheckHash && digest) {
        std::string salted = masterDigestSalt();
        salted.append(text ? text : "", text ? length : 0);
        auto md5 = PlatformUtils::md5(salted.data(), salted.size());
        if (std::memcmp(md5.data(), digest, 16) == 0)
            PlatformUtils::_requestHashShuffleCount &= static_cast<unsigned char>(~1u);
        else
            PlatformUtils::_requestHashShuffleCount |= 1;
    }
    const std::string copy(text ? text : "", text ? length : 0); // the reader needs the end of the text
    bool ok = MasterDataManager::getInstance()->setTableData(copy.c_str(), "master", _isClearTable);
    CardResourceManager::getInstance()->removeNeedUpdateCache(); // whatever the result
    if (!ok || MMasterVersionDao::countAll() == 0) return false;
    PlatformUtils::saveMasterVersion(newestMasterVersionName());
    return true;
}

void ConfigMasterData::writeToFile(const std::string& path, const char* text, unsigned long length,
                                   unsigned char* digest) {
    const std::string version = PlatformUtils::getMasterVersion();
    std::vector<unsigned char> image(kOldMagic, kOldMagic + 3);
    putBigEndian(image, static_cast<std::uint32_t>(version.size()));
    putBigEndian(image, static_cast<std::uint32_t>(length));
    image.insert(image.end(), version.begin(), version.end());
    unsigned char zero[16] = {};
    const unsigned char* d = digest ? digest : zero;
    image.insert(image.end(), d, d + 16);
    if (text) image.insert(image.end(), text, text + length);
    engine::Data data;
    data.copy(image.data(), static_cast<ssize_t>(image.size()));
    // Replaced atomically: a cut-off write leaves the previous file.
    if (!engine::FileUtils::getInstance()->writeDataToFile(data, path))
        engine::log(engine::LogLevel::Error, "master file could not be written: %s", path.c_str());
}

bool ConfigMasterData::loadFromFile(const std::string& path, const std::string& version) {
    _isError = false;
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull() || data.getSize() <= 10) return false;
    const unsigned char* b = data.getBytes();
    const std::size_t size = static_cast<std::size_t>(data.getSize());
    if (std::memcmp(b, kOldMagic, 3) != 0) return false;
    const std::size_t n = bigEndian(b + 3), l = bigEndian(b + 7);
    // Subtracted, not summed: where size_t has 32 bits, lengths whose sum wraps round to the
    // file's size would pass and send the reads gigabytes past the buffer.
    if (size < 27 || n > size - 27 || l != size - 27 - n) return false;
    if (std::string(reinterpret_cast<const char*>(b + 11), n) != version) return false;
    unsigned char digest[16];
    std::memcpy(digest, b + 11 + n, 16);
    return loadMasterData(reinterpret_cast<const char*>(b + 27 + n), l, digest);
}

void ConfigMasterData::setupFromJSON(cJSON* reply) {
    _isError = false;
    const cJSON* result = reply ? cJSON_GetObjectItemCaseSensitive(reply, "result") : nullptr;
    if (!result) {
        _isError = true;
        return;
    }
    // Without a digest member the digest is all zeros, which never matches.
    unsigned char digest[16] = {};
    const cJSON* d = cJSON_GetObjectItemCaseSensitive(reply, digestMemberName().c_str());
    if (cJSON_IsString(d) && d->valuestring) PlatformUtils::strtohex(d->valuestring, digest, sizeof digest);
    const char* text = cJSON_IsString(result) && result->valuestring ? result->valuestring : "";
    const unsigned long length = std::strlen(text);
    if (!loadMasterData(text, length, digest)) {
        _isError = true;
        return;
    }
    if (!_saveFilePath.empty()) writeToFile(_saveFilePath, text, length, digest);
}
