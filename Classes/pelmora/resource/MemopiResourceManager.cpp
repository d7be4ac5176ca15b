/*
 * Keeps a catalogue from memory piece id to the version of its downloaded image, compares it with
 * the master data's version, and deletes images. updateCheck tells whether an image must be
 * fetched, and update or updateList records the new version afterwards. All deletions go through
 * dataClear except the wholesale clearCacheAll; the storage passes share deletionPass and differ
 * just in the rule that picks the pieces. The catalogue in memory is written back by saveCatalog,
 * which the methods that change single entries call themselves or leave to their caller.
 */
#include "Classes/pelmora/resource/MemopiResourceManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/core/MemopiModeSelection.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/platform/FileUtils.h"

namespace {

MemopiResourceManager* s_instance = nullptr;
constexpr GameObjectType kMemoryPieceObjectType = GameObjectType::MemoryPiece;

// Without a version row the current version is 0. No stored version of 0 or more lies below that,
// so a catalogued image then counts as up to date.
int currentVersion(std::int64_t id) {
    return MObjectResourceVersionDao::isById(id, kMemoryPieceObjectType)
               ? MObjectResourceVersionDao::selectById(id, kMemoryPieceObjectType).imageResourceVersion
               : 0;
}

std::string key(std::int64_t id) {
    return std::to_string(static_cast<long long>(id));
}

// The entry's "version"; looking it up leaves a null member behind, as the file format allows.
int storedVersion(engine::ValueMap& entry) {
    engine::Value& v = entry["version"];
    return v.isNull() ? 0 : v.asInt();
}

} // namespace

MemopiResourceManager* MemopiResourceManager::getInstance() {
    if (!s_instance) {
        s_instance = new MemopiResourceManager();
        s_instance->init();
    }
    return s_instance;
}

// The instance is reference counted, hence release and not delete.
void MemopiResourceManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// The URL and the local path both end in this name, so the folder layout on disk mirrors the
// server's. Ids are padded to five digits and longer ones keep all their digits: id 42 with
// deckAssignType 1 gives "images/mp/mp_00042.jpg", with another type "images/mp/mp_00042.png".
std::string MemopiResourceManager::relativeName(std::int64_t id) {
    char name[64];
    const bool piece = MMemoryPieceDao::selectById(id).deckAssignType == 1;
    std::snprintf(name, sizeof name, "images/mp/mp_%05lld.%s", static_cast<long long>(id),
                  piece ? "jpg" : "png");
    return name;
}

std::string MemopiResourceManager::getMemopiFolderPath() const {
    return PlatformUtils::getCachePath() + "pelmora/memopi/";
}

std::string MemopiResourceManager::getMemopiImageUrl(std::int64_t id) const {
    return GameHooks::text(GameHooks::get().assetDownloadUrl) + "volatile/" + relativeName(id);
}

std::string MemopiResourceManager::getMemopiImagePath(std::int64_t id) const {
    return getMemopiFolderPath() + relativeName(id);
}

std::string MemopiResourceManager::getMemopiCatalogFileName() const {
    return getMemopiFolderPath() + GameHooks::text(GameHooks::get().environmentName) + "_MEMOPI.BIN";
}

void MemopiResourceManager::loadCatalog() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string file = getMemopiCatalogFileName();
    // Without a file the catalogue in memory stays as it is; it is not emptied.
    if (!files->isFileExist(file)) return;
    catalog = CCJSONConverter::getInstance()->dictionaryFrom(files->getStringFromFile(file).c_str());
}

bool MemopiResourceManager::saveCatalog() {
    char* text = CCJSONConverter::getInstance()->strFrom(catalog);
    if (!text) return false;
    // The converter's text must be freed by the caller. It is copied and freed at once, so the
    // write below has no buffer to look after.
    const std::string body(text);
    std::free(text);
    // Temporary file, then rename; without the memory-piece folder nothing is written.
    return engine::FileUtils::getInstance()->writeStringToFile(body, getMemopiCatalogFileName());
}

// Creates the entry if it is absent and replaces one that is not a map. The version only goes up:
// stored 2 and current 3 writes 3 and returns true, stored 3 and current 3 returns false. The
// result tells the caller whether to save.
bool MemopiResourceManager::raiseVersion(std::int64_t id) {
    engine::Value& entryValue = catalog[key(id)];
    if (entryValue.getType() != engine::Value::Type::MAP) entryValue = engine::ValueMap();
    engine::ValueMap& entry = entryValue.asValueMap();
    const int current = currentVersion(id);
    if (storedVersion(entry) >= current) return false;
    entry["version"] = current;
    return true;
}

void MemopiResourceManager::update(std::int64_t id) {
    if (raiseVersion(id)) saveCatalog();
}

void MemopiResourceManager::updateList(const std::vector<std::int64_t>& ids) {
    bool raised = false;
    // raiseVersion stands on the left of the "or", so it runs for each id even after one was
    // raised. The file is then written once for the whole list.
    for (std::int64_t id : ids)
        raised = raiseVersion(id) || raised;
    if (raised) saveCatalog();
}

// True means the image has to be fetched; the outdated copy and its entry are cleared on the way.
// The lookups use find, unlike storedVersion, so that a mere check adds no entry or null member to
// the catalogue.
bool MemopiResourceManager::updateCheck(std::int64_t id) {
    auto it = catalog.find(key(id));
    if (it == catalog.end()) {
        dataClear(id, true);
        return true;
    }
    int stored = 0;
    if (it->second.getType() == engine::Value::Type::MAP) {
        auto v = it->second.asValueMap().find("version");
        if (v != it->second.asValueMap().end() && !v->second.isNull()) stored = v->second.asInt();
    }
    if (stored < currentVersion(id)) {
        dataClear(id, true);
        return true;
    }
    return false;
}

// Returns the size of the image, or 0 when it is missing or empty, in which case the catalogue is
// left alone too. With save false just the entry in memory goes: the caller must save the
// catalogue and remove the file, as deletionPass does for a whole batch.
std::int64_t MemopiResourceManager::dataClear(std::int64_t id, bool save) {
    const std::string path = getMemopiImagePath(id);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_size == 0) return 0;
    auto it = catalog.find(key(id));
    if (it != catalog.end()) {
        catalog.erase(it);
        if (save) {
            // The catalogue is written before the file goes. If the run ends between the two, an
            // image without an entry is left, which updateCheck clears and fetches again, and not
            // an entry that vouches for a missing image.
            saveCatalog();
            std::remove(path.c_str());
        }
    } else if (save) {
        std::remove(path.c_str());
    }
    return static_cast<std::int64_t>(st.st_size);
}

void MemopiResourceManager::clearCache() {
    loadCatalog();
    auto [it, end] = MMemoryPieceDao::selectAll();
    for (; it != end; ++it) {
        bool owned = false;
        // The search through the player's pieces stops at the first match; one owned copy is
        // enough to keep the image.
        auto [u, uend] = TUserMemoryPieceDao::selectAll();
        for (; u != uend && !owned; ++u)
            owned = u->second.memoryPieceId == it->second.memoryPieceId;
        if (!owned) dataClear(it->second.memoryPieceId, true);
    }
}

void MemopiResourceManager::clearCacheAll() {
    PelmoraDownloader::removeFiles(getMemopiFolderPath(), true);
    catalog.clear();
}

std::vector<std::int64_t> MemopiResourceManager::setupForbiddenMemoryPieceIdList() {
    std::vector<std::int64_t> ids;
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        for (const TUserDeckMemoryPiece& m : it->second.deckMemoryPieceList) {
            // Decks name the player's own copy, so its id is first turned into the master id the
            // images go by. Copies or pieces that no longer exist are skipped.
            if (!TUserMemoryPieceDao::isById(m.userMemoryPieceId)) continue;
            const std::int64_t pieceId = TUserMemoryPieceDao::selectById(m.userMemoryPieceId).memoryPieceId;
            if (MMemoryPieceDao::isById(pieceId)) ids.push_back(pieceId);
        }
    // The memory mode's saved rows keep their pieces' pictures too.
    for (const char* key : {memopimode::kNormalKey, memopimode::kHighKey})
        for (std::int64_t pieceId : memopimode::loadSelection(key))
            if (MMemoryPieceDao::isById(pieceId)) ids.push_back(pieceId);
    // unique drops only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes 3,
    // 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Visits the pieces from the lowest rarity up, in table order within a rarity, and deletes the
// images that take accepts until targetBytes is reached. The target is tested after each deletion,
// so the pass may overshoot: with a target of 100 and sizes 60, 70 and 50 it frees 130 and leaves
// the third.
template <class Take> std::int64_t MemopiResourceManager::deletionPass(std::int64_t targetBytes, Take take) {
    std::vector<MMemoryPiece> rows;
    {
        auto [it, end] = MMemoryPieceDao::selectAll();
        for (; it != end; ++it)
            rows.push_back(it->second);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MMemoryPiece& a, const MMemoryPiece& b) { return a.rare < b.rare; });
    std::int64_t freed = 0;
    std::vector<std::int64_t> deleted;
    for (const MMemoryPiece& row : rows) {
        // One level for each copy the player owns; an empty list means the piece is not owned.
        std::vector<int> levels;
        auto [u, uend] = TUserMemoryPieceDao::selectAll();
        for (; u != uend; ++u)
            if (u->second.memoryPieceId == row.memoryPieceId) levels.push_back(u->second.memoryPieceLevel);
        if (!take(row.memoryPieceId, levels)) continue;
        const std::int64_t size = dataClear(row.memoryPieceId, false);
        if (size <= 0) continue;
        freed += size;
        deleted.push_back(row.memoryPieceId);
        if (freed >= targetBytes) break;
    }
    // Same order as in dataClear, catalogue first and files second, but with one write for the
    // whole batch.
    if (!deleted.empty()) {
        saveCatalog();
        for (std::int64_t id : deleted)
            std::remove(getMemopiImagePath(id).c_str());
    }
    return freed;
}

std::int64_t MemopiResourceManager::deleteTemporaryMemoryPieceResource(std::int64_t targetBytes,
                                                                       std::map<std::int64_t, std::string>&) {
    return deletionPass(targetBytes,
                        [](std::int64_t, const std::vector<int>& levels) { return levels.empty(); });
}

std::int64_t MemopiResourceManager::deleteLevelMemoryPieceResource(std::vector<std::int64_t> forbiddenIds,
                                                                   std::int64_t targetBytes,
                                                                   std::map<std::int64_t, std::string>&,
                                                                   int level, bool atLeast) {
    return deletionPass(targetBytes, [&](std::int64_t id, const std::vector<int>& levels) {
        // Pieces the player does not own are left to the temporary pass, and forbidden ones are
        // kept.
        if (levels.empty() || std::find(forbiddenIds.begin(), forbiddenIds.end(), id) != forbiddenIds.end())
            return false;
        // The best copy decides. With copies at levels 1 and 3 the maximum is 3, so "at most 1"
        // keeps the image and "at least 2" takes it.
        const int maxLevel = std::max(0, *std::max_element(levels.begin(), levels.end()));
        return atLeast ? maxLevel >= level : maxLevel <= level;
    });
}
