/*
 * Binds the downloaded main archives and sounds, preloads card resources over several frames, and
 * deletes files when asked or when the caches outgrow their limit. Folder contents come from one
 * recursive lister that the public variants call with different filters. bindResources starts from
 * nothing each time and collects the paths it could not bind, which deleteBreakenFile later
 * removes. The storage adjustment measures the card and memory piece folders together and runs
 * deletion passes of both managers in turn until the total is down to a lower mark.
 */
#include "Classes/pelmora/resource/ResourceManager.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/FileUtilsVireDarodAra.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {

ResourceManager* s_instance = nullptr;
const char* kPreloadKey = "ResourceManager::bindPreloadCardResources";

std::string mainDir() {
    return PlatformUtils::getDownloadResourcePath() + "pelmora/main";
}

// A file that cannot be examined counts as 0 bytes, so it adds nothing to the total.
std::int64_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

// Widened to 64 bits before the shift: a setting of 3000 gives 3145728000 bytes, more than a
// 32-bit int can hold.
std::int64_t mebibytes(PelmoraAppConfigKey key, int defaultValue) {
    return static_cast<std::int64_t>(PelmoraAppConfig::getAsInt(key, defaultValue)) << 20;
}

} // namespace

ResourceManager* ResourceManager::getInstance() {
    if (!s_instance) s_instance = new ResourceManager();
    return s_instance;
}

void ResourceManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ResourceManager::~ResourceManager() {
    // The scheduled step holds this object's pointer, so it must be gone before the object is.
    engine::Director::getInstance()->getScheduler()->unschedule(kPreloadKey, this);
}

// Returns names relative to the folder, such as "sub/a.cpk"; a folder that cannot be opened gives
// an empty list. accept sees the bare name of a file and of each folder on the way, and a file in
// a subfolder is listed only if both pass. With the filter "maincn_", "sub/maincn_1.cpk" is
// therefore left out, because "sub" does not match.
std::vector<std::string>
ResourceManager::list(const std::string& full, bool recursive,
                      const std::function<bool(const std::string& name, bool isDir)>& accept) const {
    std::vector<std::string> names;
    names.reserve(1024);
    DIR* d = ::opendir(full.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        const std::string path = full + "/" + name;
        // An entry that cannot be examined (a broken link too) counts as no folder and is
        // listed by its name: the binders record it as broken.
        struct stat st {};
        const bool examined = ::lstat(path.c_str(), &st) == 0;
        // A link is not followed into a folder: one that points at a parent would list
        // without end. A link to a file is listed as the file.
        if (examined && S_ISLNK(st.st_mode)) {
            struct stat target {};
            if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) continue;
        }
        const bool isDir = examined && S_ISDIR(st.st_mode);
        if (!isDir) {
            if (accept(name, false)) names.push_back(name);
            continue;
        }
        // "." and ".." are folders as well; entering them would recurse without end.
        if (name == "." || name == ".." || !recursive) continue;
        const bool dirAccepted = accept(name, true);
        for (const std::string& sub : list(path, true, accept))
            if (dirAccepted) names.push_back(name + "/" + sub);
    }
    ::closedir(d);
    return names;
}

std::vector<std::string> ResourceManager::getDirContents(const std::string& dir) const {
    return getDirContents(dir, true);
}

std::vector<std::string> ResourceManager::getDirContents(const std::string& dir, bool recursive) const {
    return list(engine::FileUtils::getInstance()->fullPathForFilename(dir), recursive,
                [](const std::string&, bool) { return true; });
}

std::vector<std::string> ResourceManager::getDirContents_Include(const std::string& dir,
                                                                 const std::string& text) {
    return list(engine::FileUtils::getInstance()->fullPathForFilename(dir), true,
                [&](const std::string& name, bool) {
                    return StrUtil::getBaseName(name).find(text) != std::string::npos;
                });
}

std::vector<std::string> ResourceManager::getDirContents_NoInclude(const std::string& dir,
                                                                   const std::string& text,
                                                                   const std::string& extension) {
    return list(engine::FileUtils::getInstance()->fullPathForFilename(dir), true,
                [&](const std::string& name, bool) {
                    return StrUtil::getBaseName(name).find(text) == std::string::npos &&
                           StrUtil::getExtension(name) == extension;
                });
}

bool ResourceManager::bindResources() {
    brokenFiles.clear();
    // The binder gives back its own archives and banks first, then unbindAll drops the archives
    // that others bound, so the new binds start from an empty state.
    binder.releaseAll();
    VireDarodAraCommon::getInstance()->unbindAll();
    const std::string dir = mainDir();
    std::vector<std::string> names = getDirContents_Include(dir, "maincn_");
    // readdir promises no order, but the order matters here: a later bind answers before an
    // earlier one. Sorted, "maincn_02.cpk" is bound after "maincn_01.cpk" and wins where both hold
    // the same file.
    std::sort(names.begin(), names.end());
    bool result = true;
    for (const std::string& name : names) {
        if (!isListedFile(name)) continue;
        const std::string path = dir + "/" + name;
        // A failure does not stop the loop. The remaining archives are still bound, and the path
        // is kept for deleteBreakenFile.
        if (!binder.bindCpk(path)) {
            result = false;
            brokenFiles.push_back(engine::Value(path));
        }
    }
    bindAllSounds();
    return result;
}

bool ResourceManager::bindInitialResources() {
    // The list is loaded ahead of bindResources, which asks isListedFile about each name it finds.
    loadFileList();
    bindResources();
    return true;
}

bool ResourceManager::bindAllSounds() {
    FileUtilsVireDarodAra* files = FileUtilsVireDarodAra::getOverride();
    if (files) {
        const std::string acb = files->fullPathForFilenameNative("sounds/android/preinstall.acb");
        const std::string awb = files->fullPathForFilenameNative("sounds/android/preinstall.awb");
        // The preinstalled bank is loaded only when both of its files exist, while the downloaded
        // ones below may lack a wave bank.
        if (files->isFileExist(acb) && files->isFileExist(awb)) binder.loadAcb(acb, awb);
    }
    const std::string dir = mainDir();
    for (const std::string& name : getDirContents_NoInclude(dir, "pri_", "acb")) {
        if (!isListedFile(name)) continue;
        // The two files of a bank share a base name: "bgm_01.acb" goes with "bgm_01.awb". Names
        // containing "pri_" were already filtered out above.
        const std::string base = StrUtil::getBaseName(name);
        binder.loadAcb(dir + "/" + base + ".acb", dir + "/" + base + ".awb");
    }
    CCINIParserManager::getInstance()->readLanguageFile();
    return true;
}

// Queues the cards and returns; the binding happens in bindPreloadCardResources, which runs each
// frame until the queue is empty and then calls the callback. Ids still waiting from an earlier
// call stay in the queue. The key given here is the one that the last step and the destructor use
// to unschedule.
void ResourceManager::bindPreloadCardResourcesAsync(const std::function<void()>& callback) {
    preloadCallback = callback;
    auto [it, end] = MPreloadCardDao::selectAll();
    for (; it != end; ++it)
        pendingCardIds.push_back(it->second.cardId);
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { bindPreloadCardResources(dt); }, this, 0, false, kPreloadKey);
}

void ResourceManager::bindPreloadCardResources(float) {
    // A frame binds 50 ms of processor time of cards. A stepped run binds them all: a
    // project-wide choice (docs/ENGINE.md, "Frames and time"), so that a run repeats frame
    // for frame whatever the machine's speed.
    const bool stepped = engine::clock::isStepped();
    const std::clock_t deadline = std::clock() + 50000;
    while (!pendingCardIds.empty()) {
        // Taken from the back, where removal is cheap, so the last row of the table is bound
        // first.
        const std::int64_t id = pendingCardIds.back();
        pendingCardIds.pop_back();
        binder.bindCpk(id);
        binder.bindSound(id);
        // The time is checked after a card, so each frame binds at least one, even if that card
        // alone takes longer than the budget. When the last card overruns, the test for an empty
        // queue lets the step finish now and not a frame later.
        if (!stepped && std::clock() > deadline && !pendingCardIds.empty()) return;
    }
    // Unscheduled ahead of the callback: the other way round, a preload started by the callback
    // under the same key would be cancelled here. With no cards to preload the callback still
    // comes, on the first step.
    engine::Director::getInstance()->getScheduler()->unschedule(kPreloadKey, this);
    if (preloadCallback) preloadCallback();
}

// The list itself is kept; bindResources empties it at its next start.
void ResourceManager::deleteBreakenFile() {
    for (const engine::Value& v : brokenFiles) {
        const std::string path = v.asString();
        if (engine::FileUtils::getInstance()->isFileExist(path)) std::remove(path.c_str());
    }
}

void ResourceManager::removeDownloadResources() {
    const std::string dir = mainDir();
    // The names are gathered in full before the first removal, so the folder is not changed while
    // it is being read. Files with other extensions stay.
    for (const std::string& name : getDirContents(dir)) {
        const std::string ext = StrUtil::getExtension(name);
        if (ext == "cpk" || ext == "acb" || ext == "awb" || ext == "tmp")
            std::remove((dir + "/" + name).c_str());
    }
}

void ResourceManager::removeDownloadStoryResources() {
    const std::string dir = PlatformUtils::getDownloadResourcePath() + "pelmora/story/";
    for (const std::string& name : getDirContents(dir)) {
        const std::string ext = StrUtil::getExtension(name);
        // Unlike in the main folder, "cpk" files are left in place here.
        if (ext == "acb" || ext == "awb" || ext == "tmp") std::remove((dir + "/" + name).c_str());
    }
}

bool ResourceManager::checkMainCpkHave() {
    std::vector<std::string> names = getDirContents(mainDir());
    std::sort(names.begin(), names.end());
    // The test looks at the relative name: "maincn_01.cpk" counts, "sub/maincn_01.cpk" does not. A
    // name shorter than four characters simply fails the comparison.
    for (const std::string& name : names)
        if (name.compare(0, 4, "main") == 0 && name.find(".cpk") != std::string::npos) return true;
    return false;
}

// Does nothing while the total is below the limit; once there, it deletes down to the lower buffer
// mark. The gap between the two keeps the next few downloads from setting off another round.
// changed is handed to the card passes only, so it says nothing about memory pieces.
void ResourceManager::adjustCardResource(bool& changed) {
    const std::string princeDir = PlatformUtils::getCachePath() + "pelmora/prince";
    MemopiResourceManager* memopi = MemopiResourceManager::getInstance();
    const std::vector<std::string> prince = getDirContents(princeDir);
    const std::vector<std::string> memopiNames = getDirContents(memopi->getMemopiFolderPath());
    std::int64_t total = 0;
    for (const std::string& name : prince)
        total += sizeOf(princeDir + "/" + name);
    // getMemopiFolderPath already ends in a slash, while princeDir needs one added.
    for (const std::string& name : memopiNames)
        total += sizeOf(memopi->getMemopiFolderPath() + name);

    // In 64 bits: the limit and the per-warehouse capacity are the server's numbers, and
    // their product must not overflow on the way to a comparison with 299.
    std::int64_t capacity = TMyAccountDao::selectMyTAccount().cardLimit;
    capacity += static_cast<std::int64_t>(TUserCardWarehouseDao::countAll()) *
                PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_WAREHOUSE_CAPACITY, 0);
    // A card limit of 200 plus two warehouses of 50 gives 300 and selects the high pair: by
    // default deletion starts at 1500 MiB and aims for 1300. At 299 or less the defaults are 1000
    // and 900.
    const bool high = capacity > 299;
    const std::int64_t limit = high ? mebibytes(APP_CONFIG_PRINCE_RESOURCE_LIMIT_HIGH, 1500)
                                    : mebibytes(APP_CONFIG_PRINCE_RESOURCE_LIMIT_LOW, 1000);
    const std::int64_t buffer = high ? mebibytes(APP_CONFIG_PRINCE_RESOURCE_BUFFER_HIGH, 1300)
                                     : mebibytes(APP_CONFIG_PRINCE_RESOURCE_BUFFER_LOW, 900);
    if (total < limit) return;

    CardResourceManager* cards = CardResourceManager::getInstance();
    // The protected cards are worked out before any card pass runs, so that the passes work with
    // the current list.
    cards->setupForbiddenCardIdList();
    std::map<std::int64_t, std::string> infos;
    // The order is the order of sacrifice: memory pieces the player does not own go before owned
    // ones, and the broad card pass comes last. The two level passes, at most 1 and at least 2,
    // together cover each owned piece that is not forbidden. Each pass receives the bytes still to
    // be freed.
    const std::vector<std::function<std::int64_t(std::int64_t)>> passes = {
        [&](std::int64_t t) { return cards->deleteTemporaryCardResource(t, changed); },
        [&](std::int64_t t) { return memopi->deleteTemporaryMemoryPieceResource(t, infos); },
        [&](std::int64_t t) { return cards->deleteWarehouseCardResource(t, changed); },
        [&](std::int64_t t) { return cards->deleteLowRareCardResource(t, prince, changed); },
        [&](std::int64_t t) {
            return memopi->deleteLevelMemoryPieceResource(memopi->setupForbiddenMemoryPieceIdList(), t, infos,
                                                          1, false);
        },
        [&](std::int64_t t) {
            return memopi->deleteLevelMemoryPieceResource(memopi->setupForbiddenMemoryPieceIdList(), t, infos,
                                                          2, true);
        },
        [&](std::int64_t t) {
            cards->deleteAllCardResource(t, prince, changed);
            // deleteAllCardResource reports no size, so 0 is returned; as the last pass, it has no
            // successor that would need the figure.
            return std::int64_t(0);
        },
    };
    for (const auto& pass : passes) {
        // The target shrinks as passes succeed. In MiB, a total of 1600 with a buffer of 1300 asks
        // the first pass for 300; if that frees 120, the next is asked for 180.
        total -= pass(total - buffer);
        if (total <= buffer) return;
    }
}

void ResourceManager::adjustCardResource() {
    if (!PelmoraOptionManager::getInstance()->getAutoResourceDelete()) return;
    bool changed = false;
    adjustCardResource(changed);
    // Covers the card catalogue alone. The memory piece passes have already saved their own by the
    // time they return.
    if (changed) {
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CardResourceManager::getInstance()->saveCatalog();
    }
}
