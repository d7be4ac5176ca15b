// The file system: binders, loaders and group loaders over our packed archives and
// plain files. Table-of-contents reads and group reads run on one I/O thread. A
// loader's read is queued there too, but the first thread to poll the loader runs it
// itself if the I/O thread has not started it yet: a caller that waits for its read
// pays no thread hop.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "middleware/CriFs.h"
#include "middleware/core/Report.h"
#include "middleware/fs/ArchiveFormat.h"
#include "middleware/fs/FsInternal.h"
#include "middleware/platform/AssetFolder.h"

using middleware::report;
using middleware::Severity;
namespace archive = middleware::archive;

namespace {

// One opened archive. It is filled in by the bind job and then shared as const, so readers need no
// lock on it. Binds, found files and group loaders each hold a reference, so a read in progress
// keeps the table and the descriptor alive after an unbind.
struct ArchiveData {
    std::string filePath;
    archive::Toc toc;
    // Entry path to position in toc.entries. The same position indexes `directories` and
    // `filenames`, which exist so that C strings of the two halves can be handed out.
    std::unordered_map<std::string, size_t> index;
    std::vector<std::string> directories; // per entry
    std::vector<std::string> filenames;
    // Opened once at bind and read with pread, so reads share it across threads and
    // keep reading the file the table of contents came from. -1: read by path.
    int fd = -1;

    ArchiveData() = default;
    // A copy would close the same descriptor twice.
    ArchiveData(const ArchiveData&) = delete;
    ArchiveData& operator=(const ArchiveData&) = delete;
    ~ArchiveData() {
        if (fd >= 0) ::close(fd);
    }
};

enum class BindKind { Cpk, Directory };

// A bind from request to result. It starts in ANALYZE and is moved on by the job that startBind
// queues; the fields are guarded by State::m.
struct Bind {
    CriFsBindId id = 0;
    CriFsBinderObj* binder = nullptr;
    BindKind kind = BindKind::Cpk;
    std::string path;     // as given
    std::string resolved; // file or directory on disk
    int status = CRIFSBINDER_STATUS_ANALYZE;
    CriSint32 priority = 0;
    // Order of creation; among binds of equal priority the later one is searched first.
    uint64_t seq = 0;
    // Null until an archive bind completes, and always null for a directory bind.
    std::shared_ptr<const ArchiveData> archive;
};

// One file found through a binder or as a plain file.
struct Found {
    std::shared_ptr<const ArchiveData> archive; // null for plain files
    // Points into the table of `archive`, so it is good only while that reference is held.
    const archive::Entry* entry = nullptr;
    std::string filePath;
    // Where the content begins inside filePath: the entry's offset in an archive, 0 for a plain
    // file.
    uint64_t base = 0;
    uint64_t size = 0;
    CriFsBindId bindId = 0;
    const std::string* foundPath = nullptr;
};

// Everything the library knows, behind one non-recursive mutex. Functions named ...Locked expect
// the caller to hold it. Disk reads and user callbacks run with it released.
struct State {
    std::mutex m;
    std::condition_variable workCv; // jobs queued
    std::condition_variable doneCv; // a job finished
    bool initialized = false;
    CriFsConfig config{};
    std::thread worker;
    bool stopWorker = false;
    std::deque<std::function<void()>> jobs;
    // Jobs taken off the queue and not yet finished. Reads that a polling thread runs itself are
    // not counted.
    int running = 0;

    std::set<CriFsBinderObj*> binders;
    // Owned through pointers so that the addresses kept in `order` stay put while the map changes.
    std::map<CriFsBindId, std::unique_ptr<Bind>> binds;
    std::vector<Bind*> order; // completed binds, best first; rebuilt when dirty
    bool orderDirty = true;
    // Ids of binds that failed. The Bind itself is gone by then, which frees its slot, but the id
    // still answers ERROR until it is unbound.
    std::unordered_map<CriFsBindId, int> failedBinds;
    CriFsBindId nextBindId = 1;
    uint64_t nextSeq = 1;
    std::set<CriFsLoaderObj*> loaders;
    std::set<CriFsGroupLoaderObj*> groupLoaders;
    std::set<CriFsInstallerObj*> installers;

    bool assetsAccess = false;
    std::string assetsDir;
    CriFsFileIoMode ioMode = CRIFS_FILE_IO_MODE_DEFAULT;
    CriFsMallocFunc mallocFunc = nullptr;
    CriFsFreeFunc freeFunc = nullptr;
    bool httpAttached = false;
    CriSint32 httpTimeoutMs = 0;
};

State& st() {
    static State* s = new State; // never destroyed: worker threads may outlive statics
    return *s;
}

// Takes jobs one at a time in queue order, so binds complete in the order they were asked for.
void workerLoop() {
    State& s = st();
    std::unique_lock<std::mutex> lock(s.m);
    for (;;) {
        // A stop request does not cut the queue short: the loop leaves only when no job is left,
        // so callers waiting for a load or a bind still get a result.
        s.workCv.wait(lock, [&] { return s.stopWorker || !s.jobs.empty(); });
        if (s.jobs.empty()) return; // stopping and drained
        auto job = std::move(s.jobs.front());
        s.jobs.pop_front();
        ++s.running;
        // Jobs take the lock themselves to publish their result, so it must be free while they
        // run.
        lock.unlock();
        job();
        lock.lock();
        --s.running;
        // Also the wake-up for criFsGroupLoader_Destroy, since the group job clears `busy` without
        // notifying.
        s.doneCv.notify_all();
    }
}

void enqueueLocked(State& s, std::function<void()> job) {
    s.jobs.push_back(std::move(job));
    s.workCv.notify_one();
}

bool pathTooLong(const State& s, const char* path) {
    // The limit counts bytes without the terminator: with max_path 256 a path of 256 bytes passes
    // and one of 257 does not.
    return std::strlen(path) > size_t(std::max(s.config.max_path, 1));
}

// Turns a caller's path into one for the disk. Absolute paths pass unchanged, relative ones go
// under the asset folder when access is on and a folder is set, and otherwise stay relative to the
// working directory. An empty result means refused. The report is made under the lock, so callers
// need a DeferredReports declared before it.
std::string resolvePlainLocked(const State& s, const std::string& path) {
    if (path.empty()) return {};
    if (path.front() == '/') return path;
    if (s.assetsAccess && !s.assetsDir.empty()) {
        std::string rel = path;
        // Leading "./" parts are dropped because isSafeRelativePath refuses "." parts: "././a/b"
        // becomes "a/b".
        while (rel.rfind("./", 0) == 0)
            rel.erase(0, 2);
        if (!archive::isSafeRelativePath(rel)) {
            report(Severity::Warning, "W3004", "asset path \"%s\" leaves the asset folder; refused",
                   path.c_str());
            return {};
        }
        return s.assetsDir + "/" + rel;
    }
    return path;
}

// stat follows symbolic links, so a link to a regular file counts. `size` is set only on success.
bool regularFile(const std::string& p, uint64_t& size) {
    struct stat sb;
    if (p.empty() || ::stat(p.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) return false;
    size = uint64_t(sb.st_size);
    return true;
}

bool directoryExists(const std::string& p) {
    struct stat sb;
    return !p.empty() && ::stat(p.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

// Bound content of `binder` that holds `path`, best priority first.
bool findInBinderLocked(State& s, CriFsBinderObj* binder, const std::string& path, Found& out) {
    // Rebuilt on the first lookup after a change. The list holds raw pointers into `binds`, so
    // whatever erases a bind, completes one or changes a priority must set orderDirty, or a lookup
    // would use a dead bind or a stale order.
    if (s.orderDirty) {
        s.order.clear();
        for (auto& [id, b] : s.binds)
            if (b->status == CRIFSBINDER_STATUS_COMPLETE) s.order.push_back(b.get());
        std::sort(s.order.begin(), s.order.end(), [](const Bind* a, const Bind* b) {
            // Binds with (priority, seq) of (0, 1), (0, 2) and (5, 3) are searched as 3, 2, 1.
            if (a->priority != b->priority) return a->priority > b->priority;
            return a->seq > b->seq;
        });
        s.orderDirty = false;
    }
    for (Bind* b : s.order) {
        // The list covers all binders at once.
        if (b->binder != binder) continue;
        if (b->kind == BindKind::Cpk) {
            // Archive paths must match exactly; neither "./" nor letter case is adjusted.
            auto it = b->archive->index.find(path);
            if (it == b->archive->index.end()) continue;
            const archive::Entry& e = b->archive->toc.entries[it->second];
            out.archive = b->archive;
            out.entry = &e;
            out.filePath = b->archive->filePath;
            out.base = e.offset;
            out.size = e.size;
            out.bindId = b->id;
            out.foundPath = &e.path;
            return true;
        }
        if (!archive::isSafeRelativePath(path)) continue; // never outside the bound directory
        uint64_t size = 0;
        // Directory binds look at the disk on each lookup, so files added after the bind are found
        // too.
        std::string full = b->resolved + "/" + path;
        if (regularFile(full, size)) {
            out = Found{};
            out.filePath = full;
            out.size = size;
            out.bindId = b->id;
            return true;
        }
    }
    return false;
}

// Bound content wins over a plain file of the same name. Without a binder, or when the binder
// lacks the path, the plain file is tried.
bool locateLocked(State& s, CriFsBinderHn binder, const std::string& path, Found& out) {
    if (binder && findInBinderLocked(s, binder, path, out)) return true;
    uint64_t size = 0;
    std::string plain = resolvePlainLocked(s, path);
    if (!regularFile(plain, size)) return false;
    out = Found{};
    out.filePath = plain;
    out.size = size;
    return true;
}

// pread may return less than asked, so it loops: if 60 of 100 bytes arrive, the next call asks for
// 40 at offset + 60. Reaching the end of the file early is a failure. The descriptor's own
// position is not used, so threads can share it.
bool preadAll(int fd, uint64_t offset, uint64_t size, uint8_t* dst) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, dst, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        dst += n;
        offset += uint64_t(n);
        size -= uint64_t(n);
    }
    return true;
}

bool readRange(const std::string& file, uint64_t offset, uint64_t size, uint8_t* dst, std::string& reason) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot open " + file;
        return false;
    }
    const bool ok = preadAll(fd, offset, size, dst);
    ::close(fd);
    if (!ok) reason = "short read from " + file + " (file changed or truncated)";
    return ok;
}

// A found file's bytes: through the archive's open descriptor when it has one.
bool readFound(const Found& f, uint64_t offset, uint64_t size, uint8_t* dst, std::string& reason) {
    // Offsets are relative to the found file; `base` shifts them into the archive. Byte 10 of an
    // entry stored at 132 is read from 142.
    if (f.archive && f.archive->fd >= 0) {
        if (preadAll(f.archive->fd, f.base + offset, size, dst)) return true;
        reason = "short read from " + f.filePath + " (file changed or truncated)";
        return false;
    }
    return readRange(f.filePath, f.base + offset, size, dst, reason);
}

// "a/b/c.txt" gives "a/b" and "c.txt"; "c.txt" gives an empty directory.
void splitPath(const std::string& path, std::string& dir, std::string& name) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir.clear();
        name = path;
    } else {
        dir = path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

} // namespace

// Carries no data: a binder is just an address listed in State::binders, and each Bind points back
// to it.
struct CriFsBinderObj {
    int unused = 0;
};

namespace {
// One queued read of a loader. Whoever claims it first runs it: the I/O thread or a
// thread polling the loader.
struct LoadJob {
    std::atomic<bool> claimed{false};
    CriFsLoaderObj* loader = nullptr;
    Found found;
    // Whether the lookup at load time found the file. If not, the job still runs, so that the
    // failure arrives through the loader's status.
    bool exists = false;
    std::string given;
    CriSint64 offset = 0;
    CriSint64 loadSize = 0;
    void* buffer = nullptr;

    // exchange returns the previous value, so exactly one caller sees false and wins. The copy in
    // the job queue may come up after the loader has been deleted; losing the claim is what keeps
    // it from touching the loader.
    bool claim() { return !claimed.exchange(true, std::memory_order_acq_rel); }
};
void runLoad(LoadJob& job);
} // namespace

struct CriFsLoaderObj {
    // Atomic because criFsLoader_GetStatus and criFsLoader_GetLoadSize read these without the
    // lock.
    std::atomic<int> status{CRIFSLOADER_STATUS_STOP};
    std::atomic<CriSint64> loadSize{0};
    bool busy = false; // a job is queued or running (guarded by State::m)
    CriFsInplaceDecryptionCbFunc decrypt = nullptr;
    void* decryptObj = nullptr;
    std::shared_ptr<LoadJob> pending; // the read of the current load (guarded by State::m)
};

namespace {

// Runs on the I/O thread or on the polling thread, without the lock, so reading and decrypting do
// not hold up other callers. The `busy` flag keeps the loader alive and its callback unchanged
// meanwhile.
void runLoad(LoadJob& job) {
    CriFsLoaderObj* loader = job.loader;
    const Found& f = job.found;
    std::string reason;
    bool ok = job.exists;
    uint64_t n = 0;
    if (!ok) reason = "file not found";
    // An offset equal to the size is allowed and completes with 0 bytes.
    if (ok && uint64_t(job.offset) > f.size) {
        ok = false;
        reason = "offset past the end of the file";
    }
    if (ok) {
        // A request past the end is shortened: 50 bytes asked at offset 80 of a 100-byte file
        // reads 20, and criFsLoader_GetLoadSize then says 20.
        n = std::min<uint64_t>(uint64_t(job.loadSize), f.size - uint64_t(job.offset));
        ok = readFound(f, uint64_t(job.offset), n, static_cast<uint8_t*>(job.buffer), reason);
    }
    // Only attributed archive content goes through the decryption callback.
    if (ok && loader->decrypt && f.entry && !f.entry->attribute.empty()) {
        // The callback gets just the bytes read, so a partial load hands it a piece from the
        // middle of the file.
        CriError r = loader->decrypt(loader->decryptObj, static_cast<CriUint8*>(job.buffer), n);
        if (r != CRIERR_OK) {
            ok = false;
            reason = "decryption callback failed (" + std::to_string(int(r)) + ")";
        }
    }
    // Made before the lock is taken, as the error callback may run right here. The loader still
    // says LOADING at that moment.
    if (!ok) report(Severity::Error, "E3023", "cannot load %s: %s", job.given.c_str(), reason.c_str());
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    // The size is stored before the status, so a poller that sees COMPLETE reads the right size.
    loader->loadSize = ok ? CriSint64(n) : 0;
    loader->status = ok ? CRIFSLOADER_STATUS_COMPLETE : CRIFSLOADER_STATUS_ERROR;
    loader->busy = false;
    loader->pending.reset();
    // Needed here as well as in workerLoop: when a polling thread ran the read, this is what wakes
    // criFsLoader_Destroy.
    s.doneCv.notify_all();
}

// Runs the loader's queued read on this thread unless another thread has it.
void runPendingLoad(CriFsLoaderObj* loader) {
    std::shared_ptr<LoadJob> job;
    {
        State& s = st();
        std::lock_guard<std::mutex> lock(s.m);
        // Looked up by address before it is used, so an unknown handle is ignored.
        if (!s.loaders.count(loader)) return;
        // A copy of the reference, because runLoad clears loader->pending while the job is still
        // in use.
        job = loader->pending;
    }
    if (job && job->claim()) runLoad(*job);
}

} // namespace

// The files of one group in one archive. It holds the archive itself, so it goes on working after
// the bind is gone. `entries` is fixed at creation and holds positions in toc.entries.
struct CriFsGroupLoaderObj {
    std::shared_ptr<const ArchiveData> archive;
    std::vector<size_t> entries;
    std::atomic<int> status{CRIFSLOADER_STATUS_STOP};
    bool busy = false;
};

struct CriFsInstallerObj {
    int unused = 0;
};

namespace middleware {

void setAssetsDirectory(const std::string& directory) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.assetsDir = directory;
    // "/data/assets//" becomes "/data/assets", while a lone "/" is kept.
    while (s.assetsDir.size() > 1 && s.assetsDir.back() == '/')
        s.assetsDir.pop_back();
}

std::string assetsDirectory() {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    return s.assetsDir;
}

namespace fs {

std::string resolvePlain(const std::string& path) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    return resolvePlainLocked(s, path);
}

// Reads a whole file on the calling thread, bypassing the loaders and the job queue. No decryption
// callback runs, so attributed content comes back as stored. `out` is left alone when the file is
// not found but is already resized when the read fails.
bool readWhole(CriFsBinderHn binder, const std::string& path, std::vector<uint8_t>& out,
               std::string& reason) {
    State& s = st();
    Found f;
    {
        middleware::DeferredReports defer;
        // Only the lookup needs the lock. The Found keeps its archive alive, so the read below can
        // go on even if the bind is removed.
        std::lock_guard<std::mutex> lock(s.m);
        if (!locateLocked(s, binder, path, f)) {
            reason = "file not found";
            return false;
        }
    }
    out.resize(f.size);
    return readFound(f, 0, f.size, out.data(), reason);
}

bool ensureStarted(const CriFsConfig* config) {
    // False both when the library was already running and when starting it failed; true means that
    // this call started it.
    if (criFs_IsInitialized()) return false;
    return criFs_InitializeLibrary(config, nullptr, 0) == CRIERR_OK;
}

} // namespace fs
} // namespace middleware

extern "C" {

void criFs_SetDefaultConfig(CriFsConfig* config) {
    if (!config) return;
    *config = CriFsConfig{};
    config->thread_model = CRIFS_THREAD_MODEL_MULTI;
    config->num_binders = 16;
    config->num_loaders = 16;
    config->num_group_loaders = 2;
    config->num_stdio_handles = 16;
    config->num_installers = 0;
    config->max_binds = 16;
    config->max_files = 16;
    config->max_path = 256;
    config->version = CRI_FS_VERSION;
    config->enable_crc_check = CRI_FALSE;
}

CriError criFs_InitializeLibrary(const CriFsConfig* config, void*, CriSint32) {
    State& s = st();
    // Declared before the lock here and in the functions below. Locals are destroyed in reverse
    // order, so the lock is released first and the error callback can then call into the library
    // again.
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (s.initialized) {
        report(Severity::Error, "E3001", "file system already initialized");
        return CRIERR_NG;
    }
    CriFsConfig cfg;
    criFs_SetDefaultConfig(&cfg);
    // A given configuration replaces the defaults as a whole, which is why callers start from
    // criFs_SetDefaultConfig.
    if (config) cfg = *config;
    if (cfg.version != CRI_FS_VERSION) {
        report(Severity::Error, "E3002", "file system configuration version 0x%08X, expected 0x%08X",
               cfg.version, CRI_FS_VERSION);
        return CRIERR_INVALID_PARAMETER;
    }
    if (cfg.num_binders < 1 || cfg.num_loaders < 0 || cfg.max_binds < 1 || cfg.max_path < 1) {
        report(Severity::Error, "E3003", "file system configuration has a bad limit");
        return CRIERR_INVALID_PARAMETER;
    }
    s.config = cfg;
    s.stopWorker = false;
    // The new thread needs the lock held here, so it starts looking for jobs only after this
    // returns.
    s.worker = std::thread(workerLoop);
    s.initialized = true;
    return CRIERR_OK;
}

// Stops the I/O thread after it has drained its queue, then frees the handles and binds, so
// handles still held by callers are dead afterwards. The asset folder and its switch survive, and
// so does the bind id counter, so a restart does not begin again at id 1.
CriError criFs_FinalizeLibrary(void) {
    State& s = st();
    std::thread worker;
    {
        middleware::DeferredReports defer;
        std::lock_guard<std::mutex> lock(s.m);
        if (!s.initialized) return CRIERR_LIBRARY_NOT_INITIALIZED;
        s.stopWorker = true;
        s.workCv.notify_all();
        // Moved out and joined without the lock, because the thread needs the lock to finish its
        // jobs.
        worker = std::move(s.worker);
    }
    if (worker.joinable()) worker.join();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    for (auto* b : s.binders)
        delete b;
    for (auto* l : s.loaders)
        delete l;
    for (auto* g : s.groupLoaders)
        delete g;
    for (auto* i : s.installers)
        delete i;
    s.binders.clear();
    s.loaders.clear();
    s.groupLoaders.clear();
    s.installers.clear();
    s.binds.clear();
    s.order.clear();
    s.orderDirty = true;
    s.failedBinds.clear();
    s.jobs.clear();
    s.initialized = false;
    s.httpAttached = false;
    return CRIERR_OK;
}

CriBool criFs_IsInitialized(void) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    return s.initialized ? CRI_TRUE : CRI_FALSE;
}

// Wakes the I/O thread for loads that were queued without a notify, then waits up to one
// millisecond for a job to finish, so that a loop calling this until something is ready does not
// spin.
CriError criFs_ExecuteMain(void) {
    State& s = st();
    middleware::DeferredReports defer;
    std::unique_lock<std::mutex> lock(s.m);
    if (!s.initialized) return CRIERR_LIBRARY_NOT_INITIALIZED;
    if (!s.jobs.empty()) s.workCv.notify_one();
    if (!s.jobs.empty() || s.running > 0) s.doneCv.wait_for(lock, std::chrono::milliseconds(1));
    return CRIERR_OK;
}

CriError criFs_ControlFileIoMode(CriFsFileIoMode mode) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.ioMode = mode;
    return CRIERR_OK;
}

void criFs_SetUserMallocFunction(CriFsMallocFunc func, void*) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.mallocFunc = func;
}

void criFs_SetUserFreeFunction(CriFsFreeFunc func, void*) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.freeFunc = func;
}

CriError criFs_EnableAssetsAccess_ANDROID(void*, void*) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    // The switch and the folder may be set in either order; relative paths are redirected only
    // once both are there.
    s.assetsAccess = true;
    if (s.assetsDir.empty())
        report(Severity::Warning, "W3005", "assets access on, but no asset folder is set");
    return CRIERR_OK;
}

CriError criFs_DisableAssetsAccess_ANDROID(void) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.assetsAccess = false;
    return CRIERR_OK;
}

CriError criFs_DetachLogOutput(void) {
    return CRIERR_OK;
}

CriSint32 criFs_CalculateWorkSizeForAttachHttpIoDevice(const CriFsHttpIoDeviceConfig* config) {
    if (!config || config->num_handles < 0 || config->max_url_path < 0) return -1;
    // Two handles with URLs up to 256 give 64 + 2 * (256 + 64) = 704.
    return 64 + config->num_handles * (config->max_url_path + 64);
}

CriError criFs_AttachHttpIoDevice(const CriFsHttpIoDeviceConfig* config, void*, CriSint32) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!config) return CRIERR_INVALID_PARAMETER;
    s.httpAttached = true;
    return CRIERR_OK;
}

CriError criFs_DetachHttpIoDevice(void) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.httpAttached = false;
    return CRIERR_OK;
}

CriError criFs_SetTimeoutTimeHttpIoDevice(CriSint32 timeout_ms) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    s.httpTimeoutMs = timeout_ms;
    return CRIERR_OK;
}

/* Binder */

CriError criFsBinder_Create(CriFsBinderHn* binder) {
    if (!binder) return CRIERR_INVALID_PARAMETER;
    *binder = nullptr;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.initialized) {
        report(Severity::Error, "E3010", "binder created before the file system started");
        return CRIERR_LIBRARY_NOT_INITIALIZED;
    }
    // Counts live binders, so destroying one frees its place.
    if (int(s.binders.size()) >= s.config.num_binders) {
        report(Severity::Error, "E3011", "no binder left (limit %d)", s.config.num_binders);
        return CRIERR_NG;
    }
    *binder = new CriFsBinderObj;
    s.binders.insert(*binder);
    return CRIERR_OK;
}

CriError criFsBinder_Destroy(CriFsBinderHn binder) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    // Erasing by address also checks the handle: a null or unknown one is refused without being
    // dereferenced.
    if (!s.binders.erase(binder)) return CRIERR_INVALID_PARAMETER;
    // A bind job still queued for this binder will not find its id any more and drops its result.
    for (auto it = s.binds.begin(); it != s.binds.end();)
        it = it->second->binder == binder ? s.binds.erase(it) : std::next(it);
    s.orderDirty = true;
    delete binder;
    return CRIERR_OK;
}

CriError criFsBinder_GetWorkSizeForBindCpk(CriFsBinderHn, const CriChar8* path, CriSint32* worksize) {
    if (!path || !worksize) return CRIERR_INVALID_PARAMETER;
    *worksize = 4096; // enough to read the header; the analysis gives the exact size
    return CRIERR_OK;
}

// Size a bind's work area must have: a 1000-byte table asks for 1256. The table itself is kept on
// the heap.
static CriSint32 cpkWorkSize(uint32_t tocSize) {
    return CriSint32(256 + tocSize);
}

CriError criFsBinder_AnalyzeWorkSizeForBindCpk(CriFsBinderHn, const CriChar8* path, void* work,
                                               CriSint32 wksize, CriSint32* rqsize) {
    if (!path || !rqsize) return CRIERR_INVALID_PARAMETER;
    *rqsize = cpkWorkSize(0);
    // Asks for the size that criFsBinder_GetWorkSizeForBindCpk gives out. *rqsize already holds
    // 256 here, so it is set on failure too.
    if (!work || wksize < 4096) return CRIERR_INVALID_PARAMETER;
    std::string resolved = middleware::fs::resolvePlain(path);
    uint32_t tocSize = 0;
    std::string reason;
    // A table this large would push the sum in cpkWorkSize past the signed 32-bit range.
    if (!archive::readTocSize(resolved, tocSize, reason) || tocSize > 0x7FFFFFFF - 256u) {
        // The bind itself reports the reason.
        return CRIERR_NG;
    }
    *rqsize = cpkWorkSize(tocSize);
    return CRIERR_OK;
}

// Checks the request, records the bind as ANALYZE and leaves the disk work to a job. CRIERR_OK
// therefore means accepted, not bound: poll criFsBinder_GetStatus, which also tells of a missing
// or damaged archive.
static CriError startBind(CriFsBinderHn binder, const CriChar8* path, CriSint32 worksize, CriFsBindId* bindid,
                          BindKind kind) {
    // Zeroed first, so each refusal below leaves the id that means no bind.
    if (bindid) *bindid = 0;
    if (!binder || !path || !bindid) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.initialized || !s.binders.count(binder)) return CRIERR_INVALID_PARAMETER;
    if (pathTooLong(s, path)) {
        report(Severity::Error, "E3012", "bind path longer than %d bytes: %.64s...", s.config.max_path, path);
        return CRIERR_INVALID_PARAMETER;
    }
    // Binds still being analyzed count against the limit; failed ones do not.
    if (int(s.binds.size()) >= s.config.max_binds) {
        report(Severity::Error, "E3013", "no bind left (limit %d) for %s", s.config.max_binds, path);
        return CRIERR_NG;
    }
    auto b = std::make_unique<Bind>();
    b->id = s.nextBindId++;
    // Id 0 is skipped when the counter wraps, as it stands for no bind.
    if (s.nextBindId == 0) s.nextBindId = 1;
    b->binder = binder;
    b->kind = kind;
    b->path = path;
    b->resolved = resolvePlainLocked(s, path);
    b->seq = s.nextSeq++;
    // Copied out because the Bind is moved into the map. The job captures these copies and no
    // pointer, since the bind may be removed before it runs.
    const CriFsBindId id = b->id;
    const std::string resolved = b->resolved;
    const std::string given = b->path;
    s.binds.emplace(id, std::move(b));
    *bindid = id;

    enqueueLocked(s, [id, resolved, given, worksize, kind] {
        std::shared_ptr<ArchiveData> data;
        std::string reason;
        bool ok = false;
        if (kind == BindKind::Directory) {
            ok = directoryExists(resolved);
            if (!ok) reason = "no such directory";
        } else {
            data = std::make_shared<ArchiveData>();
            data->filePath = resolved;
            ok = !resolved.empty() && archive::readToc(resolved, data->toc, reason);
            if (resolved.empty()) reason = "path refused";
            if (ok && worksize < cpkWorkSize(data->toc.tocSize)) {
                ok = false;
                reason = "work area of " + std::to_string(worksize) + " bytes is too small";
            }
            if (ok) {
                // If this open fails, fd stays -1 and the bind still completes; reads then open
                // the file by path.
                data->fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
                for (size_t i = 0; i < data->toc.entries.size(); ++i) {
                    const std::string& p = data->toc.entries[i].path;
                    // Paths are unique because readToc refuses duplicates. The two arrays grow by
                    // one per entry and so stay in step with the table.
                    data->index.emplace(p, i);
                    std::string dir, name;
                    splitPath(p, dir, name);
                    data->directories.push_back(dir);
                    data->filenames.push_back(name);
                }
            }
        }
        // Runs on the I/O thread with no DeferredReports, so the error callback is called on that
        // thread, while the bind still says ANALYZE.
        if (!ok) report(Severity::Error, "E3014", "cannot bind %s: %s", given.c_str(), reason.c_str());
        State& s2 = st();
        std::lock_guard<std::mutex> lock2(s2.m);
        auto it = s2.binds.find(id);
        // The loaded data is dropped on return, which closes its descriptor.
        if (it == s2.binds.end()) return; // unbound meanwhile
        if (ok) {
            // Archive and status change under one lock, so a COMPLETE archive bind always has its
            // archive.
            it->second->archive = std::move(data);
            it->second->status = CRIFSBINDER_STATUS_COMPLETE;
            s2.orderDirty = true;
        } else {
            s2.binds.erase(it);
            s2.failedBinds[id] = CRIFSBINDER_STATUS_ERROR;
        }
    });
    return CRIERR_OK;
}

CriError criFsBinder_BindCpk(CriFsBinderHn binder, CriFsBinderHn, const CriChar8* path, void*,
                             CriSint32 worksize, CriFsBindId* bindid) {
    return startBind(binder, path, worksize, bindid, BindKind::Cpk);
}

CriError criFsBinder_GetWorkSizeForBindDirectory(CriFsBinderHn, const CriChar8* path, CriSint32* worksize) {
    if (!path || !worksize) return CRIERR_INVALID_PARAMETER;
    *worksize = 256;
    return CRIERR_OK;
}

CriError criFsBinder_BindDirectory(CriFsBinderHn binder, CriFsBinderHn, const CriChar8* path, void*,
                                   CriSint32 worksize, CriFsBindId* bindid) {
    return startBind(binder, path, worksize, bindid, BindKind::Directory);
}

CriError criFsBinder_Unbind(CriFsBindId bindid) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    // Works in any state. Reads already found through this bind finish normally, as they hold the
    // archive themselves.
    if (s.binds.erase(bindid)) {
        s.orderDirty = true;
        return CRIERR_OK;
    }
    // Forgets a failed bind; from then on its id counts as unknown.
    if (s.failedBinds.erase(bindid)) return CRIERR_OK;
    return CRIERR_INVALID_PARAMETER;
}

CriError criFsBinder_GetStatus(CriFsBindId bindid, CriFsBinderStatus* status) {
    if (!status) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    auto it = s.binds.find(bindid);
    if (it != s.binds.end()) {
        *status = CriFsBinderStatus(it->second->status);
        return CRIERR_OK;
    }
    *status = CRIFSBINDER_STATUS_ERROR; // failed, unknown or never made (id 0)
    // The status says ERROR for both, so the return value tells them apart: OK for a bind that
    // failed, INVALID_PARAMETER for an unknown id.
    return s.failedBinds.count(bindid) ? CRIERR_OK : CRIERR_INVALID_PARAMETER;
}

CriError criFsBinder_SetPriority(CriFsBindId bindid, CriSint32 priority) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    auto it = s.binds.find(bindid);
    if (it == s.binds.end()) return CRIERR_INVALID_PARAMETER;
    // Allowed while the bind is still being analyzed; the value counts once it completes.
    it->second->priority = priority;
    s.orderDirty = true;
    return CRIERR_OK;
}

CriError criFsBinder_GetPriority(CriFsBindId bindid, CriSint32* priority) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    auto it = s.binds.find(bindid);
    if (it == s.binds.end() || !priority) return CRIERR_INVALID_PARAMETER;
    *priority = it->second->priority;
    return CRIERR_OK;
}

CriError criFsBinder_Find(CriFsBinderHn binder, const CriChar8* path, CriFsBinderFileInfo* finfo,
                          CriBool* exist) {
    if (exist) *exist = CRI_FALSE;
    if (!binder || !path || !exist) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.binders.count(binder)) return CRIERR_INVALID_PARAMETER;
    if (pathTooLong(s, path)) return CRIERR_INVALID_PARAMETER;
    Found f;
    // Not finding the path is no error: the call returns OK with *exist false. Unlike a load, it
    // does not fall back to plain files.
    if (!findInBinderLocked(s, binder, path, f)) return CRIERR_OK;
    *exist = CRI_TRUE;
    if (finfo) {
        // Points into the archive's table and is not a copy, so use it only while the archive
        // stays bound. Null when the file came from a directory bind.
        finfo->path = f.foundPath ? f.foundPath->c_str() : nullptr;
        finfo->read_size = CriSint64(f.size);
        finfo->bind_id = f.bindId;
    }
    return CRIERR_OK;
}

CriSint64 criFsBinder_GetFileSize(CriFsBinderHn binder, const CriChar8* path) {
    if (!binder || !path) return -1;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.binders.count(binder) || pathTooLong(s, path)) return -1;
    Found f;
    // Only bound content is searched, so a plain file that a load could reach also gives -1 here.
    if (!findInBinderLocked(s, binder, path, f)) return -1;
    return CriSint64(f.size);
}

CriError criFsBinder_GetContentsFileInfo(CriFsBinderHn binder, const CriChar8* path,
                                         CriFsBinderContentsFileInfo* cfinfo) {
    if (!binder || !path || !cfinfo) return CRIERR_INVALID_PARAMETER;
    *cfinfo = CriFsBinderContentsFileInfo{};
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.binders.count(binder) || pathTooLong(s, path)) return CRIERR_INVALID_PARAMETER;
    Found f;
    // Files from a directory bind have no table entry and give CRIERR_NG, just like files not
    // found.
    if (!findInBinderLocked(s, binder, path, f) || !f.entry) return CRIERR_NG;
    // The entry lies inside the vector, so the pointer difference is its position: the fourth
    // entry gives 3. The strings handed out below belong to the archive and last as long as it
    // does.
    size_t i = size_t(f.entry - f.archive->toc.entries.data());
    cfinfo->directory = f.archive->directories[i].c_str();
    cfinfo->filename = f.archive->filenames[i].c_str();
    cfinfo->read_size = CriSint64(f.size);
    // Counted from the start of the archive file, not from the start of the contents.
    cfinfo->offset = f.entry->offset;
    cfinfo->attribute = f.entry->attribute.empty() ? nullptr : f.entry->attribute.c_str();
    cfinfo->bind_id = f.bindId;
    return CRIERR_OK;
}

/* Loader */

CriError criFsLoader_Create(CriFsLoaderHn* loader) {
    if (!loader) return CRIERR_INVALID_PARAMETER;
    *loader = nullptr;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.initialized) return CRIERR_LIBRARY_NOT_INITIALIZED;
    if (int(s.loaders.size()) >= s.config.num_loaders) {
        report(Severity::Error, "E3020", "no loader left (limit %d)", s.config.num_loaders);
        return CRIERR_NG;
    }
    *loader = new CriFsLoaderObj;
    s.loaders.insert(*loader);
    return CRIERR_OK;
}

CriError criFsLoader_Destroy(CriFsLoaderHn loader) {
    // Done before taking the lock, which runPendingLoad takes itself.
    runPendingLoad(loader); // a queued read still completes before the loader goes
    State& s = st();
    middleware::DeferredReports defer;
    std::unique_lock<std::mutex> lock(s.m);
    if (!s.loaders.count(loader)) return CRIERR_INVALID_PARAMETER;
    // Waits out a read that another thread has claimed, since that thread still writes to the
    // loader.
    s.doneCv.wait(lock, [&] { return !loader->busy; });
    s.loaders.erase(loader);
    delete loader;
    return CRIERR_OK;
}

CriError criFsLoader_SetInplaceDecryptionCbFunc(CriFsLoaderHn loader, CriFsInplaceDecryptionCbFunc func,
                                                void* obj) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    // Refused during a load because runLoad reads both fields without the lock.
    if (!s.loaders.count(loader) || loader->busy) return CRIERR_INVALID_PARAMETER;
    loader->decrypt = func;
    loader->decryptObj = obj;
    return CRIERR_OK;
}

// Checks the arguments, looks the file up and queues the read. The buffer must stay valid until
// the status leaves LOADING. One loader carries one load at a time.
CriError criFsLoader_Load(CriFsLoaderHn loader, CriFsBinderHn binder, const CriChar8* path, CriSint64 offset,
                          CriSint64 load_size, void* buffer, CriSint64 buffer_size) {
    if (!path || !buffer || offset < 0 || load_size < 0 || buffer_size < 0) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.loaders.count(loader) || loader->busy) return CRIERR_INVALID_PARAMETER;
    if (binder && !s.binders.count(binder)) return CRIERR_INVALID_PARAMETER;
    if (pathTooLong(s, path)) {
        report(Severity::Error, "E3021", "load path longer than %d bytes", s.config.max_path);
        return CRIERR_INVALID_PARAMETER;
    }
    if (load_size > buffer_size) {
        report(Severity::Error, "E3022", "load of %lld bytes into a buffer of %lld: %s", load_size,
               buffer_size, path);
        return CRIERR_INVALID_PARAMETER;
    }
    auto job = std::make_shared<LoadJob>();
    job->loader = loader;
    // Looked up now, not when the read runs, so binds added or removed later do not change which
    // file is loaded. A missing file is not refused here; it shows up as status ERROR.
    job->exists = locateLocked(s, binder, path, job->found);
    job->given = path;
    job->offset = offset;
    job->loadSize = load_size;
    job->buffer = buffer;
    loader->busy = true;
    loader->status = CRIFSLOADER_STATUS_LOADING;
    loader->loadSize = 0;
    // The loader and the queue share the job, so that either a poll or the I/O thread can pick it
    // up.
    loader->pending = job;
    // Queued without waking the I/O thread: the caller's own poll usually runs it
    // first; criFs_ExecuteMain or the next other job wakes the thread otherwise.
    s.jobs.push_back([job] {
        // Does nothing when a poll was faster; the used-up job just leaves the queue.
        if (job->claim()) runLoad(*job);
    });
    return CRIERR_OK;
}

// Polling does the work: unless another thread has claimed the read, it runs here, and the call
// returns COMPLETE or ERROR. It may therefore take as long as the read and the decryption
// callback.
CriError criFsLoader_GetStatus(CriFsLoaderHn loader, CriFsLoaderStatus* status) {
    if (!loader || !status) return CRIERR_INVALID_PARAMETER;
    {
        State& s = st();
        // Held only for the check, because runPendingLoad and runLoad lock the same mutex again.
        std::lock_guard<std::mutex> lock(s.m);
        if (!s.loaders.count(loader)) return CRIERR_INVALID_PARAMETER;
    }
    if (loader->status.load() == CRIFSLOADER_STATUS_LOADING) runPendingLoad(loader);
    *status = CriFsLoaderStatus(loader->status.load());
    // Still loading means that another thread has the read, so give it the processor.
    if (*status == CRIFSLOADER_STATUS_LOADING) std::this_thread::yield();
    return CRIERR_OK;
}

CriError criFsLoader_GetLoadSize(CriFsLoaderHn loader, CriSint64* size) {
    if (!loader || !size) return CRIERR_INVALID_PARAMETER;
    *size = loader->loadSize.load();
    return CRIERR_OK;
}

/* Group loader */

CriError criFsGroupLoader_Create(CriFsBindId bindid, const CriChar8* groupname, const CriChar8* attrname,
                                 CriFsGroupLoaderHn* gloader) {
    if (!gloader) return CRIERR_INVALID_PARAMETER;
    *gloader = nullptr;
    if (!groupname || !*groupname) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    auto it = s.binds.find(bindid);
    // Groups exist only in an archive's table, so the bind must be a completed archive bind.
    if (it == s.binds.end() || it->second->status != CRIFSBINDER_STATUS_COMPLETE ||
        it->second->kind != BindKind::Cpk)
        return CRIERR_INVALID_PARAMETER;
    // Held by a unique_ptr until it is known to have entries, so the early return frees it.
    auto g = std::make_unique<CriFsGroupLoaderObj>();
    g->archive = it->second->archive;
    const auto& entries = g->archive->toc.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // A null attrname takes every entry of the group; otherwise the attribute has to match
        // exactly.
        if (attrname && e.attribute != attrname) continue;
        if (std::find(e.groups.begin(), e.groups.end(), groupname) != e.groups.end()) g->entries.push_back(i);
    }
    if (g->entries.empty()) return CRIERR_NG; // the archive has no such group
    *gloader = g.release();
    s.groupLoaders.insert(*gloader);
    return CRIERR_OK;
}

CriError criFsGroupLoader_Destroy(CriFsGroupLoaderHn gloader) {
    State& s = st();
    middleware::DeferredReports defer;
    std::unique_lock<std::mutex> lock(s.m);
    if (!s.groupLoaders.count(gloader)) return CRIERR_INVALID_PARAMETER;
    // Relies on workerLoop's notify after each job, as the group job sends none.
    s.doneCv.wait(lock, [&] { return !gloader->busy; });
    s.groupLoaders.erase(gloader);
    delete gloader;
    return CRIERR_OK;
}

CriError criFsGroupLoader_GetNumberOfGroupFiles(CriFsGroupLoaderHn gloader, CriSint32* nfiles) {
    if (!gloader || !nfiles) return CRIERR_INVALID_PARAMETER;
    *nfiles = CriSint32(gloader->entries.size());
    return CRIERR_OK;
}

// The buffer size that LoadBulk needs, with no padding between files.
CriError criFsGroupLoader_GetTotalGroupDataSize(CriFsGroupLoaderHn gloader, CriSint64* size) {
    if (!gloader || !size) return CRIERR_INVALID_PARAMETER;
    uint64_t total = 0;
    for (size_t i : gloader->entries)
        total += gloader->archive->toc.entries[i].size;
    *size = CriSint64(total);
    return CRIERR_OK;
}

// Queues one job that reads the whole group into `buffer`, back to back in table order: sizes 10,
// 20 and 5 land at 0, 10 and 30, 35 bytes in all. Buffer and records must stay valid until the
// status leaves LOADING. No decryption callback runs, so attributed entries arrive as stored.
CriError criFsGroupLoader_LoadBulk(CriFsGroupLoaderHn gloader, void* buffer, CriSint64 buffer_size,
                                   CriFsGroupFileInfo* gfinf, CriSint32 numgfinf) {
    if (!gloader || (!buffer && buffer_size > 0) || !gfinf) return CRIERR_INVALID_PARAMETER;
    CriSint64 total = 0;
    criFsGroupLoader_GetTotalGroupDataSize(gloader, &total);
    if (buffer_size < total || numgfinf < CriSint32(gloader->entries.size())) {
        report(Severity::Error, "E3030", "group buffer or record array too small");
        return CRIERR_INVALID_PARAMETER;
    }
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.groupLoaders.count(gloader) || gloader->busy) return CRIERR_INVALID_PARAMETER;
    gloader->busy = true;
    gloader->status = CRIFSLOADER_STATUS_LOADING;
    // The job uses the group loader by pointer; `busy` makes Destroy wait until it is done.
    enqueueLocked(s, [gloader, buffer, gfinf] {
        auto* out = static_cast<uint8_t*>(buffer);
        const ArchiveData& a = *gloader->archive;
        std::string reason;
        bool ok = true;
        uint64_t pos = 0;
        // Stops after the first failed read. That file's record is still filled in, later ones are
        // left untouched, so rely on the records only after COMPLETE.
        for (size_t k = 0; k < gloader->entries.size() && ok; ++k) {
            size_t i = gloader->entries[k];
            const auto& e = a.toc.entries[i];
            ok = readRange(a.filePath, e.offset, e.size, out + pos, reason);
            // These strings belong to the archive the group loader holds, so they may end with the
            // group loader once the bind is gone.
            gfinf[k].directory = a.directories[i].c_str();
            gfinf[k].filename = a.filenames[i].c_str();
            gfinf[k].datasize = CriUint32(e.size);
            gfinf[k].datapointer = out + pos;
            pos += e.size;
        }
        if (!ok) report(Severity::Error, "E3031", "cannot load group: %s", reason.c_str());
        State& s2 = st();
        std::lock_guard<std::mutex> lock2(s2.m);
        gloader->status = ok ? CRIFSLOADER_STATUS_COMPLETE : CRIFSLOADER_STATUS_ERROR;
        gloader->busy = false;
    });
    return CRIERR_OK;
}

// Unlike criFsLoader_GetStatus this never runs the read itself; the I/O thread was already woken
// when the group was queued.
CriError criFsGroupLoader_GetStatus(CriFsGroupLoaderHn gloader, CriFsLoaderStatus* status) {
    if (!gloader || !status) return CRIERR_INVALID_PARAMETER;
    {
        State& s = st();
        std::lock_guard<std::mutex> lock(s.m);
        if (!s.groupLoaders.count(gloader)) return CRIERR_INVALID_PARAMETER;
    }
    *status = CriFsLoaderStatus(gloader->status.load());
    if (*status == CRIFSLOADER_STATUS_LOADING) std::this_thread::yield();
    return CRIERR_OK;
}

/* Local installer */

CriError criFsInstaller_Create(CriFsInstallerHn* installer, CriFsInstallerOption) {
    if (!installer) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    *installer = nullptr;
    if (!s.initialized) return CRIERR_LIBRARY_NOT_INITIALIZED;
    *installer = new CriFsInstallerObj;
    s.installers.insert(*installer);
    return CRIERR_OK;
}

// Any installer left over is freed by criFs_FinalizeLibrary.
CriError criFsInstaller_Destroy(CriFsInstallerHn installer) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.installers.erase(installer)) return CRIERR_INVALID_PARAMETER;
    delete installer;
    return CRIERR_OK;
}

} // extern "C"
