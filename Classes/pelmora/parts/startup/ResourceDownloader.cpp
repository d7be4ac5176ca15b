/*
 * Brings the game's resources up to date in stages. requestResoruceList asks the server for the
 * asset data, the reply loads the JSON list, and the list is filtered by app version and joined by
 * card files when that mode is set. It is then compared with the local files, which leaves
 * LIST_READY or FINISHED. startDownload hands the remaining files to the installer, checkDownload
 * polls it, and onDownloadFinished records the result. Progress is passed on through _state,
 * _errorCode and _progress, and _generation keeps replies to an abandoned run from touching the
 * present one.
 */
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/base/PelmoraFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigAssetsList.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigResourceDownloadStatus.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/startup/PrinceResController.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/CCBFileCache.h"
#include "file-magic-pro/MD5.h"
#include "file-magic-pro/SafePathJoin.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include <cjson/cJSON.h>

namespace {

// Estimated bytes for one preloader target, used only for the size shown before the download: 10
// targets count as 4194304 bytes.
constexpr double kPrinceTargetBytes = 419430.4;

} // namespace

namespace {

ResourceDownloader* s_instance = nullptr;

const char* const kAssetsPath = "download/assets";
const char* const kAssetsFirstPath = "download/assets/first";
const char* const kCheckDownloadKey = "ResourceDownloader::checkDownload";
const char* const kFinishKey = "ResourceDownloader::onDownloadFinished";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// A missing key and a null value both give an empty string, so callers need one test for either
// case.
std::string textOf(const engine::ValueMap& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->second.isNull()) return {};
    return it->second.asString();
}

// Returns a reference into the given value, or to a shared empty map when it is not a map. The
// value must therefore outlive the result, but a lookup needs no type check of its own.
const engine::ValueMap& mapOf(const engine::Value& v) {
    static const engine::ValueMap kEmpty;
    return v.getType() == engine::Value::Type::MAP ? v.asValueMap() : kEmpty;
}

std::string mainFolder() {
    return PlatformUtils::getDownloadResourcePath() + "pelmora/main/";
}

// The local copy of a listed file; empty when the name could leave the folder.
std::string localPathOf(const std::string& file) {
    std::string out;
    if (!SafePathJoin::join(mainFolder(), file, out)) return {};
    return out;
}

} // namespace

ResourceDownloader* ResourceDownloader::getInstance() {
    if (!s_instance) s_instance = new ResourceDownloader();
    return s_instance;
}

// Drops only the singleton's own reference. A list download in progress holds another, so the
// object can live on until that reply arrives, while getInstance already makes a new one.
void ResourceDownloader::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ResourceDownloader::~ResourceDownloader() {
    // The installer keeps running the batch's completions; they would read a freed object.
    *_alive = false;
    // scheduler() goes through the director, so it is used only while a director still exists.
    if (engine::Director::hasInstance()) {
        scheduler()->unschedule(kCheckDownloadKey, this);
        scheduler()->unschedule(kFinishKey, this);
    }
    if (_assetsList) {
        // The delegate is cleared before the release, so a list object that is still held
        // elsewhere cannot report to a destroyed downloader.
        _assetsList->setDelegate(nullptr);
        _assetsList->release();
    }
    delete _preloader;
}

// Sets the state and its reason together for a reader that polls them. It stops no timer, so
// checkDownload takes its own off the scheduler.
void ResourceDownloader::fail(int error) {
    _state = FAILED;
    _errorCode = error;
}

// ---- stage 1: "download/assets"

void ResourceDownloader::requestResoruceList(Target, DownloadMode mode) {
    // Every caller asks for all of it; only the main resources are fetched.
    _target = MAIN;
    _innerTarget = MAIN;
    _state = REQUESTING_LIST;
    _errorCode = ERROR_NONE;
    _downloadMode = mode;
    _isUnmatchVersion = false;
    _progress = 0.f;
    _downloadList.clear();
    _pendingJsonList.clear();
    // Makes the replies of an earlier run stale. A reply that was asked for at generation 4 and
    // arrives after a restart at 5 fails the comparison and changes nothing.
    ++_generation;
    // A poll or delayed finish left from the last run would otherwise act on this one and could
    // report it as finished.
    if (engine::Director::hasInstance()) {
        scheduler()->unschedule(kCheckDownloadKey, this);
        scheduler()->unschedule(kFinishKey, this);
    }
    getTargetList();
}

void ResourceDownloader::getTargetList() {
    if (_assetsList) {
        // Cut off before it is replaced, so an answer to the old request can no longer start a
        // second list download.
        _assetsList->setDelegate(nullptr);
        _assetsList->release();
    }
    _assetsList = new ConfigAssetsList();
    _assetsList->init();
    // Set before sendTo, so the answer finds its receiver however soon it comes.
    _assetsList->setDelegate(this);
    // Asks for all versions outside the normal mode, and also when an earlier check saved that it
    // had met entries for an older app version.
    _assetsList->setAllVersions(_downloadMode != NORMAL || PlatformUtils::isDetectedUnmatchVersionResource());
    if (_innerTarget == MAIN)
        _assetsList->sendTo(kAssetsPath, false, false);
    else if (_innerTarget == TUTORIAL)
        _assetsList->sendTo(kAssetsFirstPath, false, false);
}

void ResourceDownloader::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath != kAssetsPath) return;
    // One queue item stands for one list document to read. onDownloadedAssetsListJson removes it
    // afterwards and loads again while others remain.
    _pendingJsonList.emplace_back(7);
    loadJsonList();
}

void ResourceDownloader::eventConnectionError(std::string apiPath, engine::Ref*) {
    if (apiPath != kAssetsPath) return;
    fail(ERROR_REQUEST);
}

// A special status (maintenance, updates, review) answers no list: the check fails, or the
// download screen, which polls for the list, would wait for ever and the player could not
// leave it; the screen tells the failure.
void ResourceDownloader::eventConnectionReview() {
    fail(ERROR_REQUEST);
}
void ResourceDownloader::eventConnectionUpdateApplication() {
    fail(ERROR_REQUEST);
}
void ResourceDownloader::eventConnectionUpdateResource() {
    fail(ERROR_REQUEST);
}
void ResourceDownloader::eventConnectionUpdateMaster(bool) {
    fail(ERROR_REQUEST);
}
void ResourceDownloader::eventConnectionMaintenance(const engine::ValueMap&) {
    fail(ERROR_REQUEST);
}

// ---- stage 2: the asset list document

void ResourceDownloader::loadJsonList() {
    const unsigned generation = _generation;
    // Paired with the release in the completion. It keeps the object alive when destroyInstance is
    // called during the download, since the completion reads _generation through this.
    retain();
    VireDarodAraCommon::downloadAssetsListJson_ForFullURL(
        ConfigAllFileData::getInstance()->getJsonURL().c_str(), [this, generation] {
            // Only the handling depends on the generation; the release after it runs for stale
            // replies too, or the reference would leak.
            if (generation == _generation) onDownloadedAssetsListJson();
            release();
        });
}

void ResourceDownloader::onDownloadedAssetsListJson() {
    const int listState = VireDarodAraCommon::getAssetsListJsonState();
    if (listState == VireDarodAraCommon::kListFailed) {
        engine::log(engine::LogLevel::Error, "ResourceDownloader: the asset list was not downloaded");
        fail(ERROR_LIST_DOWNLOAD);
        return;
    }
    // Nothing is parsed in other states, and _state and the queue stay as they were.
    if (listState != VireDarodAraCommon::kListDone) return;

    const std::string& text = VireDarodAraCommon::getAssetsListJsonString();
    cJSON* json = cJSON_ParseWithLength(text.data(), text.size());
    if (!json || !cJSON_IsObject(json)) {
        // A valid JSON text that is not an object still allocated a tree, which has to be freed on
        // this way out too.
        if (json) cJSON_Delete(json);
        engine::log(engine::LogLevel::Error, "ResourceDownloader: the asset list is not a JSON object");
        fail(ERROR_LIST_NOT_OBJECT);
        return;
    }
    // The tree is converted first and freed right after, so the early returns below have nothing
    // of cJSON's to clean up.
    const engine::ValueMap root = CCJSONConverter::getInstance()->convertJsonToDictionary(json);
    cJSON_Delete(json);
    auto it = root.find("assetslist");
    if (it == root.end() || it->second.getType() != engine::Value::Type::VECTOR) {
        // Without the list nothing can be compared: a broken document, not an empty one.
        engine::log(engine::LogLevel::Error,
                    "ResourceDownloader: the asset list has no \"assetslist\" array");
        fail(ERROR_LIST_NOT_OBJECT);
        return;
    }
    const engine::ValueVector& entries = it->second.asValueVector();
    ConfigAllFileData::getInstance()->cleanupLocalResJson(entries);

    const std::string appVersion = PlatformUtils::getVersionString();
    for (const engine::Value& v : entries) {
        // One malformed entry is skipped with a warning and does not cost the player the whole
        // list.
        if (v.getType() != engine::Value::Type::MAP) {
            engine::log(engine::LogLevel::Warn, "ResourceDownloader: an asset list entry is not an object");
            continue;
        }
        const engine::ValueMap& entry = v.asValueMap();
        if (textOf(entry, "file").empty() || textOf(entry, "md5").empty())
            layoutmembers::reportAssertion("Classes/pelmora/Scene/startup/ResourceDownloader", __LINE__,
                                           "onDownloadedAssetsListJson");
        // Both keys are needed later: the path is part of the status key, and the size goes into
        // the space check. The report above only records a missing name or digest and does not
        // skip the entry.
        if (entry.count("path") == 0 || entry.count("size") == 0) {
            engine::log(engine::LogLevel::Warn,
                        "ResourceDownloader: entry \"%s\" without path or size skipped",
                        textOf(entry, "file").c_str());
            continue;
        }
        const std::string target = textOf(entry, "targetAppVer");
        // An entry whose targetAppVer compares below the running version is left out, and
        // _isUnmatchVersion remembers it for the next request. An entry without that key applies
        // to each version.
        if (entry.count("targetAppVer") && PlatformUtils::compareVersionString(target, appVersion) < 0) {
            _isUnmatchVersion = true;
            continue;
        }
        _downloadList.push_back(v);
    }

    if (!_pendingJsonList.empty()) _pendingJsonList.erase(_pendingJsonList.begin());
    if (!_pendingJsonList.empty()) {
        loadJsonList();
    } else if (_target == ALL && _innerTarget == TUTORIAL) {
        _innerTarget = MAIN;
        getTargetList();
    } else if (CNUserDefault::getIntegerForKey(kDownLoadModeKey, 0) == 1) {
        // Leaves this stage open: the card files are gathered after another download, and
        // makePrinceResDownloadList then continues with the comparison. Until then _state remains
        // REQUESTING_LIST.
        PrinceResController::getInstance()->makePrinceDownloadList();
    } else {
        makeDownloadTargetList();
    }
}

void ResourceDownloader::makePrinceResDownloadList(const engine::ValueVector& entries) {
    // An entry joins only if its file name is not listed yet, so the asset list wins over the card
    // table. Each addition counts at once, which also removes repeats within the new entries.
    for (const engine::Value& e : entries) {
        const std::string file = textOf(mapOf(e), "file");
        bool known = false;
        for (const engine::Value& t : _downloadList)
            known = known || textOf(mapOf(t), "file") == file;
        if (!known) _downloadList.push_back(e);
    }
    // Runs for an empty argument too, since this call is the only way back from the card route
    // into the comparison.
    makeDownloadTargetList();
}

// ---- stage 3: what to download

bool ResourceDownloader::verifyMD5_WithFileName_AndMD5(const std::string& file, const std::string& md5) {
    // With this setting each digest counts as matching, so only files that are missing locally
    // remain to be downloaded.
    if (ConfigEnvironment::getInstance()->isIgnoreDownloadResource()) return true;
    return ConfigAllFileData::getInstance()->getMD5ValueWithFileName(file) == md5;
}

void ResourceDownloader::makeDownloadTargetList() {
    // A copy of the full list, because the normal mode empties _downloadList and refills it while
    // reading from here.
    _checkList = _downloadList;
    ConfigResourceDownloadStatus::getInstance()->clearFileStatus();
    // Other modes skip the comparison and download each entry, whatever is on the disk.
    if (_downloadMode == NORMAL) {
        _downloadList.clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const engine::Value& v : _checkList) {
            const engine::ValueMap& entry = mapOf(v);
            const std::string file = textOf(entry, "file");
            const std::string local = localPathOf(file);
            // A name that cannot be a local file is downloaded, where the installer refuses it.
            if (local.empty() || !files->isFileExist(local) ||
                !verifyMD5_WithFileName_AndMD5(file, textOf(entry, "md5")))
                _downloadList.push_back(v);
        }
    }
    makeDownloadTargetListFinish();
}

void ResourceDownloader::makeDownloadTargetListFinish() {
    // Every file of the target list is recorded as a target (its path and name).
    ConfigResourceDownloadStatus* status = ConfigResourceDownloadStatus::getInstance();
    // The status key is path and name joined: "ui/" and "a.png" give "ui/a.png". The download
    // completion builds the same key when it records the result.
    for (const engine::Value& v : _downloadList) {
        const engine::ValueMap& entry = mapOf(v);
        status->addFileStatus(textOf(entry, "path") + textOf(entry, "file"), textOf(entry, "md5"),
                              ConfigResourceDownloadStatus::STATUS_TARGET);
    }
    for (const engine::Value& v : _downloadList) {
        const std::string local = localPathOf(textOf(mapOf(v), "file"));
        if (local.empty()) continue;
        // The old copy is unbound before its file goes away, so no binding is left to a deleted
        // file. After this loop the outdated copies are gone, so if the download never runs, the
        // next normal check finds them missing and lists them again.
        VireDarodAraCommon::unbind(local);
        engine::FileUtils::getInstance()->removeFile(local);
    }
    // With nothing to fetch the check ends as FINISHED; otherwise the state waits at LIST_READY
    // for startDownload.
    _state = _downloadList.empty() ? FINISHED : LIST_READY;
    PlatformUtils::saveDetectedUnmatchVersionResource(_isUnmatchVersion);
}

// ---- stage 4: the download

void ResourceDownloader::startDownload() {
    // A forced download starts from nothing. The version is cleared first and written again only
    // in onDownloadFinished, so an interrupted run does not leave the old version recorded for
    // removed files.
    if (_downloadMode == FORCE) {
        PlatformUtils::saveResourceVersion("");
        ResourceManager::getInstance()->removeDownloadResources();
        CardResourceManager::getInstance()->saveCatalog();
    }
    {
        ResourceManager binder;
        binder.bindResources();
    }
    // Rebuilt on each start, so its targets reflect the player's cards now. Deleting a null
    // pointer does nothing, which covers the first run.
    delete _preloader;
    _preloader = new ResourcePreloader();
    _preloader->registerUserCardAll(7);

    if (_downloadList.empty()) {
        // An empty list ends the same way as a full one, through one delayed call, so the closing
        // steps are the same for both.
        scheduler()->schedule([this](float dt) { onDownloadFinished(dt); }, this, 0.f, 0, kFinishDelay, false,
                              kFinishKey);
        return;
    }
    // Removes the target marks set while the list was made; the completions below then record each
    // file as stored or failed.
    ConfigResourceDownloadStatus::getInstance()->clearFileStatus();
    _totalSize = 0;
    for (const engine::Value& v : _downloadList) {
        auto it = mapOf(v).find("size");
        // A negative size would make room that is not there: it counts as nothing, as in the message.
        if (it != mapOf(v).end()) _totalSize += std::max(0, it->second.asInt());
    }
    // Counts this batch only, since checkDownload compares it with the length of the list.
    _downloadedCount = 0;
    // Equal is not enough: the files need room beside what the system keeps.
    if (PlatformUtils::getFreeStorageSize() <= _totalSize) {
        fail(ERROR_STORAGE);
        return;
    }
    // Copied into the completion together with the shared _alive flag, which can still be read
    // after the downloader itself is gone.
    const unsigned generation = _generation;
    VireDarodAraCommon::downloadAssets(
        _downloadList, 0, "pelmora",
        [this, generation, alive = _alive](const engine::ValueMap& entry,
                                           const FileInstaller::Request& request) {
            // The flag has to be tested first: reading _generation goes through this, which may no
            // longer exist once the flag is false.
            if (!*alive || generation != _generation) return;
            const std::string file = textOf(entry, "file");
            const std::string key = textOf(entry, "path") + file;
            const std::string md5 = textOf(entry, "md5");
            if (file.find("_html") != std::string::npos)
                PelmoraOptionManager::getInstance()->setCNUserAgreement(false, true);
            // A failed file is not counted, so _downloadedCount stays below the list's length and
            // checkDownload cannot take the batch for complete.
            if (request.resultCode != 0) {
                // The installer deleted a copy that did not match the list: nothing is recorded.
                ConfigResourceDownloadStatus::getInstance()->addFileStatus(
                    key, md5, ConfigResourceDownloadStatus::STATUS_FAILED);
                return;
            }
            ++_downloadedCount;
            ConfigResourceDownloadStatus::getInstance()->addFileStatus(
                key, md5, ConfigResourceDownloadStatus::STATUS_STORED);
            // Card files carry an empty digest and come from their own table, so they are kept out
            // of the record that is compared with the asset list.
            if (entry.count("pri_res") == 0)
                ConfigAllFileData::getInstance()->downLoadFinishOneFile(file, key, md5);
        });
    _state = DOWNLOADING;
    // An interval of 0 polls on each frame until checkDownload removes the timer.
    scheduler()->schedule([this](float dt) { checkDownload(dt); }, this, 0.f, false, kCheckDownloadKey);
}

void ResourceDownloader::checkDownload(float) {
    const int installer = VireDarodAraCommon::getDownloadState();
    _progress = static_cast<float>(VireDarodAraCommon::getDownloadProgress());
    if (installer == VireDarodAraCommon::kDownloadFailed) {
        fail(ERROR_FILE_DOWNLOAD);
        scheduler()->unschedule(kCheckDownloadKey, this);
        return;
    }
    // Either state can mean that nothing is running, so it is not proof of success. The count
    // decides: with 12 files listed, 11 stored keep the poll going and the twelfth ends it.
    const bool idle =
        installer == VireDarodAraCommon::kDownloadStarted || installer == VireDarodAraCommon::kDownloadDone;
    if (idle && _downloadedCount == static_cast<int>(_downloadList.size())) {
        _progress = 1.f;
        // The poll is removed before the finish is scheduled, so the next frame cannot schedule it
        // a second time.
        scheduler()->unschedule(kCheckDownloadKey, this);
        scheduler()->schedule([this](float dt) { onDownloadFinished(dt); }, this, 0.f, 0, kFinishDelay, false,
                              kFinishKey);
    }
}

void ResourceDownloader::onDownloadFinished(float) {
    _state = FINISHED;
    if (_target == TUTORIAL) PlatformUtils::saveFinishedFirstResourceDownload();
    // The resource version is saved only here, after the files are in place. A download that
    // breaks off never records the new version.
    if (_innerTarget == MAIN) {
        PlatformUtils::saveFinishedFirstResourceDownload();
        if (_assetsList) PlatformUtils::saveResourceVersion(_assetsList->getResourceVersion());
    }
    // Cached layouts and the help data may stem from the replaced files, so they are dropped and
    // read anew when next needed.
    CCBFileCache::getInstance()->clearCache();
    ConfigHelp::destroyInstance();
}

void ResourceDownloader::startDownloadCardResource(float) {
    _state = DOWNLOADING_CARD_RESOURCE;
    _progress = 1.f;
    // Uses the preloader that startDownload made, or builds one when this stage is entered without
    // it.
    if (!_preloader) {
        _preloader = new ResourcePreloader();
        _preloader->registerUserCardAll(7);
    }
    // The end goes to onDownloadFinished as in the main download, so _state moves from
    // DOWNLOADING_CARD_RESOURCE to FINISHED there.
    _preloader->download([this] { onDownloadFinished(0.f); }, false, false);
}

// ---- sizes and digests

std::int64_t ResourceDownloader::getDownloadMainResourceTotalSize() const {
    // Added up in 64 bits from the sizes' text, so a size of "3000000000", too large for a 32-bit
    // int, is counted in full.
    std::int64_t total = 0;
    for (const engine::Value& v : _downloadList) {
        auto it = mapOf(v).find("size");
        // Sizes of the list's text: a negative one adds nothing, the sum stops at the 64-bit top.
        if (it != mapOf(v).end())
            saturate::addTo(total,
                            std::max<long long>(0, std::strtoll(it->second.asString().c_str(), nullptr, 10)));
    }
    return total;
}

std::string ResourceDownloader::getDownloadResourceMessage() const {
    // 5242880 bytes give 5.0 megabytes. Very small or empty lists are raised to 0.01, so the
    // message does not show a size of zero after rounding to two places.
    float megabytes = static_cast<float>(getDownloadMainResourceTotalSize()) / 1024.f / 1024.f;
    if (megabytes < 0.01f) megabytes = 0.01f;
    // The language file's text, with one number in it.
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01440"),
                                 static_cast<double>(megabytes));
}

std::int64_t ResourceDownloader::getDownloadPrinceResourceTotalSize() {
    // The size may be asked for before any download has started, so the preloader is created on
    // demand and kept for later.
    if (!_preloader) {
        _preloader = new ResourcePreloader();
        _preloader->registerUserCardAll(7);
    }
    // The fraction is cut off: 3 targets give 1258291.2, which is returned as 1258291.
    return static_cast<std::int64_t>(_preloader->getTargetNumAll() * kPrinceTargetBytes);
}

// Uses no member state, which lets getMD5Async call it from the writer thread without holding the
// downloader.
std::string ResourceDownloader::getMD5(const std::string& path) {
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    return MD5_EX_FileHex(full);
}

void ResourceDownloader::getMD5Async(const std::string& path,
                                     std::function<void(const std::string&)> callback) {
    // For a missing file the callback runs at once, before this method returns, with an empty
    // digest. Otherwise it runs later, so a caller must be ready for either order.
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        if (callback) callback("");
        return;
    }
    // On the writer thread, not a thread of its own: the engine's shutdown finishes its
    // jobs while the director still stands, so the reply never reaches a freed scheduler
    // (and the digest reads the file after any write queued before it).
    engine::Scheduler* s = scheduler();
    engine::BackgroundWriter::post([path, callback = std::move(callback), s]() mutable {
        std::string digest = getMD5(path);
        // Only the digest is computed in the background. The callback is passed back to the main
        // thread, where it may touch scene objects.
        s->performFunctionInMainThread([digest = std::move(digest), callback = std::move(callback)] {
            if (callback) callback(digest);
        });
    });
}
