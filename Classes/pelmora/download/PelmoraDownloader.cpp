/*
 * Downloads files in groups through the app's one FileInstaller queue, checks what arrives, and
 * runs a group's completion once its last file is settled. downloadFiles turns targets into
 * installer requests; the installer's callback descrambles and reads the file, then asks for
 * another try or reports to checkFinishDownloadGroup, which finds the group through targetIndex.
 * That index points into the groups list, so a group stays listed after it finishes. The callbacks
 * hold a bare this, hence the cancelling in the destructor. The static functions look after the
 * cache folder and the PLDL format, and WebAnimImageDownloader feeds table rows into the same
 * path.
 */
#include "Classes/pelmora/download/PelmoraDownloader.h"

#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/FileInstaller.h"
#include "file-magic-pro/MD5.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

// In pause mode the installer is resumed this long after each failure.
constexpr float kResumeDelaySeconds = 2.0f;

} // namespace

namespace {
// A failed file is tried this many times in all before it counts as done (not stored).
constexpr int kMaxFailedTries = 3;

constexpr char kPldlMagic[4] = {'P', 'L', 'D', 'L'};
// Bytes 0-3 hold the magic and 4-19 the MD5 of the descrambled content; 20-23 are read past
// without being used. The scrambled content starts at byte 24.
constexpr std::size_t kPldlHeader = 24;
constexpr std::size_t kBlock = 4096;
// Paired with this as the timer's target, so each downloader has its own resume timer and can tell
// whether the pause is its own.
const char* const kResumeKey = "PelmoraDownloader::resume";

// True for regular files alone: a folder at the path counts as absent.
bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Reads the file through; false when it cannot be opened or read, or holds no bytes.
bool readsWhole(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[4096];
    size_t total = 0, n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        total += n;
    // fread returns 0 both at the end and on an error, so ferror has to tell the two apart.
    const bool ok = !std::ferror(f) && total > 0;
    std::fclose(f);
    return ok;
}

engine::ValueMap readCacheInfo(const std::string& path) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) return {};
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

// A missing version reads as an empty string, so two files without one compare as equal in
// checkCacheVersion.
std::string versionOf(const engine::ValueMap& info) {
    auto it = info.find("version");
    return it == info.end() ? std::string() : it->second.asString();
}
} // namespace

// An xorshift generator over four 64-bit words; the low byte of each new w is XORed into one byte
// of data. XOR undoes itself, so the same call scrambles and descrambles. The words must stay 64
// bits wide, because the right shifts bring high bits down into the bytes used. A stream must be
// fed the content from its first byte and in order.
void PelmoraDownloader::PldlStream::apply(unsigned char* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        std::uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        bytes[i] ^= static_cast<unsigned char>(w & 0xFF);
    }
}

PelmoraDownloader::~PelmoraDownloader() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Read before the unschedule below, which would wipe out the sign that this downloader paused
    // the queue.
    const bool pausedForUs = scheduler->isScheduled(kResumeKey, this);
    scheduler->unschedule(kResumeKey, this);
    // Comes before the resume, so the installer does not start again on requests whose callbacks
    // point at an object being destroyed.
    cancelAll();
    // The installer waits for this downloader's own resume: gone with it, every later download
    // of the app would wait for good.
    if (pausedForUs) FileInstaller::getInstance()->resume();
}

// Nothing else resumes a paused installer: the paused file is tried again after a while.
void PelmoraDownloader::resumeLater() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A second failure while the timer is pending neither adds a timer nor prolongs the wait.
    if (scheduler->isScheduled(kResumeKey, this)) return;
    scheduler->schedule([](float) { FileInstaller::getInstance()->resume(); }, this, 0, 0,
                        kResumeDelaySeconds, false, kResumeKey);
}

// The same name is appended to the server URL and joined to the cache folder, so "a/b.png" ends up
// at "volatile/a/b.png" on both sides.
bool PelmoraDownloader::makeVolatileTarget(const std::string& name, TargetInfo& out) {
    std::string path;
    if (!SafePathJoin::join(getCachePath(), name, path)) {
        engine::log(engine::LogLevel::Error, "PelmoraDownloader: refused resource name \"%s\"", name.c_str());
        return false;
    }
    // Cleared first, so a struct used again does not carry its old reserved values along.
    out = TargetInfo{};
    out.url = getServerUrl() + name;
    out.path = path;
    return true;
}

// Files already in the cache get no request and are not part of the group: of five targets with
// three present, the group holds two and getTargetNum answers 2.
std::int64_t PelmoraDownloader::downloadFiles(const std::list<TargetInfo>& targets,
                                              const std::function<void()>& onFinished) {
    DownloadGroup group;
    for (const TargetInfo& target : targets) {
        // An address that ends in a slash names no file and is left out of the group.
        if (StrUtil::getFileName(target.url).empty()) continue;
        if (exists(target.path)) {
            // A scrambled copy left by an interrupted run is finished now; one that
            // fails its digest is gone and fetched again.
            if (!isPldl(target.path) || (decodePldl(target.path) && exists(target.path))) continue;
        }
        // The folder is made before the request, as the installer writes its partial file beside
        // the final path. For "x/img/a.png" that is "x/img"; a path without a slash needs none.
        size_t slash = target.path.rfind('/');
        if (slash != std::string::npos) createDirectory(target.path.substr(0, slash));
        std::int64_t id = FileInstaller::getInstance()->request(
            target.url, target.path,
            [this](const FileInstaller::Request& r) -> FileInstaller::CallbackRetVal {
                bool good = false;
                if (r.resultCode == FileInstaller::RESULT_NONE && exists(r.path)) {
                    // The result can be ignored: a file that fails its digest has been deleted, so
                    // readsWhole cannot open it and the try counts as failed.
                    decodePldl(r.path);
                    if (readsWhole(r.path)) {
                        good = true;
                    } else {
                        // An empty or unreadable file must not stay, or the next downloadFiles
                        // would find it there and take it for a cached copy.
                        engine::FileUtils::getInstance()->removeFile(r.path);
                    }
                }
                // A 404 settles the file at the first try, whatever the retry mode.
                bool notFound = r.resultCode == FileInstaller::RESULT_HTTP && r.httpStatus == 404;
                // The installer is one queue for the whole app: a file that keeps failing is
                // given up after a few tries, or every later download would wait behind it.
                const bool givenUp = !good && !notFound && retryMode != RETRY_COUNT_AS_DONE &&
                                     ++failedTries[r.id] >= kMaxFailedTries;
                // With kMaxFailedTries at 3, the first two failures leave the count at 1 and 2 and
                // ask for another try; the third reaches 3 and settles the file. A settled file
                // counts as done for its group even when nothing was stored, so a completion must
                // not assume that its files exist.
                if (notFound || retryMode == RETRY_COUNT_AS_DONE || good || givenUp) {
                    failedTries.erase(r.id);
                    if (givenUp)
                        engine::log(
                            engine::LogLevel::Error,
                            "PelmoraDownloader: %s given up after %d failed tries (result %d, HTTP %d)",
                            r.url.c_str(), kMaxFailedTries, r.resultCode, r.httpStatus);
                    else if (!good)
                        engine::log(engine::LogLevel::Warn,
                                    "PelmoraDownloader: %s not stored (result %d, HTTP %d)", r.url.c_str(),
                                    r.resultCode, r.httpStatus);
                    // May run the group's completion, which can drop the last reference to this
                    // downloader. No member may be touched after this call.
                    checkFinishDownloadGroup(static_cast<long>(r.id));
                    return FileInstaller::Finish;
                }
                // These immediate retries are counted as well, so they end after the same number
                // of failures.
                if (retryMode == RETRY_AT_ONCE) return FileInstaller::Retry;
                resumeLater();
                return FileInstaller::Pause;
            },
            true);
        group.targets.emplace_back(id, false);
    }
    // The callback may let go of the last reference: the group is still stored below.
    engine::RefPtr<PelmoraDownloader> self;
    // With nothing to fetch, the completion runs before this method returns, so the caller does
    // not have the group id yet.
    if (group.targets.empty()) {
        self = this;
        if (onFinished) onFinished();
        // The id still names a finished group, so isBusyGroup answers false for it.
        group.finished = true;
    }
    // Taken after the completion above, which may itself start a download: on a new downloader the
    // inner group then gets id 1 and this one id 2.
    group.groupId = ++lastGroupId;
    if (!group.finished) group.onFinished = onFinished;
    group.remaining = group.targets.size();
    groups.push_back(std::move(group));
    // The index has to refer to the stored group, not to the local one just moved from. List nodes
    // keep their addresses when more groups are appended, so these pointers and iterators stay
    // valid.
    DownloadGroup& kept = groups.back();
    for (auto it = kept.targets.begin(); it != kept.targets.end(); ++it)
        targetIndex[it->first] = {&kept, it};
    return lastGroupId;
}

std::int64_t PelmoraDownloader::downloadFile(const std::string& url, const std::string& path,
                                             const std::function<void()>& onFinished) {
    TargetInfo t;
    t.url = url;
    t.path = path;
    return downloadFiles({t}, onFinished);
}

void PelmoraDownloader::checkFinishDownloadGroup(long requestId) {
    engine::RefPtr<PelmoraDownloader> self(this); // a callback may drop the last reference
    // By the index, not a walk over every target: a group of a hundred thousand files ends
    // a hundred thousand times.
    auto found = targetIndex.find(requestId);
    // An id already settled is no longer in the index, so a repeated report cannot lower remaining
    // twice.
    if (found == targetIndex.end()) return;
    // Copied out of the entry, because the erase below destroys it.
    auto [g, target] = found->second;
    targetIndex.erase(found);
    if (!target->second) {
        target->second = true;
        if (g->remaining > 0) --g->remaining;
    }
    if (g->remaining == 0 && !g->finished) {
        // Set before the completion runs, so isBusyGroup already answers false inside it.
        g->finished = true;
        if (g->onFinished) {
            // Runs once and is let go: what it holds (often the screen that owns this
            // downloader) must not be kept alive by a finished group.
            auto callback = std::move(g->onFinished);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            g->onFinished = nullptr;
            callback();
        }
    }
}

// Passes the ids of the files not yet done to the installer; the group's own flags are left as
// they are. An unknown or finished group is ignored.
void PelmoraDownloader::cancel(long groupId) {
    DownloadGroup* g = findGroup(groupId);
    if (!g || g->finished) return;
    for (auto& [id, done] : g->targets)
        if (!done) FileInstaller::getInstance()->cancel(static_cast<long>(id));
}

void PelmoraDownloader::cancelAll() {
    for (DownloadGroup& g : groups)
        if (!g.finished) cancel(static_cast<long>(g.groupId));
}

// Null for an unknown id. Ids start at 1, so 0 can serve as "no group".
PelmoraDownloader::DownloadGroup* PelmoraDownloader::findGroup(long groupId) {
    for (DownloadGroup& g : groups)
        if (g.groupId == groupId) return &g;
    return nullptr;
}
const PelmoraDownloader::DownloadGroup* PelmoraDownloader::findGroup(long groupId) const {
    for (const DownloadGroup& g : groups)
        if (g.groupId == groupId) return &g;
    return nullptr;
}

bool PelmoraDownloader::isBusy() const {
    for (const DownloadGroup& g : groups)
        if (!g.finished) return true;
    return false;
}

bool PelmoraDownloader::isBusyGroup(long groupId) const {
    const DownloadGroup* g = findGroup(groupId);
    return g && !g->finished;
}

// Each file weighs the same whatever its size. With four targets, two done, one at 0.5 and one at
// 0, the result is 2.5 / 4 = 0.625. An unknown group gives 0, one with nothing to fetch gives 1.
float PelmoraDownloader::getProgress(long groupId) const {
    const DownloadGroup* g = findGroup(groupId);
    if (!g) return 0.f;
    if (g->targets.empty()) return 1.f;
    float sum = 0.f;
    for (const auto& [id, done] : g->targets)
        sum += done ? 1.f : FileInstaller::getInstance()->getProgress(static_cast<long>(id));
    return sum / static_cast<float>(g->targets.size());
}

// Averages over files, not groups: a finished group of one and an untouched group of three give 1
// / 4 = 0.25. Finished groups still count, so a new group does not start the figure from 0.
float PelmoraDownloader::getProgressAll() const {
    if (groups.empty()) return 0.f;
    float sum = 0.f;
    int n = 0;
    for (const DownloadGroup& g : groups)
        for (const auto& [id, done] : g.targets) {
            sum += done ? 1.f : FileInstaller::getInstance()->getProgress(static_cast<long>(id));
            ++n;
        }
    return n == 0 ? 1.f : sum / static_cast<float>(n);
}

int PelmoraDownloader::getTargetNum(long groupId) const {
    const DownloadGroup* g = findGroup(groupId);
    return g ? static_cast<int>(g->targets.size()) : 0;
}

int PelmoraDownloader::getTargetNumAll() const {
    int n = 0;
    for (const DownloadGroup& g : groups)
        n += static_cast<int>(g.targets.size());
    return n;
}

// Done files are asked for too, unlike in getProgress, so the sum covers the whole group. An
// unknown group gives 0.
std::int64_t PelmoraDownloader::getContentsSize(long groupId) const {
    const DownloadGroup* g = findGroup(groupId);
    std::int64_t sum = 0;
    if (g)
        for (const auto& [id, done] : g->targets)
            sum += FileInstaller::getInstance()->getContentsSize(static_cast<long>(id));
    return sum;
}

std::int64_t PelmoraDownloader::getReceivedSize(long groupId) const {
    const DownloadGroup* g = findGroup(groupId);
    std::int64_t sum = 0;
    if (g)
        for (const auto& [id, done] : g->targets)
            sum += FileInstaller::getInstance()->getReceivedSize(static_cast<long>(id));
    return sum;
}

// The closing slash is needed here and in getCachePath, because names are appended directly.
std::string PelmoraDownloader::getServerUrl() {
    return GameHooks::text(GameHooks::get().assetDownloadUrl) + "volatile/";
}
std::string PelmoraDownloader::getCachePath() {
    return PlatformUtils::getCachePath() + "pelmora/cache/volatile/";
}
// Lies one level above the volatile folder, so neither clearing the cache nor expiring old files
// removes the stored version.
std::string PelmoraDownloader::getCacheInfoPath() {
    return PlatformUtils::getCachePath() + "pelmora/cache/cacheinfo.json";
}

namespace {
// Each entry of the folder but "." and "..", with its path and its own status (links not
// followed); nothing when the folder cannot be opened.
void forEachEntry(const std::string& dir,
                  const std::function<void(const std::string&, const struct stat&)>& visit) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        // A dir that ends in a slash gives a double one, which POSIX paths treat as one.
        std::string full = dir + "/" + name;
        struct stat st {};
        // An entry that disappears between readdir and here is skipped. A link is reported as a
        // link, so the removers below neither follow nor delete it.
        if (::lstat(full.c_str(), &st) != 0) continue;
        visit(full, st);
    }
    ::closedir(d);
}
} // namespace

// Empties the folder but leaves the folder itself. Without recursive, subfolders are not touched.
void PelmoraDownloader::removeFiles(const std::string& dir, bool recursive) {
    forEachEntry(dir, [recursive](const std::string& full, const struct stat& st) {
        if (S_ISDIR(st.st_mode)) {
            if (recursive) {
                // The contents go first, because rmdir takes only an empty folder; one that still
                // holds a link stays.
                removeFiles(full, true);
                ::rmdir(full.c_str());
            }
        } else if (S_ISREG(st.st_mode)) {
            ::unlink(full.c_str());
        }
    });
}

// The time is in Unix seconds. A file modified exactly at that second is kept, and folders stay
// even when emptied.
void PelmoraDownloader::removeOldFiles(const std::string& dir, bool recursive, long time) {
    forEachEntry(dir, [recursive, time](const std::string& full, const struct stat& st) {
        if (S_ISDIR(st.st_mode)) {
            if (recursive) removeOldFiles(full, true, time);
        } else if (S_ISREG(st.st_mode) && st.st_mtime < time) {
            ::unlink(full.c_str());
        }
    });
}

bool PelmoraDownloader::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (DIR* d = ::opendir(path.c_str())) {
        ::closedir(d);
        return true;
    }
    size_t slash = path.rfind('/');
    // Missing parents are made from the top down: for "/a/b/c" the calls go back to "/a" and then
    // create b and c. The test for slash > 0 ends the recursion at the root. A parent's failure
    // shows up in the result of the last creation.
    if (slash != std::string::npos && slash > 0) createDirectory(path.substr(0, slash));
    return PlatformUtils::createDirectoryByFullPath(path);
}

void PelmoraDownloader::clearCacheAll() {
    removeFiles(PlatformUtils::getCachePath() + "pelmora/cache/volatile", true);
}

void PelmoraDownloader::removeSoundResourceFiles() {
    std::string dir = PlatformUtils::getDownloadResourcePath() + "pelmora/main/";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string full = dir + e->d_name;
        std::string ext = StrUtil::getExtension(e->d_name);
        // Looks at this one folder only; exists keeps out a folder that happens to carry such an
        // extension.
        if ((ext == "acb" || ext == "awb") && exists(full)) ::unlink(full.c_str());
    }
    ::closedir(d);
}

void PelmoraDownloader::checkCacheVersion() {
    std::string local = getCacheInfoPath();
    // Read before the request, since the rename in the callback overwrites this file. Without a
    // local copy it is empty, so any version from the server clears the cache.
    std::string previous = versionOf(readCacheInfo(local));
    size_t slash = local.rfind('/');
    createDirectory(local.substr(0, slash));
    // The server's copy arrives beside ours and replaces it only once it is here: a fetch that
    // fails keeps our version, or the next check would find none and wipe the whole cache.
    const std::string arriving = local + ".new";
    engine::FileUtils::getInstance()->removeFile(arriving); // the installer keeps an existing file
    std::string url = GameHooks::text(GameHooks::get().assetDownloadUrl) + "cacheinfo.json";
    FileInstaller::getInstance()->request(
        url, arriving,
        [previous, local, arriving](const FileInstaller::Request& r) -> FileInstaller::CallbackRetVal {
            // A failed rename is treated like a failed fetch: the cache and the stored version
            // stay as they were.
            if (r.resultCode != FileInstaller::RESULT_NONE ||
                std::rename(arriving.c_str(), local.c_str()) != 0) {
                engine::FileUtils::getInstance()->removeFile(arriving);
                return FileInstaller::Finish;
            }
            engine::ValueMap info = readCacheInfo(local);
            // Any difference clears the cache, a lower version included. Expiry is considered only
            // for an unchanged version.
            if (versionOf(info) != previous) {
                clearCacheAll();
            } else {
                auto it = info.find("lifespan_m");
                long lifespan = it == info.end() ? 0 : static_cast<long>(it->second.asInt());
                // The server's file: a negative lifespan would put the cut-off in the future
                // and wipe every cached file at each check. It reads as none.
                if (lifespan < 0) {
                    engine::log(engine::LogLevel::Error,
                                "PelmoraDownloader: cacheinfo.json gives the lifespan %ld; no expiry",
                                lifespan);
                    lifespan = 0;
                }
                if (lifespan != 0) {
                    // The file times compared are the device's, so is the cut-off.
                    long now = static_cast<long>(std::time(nullptr));
                    // The lifespan is in minutes: 1440 gives 1440 * 60 = 86400 seconds, so files
                    // last modified more than a day ago are removed.
                    removeOldFiles(getCachePath(), true, now - lifespan * 60);
                }
            }
            return FileInstaller::Finish;
        },
        true, -1, std::string(), FileInstaller::kConfigSizeLimit); // a configuration text
}

bool PelmoraDownloader::isPldl(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char magic[4];
    bool yes = std::fread(magic, 1, 4, f) == 4 && std::memcmp(magic, kPldlMagic, 4) == 0;
    std::fclose(f);
    return yes;
}

bool PelmoraDownloader::decodePldl(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    // True here does not mean that the file exists, which is why downloadFiles checks that
    // separately.
    if (!in) return true;
    unsigned char header[kPldlHeader];
    if (std::fread(header, 1, 4, in) != 4 || std::memcmp(header, kPldlMagic, 4) != 0) {
        std::fclose(in);
        return true; // not scrambled: left as it is
    }
    // A header cut short leaves ok false, so no output is opened and the file is removed below.
    bool ok = std::fread(header + 4, 1, kPldlHeader - 4, in) == kPldlHeader - 4;
    // Written in the same folder, so the rename stays within one file system and can replace the
    // file at once.
    std::string temp = path + "." + std::to_string(engine::random::rand()) + ".tmp";
    std::FILE* out = ok ? std::fopen(temp.c_str(), "wb") : nullptr;
    if (out) {
        MD5_EX_CTX ctx;
        MD5_EX_Init(&ctx);
        PldlStream stream;
        unsigned char buffer[kBlock];
        size_t n;
        while ((n = std::fread(buffer, 1, kBlock, in)) > 0) {
            // The keystream carries on from block to block, so the block size does not affect the
            // result: 10000 bytes pass as 4096, 4096 and 1808.
            stream.apply(buffer, n);
            MD5_EX_Update(&ctx, buffer, static_cast<unsigned long>(n));
            if (std::fwrite(buffer, 1, n, out) != n) ok = false;
        }
        if (std::ferror(in)) ok = false;
        unsigned char digest[16];
        MD5_EX_Final(digest, &ctx);
        // The digest is taken over the descrambled bytes, so it proves both the transfer and the
        // descrambling.
        ok = ok && std::memcmp(digest, header + 4, 16) == 0;
        // fflush hands the buffered bytes to the system and fsync pushes them to storage. Both
        // come before the rename, or a crash could leave an incomplete file under the final name.
        if (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0) ok = false;
        if (std::fclose(out) != 0) ok = false;
    } else {
        ok = false;
    }
    std::fclose(in);
    // Renaming over the download replaces it in one step.
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        engine::FileUtils::noteFileChanged(path);
        return true;
    }
    ::unlink(path.c_str());
    ::unlink(temp.c_str());
    // Short headers, read or write errors and a failed rename end here as well as a wrong digest.
    // With the file gone, a later downloadFiles requests it again.
    engine::log(engine::LogLevel::Error, "PelmoraDownloader: %s failed its digest and was removed",
                path.c_str());
    return false;
}

std::int64_t WebAnimImageDownloader::load(const std::function<void()>& onFinished) {
    // Show periods are judged by the synchronised time, with one reading for all rows, whereas the
    // cache expiry goes by the device clock.
    std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::list<TargetInfo> targets;
    auto [begin, end] = MWebAnimationDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MWebAnimation& row = it->second;
        if (!DateUtil::isStillValidNow(now, row.showStartDate, row.showEndDate)) continue;
        TargetInfo t;
        if (makeVolatileTarget(row.imageId, t)) targets.push_back(t);
    }
    // When no row is on show, the group is empty and onFinished runs before this returns.
    return downloadFiles(targets, onFinished);
}
