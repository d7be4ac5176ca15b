#pragma once
// First-in, first-out download queue over the web installer, driven once per frame on
// the main thread. A file is fetched to "<path>.part" and renamed into place only when
// the copy is complete and matches the size and MD5 it was requested with (when given);
// an existing destination is trusted only when it matches them.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "middleware/CriFsWebInstaller.h"

class FileInstaller : public engine::Ref {
public:
    enum CallbackRetVal { Finish = 0, Retry = 1, Pause = 2 };
    // The web installer's error codes 0-8, and one of ours: the file did not match the
    // size or MD5 it was requested with (it was deleted).
    enum ResultCode {
        RESULT_NONE = 0,
        RESULT_TIMEOUT = 1,
        RESULT_MEMORY = 2,
        RESULT_LOCALFS = 3,
        RESULT_DNS = 4,
        RESULT_CONNECTION = 5,
        RESULT_SSL = 6,
        RESULT_HTTP = 7,
        RESULT_INTERNAL = 8,
        RESULT_VERIFY = 9,
        // The reply grew past the request's size limit; the copy was stopped and deleted.
        RESULT_TOO_LARGE = 10,
    };
    // The largest download of a request that names no size (a setting).
    static constexpr std::int64_t kDefaultSizeLimit = 512LL << 20;
    // What configuration texts (line lists, asset lists, resource configurations) may weigh.
    static constexpr std::int64_t kConfigSizeLimit = 8LL << 20;

    struct Request {
        std::string url;
        std::string path;
        std::int64_t id = 0;
        std::function<CallbackRetVal(const Request&)> callback;
        float progress = 0;
        bool retry = false;
        ResultCode resultCode = RESULT_NONE;
        int httpStatus = 0;
        std::int64_t contentsSize = 0;
        std::int64_t receivedSize = 0;
        // What the finished file must be: size in bytes (-1: not checked) and lowercase
        // or uppercase hex MD5 (empty: not checked).
        std::int64_t expectedSize = -1;
        std::string expectedMd5;
        // The most bytes the reply may bring: the expected size when one is given,
        // otherwise this (-1: the default limit).
        std::int64_t sizeLimit = -1;
    };
    using Callback = std::function<CallbackRetVal(const Request&)>;

    static FileInstaller* getInstance();
    // Drops the instance (tests, teardown), dropping its queue; the next getInstance
    // starts clean.
    static void destroyInstance();
    static void initialize();
    static void finalize();

    std::int64_t request(const std::string& url, const std::string& path, Callback callback, bool retry);
    // The same, with the checks the finished file must pass.
    std::int64_t request(const std::string& url, const std::string& path, Callback callback, bool retry,
                         std::int64_t expectedSize, const std::string& expectedMd5,
                         std::int64_t sizeLimit = -1);
    // Drops the request without calling it back; a copy under way stops and its
    // temporary file is deleted.
    void cancel(long id);

    static void setDefaultSizeLimit(std::int64_t bytes);
    static std::int64_t getDefaultSizeLimit();
    // The limit that applies to a request.
    static std::int64_t sizeLimitOf(const Request& request);

    float getProgress(long id) const;
    std::int64_t getContentsSize(long id) const;
    std::int64_t getReceivedSize(long id) const;
    double getTotalProgress() const { return totalProgress; }
    std::string getCurrentTarget() const;
    float getCurrentProgress() const;
    bool isBusy() const { return !requests.empty() || state == 1; }
    bool isPaused() const { return paused; }
    void resume() { paused = false; }

    CallbackRetVal onFinished(const Request& request);
    void checkProgress(float dt);

    // The temporary name a download is written under.
    static std::string partPath(const std::string& path) { return path + ".part"; }
    // Whether the file at path has the size and MD5 (either may be unset).
    static bool matches(const std::string& path, std::int64_t expectedSize, const std::string& expectedMd5);

private:
    FileInstaller();
    ~FileInstaller() override;

    const Request* find(long id) const;
    void popHead();
    void startHead();
    // Checks the finished ".part" file and renames it into place; false when it failed.
    bool adoptHead(Request& head);

    std::list<Request> requests;
    // Each queued request by its id.
    std::unordered_map<std::int64_t, std::list<Request>::iterator> byId;
    std::int64_t nextId = 0;
    CriFsWebInstallerHn installer = nullptr;
    std::int64_t queuedCount = 0;
    std::int64_t completedCount = 0;
    double totalProgress = 0;
    int state = 0;
    bool paused = false;
    // The temporary file of a failed or cancelled copy: the copy may still finish (and
    // rename into it) until the installer has stopped, so it is deleted again then.
    std::string stoppedPart;
};
