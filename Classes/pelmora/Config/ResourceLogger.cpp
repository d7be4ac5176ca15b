/*
 * Keeps an encrypted local log of card resource records for chosen accounts and hands it to the
 * server once it grows too large. convertToDto makes a record, and outputLogIntoFile merges a
 * batch into the stored "logList", writes the file back and compares its size with the configured
 * limit. Past the limit, sendLogToServer queues the whole log and deletes the file, so the next
 * batch starts a new one. Reading, writing and deleting go through the same path, and reading and
 * writing share one key.
 */
#include "Classes/pelmora/resource/ResourceLogger.h"

#include <sys/stat.h>

#include "Classes/pelmora/Config/ConfigCardResource.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"

namespace names::ResourceLogger {
const std::string LOG_FILE = "card-resource.log";
} // namespace names::ResourceLogger

namespace {
ResourceLogger* s_resourceLogger = nullptr;
// Heads the log file and seeds its keystream.
constexpr const char* kLogKey = "PLMRLOG";

std::string logFilePath() {
    return PelmoraSaveDataManager::getInstance()->getCacheDataPath() + names::ResourceLogger::LOG_FILE;
}
} // namespace

ResourceLogger* ResourceLogger::getInstance() {
    if (!s_resourceLogger) s_resourceLogger = new ResourceLogger();
    return s_resourceLogger;
}

void ResourceLogger::destroyInstance() {
    delete s_resourceLogger;
    s_resourceLogger = nullptr;
}

ResourceLogger::ResourceLogDto
ResourceLogger::convertToDto(const std::string& url, const std::string& fileName, std::int64_t cardId) {
    ResourceLogDto dto;
    dto.url = url;
    dto.fileName = fileName;
    dto.cardId = cardId;
    // The scene is taken when the record is made, not when the batch is written, so a later scene
    // change does not alter it.
    dto.sceneType = PelmoraNavigation::getCurrentSceneType();
    return dto;
}

void ResourceLogger::outputLogIntoFile(const std::vector<ResourceLogDto>& records) {
    std::string path = logFilePath();
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_RESOURCE_LOG_ACQUISITION_ENABLE, false) ||
        !isTargetAccount()) {
        // Switching the log off, or an account leaving the target list, also deletes what was
        // gathered before.
        removeLogData();
        return;
    }
    engine::ValueMap log = extractLogData();
    engine::ValueVector list;
    // A missing log, or an entry that is not a vector, leaves the list empty, and the batch starts
    // a new log.
    auto it = log.find("logList");
    if (it != log.end() && it->second.getType() == engine::Value::Type::VECTOR)
        list = it->second.asValueVector();
    std::string stamp =
        DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
    for (const ResourceLogDto& r : records) {
        list.push_back(engine::Value(engine::ValueMap{
            {"url", engine::Value(r.url)},
            {"fileName", engine::Value(r.fileName)},
            {"sceneId", engine::Value(PelmoraNavigation::getSceneTypeName(r.sceneType))},
            {"registerDate", engine::Value(stamp)},
            {"userPossessed", engine::Value(isUserPossessedCard(r.cardId))},
        }));
    }
    PelmoraSaveDataManager::getInstance()->saveData(path, kLogKey, {{"logList", engine::Value(list)}});
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    // Taken in 64 bits: the entry times 1000 in an int overflows for entries above 2147483.
    std::int64_t limit =
        static_cast<std::int64_t>(PelmoraAppConfig::getAsInt(APP_CONFIG_RESOURCE_LOG_MAX_SIZE, 0)) * 1000;
    // With a setting of 200 the limit is 200000 bytes: a file of exactly that size stays, one of
    // 200001 is sent. The default 0 sends any file that is not empty.
    if (static_cast<std::int64_t>(st.st_size) > limit) sendLogToServer();
}

void ResourceLogger::sendLogToServer() {
    engine::ValueMap log = extractLogData();
    auto* request = new ConfigCardResource();
    request->init();
    request->sendToLogSaveApi(log);
    // Nothing waits for the reply: the release destroys the request object and detaches it
    // from the transport; the queued send still goes out and its reply is dropped.
    request->release();
    removeLogData();
}

engine::ValueMap ResourceLogger::extractLogData() {
    engine::ValueMap log;
    // A failed load counts as an empty log.
    if (PelmoraSaveDataManager::getInstance()->loadData(logFilePath(), kLogKey, log) != 0) return {};
    return log;
}

void ResourceLogger::removeLogData() {
    std::string path = logFilePath();
    if (engine::FileUtils::getInstance()->isFileExist(path))
        PelmoraSaveDataManager::getInstance()->removeSaveData(path);
}

bool ResourceLogger::isTargetAccount() {
    const TResourceLogTargetAccount& row =
        TResourceLogTargetAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // A row whose accountId is 0 counts as no entry.
    return row.accountId != 0 && row.acquisitionEnable == 1;
}

bool ResourceLogger::isUserPossessedCard(std::int64_t cardId) {
    // Scans the player's cards once for each record logged.
    auto [begin, end] = TUserCardDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.cardId == cardId) return true;
    return false;
}
