#pragma once
// Downloads files over HTTP(S) on a worker thread of its own, several at a time.
// A file is written to a temporary file beside its destination and renamed into
// place only once it arrived whole with a 2xx answer, so the destination never
// holds a partial file (an older file there stays until the new one replaces it).
// A destination folder that does not exist is created.
//
// Tasks are created, cancelled and reported on the main thread (callbacks run
// through the director's queue). Each task ends with exactly one call of
// onFileTaskSuccess or onTaskError; progress calls come before it. Destroying the
// downloader cancels its unfinished tasks silently: no callback runs afterwards
// and their temporary files are removed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

struct DownloaderHints {
    int maxConcurrentTasks = 4;
    int timeoutForConnect = 15; // seconds
    int timeoutForStall = 30;   // seconds without a byte before a task fails; 0: never
    std::string caFile;         // trusted CA certificates (PEM); empty: the system's
};

class Downloader {
public:
    enum class ErrorCode {
        Network,    // no answer, broken or truncated transfer, time-out, TLS refused
        HttpStatus, // the server answered outside 2xx (httpCode says which)
        FileIO,     // the destination could not be written
        Cancelled,  // cancelTask
    };

    Downloader();
    explicit Downloader(const DownloaderHints& hints);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Null (and logged) for an empty URL or path, or a path another unfinished task
    // of this downloader writes.
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url,
                                                               const std::string& storagePath,
                                                               const std::string& identifier = "");
    // The task ends with onTaskError(Cancelled) on a later frame, unless it has
    // already ended; false then.
    bool cancelTask(const std::shared_ptr<const DownloadTask>& task);

    // Unfinished tasks of every downloader (main thread). A stepped run waits for
    // them before a frame, so a download costs no frames that depend on the machine.
    static std::size_t getUnfinishedTaskCount();

    // Bytes received so far and the size the server announced (-1 when unknown).
    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t expected)> onTaskProgress;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    // httpCode is the server's status, 0 when none arrived.
    std::function<void(const DownloadTask&, ErrorCode, long httpCode, const std::string& message)>
        onTaskError;

    struct Shared;
    struct TaskState;

private:
    std::shared_ptr<Shared> _shared;
    std::map<const DownloadTask*, std::shared_ptr<TaskState>> _tasks; // unfinished, main thread
    friend struct Shared;
};

} // namespace engine
