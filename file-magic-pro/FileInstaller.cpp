/*
 * Downloads queued files one at a time to a partial path, checks them and renames them into place.
 * request appends to the queue and schedules checkProgress, which works only on the head: it
 * starts the copy, polls it and hands the outcome to the callback, whose answer decides whether
 * the request leaves the queue. The state field carries this from pass to pass: 0 idle, 1 copying,
 * 2 copied, 3 completed, 4 cancelled, 5 failed. The last three wait for the installer to stop
 * before the next request may start.
 */
#include "file-magic-pro/FileInstaller.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/MD5.h"
#include "middleware/CriFs.h"

namespace {

FileInstaller* s_instance = nullptr;
bool s_moduleStarted = false;
std::int64_t s_defaultSizeLimit = FileInstaller::kDefaultSizeLimit;
const char* kScheduleKey = "FileInstaller::checkProgress";

// Registered as a pair with plainFree: memory handed out here comes from malloc and must go back
// through free. The user pointer is ignored.
void* plainMalloc(void*, CriUint32 size) {
    return std::malloc(size);
}
void plainFree(void*, void* mem) {
    std::free(mem);
}

// The error_code overload does not throw, and a path that does not exist is no problem, so callers
// remove files without checking for them first.
void removeQuietly(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// Errors 0 to 8 are carried over by number, so ResultCode has to keep the same numbering there.
// Any other value, such as 9 or -1, becomes RESULT_NONE.
FileInstaller::ResultCode carriedResultCode(CriFsWebInstallerError error) {
    const int code = static_cast<int>(error);
    return code >= 0 && code <= 8 ? static_cast<FileInstaller::ResultCode>(code) : FileInstaller::RESULT_NONE;
}

} // namespace

FileInstaller* FileInstaller::getInstance() {
    // The file layer starts the module at launch; a queue used before that starts it itself.
    if (!s_moduleStarted) initialize();
    if (!s_instance) s_instance = new FileInstaller();
    return s_instance;
}

// Repeated calls return at once until finalize clears the flag; after that the next getInstance
// starts the module again.
void FileInstaller::initialize() {
    if (s_moduleStarted) return;
    s_moduleStarted = true;
    CriFsWebInstallerConfig config;
    // The defaults come first; the assignments below then override single fields, and fields not
    // named keep their default.
    criFsWebInstaller_SetDefaultConfig(&config);
    config.num_installers = 2;
    config.proxy_host = nullptr;
    config.proxy_port = 0;
    config.user_agent = nullptr;
    config.inactive_timeout_sec = 300;
    config.allow_insecure_ssl = CRI_FALSE;
    // Downloads are checked by size and MD5 in matches instead.
    config.crc_enabled = CRI_FALSE;
    config.platform_config = nullptr;
    criFsWebInstaller_Initialize(&config);
    criFs_SetUserMallocFunction(plainMalloc, nullptr);
    criFs_SetUserFreeFunction(plainFree, nullptr);
}

void FileInstaller::finalize() {
    criFsWebInstaller_Finalize();
    s_moduleStarted = false;
}

FileInstaller::FileInstaller() {
    // Without an installer the object stays usable: checkProgress reports an internal error for
    // each copy, so requests fail through their callbacks as after any other failed download.
    if (criFsWebInstaller_Create(&installer) != CRIERR_OK || !installer) {
        engine::log(engine::LogLevel::Error,
                    "FileInstaller: assertion failed: cannot create the web installer");
        installer = nullptr;
    }
}

// Releases instead of deleting: when a callback calls this, the reference checkProgress holds
// keeps the object alive until that pass ends.
void FileInstaller::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

FileInstaller::~FileInstaller() {
    // The progress check must not outlive the queue it reads.
    engine::Director::getInstance()->getScheduler()->unschedule(kScheduleKey, this);
    if (installer) criFsWebInstaller_Destroy(installer);
}

// True for a regular file that meets the given expectations. A negative size or an empty digest
// switches that check off; with both off, being a regular file is enough. The size is compared
// first, which spares reading the whole file for its digest when it already differs.
bool FileInstaller::matches(const std::string& path, std::int64_t expectedSize,
                            const std::string& expectedMd5) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (expectedSize >= 0 && st.st_size != expectedSize) return false;
    if (!expectedMd5.empty()) {
        std::string want = expectedMd5;
        // Capital hex digits in the expected digest are accepted. The cast matters because tolower
        // is undefined for negative char values.
        for (char& c : want)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (MD5_EX_FileHex(path) != want) return false;
    }
    return true;
}

std::int64_t FileInstaller::request(const std::string& url, const std::string& path, Callback callback,
                                    bool retry) {
    return request(url, path, std::move(callback), retry, -1, std::string());
}

// A negative value restores the built-in limit, while 0 is a real limit. Requests without a limit
// of their own read it when they are checked, so a change also reaches those already queued.
void FileInstaller::setDefaultSizeLimit(std::int64_t bytes) {
    s_defaultSizeLimit = bytes < 0 ? kDefaultSizeLimit : bytes;
}

std::int64_t FileInstaller::getDefaultSizeLimit() {
    return s_defaultSizeLimit;
}

// An expected size is itself the limit; next comes the request's own limit, then the default. With
// an expected size of 500 and a limit of 2000 the result is 500; with both at -1 it is the
// default.
std::int64_t FileInstaller::sizeLimitOf(const Request& request) {
    if (request.expectedSize >= 0) return request.expectedSize;
    return request.sizeLimit >= 0 ? request.sizeLimit : s_defaultSizeLimit;
}

std::int64_t FileInstaller::request(const std::string& url, const std::string& path, Callback callback,
                                    bool retry, std::int64_t expectedSize, const std::string& expectedMd5,
                                    std::int64_t sizeLimit) {
    Request r;
    r.url = url;
    r.path = path;
    r.id = ++nextId;
    r.callback = std::move(callback);
    r.retry = retry;
    r.expectedSize = expectedSize;
    r.expectedMd5 = expectedMd5;
    r.sizeLimit = sizeLimit;
    ++queuedCount;
    requests.push_back(std::move(r));
    // The index holds iterators into the queue, so the queue's container must keep them valid
    // while other requests are added or erased.
    byId[nextId] = std::prev(requests.end());
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // One scheduled check serves the whole queue. checkProgress removes it once the queue is
    // empty, so each request has to make sure it is there.
    if (!scheduler->isScheduled(kScheduleKey, this))
        scheduler->schedule([this](float dt) { checkProgress(dt); }, this, 0, false, kScheduleKey);
    return nextId;
}

// Drops a request without calling its callback. Only the head can have a transfer running, so any
// other request just leaves the queue and the index.
void FileInstaller::cancel(long id) {
    if (requests.empty()) return;
    if (requests.front().id == id) {
        if (installer) criFsWebInstaller_Stop(installer);
        if (state == 1) {
            // The path is remembered because the stop is not finished yet: checkProgress removes
            // the file once more when the installer reports that it has stopped.
            stoppedPart = partPath(requests.front().path);
            removeQuietly(stoppedPart);
        }
        // Keeps the next request from starting until the installer has stopped.
        state = 4;
        popHead();
    } else if (auto found = byId.find(id); found != byId.end()) {
        requests.erase(found->second);
        byId.erase(found);
    } else {
        // Not queued (cancelled before, or done): counted down again, the total progress would be off.
        return;
    }
    --queuedCount;
}

// By the index: a preload of a hundred thousand files asks each one's progress every frame.
const FileInstaller::Request* FileInstaller::find(long id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : &*found->second;
}

// The index entry goes first, since the id is read from the request that pop_front destroys.
void FileInstaller::popHead() {
    byId.erase(requests.front().id);
    requests.pop_front();
}

// An id no longer queued reads as 1, whether it was completed, dropped or cancelled; the two size
// getters below return 0 for it.
float FileInstaller::getProgress(long id) const {
    const Request* r = find(id);
    return r ? r->progress : 1.0f;
}

std::int64_t FileInstaller::getContentsSize(long id) const {
    const Request* r = find(id);
    return r ? r->contentsSize : 0;
}

std::int64_t FileInstaller::getReceivedSize(long id) const {
    const Request* r = find(id);
    return r ? r->receivedSize : 0;
}

std::string FileInstaller::getCurrentTarget() const {
    return requests.empty() ? std::string() : requests.front().url;
}

float FileInstaller::getCurrentProgress() const {
    return requests.empty() ? 0.0f : requests.front().progress;
}

FileInstaller::CallbackRetVal FileInstaller::onFinished(const Request& request) {
    if (request.callback) return request.callback(request);
    return request.retry ? Retry : Finish;
}

void FileInstaller::startHead() {
    Request& head = requests.front();
    // A partial file left by an earlier run is never adopted.
    removeQuietly(partPath(head.path));
    removeQuietly(partPath(partPath(head.path)));
    if (installer) {
        // The one installer serves requests with different limits, so the limit is set anew before
        // every copy.
        criFsWebInstaller_SetMaxSize(installer, sizeLimitOf(head));
        // The copy never writes to the destination itself; the file appears there only through the
        // rename in adoptHead.
        criFsWebInstaller_Copy(installer, head.url.c_str(), partPath(head.path).c_str());
    }
    state = 1;
}

// Moves the finished partial file to its destination, or deletes it and returns false. Only the
// size branch sets a result code; the caller reports the other failures, a failed rename included,
// as RESULT_VERIFY.
bool FileInstaller::adoptHead(Request& head) {
    const std::string part = partPath(head.path);
    struct stat st {};
    // Needed only without an expected size, because matches otherwise demands the exact size.
    if (head.expectedSize < 0 && ::stat(part.c_str(), &st) == 0 && st.st_size > sizeLimitOf(head)) {
        // Finished between two looks at the progress: still too large to keep.
        engine::log(engine::LogLevel::Error,
                    "FileInstaller: %s is larger than its limit of %lld bytes; deleted", head.url.c_str(),
                    static_cast<long long>(sizeLimitOf(head)));
        removeQuietly(part);
        head.resultCode = RESULT_TOO_LARGE;
        return false;
    }
    if (!matches(part, head.expectedSize, head.expectedMd5)) {
        engine::log(engine::LogLevel::Error, "FileInstaller: %s does not match its size or MD5; deleted",
                    head.url.c_str());
        removeQuietly(part);
        return false;
    }
    std::error_code ec;
    // An existing file at the destination is replaced.
    std::filesystem::rename(part, head.path, ec);
    if (ec) {
        engine::log(engine::LogLevel::Error, "FileInstaller: cannot move the download into place: %s",
                    ec.message().c_str());
        removeQuietly(part);
        return false;
    }
    // Told only after the rename, when the new file is really at that path.
    engine::FileUtils::noteFileChanged(head.path);
    return true;
}

void FileInstaller::checkProgress(float) {
    if (paused) return;
    // A callback may release the last outside reference to this object; this one keeps the members
    // valid until the end of the pass.
    retain();
    CriFsWebInstallerStatusInfo info{};
    bool handleCompletion = false;
    bool handleFailure = false;

    if (state == 0) {
        if (requests.empty()) {
            engine::Director::getInstance()->getScheduler()->unschedule(kScheduleKey, this);
            goto drive;
        }
        Request& head = requests.front();
        // With a size or digest given, an existing destination must match it to count as done.
        // Without either, a file that merely exists completes the request with no download.
        const bool checked = head.expectedSize >= 0 || !head.expectedMd5.empty();
        if (checked ? matches(head.path, head.expectedSize, head.expectedMd5)
                    : engine::FileUtils::getInstance()->isFileExist(head.path)) {
            state = 2;
            handleCompletion = true;
        } else {
            // A destination that does not match what the list says is fetched again.
            if (checked) removeQuietly(head.path);
            startHead();
        }
    }

    if (state == 1 && !handleCompletion) {
        // A missing installer is presented as a failed transfer, so the handling below needs no
        // case of its own.
        if (installer)
            criFsWebInstaller_GetStatusInfo(installer, &info);
        else
            info.status = CRIFSWEBINSTALLER_STATUS_ERROR, info.error = CRIFSWEBINSTALLER_ERROR_INTERNAL;
        Request& head = requests.front();
        switch (info.status) {
        case CRIFSWEBINSTALLER_STATUS_BUSY:
            // An unknown size reads negative: taken as it is, it would run the progress backwards.
            head.contentsSize = info.contents_size < 0 ? 0 : info.contents_size;
            head.receivedSize = info.received_size;
            // Stays at 0 while the size is unknown, which also avoids a division by zero; 25 of
            // 100 bytes gives 0.25.
            head.progress = head.contentsSize < 1 ? 0.0f
                                                  : static_cast<float>(head.receivedSize) /
                                                        static_cast<float>(head.contentsSize);
            // The announced size counts too, so an oversized file is stopped before its bytes
            // arrive. Exactly the limit is still accepted.
            if (head.receivedSize > sizeLimitOf(head) || head.contentsSize > sizeLimitOf(head)) {
                // An endless or oversized reply must not fill the storage.
                engine::log(engine::LogLevel::Error,
                            "FileInstaller: %s is larger than its limit of %lld bytes; stopped",
                            head.url.c_str(), static_cast<long long>(sizeLimitOf(head)));
                // Past the size the list gives: it cannot match.
                head.resultCode = head.expectedSize >= 0 ? RESULT_VERIFY : RESULT_TOO_LARGE;
                handleFailure = true;
                break;
            }
            // The head adds its fraction to the completed files: with 2 of 4 done and the head at
            // 0.5, the total is 2.5 / 4 = 0.625.
            totalProgress = queuedCount < 1
                                ? 0.0
                                : static_cast<float>((head.progress + static_cast<float>(completedCount)) /
                                                     static_cast<float>(queuedCount));
            break;
        case CRIFSWEBINSTALLER_STATUS_COMPLETE:
            state = 2;
            handleCompletion = true;
            break;
        case CRIFSWEBINSTALLER_STATUS_ERROR:
            handleFailure = true;
            if (info.received_size > sizeLimitOf(head) || info.contents_size > sizeLimitOf(head)) {
                // The transfer refused the bytes past the limit itself.
                engine::log(engine::LogLevel::Error,
                            "FileInstaller: %s is larger than its limit of %lld bytes; stopped",
                            head.url.c_str(), static_cast<long long>(sizeLimitOf(head)));
                head.resultCode = head.expectedSize >= 0 ? RESULT_VERIFY : RESULT_TOO_LARGE;
            }
            break;
        default:
            break;
        }
        if (handleCompletion) {
            // As above: an unknown size is no negative one.
            head.contentsSize = info.contents_size < 0 ? 0 : info.contents_size;
            head.receivedSize = info.received_size;
            head.httpStatus = info.http_status_code;
            if (!adoptHead(head)) {
                handleCompletion = false;
                handleFailure = true;
                info.error = CRIFSWEBINSTALLER_ERROR_NONE;
                // Keeps the more precise verdict that adoptHead may have set.
                if (head.resultCode != RESULT_TOO_LARGE) head.resultCode = RESULT_VERIFY;
            }
        }
    }

    if (handleFailure) {
        Request& head = requests.front();
        if (installer) criFsWebInstaller_Stop(installer);
        // A failed copy leaves nothing behind.
        stoppedPart = partPath(head.path);
        removeQuietly(stoppedPart);
        // A size or verify verdict reached above wins over the installer's error number, which
        // would hide the real reason.
        if (head.resultCode != RESULT_VERIFY && head.resultCode != RESULT_TOO_LARGE)
            head.resultCode = carriedResultCode(info.error);
        head.httpStatus = info.http_status_code;
        const CallbackRetVal answer = onFinished(head);
        if (answer == Finish) {
            // A dropped failure leaves the queue like a cancel; counted as queued it
            // would hold the total progress below 1 for good.
            popHead();
            --queuedCount;
            paused = false;
        } else if (answer == Retry) {
            paused = false;
            // Cleared for the next attempt; a leftover RESULT_VERIFY would mask the installer's
            // own error there.
            head.resultCode = RESULT_NONE;
        } else {
            // The request stays at the head, and later passes return at their first line until the
            // flag is cleared.
            paused = true;
            head.resultCode = RESULT_NONE;
        }
        if (installer) criFsWebInstaller_Stop(installer);
        state = 5;
    } else if (handleCompletion) {
        Request& head = requests.front();
        head.progress = 1.0f;
        head.resultCode = RESULT_NONE;
        if (head.contentsSize == 0 && head.receivedSize == 0) {
            // Adopted without a copy: the installer's status still holds the sizes and HTTP
            // status of the copy before, another file's; the file's own size stands for both.
            struct stat st {};
            if (::stat(head.path.c_str(), &st) == 0) head.contentsSize = head.receivedSize = st.st_size;
        }
        const CallbackRetVal answer = onFinished(head);
        // A completed request leaves the queue but stays in queuedCount, unlike a failed or
        // cancelled one, because the total progress is measured against it.
        if (answer == Finish) {
            ++completedCount;
            totalProgress = queuedCount < 1 ? 0.0 : static_cast<double>(completedCount / queuedCount);
            popHead();
        }
        if (installer) criFsWebInstaller_Stop(installer);
        state = 3;
    }

    if (state == 3 || state == 4 || state == 5) {
        CriFsWebInstallerStatusInfo now{};
        if (!installer ||
            (criFsWebInstaller_GetStatusInfo(installer, &now), now.status == CRIFSWEBINSTALLER_STATUS_STOP)) {
            state = 0;
            if (!stoppedPart.empty()) {
                // Removed a second time, since the transfer may have written to it between the
                // stop request and the actual stop.
                removeQuietly(stoppedPart);
                removeQuietly(partPath(stoppedPart));
                stoppedPart.clear();
            }
        }
    }

drive:
    // Reached in every pass that is not paused, including the one that finds the queue empty.
    criFsWebInstaller_ExecuteMain();
    criFs_ExecuteMain();
    // May delete the object, so no member can be touched after it.
    release();
}
