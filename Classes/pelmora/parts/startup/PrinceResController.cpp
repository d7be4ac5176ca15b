/*
 * Works out which card archives and voice files must be fetched and turns them into download
 * entries. makePrinceDownloadList loads the shipped table, downloads a fresh one, and continues in
 * the reply by listing the cards, asking CardResourceManager which files are out of date and
 * looking each up in the two tables. The result goes to ResourceDownloader, which goes on with its
 * own list from there. Both tables map a file name to its path and size, and the fresh one has
 * precedence.
 */
#include "Classes/pelmora/parts/startup/PrinceResController.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {

const char* kConfigName = "json_6009pri_android.txt";

// Empty parts are kept so that fields hold their positions: "a::b" gives "a", "" and "b". An empty
// text gives one empty part, not an empty vector.
std::vector<std::string> splitKeepEmpty(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Pads to at least five digits and never cuts longer ids: 42 with "cpk" gives pri_00042.cpk, and
// 1234567 gives pri_1234567.cpk. The same name is the key into both tables.
std::string princeFile(std::int64_t id, const char* extension) {
    char name[64];
    // Every digit of the 64-bit id: cut to 32 bits it would name another card's file.
    std::snprintf(name, sizeof name, "pri_%05lld.%s", static_cast<long long>(id), extension);
    return name;
}

// The isById test stands before selectById, so the card is read only when its row exists. An id
// found among the styles qualifies without a look at enhanceType.
bool hasVoice(std::int64_t id) {
    return (MCardDao::isById(id) && MCardDao::selectById(id).enhanceType == 0) || MPrinceStyleDao::isById(id);
}

} // namespace

namespace {
PrinceResController* s_princeResController = nullptr;
} // namespace

PrinceResController* PrinceResController::getInstance() {
    if (!s_princeResController) s_princeResController = new PrinceResController();
    return s_princeResController;
}

void PrinceResController::destroyInstance() {
    delete s_princeResController;
    s_princeResController = nullptr;
}

void PrinceResController::makePrinceDownloadList() {
    initResConfigMap();
    downloadPrinceResConfigDyn();
}

void PrinceResController::initResConfigMap() {
    // The shipped file is read only while the table is empty, so later checks reuse what is
    // already loaded.
    if (!resConfigMap.empty()) return;
    const std::string path = std::string("pelmora/data/appv6009/") + kConfigName;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isFileExist(path)) updatePrinceResConfig(files->getStringFromFile(path));
}

// Reads pieces split by '|', each with name, path and size split by ':'. For example
// "a.cpk:x/:1200|b.cpk:y/:0" stores a.cpk with "x/" and "1200" and drops b.cpk, whose size is
// below 1. Pieces with fewer than three fields are dropped, and fields after the third are
// ignored.
void PrinceResController::parse(const std::string& text,
                                std::unordered_map<std::string, std::vector<std::string>>& into,
                                const std::unordered_map<std::string, std::vector<std::string>>& skip,
                                bool firstWins) {
    for (const std::string& piece : splitKeepEmpty(text, '|')) {
        const std::vector<std::string> fields = splitKeepEmpty(piece, ':');
        if (fields.size() < 3) continue;
        // atoll gives 0 for text without a leading number, so such a size is rejected by the next
        // test as well.
        const long long size = std::atoll(fields[2].c_str());
        if (size < 1 || skip.count(fields[0])) continue;
        if (firstWins && into.count(fields[0])) continue;
        // Without firstWins a repeated name overwrites the earlier one. The size is written back
        // from the parsed number, which removes stray characters: "12x" is stored as "12".
        into[fields[0]] = {fields[1], std::to_string(size)};
    }
}

void PrinceResController::updatePrinceResConfig(const std::string& text) {
    resConfigMap.clear();
    if (text.empty()) return;
    // Names already in the fresh table are left out here, and of repeated names the last one
    // stays.
    parse(text, resConfigMap, resConfigDynMap, false);
}

// Replaces the fresh table as a whole, so an empty reply leaves it empty and the lookups fall back
// to the shipped one. Of repeated names the first one stays, the reverse of the shipped table.
void PrinceResController::updatePrinceResConfigDyn(const std::string& text) {
    resConfigDynMap.clear();
    if (text.empty()) return;
    static const std::unordered_map<std::string, std::vector<std::string>> none;
    parse(text, resConfigDynMap, none, true);
}

void PrinceResController::downloadPrinceResConfigDyn() {
    // The time parameter makes the address differ between requests, which keeps a cache from
    // answering with an old table.
    const std::string url = GameHooks::text(GameHooks::get().cacheServerDomain) + "json/" + kConfigName +
                            "?time=" + PlatformUtils::createRequestTimeString();
    VireDarodAraCommon::downloadTxtFullRUL(
        url, [this](std::string text) { downloadPrinceResConfigDynFinished(text); });
}

void PrinceResController::downloadPrinceResConfigDynFinished(const std::string& text) {
    updatePrinceResConfigDyn(text);
    doMakePrinceDownloadList();
}

std::list<std::int64_t> PrinceResController::getCheckCardIdList() {
    return PelmoraAppConfig::getAsBool(APP_CONFIG_CN_CHECK_PRINCE_RES_M, true) ? getCheckCardIdListFromT()
                                                                               : getCheckCardIdListFromM();
}

std::list<std::int64_t> PrinceResController::getCheckCardIdListFromT() {
    std::vector<std::int64_t> ids;
    auto [it, end] = TUserCardDao::selectAll();
    // A player's card without a row in the card master is passed over, so the later lookups start
    // from known cards.
    for (; it != end; ++it)
        if (MCardDao::isById(it->second.cardId)) ids.push_back(it->second.cardId);
    std::sort(ids.begin(), ids.end());
    // unique removes only neighbouring duplicates, so it depends on the sort above. Several copies
    // of one card lead to one check.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return {ids.begin(), ids.end()};
}

std::list<std::int64_t> PrinceResController::getCheckCardIdListFromM() {
    std::vector<std::int64_t> ids;
    auto [it, end] = MCardDao::selectAll();
    for (; it != end; ++it)
        ids.push_back(it->second.cardId);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return {ids.begin(), ids.end()};
}

std::list<std::string> PrinceResController::getNeedDownloadPrinceResList(std::list<std::int64_t> cardIds) {
    // The list may be the whole card master: a set keeps the de-duplication linear.
    std::vector<std::int64_t> archiveIds, voiceIds;
    std::unordered_set<std::int64_t> seen;
    for (std::int64_t id : cardIds) {
        if (!seen.insert(id).second) continue;
        archiveIds.push_back(id);
        // Each id gets an archive check, but only these style types go on to the voice checks.
        const int type = CardStyleLogic::getStyleType(id);
        if (type == 0 || type == 3) voiceIds.push_back(id);
    }
    CardResourceManager* crm = CardResourceManager::getInstance();
    std::list<std::string> names;
    // Names come out in three runs: archives first, then the acb files, then the awb files. A card
    // with voice can therefore appear once in each run.
    for (std::int64_t id : archiveIds)
        if (crm->isNeedToUpdate(id, CardResourceManager::CPK)) names.push_back(princeFile(id, "cpk"));
    for (std::int64_t id : voiceIds)
        if (hasVoice(id) && crm->isNeedToUpdate(id, CardResourceManager::ACB))
            names.push_back(princeFile(id, "acb"));
    for (std::int64_t id : voiceIds)
        if (hasVoice(id) && crm->isNeedToUpdate(id, CardResourceManager::AWB))
            names.push_back(princeFile(id, "awb"));
    for (const std::string& n : names)
        engine::log("download [%s]", n.c_str());
    return names;
}

void PrinceResController::doMakePrinceDownloadList() {
    engine::ValueVector entries;
    for (const std::string& name : getNeedDownloadPrinceResList(getCheckCardIdList())) {
        // The fresh table is asked first and the shipped one only on a miss. A file found in
        // neither has no known path and is left out of the download.
        auto it = resConfigDynMap.find(name);
        if (it == resConfigDynMap.end()) {
            it = resConfigMap.find(name);
            if (it == resConfigMap.end()) continue;
        }
        engine::ValueMap entry;
        entry["path"] = it->second[0];
        entry["md5"] = "";
        entry["file"] = name;
        // The stored size is a 64-bit number from the downloaded table: atoi of one past
        // the int range is undefined and wraps to a wrong or negative size.
        entry["size"] = saturate::clamp<int>(std::atoll(it->second[1].c_str()));
        // ResourceDownloader looks for this key when a file is stored and then leaves the file out
        // of the record it keeps for the normal asset list.
        entry["pri_res"] = "1";
        entries.emplace_back(std::move(entry));
    }
    // Called even when there are no entries, because the downloader resumes its own list from this
    // call.
    ResourceDownloader::getInstance()->makePrinceResDownloadList(entries);
}
