/*
 * Downloads files on one worker thread per Downloader and reports to the main thread. A new task
 * goes into _tasks, which belongs to the main thread, and into the incoming queue under the mutex;
 * run() moves it to active and drives it through a curl multi handle. The bytes go to a temporary
 * file beside the destination. Each end is posted to the main thread, where the file is renamed
 * into place, the task is forgotten and the callbacks run. The destructor detaches the owner
 * first, then stops and joins the worker.
 */
#include "engine/network/Downloader.h"
#include "engine/platform/FileUtils.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/CurlSupport.h"
#include "engine/scene/Director.h"

namespace engine {

// Held through shared_ptr by _tasks, by the worker's lists and by the posted functions, so
// whichever finishes last frees it.
struct Downloader::TaskState {
    std::shared_ptr<const DownloadTask> task;
    // Set by cancelTask on the main thread and read by the worker as well, hence atomic.
    std::atomic<bool> cancelled{false};
    bool ended = false; // main thread

    // Worker thread.
    Shared* shared = nullptr;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    // Belongs to the worker until postEnd is called; from then on the posted function renames or
    // removes the file.
    std::string tempPath;
    bool writeFailed = false;
    // libcurl writes here during the transfer, so the buffer has to live as long as the easy
    // handle. It starts zeroed because describe() tests the first character.
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    std::atomic<std::int64_t> received{0};
    // -1 means that the length is unknown, which is also what libcurl reports without a
    // Content-Length.
    std::atomic<std::int64_t> expected{-1};
    // True while a progress report waits on the main thread, so fast transfers do not queue one
    // for each block.
    std::atomic<bool> progressPosted{false};
};

// Outlives the Downloader when posted functions are still queued, since each holds a reference
// through shared_from_this. They then find owner null and call no callback.
struct Downloader::Shared : std::enable_shared_from_this<Downloader::Shared> {
    Downloader* owner = nullptr; // main thread; null once the downloader is gone
    DownloaderHints hints;

    std::mutex mutex;
    std::condition_variable condition;
    std::deque<std::shared_ptr<TaskState>> incoming;
    bool stopping = false;
    std::thread thread;
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<TaskState>> active; // worker thread

    void wake() {
        // The worker sleeps in one of two places: on the condition when nothing is active, or in
        // curl_multi_poll during transfers. Both are woken, as the caller cannot tell which
        // applies. A curl wakeup that comes before the poll is kept and ends the next one at once.
        condition.notify_one();
        if (multi) curl_multi_wakeup(multi);
    }
    void run();
    void start(const std::shared_ptr<TaskState>& state);
    void finish(const std::shared_ptr<TaskState>& state, CURLcode code);
    void abandon(TaskState& state);
    void postEnd(const std::shared_ptr<TaskState>& state, bool succeeded, ErrorCode error, long httpCode,
                 std::string message);
    void postProgress(const std::shared_ptr<TaskState>& state);
};

namespace {

void removeFile(const std::string& path) {
    if (!path.empty()) std::remove(path.c_str());
}

std::size_t writeData(char* data, std::size_t size, std::size_t count, void* userdata);

// Main thread only, like the task maps it counts.
std::size_t s_unfinishedTasks = 0;

} // namespace

// Counts over all downloaders: tasks created, less those that ended or whose downloader was
// destroyed.
std::size_t Downloader::getUnfinishedTaskCount() {
    return s_unfinishedTasks;
}

Downloader::Downloader() : Downloader(DownloaderHints()) {}

Downloader::Downloader(const DownloaderHints& hints) : _shared(std::make_shared<Shared>()) {
    curl_support::ensureGlobalInit();
    _shared->owner = this;
    _shared->hints = hints;
    // With 0 no task could leave the queue, and run() would loop without sleeping as long as one
    // waited.
    if (_shared->hints.maxConcurrentTasks < 1) _shared->hints.maxConcurrentTasks = 1;
    _shared->multi = curl_multi_init();
    if (!_shared->multi) log(LogLevel::Error, "Downloader: libcurl could not be set up");
    // Made here, on the main thread, before the worker posts to it.
    Director::getInstance();
    // Started last, so that the worker can read hints and multi without the lock. A raw pointer is
    // enough, because the destructor joins the thread before it releases _shared.
    _shared->thread = std::thread([s = _shared.get()] { s->run(); });
}

Downloader::~Downloader() {
    // What is still in _tasks will never report its end, so it is taken off the count here. The
    // min keeps the unsigned count from wrapping below 0.
    s_unfinishedTasks -= std::min(s_unfinishedTasks, _tasks.size());
    // Cleared before the join, so ends already posted, or posted while the worker winds down,
    // reach no callback. They run on this same thread and need no lock.
    _shared->owner = nullptr;
    {
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard<std::mutex> lock(_shared->mutex);
        _shared->stopping = true;
    }
    _shared->wake();
    if (_shared->thread.joinable()) _shared->thread.join();
    // Must follow the join, as the worker uses multi until then and takes its remaining handles
    // out of it.
    if (_shared->multi) curl_multi_cleanup(_shared->multi);
    _shared->multi = nullptr;
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier) {
    if (url.empty() || storagePath.empty()) {
        log(LogLevel::Error, "Downloader: a task needs a URL and a destination");
        return nullptr;
    }
    // Two tasks renaming onto one path would overwrite each other. Paths are compared as text, so
    // two spellings of one file count as different. A cancelled task still blocks its path until
    // its end has been handled.
    for (const auto& entry : _tasks) {
        if (entry.second->task->storagePath == storagePath) {
            log(LogLevel::Error, "Downloader: %s is already being downloaded", storagePath.c_str());
            return nullptr;
        }
    }
    auto task = std::make_shared<DownloadTask>(DownloadTask{identifier, url, storagePath});
    auto state = std::make_shared<TaskState>();
    state->task = task;
    state->shared = _shared.get();
    // Keyed by address; the state holds the task, so the key stays valid while the entry exists.
    _tasks[task.get()] = state;
    ++s_unfinishedTasks;
    Director::getInstance(); // made on the main thread before the worker posts to it
    {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        _shared->incoming.push_back(state);
    }
    _shared->wake();
    return task;
}

// Just raises the flag. The worker drops the transfer, and onTaskError later receives
// ErrorCode::Cancelled. Returns true for the first successful call alone, and false for an unknown
// or ended task.
bool Downloader::cancelTask(const std::shared_ptr<const DownloadTask>& task) {
    if (!task) return false;
    auto it = _tasks.find(task.get());
    if (it == _tasks.end() || it->second->ended || it->second->cancelled) return false;
    it->second->cancelled = true;
    _shared->wake();
    return true;
}

// --- worker thread ---

void Downloader::Shared::run() {
    // Filled under the mutex and worked off after it is released, so that file and network set-up
    // does not hold up the main thread.
    std::vector<std::shared_ptr<TaskState>> starting;
    std::vector<std::shared_ptr<TaskState>> dropped;
    while (true) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // With transfers active the worker must not sleep here, or they would stall; it just
            // collects new tasks and goes on.
            if (active.empty()) condition.wait(lock, [this] { return stopping || !incoming.empty(); });
            if (stopping) break;
            // Cancelled tasks that wait for a slot end now, not when one frees.
            for (auto it = incoming.begin(); it != incoming.end();) {
                if ((*it)->cancelled) {
                    dropped.push_back(std::move(*it));
                    it = incoming.erase(it);
                } else {
                    ++it;
                }
            }
            // Tasks in starting count too, as active does not grow until start() runs. With a
            // limit of 3, two active and four waiting, one moves and three stay.
            while (active.size() + starting.size() < static_cast<std::size_t>(hints.maxConcurrentTasks) &&
                   !incoming.empty()) {
                starting.push_back(std::move(incoming.front()));
                incoming.pop_front();
            }
        }
        for (auto& state : dropped)
            postEnd(state, false, ErrorCode::Cancelled, 0, "cancelled");
        dropped.clear();
        for (auto& state : starting)
            start(state);
        starting.clear();

        for (std::size_t i = 0; i < active.size();) {
            if (active[i]->cancelled) {
                // The copy keeps the state in hand after the erase. The index stays put, because
                // the next element slides into place i.
                std::shared_ptr<TaskState> state = active[i];
                active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
                abandon(*state);
                postEnd(state, false, ErrorCode::Cancelled, 0, "cancelled");
            } else {
                ++i;
            }
        }
        // Also keeps a null multi from being used: start() then fails every task, so active stays
        // empty.
        if (active.empty()) continue;

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        bool slotFreed = false;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (std::size_t i = 0; i < active.size(); ++i) {
                if (active[i]->easy != msg->easy_handle) continue;
                std::shared_ptr<TaskState> state = active[i];
                active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
                // The result is passed by value, since msg is no longer valid once finish()
                // removes the handle.
                finish(state, msg->data.result);
                slotFreed = true;
                break;
            }
        }
        // A freed slot goes to the next waiting task at once.
        if (!active.empty() && !slotFreed) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Reached when the downloader is being destroyed: temporary files are removed, and no end is
    // posted as nobody is left to hear it.
    for (auto& state : active)
        abandon(*state);
    active.clear();
}

// Either the task joins active at the last line, or its end is posted and it keeps no handle or
// file.
void Downloader::Shared::start(const std::shared_ptr<TaskState>& state) {
    const DownloadTask& task = *state->task;
    if (state->cancelled) {
        postEnd(state, false, ErrorCode::Cancelled, 0, "cancelled");
        return;
    }
    if (!multi) {
        postEnd(state, false, ErrorCode::Network, 0, "libcurl could not be set up");
        return;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(task.storagePath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        postEnd(state, false, ErrorCode::FileIO, 0, "cannot create " + parent.string() + ": " + ec.message());
        return;
    }
    // Beside the destination, so the final rename stays within one file system. mkstemps replaces
    // the six X and keeps the 5 characters of ".part": "a/b.zip" may become "a/b.zip.k3Tq9Z.part".
    std::string pattern = task.storagePath + ".XXXXXX.part";
    int fd = mkstemps(pattern.data(), 5);
    if (fd < 0 || !(state->file = fdopen(fd, "wb"))) {
        // A failed fdopen leaves the descriptor open and the file on disk, so both are dealt with
        // by hand.
        if (fd >= 0) {
            close(fd);
            removeFile(pattern);
        }
        postEnd(state, false, ErrorCode::FileIO, 0, "cannot write beside " + task.storagePath);
        return;
    }
    state->tempPath = pattern;

    CURL* easy = curl_easy_init();
    if (!easy) {
        abandon(*state);
        postEnd(state, false, ErrorCode::Network, 0, "libcurl could not be set up");
        return;
    }
    state->easy = easy;
    curl_support::applyCommonOptions(easy, hints.caFile);
    curl_easy_setopt(easy, CURLOPT_URL, task.requestURL.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
    // curl_easy_setopt is variadic and reads a long here, so the cast is required.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(hints.timeoutForConnect));
    if (hints.timeoutForStall > 0) {
        // Less than 1 byte per second for timeoutForStall seconds ends the transfer; a value of 0
        // or less turns this off. There is no limit on total time, so a slow but steady download
        // goes on.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(hints.timeoutForStall));
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        abandon(*state);
        postEnd(state, false, ErrorCode::Network, 0, "libcurl refused the transfer");
        return;
    }
    active.push_back(state);
}

// Closes and removes whatever the task holds; used for cancelled, stopped and failed tasks.
void Downloader::Shared::abandon(TaskState& state) {
    if (state.easy) {
        // The handle leaves the multi before it is freed. Cleared members make a second call do
        // nothing.
        curl_multi_remove_handle(multi, state.easy);
        curl_easy_cleanup(state.easy);
        state.easy = nullptr;
    }
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    removeFile(state.tempPath);
    state.tempPath.clear();
}

// Sorts the result in order: network error, HTTP status, file error, success. Redirects are not
// followed, since that option is not set, so a 301 ends as HttpStatus.
void Downloader::Shared::finish(const std::shared_ptr<TaskState>& state, CURLcode code) {
    long httpCode = 0;
    // Status and error text are read first, because they are gone once the handle is freed.
    curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &httpCode);
    std::string networkError = curl_support::describe(code, state->errorBuffer);
    curl_multi_remove_handle(multi, state->easy);
    curl_easy_cleanup(state->easy);
    state->easy = nullptr;

    // The bytes reach the disk before the file is renamed into place.
    bool closedWell = std::fflush(state->file) == 0 && fsync(fileno(state->file)) == 0;
    // fclose stands first in the expression so that the file is closed even when the flush failed.
    closedWell = std::fclose(state->file) == 0 && closedWell;
    state->file = nullptr;

    // A failed write also makes libcurl return an error, as writeData returns 0; writeFailed keeps
    // it from passing for a network failure.
    if (code != CURLE_OK && !state->writeFailed) {
        abandon(*state);
        postEnd(state, false, ErrorCode::Network, httpCode, networkError);
    } else if (httpCode < 200 || httpCode > 299) {
        abandon(*state);
        postEnd(state, false, ErrorCode::HttpStatus, httpCode, "HTTP status " + std::to_string(httpCode));
    } else if (state->writeFailed || !closedWell) {
        abandon(*state);
        postEnd(state, false, ErrorCode::FileIO, httpCode, "cannot write beside " + state->task->storagePath);
    } else {
        // The error code has no meaning while succeeded is true.
        postEnd(state, true, ErrorCode::Network, httpCode, std::string());
    }
}

void Downloader::Shared::postEnd(const std::shared_ptr<TaskState>& state, bool succeeded, ErrorCode error,
                                 long httpCode, std::string message) {
    // Keeps Shared alive until the posted function has run, even if the downloader goes first.
    auto self = shared_from_this();
    Director::getInstance()->performFunctionInMainThread([self, state, succeeded, error, httpCode,
                                                          message = std::move(message)]() mutable {
        Downloader* owner = self->owner;
        if (!owner || state->ended) {
            // A finished download whose owner is gone would otherwise leave its temporary file
            // behind.
            removeFile(state->tempPath);
            return;
        }
        state->ended = true;
        // Removed before the callbacks run, so a callback can start a new download to the same
        // path.
        if (owner->_tasks.erase(state->task.get()) && s_unfinishedTasks > 0) --s_unfinishedTasks;
        const DownloadTask& task = *state->task;
        // A cancel that came after the worker had finished still wins, so a true from cancelTask
        // is never followed by a success.
        if (state->cancelled) {
            removeFile(state->tempPath);
            succeeded = false;
            error = ErrorCode::Cancelled;
            message = "cancelled";
        } else if (succeeded && std::rename(state->tempPath.c_str(), task.storagePath.c_str()) != 0) {
            removeFile(state->tempPath);
            succeeded = false;
            error = ErrorCode::FileIO;
            message = "cannot move the download to " + task.storagePath;
        }
        // Noted before the callback, which may want to open the new file.
        if (succeeded) FileUtils::noteFileChanged(task.storagePath);
        state->tempPath.clear();
        if (succeeded) {
            if (owner->onFileTaskSuccess) owner->onFileTaskSuccess(task);
        } else {
            if (error == ErrorCode::Cancelled)
                log(LogLevel::Info, "Downloader: %s cancelled", task.requestURL.c_str());
            else
                log(LogLevel::Warn, "Downloader: %s failed: %s", task.requestURL.c_str(), message.c_str());
            if (owner->onTaskError) owner->onTaskError(task, error, httpCode, message);
        }
    });
}

void Downloader::Shared::postProgress(const std::shared_ptr<TaskState>& state) {
    auto self = shared_from_this();
    Director::getInstance()->performFunctionInMainThread([self, state] {
        // Cleared first, so the next block can post again. The counters are read when this runs
        // and so include blocks written since the post.
        state->progressPosted = false;
        Downloader* owner = self->owner;
        if (!owner || state->ended || state->cancelled || !owner->onTaskProgress) return;
        owner->onTaskProgress(*state->task, state->received, state->expected);
    });
}

namespace {

// Runs on the worker inside curl_multi_perform. Returning anything other than n makes libcurl end
// the transfer.
std::size_t writeData(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* state = static_cast<Downloader::TaskState*>(userdata);
    std::size_t n = size * count;
    long httpCode = 0;
    curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &httpCode);
    // An error page is not the file.
    if (httpCode < 200 || httpCode > 299) return n;
    if (std::fwrite(data, 1, n, state->file) != n) {
        state->writeFailed = true;
        // Too few bytes reported, so libcurl stops; finish() then sees writeFailed and reports
        // FileIO.
        return 0;
    }
    state->received += static_cast<std::int64_t>(n);
    curl_off_t length = -1;
    if (curl_easy_getinfo(state->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        state->expected = length;
    // exchange returns the old value, so a report is posted just when none is waiting.
    if (!state->progressPosted.exchange(true)) {
        // libcurl hands back a raw pointer, while the posted function needs shared ownership, so
        // the matching shared_ptr is looked up in active.
        for (const auto& active : state->shared->active)
            if (active.get() == state) {
                state->shared->postProgress(active);
                break;
            }
    }
    return n;
}

} // namespace

} // namespace engine
