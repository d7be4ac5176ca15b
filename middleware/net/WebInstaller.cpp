/*
 * Downloads files over HTTP, each on a thread of its own, while callers poll for the result. Copy
 * starts the thread, which writes to a ".part" file, renames it on success and publishes the final
 * status; Stop must then return the installer to the stopped state before the next Copy. A global
 * mutex guards the set of installers and each installer's mutex guards its status. Where both are
 * needed, the global one is taken first. Cancelling is a flag that the transfer callbacks look at.
 */
#include <curl/curl.h>
#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "middleware/CriFsWebInstaller.h"
#include "middleware/core/Report.h"

using middleware::report;
using middleware::Severity;

// Shared by the API calls and the transfer thread. The mutex guards the plain fields; `cancel` is
// atomic because the callbacks read it without the lock.
struct CriFsWebInstallerObj {
    std::mutex m;
    CriFsWebInstallerStatusInfo info{CRIFSWEBINSTALLER_STATUS_STOP, CRIFSWEBINSTALLER_ERROR_NONE, -1, -1, 0};
    bool running = false; // the transfer thread has not finished
    std::atomic<bool> cancel{false};
    // Makes the final status STOP even when the transfer ended before it noticed `cancel`.
    bool stopRequested = false;
    std::int64_t maxBytes = 0; // 0: no limit
    // Stays joinable after the transfer ends, and destroying a joinable std::thread terminates the
    // process, so reap must run before the installer is deleted.
    std::thread thread;
};

namespace {

// Copied into each transfer thread, so a running download keeps the values it started with.
struct Settings {
    int numInstallers = 1;
    std::string proxy;
    std::string userAgent = "PelmoraWebInstaller/1.0";
    long inactiveSec = 300;
    bool insecure = false;
    std::string caBundle;
};

// The set holds the living installers; calls that look a handle up there refuse destroyed ones
// without reading through them.
struct State {
    std::mutex m;
    bool initialized = false;
    Settings settings;
    std::set<CriFsWebInstallerObj*> installers;
};

// Raised in Copy before the thread starts and lowered as the thread's last act, so it also covers
// a transfer that has not yet opened its file.
std::atomic<int> g_runningTransfers{0};

State& st() {
    static State* s = new State;
    return *s;
}

// The URL without its query or fragment, for log lines.
std::string loggable(const std::string& url) {
    // Cuts at whichever mark comes first: a.bin?key=1 is logged as a.bin?...
    size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut) + "?...";
}

// Reached only after runTransfer has ruled out its own reasons for ending, so an abort by a
// callback for a stop or a timeout does not end up as an internal error here.
CriFsWebInstallerError mapCurl(CURLcode rc) {
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
        return CRIFSWEBINSTALLER_ERROR_TIMEOUT;
    case CURLE_OUT_OF_MEMORY:
        return CRIFSWEBINSTALLER_ERROR_MEMORY;
    case CURLE_WRITE_ERROR:
        return CRIFSWEBINSTALLER_ERROR_LOCALFS;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return CRIFSWEBINSTALLER_ERROR_DNS;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return CRIFSWEBINSTALLER_ERROR_CONNECTION;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return CRIFSWEBINSTALLER_ERROR_SSL;
    default:
        return CRIFSWEBINSTALLER_ERROR_INTERNAL;
    }
}

// Lives on the stack of runTransfer and is used by callbacks on that same thread, so it needs no
// lock. Its flags keep the reason a callback ended the transfer, as curl returns only a general
// code for that.
struct Transfer {
    CriFsWebInstallerObj* inst;
    std::FILE* file;
    double inactiveSec = 300;
    std::int64_t maxBytes = 0;
    std::int64_t written = 0;
    bool writeFailed = false;
    bool timedOut = false;
    bool tooLarge = false;
    // Starts at -1 so that the first progress call counts as a change and starts the inactivity
    // time.
    curl_off_t lastBytes = -1;
    std::chrono::steady_clock::time_point lastChange = std::chrono::steady_clock::now();
};

// Returning fewer bytes than were offered makes curl end the transfer with a write error.
size_t onWrite(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * n;
    if (t->inst->cancel) return 0;
    if (t->maxBytes > 0 && t->written + static_cast<std::int64_t>(bytes) > t->maxBytes) {
        // Refused where it is written, so an endless reply stops here and not a frame later.
        t->tooLarge = true;
        // Counted though not stored, so the reported size ends up past the limit: 900 bytes plus a
        // refused 200 give 1100 against a limit of 1000.
        t->written += static_cast<std::int64_t>(bytes);
        return 0;
    }
    t->written += static_cast<std::int64_t>(bytes);
    if (std::fwrite(data, 1, bytes, t->file) != bytes) {
        t->writeFailed = true;
        return 0;
    }
    return bytes;
}

// A non-zero result makes curl abort. Curl also calls this while no data arrives, which is how a
// stalled or cancelled transfer gets noticed without a write.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    auto tick = std::chrono::steady_clock::now();
    if (now != t->lastBytes) {
        t->lastBytes = now;
        t->lastChange = tick;
    } else if (std::chrono::duration<double>(tick - t->lastChange).count() > t->inactiveSec) {
        t->timedOut = true; // no byte for the whole inactive time
        return 1;
    }
    {
        std::lock_guard<std::mutex> lock(t->inst->m);
        // Curl gives 0 while the length is unknown; contents_size then stays at -1.
        if (total > 0) t->inst->info.contents_size = total;
        t->inst->info.received_size = now;
    }
    return t->inst->cancel ? 1 : 0;
}

// Body of the transfer thread. Strings and settings come by value because the caller's copies may
// be gone before it ends; the installer must outlive it, which Destroy and Finalize ensure by
// joining first.
void runTransfer(CriFsWebInstallerObj* inst, std::string url, std::string dst, Settings cfg,
                 std::int64_t maxBytes) {
    const std::string tmp = dst + ".part";
    CriFsWebInstallerError err = CRIFSWEBINSTALLER_ERROR_NONE;
    long http = -1;
    curl_off_t received = 0, length = -1;
    bool tooLarge = false;
    std::string why;

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(dst).parent_path();
    // An error here is not looked at: if the folder is missing, opening the file below fails and
    // is reported.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Truncates a leftover partial file, so a download starts from the beginning.
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    // Locked while the transfer writes it: the sweep at launch leaves a live transfer's file.
    if (f) (void)::flock(::fileno(f), LOCK_EX | LOCK_NB);
    if (!f) {
        err = CRIFSWEBINSTALLER_ERROR_LOCALFS;
        why = "cannot create " + tmp;
    }
    bool cancelled = false;
    if (f) {
        CURL* c = curl_easy_init();
        if (!c) {
            err = CRIFSWEBINSTALLER_ERROR_MEMORY;
            why = "no transfer handle";
        } else {
            Transfer t{inst, f};
            t.inactiveSec = double(cfg.inactiveSec);
            t.maxBytes = maxBytes;
            // An announced length past the limit is refused before any byte is written.
            if (maxBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
            char errbuf[CURL_ERROR_SIZE] = {0};
            curl_easy_setopt(c, CURLOPT_URL, url.c_str());
            curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
            // Redirects are held to the same two schemes, and the limit below ends a redirect loop
            // after five.
            curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
            // Keeps curl from using signals for its timeouts, which would not suit a process with
            // several threads.
            curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(c, CURLOPT_USERAGENT, cfg.userAgent.c_str());
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onWrite);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
            // Curl calls the progress function only when this is off, and the inactivity timeout
            // and quick cancelling depend on it.
            curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
            curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
            curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
            curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, cfg.inactiveSec);
            if (!cfg.proxy.empty()) curl_easy_setopt(c, CURLOPT_PROXY, cfg.proxy.c_str());
            if (!cfg.caBundle.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, cfg.caBundle.c_str());
            if (cfg.insecure) {
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
            }
            // Blocks this thread until the transfer ends; both callbacks run inside this call.
            CURLcode rc = curl_easy_perform(c);
            curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &http);
            curl_easy_getinfo(c, CURLINFO_SIZE_DOWNLOAD_T, &received);
            curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // Read once, so that the decisions below agree even if a stop arrives meanwhile. Such
            // a late stop is caught by stopRequested at the end.
            cancelled = inst->cancel.load();
            // The order matters: a stop, the size limit, a timeout and a failed write reach curl
            // as mere aborts, so the recorded reasons are tried before its own code. An HTTP error
            // comes last, because curl counts a 404 reply as a success here.
            if (cancelled) {
                why = "stopped";
            } else if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
                err = CRIFSWEBINSTALLER_ERROR_LOCALFS;
                tooLarge = true;
                why = "larger than its limit of " + std::to_string(maxBytes) + " bytes";
                received = std::max<curl_off_t>(received, curl_off_t(t.written));
                // curl may refuse an announced length before it reports it: past the limit either way.
                if (length <= maxBytes) length = std::max<curl_off_t>(received, curl_off_t(maxBytes) + 1);
            } else if (t.timedOut) {
                err = CRIFSWEBINSTALLER_ERROR_TIMEOUT;
                why = "no data for " + std::to_string(cfg.inactiveSec) + " s";
            } else if (t.writeFailed) {
                err = CRIFSWEBINSTALLER_ERROR_LOCALFS;
                why = "cannot write " + tmp;
            } else if (rc != CURLE_OK) {
                err = mapCurl(rc);
                why = errbuf[0] ? errbuf : curl_easy_strerror(rc);
            } else if (http >= 400) {
                err = CRIFSWEBINSTALLER_ERROR_HTTP;
                why = "HTTP status " + std::to_string(http);
            }
            curl_easy_cleanup(c);
        }
        // Closing writes out buffered data and can fail on a full disk, so it is checked before
        // the rename. An earlier error is kept as the cause.
        if (std::fclose(f) != 0 && err == CRIFSWEBINSTALLER_ERROR_NONE && !cancelled) {
            err = CRIFSWEBINSTALLER_ERROR_LOCALFS;
            why = "cannot finish " + tmp;
        }
        if (err == CRIFSWEBINSTALLER_ERROR_NONE && !cancelled) {
            // The destination gets its name only once the file is complete and closed, so a failed
            // download leaves an earlier file there untouched.
            std::filesystem::rename(tmp, dst, ec);
            if (ec) {
                err = CRIFSWEBINSTALLER_ERROR_LOCALFS;
                why = "cannot rename " + tmp + " to " + dst;
            } else {
                engine::FileUtils::noteFileChanged(dst);
            }
        }
        if (err != CRIFSWEBINSTALLER_ERROR_NONE || cancelled) std::remove(tmp.c_str());
    }
    if (err != CRIFSWEBINSTALLER_ERROR_NONE && !cancelled)
        report(Severity::Warning, "W3101", "download of %s failed (error %d): %s", loggable(url).c_str(),
               int(err), why.c_str());

    // The result is published under one lock, so a poll sees the status, error and sizes together.
    // The report above is made before the lock is taken.
    std::lock_guard<std::mutex> lock(inst->m);
    // Curl gives 0 when no response came; callers see -1 for that.
    inst->info.http_status_code = int(http) > 0 ? CriSint32(http) : -1;
    inst->info.received_size = received;
    // A finished download without an announced length takes the received count as its size. One
    // over the limit also sets it, so the caller can see that the size was the cause of a local
    // file error.
    if ((err == CRIFSWEBINSTALLER_ERROR_NONE && !cancelled) || tooLarge)
        inst->info.contents_size = length >= 0 ? length : received;
    inst->info.error = err;
    if (cancelled || inst->stopRequested)
        inst->info.status = CRIFSWEBINSTALLER_STATUS_STOP;
    else
        inst->info.status = err == CRIFSWEBINSTALLER_ERROR_NONE ? CRIFSWEBINSTALLER_STATUS_COMPLETE
                                                                : CRIFSWEBINSTALLER_STATUS_ERROR;
    inst->running = false;
    --g_runningTransfers;
}

// Joins a finished transfer thread (never blocks on a running one unless `wait`).
void reap(CriFsWebInstallerObj* inst, bool wait) {
    // The thread is moved out under the lock but joined after it is released. The transfer takes
    // the same mutex to publish its result, so joining with the lock held would deadlock.
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(inst->m);
        if (!inst->thread.joinable() || (inst->running && !wait)) return;
        t = std::move(inst->thread);
    }
    t.join();
}

} // namespace

extern "C" {

void criFsWebInstaller_SetDefaultConfig(CriFsWebInstallerConfig* config) {
    if (!config) return;
    *config = CriFsWebInstallerConfig{};
    config->num_installers = 1;
    config->inactive_timeout_sec = 300;
    config->allow_insecure_ssl = CRI_FALSE;
}

// A given configuration replaces the defaults as a whole. A second call without Finalize in
// between is refused and keeps the first settings.
CriError criFsWebInstaller_Initialize(const CriFsWebInstallerConfig* config) {
    State& s = st();
    // Declared before the lock and therefore destroyed after the mutex is released; keep this
    // order, here and in the calls below.
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (s.initialized) {
        report(Severity::Error, "E3100", "web installer already initialized");
        return CRIERR_NG;
    }
    CriFsWebInstallerConfig cfg;
    criFsWebInstaller_SetDefaultConfig(&cfg);
    if (config) cfg = *config;
    if (cfg.num_installers < 1) return CRIERR_INVALID_PARAMETER;
    // Curl's global setup runs once per process, even if the installer is finalized and
    // initialized again.
    static std::once_flag curlOnce;
    std::call_once(curlOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Settings set;
    set.numInstallers = cfg.num_installers;
    if (cfg.proxy_host && *cfg.proxy_host)
        set.proxy = std::string(cfg.proxy_host) + ":" + std::to_string(cfg.proxy_port);
    if (cfg.user_agent && *cfg.user_agent) set.userAgent = cfg.user_agent;
    // Zero or a negative value means the default of 300 s, not an endless wait.
    set.inactiveSec = cfg.inactive_timeout_sec > 0 ? long(cfg.inactive_timeout_sec) : 300;
    set.insecure = cfg.allow_insecure_ssl != CRI_FALSE;
    if (cfg.platform_config && cfg.platform_config->ca_bundle_path)
        set.caBundle = cfg.platform_config->ca_bundle_path;
    s.settings = set;
    s.initialized = true;
    return CRIERR_OK;
}

// Empties the set under the lock, so other calls no longer find these installers, then waits
// without it. Each one is cancelled, joined and only then deleted, so this can block until a
// transfer notices the flag.
CriError criFsWebInstaller_Finalize(void) {
    State& s = st();
    std::set<CriFsWebInstallerObj*> all;
    {
        middleware::DeferredReports defer;
        std::lock_guard<std::mutex> lock(s.m);
        if (!s.initialized) return CRIERR_LIBRARY_NOT_INITIALIZED;
        all.swap(s.installers);
        s.initialized = false;
    }
    for (auto* i : all) {
        i->cancel = true;
        reap(i, true);
        delete i;
    }
    return CRIERR_OK;
}

// Only joins threads that have finished. Transfers and their statuses move on without it.
CriError criFsWebInstaller_ExecuteMain(void) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.initialized) return CRIERR_LIBRARY_NOT_INITIALIZED;
    for (auto* i : s.installers)
        reap(i, false);
    return CRIERR_OK;
}

// The handle is set to null first, so it is null after any failure past the argument check. The
// limit counts living installers, idle ones included.
CriError criFsWebInstaller_Create(CriFsWebInstallerHn* installer) {
    if (!installer) return CRIERR_INVALID_PARAMETER;
    *installer = nullptr;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.initialized) {
        report(Severity::Error, "E3102", "web installer created before initialization");
        return CRIERR_LIBRARY_NOT_INITIALIZED;
    }
    if (int(s.installers.size()) >= s.settings.numInstallers) {
        report(Severity::Error, "E3103", "no web installer left (limit %d)", s.settings.numInstallers);
        return CRIERR_NG;
    }
    *installer = new CriFsWebInstallerObj;
    s.installers.insert(*installer);
    return CRIERR_OK;
}

// Removed from the set before the wait, so no lookup can find it any more. The wait runs without
// the global lock, leaving other installers usable, and must come before the delete because the
// thread still uses the object.
CriError criFsWebInstaller_Destroy(CriFsWebInstallerHn installer) {
    State& s = st();
    {
        middleware::DeferredReports defer;
        std::lock_guard<std::mutex> lock(s.m);
        if (!s.installers.erase(installer)) return CRIERR_INVALID_PARAMETER;
    }
    installer->cancel = true;
    reap(installer, true);
    delete installer;
    return CRIERR_OK;
}

CriError criFsWebInstaller_Copy(CriFsWebInstallerHn installer, const CriChar8* url,
                                const CriChar8* dst_path) {
    if (!url || !dst_path || !*url || !*dst_path) return CRIERR_INVALID_PARAMETER;
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.installers.count(installer)) return CRIERR_INVALID_PARAMETER;
    // Must run before the installer is locked below, as it takes the same mutex. It also clears
    // the last thread: assigning to a std::thread that is still joinable would terminate the
    // process.
    reap(installer, false);
    std::lock_guard<std::mutex> ilock(installer->m);
    // A completed or failed installer is refused as well; Stop has to be called first to bring it
    // back to STOP.
    if (installer->info.status != CRIFSWEBINSTALLER_STATUS_STOP || installer->running) {
        report(Severity::Error, "E3104", "copy on a web installer that is not stopped");
        return CRIERR_NG;
    }
    // These fields are set before the thread exists, so it cannot start with the flags of the
    // previous transfer.
    installer->info = {CRIFSWEBINSTALLER_STATUS_BUSY, CRIFSWEBINSTALLER_ERROR_NONE, -1, -1, 0};
    installer->cancel = false;
    installer->stopRequested = false;
    installer->running = true;
    ++g_runningTransfers;
    installer->thread = std::thread(runTransfer, installer, std::string(url), std::string(dst_path),
                                    s.settings, installer->maxBytes);
    return CRIERR_OK;
}

// Applies from the next Copy on, since a running transfer has its own copy of the limit. Zero or
// less means no limit.
CriError criFsWebInstaller_SetMaxSize(CriFsWebInstallerHn installer, CriSint64 max_bytes) {
    State& s = st();
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.installers.count(installer)) return CRIERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> ilock(installer->m);
    installer->maxBytes = max_bytes > 0 ? max_bytes : 0;
    return CRIERR_OK;
}

// During a transfer this only asks: the status stays BUSY until the thread ends and sets STOP, so
// callers must keep polling. Otherwise the status becomes STOP at once.
CriError criFsWebInstaller_Stop(CriFsWebInstallerHn installer) {
    State& s = st();
    middleware::DeferredReports defer;
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.installers.count(installer)) return CRIERR_INVALID_PARAMETER;
    {
        std::lock_guard<std::mutex> ilock(installer->m);
        if (installer->running) {
            installer->stopRequested = true;
            installer->cancel = true;
            return CRIERR_OK;
        }
        installer->info.status = CRIFSWEBINSTALLER_STATUS_STOP;
    }
    // Outside the inner block because reap locks the installer itself.
    reap(installer, false);
    return CRIERR_OK;
}

// Takes only the installer's own lock and does not look the handle up in the set, so it must
// belong to an installer that has not been destroyed. The copy under the lock keeps the fields
// consistent.
CriError criFsWebInstaller_GetStatusInfo(CriFsWebInstallerHn installer, CriFsWebInstallerStatusInfo* status) {
    if (!installer || !status) return CRIERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(installer->m);
    *status = installer->info;
    return CRIERR_OK;
}

} // extern "C"

int middleware::webInstallerRunningTransfers() {
    return g_runningTransfers.load();
}
