#pragma once
// Fetches loose resource files from the asset server into the volatile cache in
// groups, with progress; scrambled downloads ("PLDL") are descrambled and verified
// by MD5 before they count. Every file is written to "<path>.part" by the installer
// and renamed into place only once complete (and, when given, of the expected size
// and MD5). Also the cache housekeeping. Formats: docs/formats/pldl.md.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {
class Event;
}
class PelmoraPopupBase;

namespace testsupport {
struct TestAccess;
}

class PelmoraDownloader : public engine::Ref {
public:
    struct TargetInfo {
        TargetInfo() = default;
        TargetInfo(std::string u, std::string p, std::int64_t v1 = 0, std::int64_t v2 = 0)
            : url(std::move(u)), path(std::move(p)), reserved1(v1), reserved2(v2) {}
        std::string url;
        std::string path;
        std::int64_t reserved1 = 0;
        std::int64_t reserved2 = 0;
    };
    struct DownloadGroup {
        std::int64_t groupId = 0;
        std::list<std::pair<std::int64_t, bool>> targets; // installer request id, done
        std::function<void()> onFinished;
        bool finished = false;
        std::size_t remaining = 0; // targets not done yet
    };
    enum RetryMode : int { RETRY_COUNT_AS_DONE = 0, RETRY_PAUSE = 1, RETRY_AT_ONCE = 2 };

    // The PLDL keystream's start words (shared with the producer of such files).
    static constexpr std::uint64_t kPldlSeed[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull,
                                                   0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

    PelmoraDownloader() = default;
    ~PelmoraDownloader() override;

    std::int64_t downloadFiles(const std::list<TargetInfo>& targets, const std::function<void()>& onFinished);
    std::int64_t downloadFile(const std::string& url, const std::string& path,
                              const std::function<void()>& onFinished);
    void checkFinishDownloadGroup(long requestId);
    void cancel(long groupId);
    void cancelAll();

    bool isBusy() const;
    bool isBusyGroup(long groupId) const;
    float getProgress(long groupId) const;
    float getProgressAll() const;
    int getTargetNum(long groupId) const;
    int getTargetNumAll() const;
    std::int64_t getContentsSize(long groupId) const;
    std::int64_t getReceivedSize(long groupId) const;

    void setRetryMode(int mode) { retryMode = mode; }
    bool keyBackClicked(engine::Event* event);
    // The back key (key code 6) goes to keyBackClicked.
    void onKeyReleased(int keyCode, engine::Event* event);

    // A target for a name the server gave: server URL + name, volatile cache + name.
    // False (and out untouched) when the name could reach outside the cache.
    static bool makeVolatileTarget(const std::string& name, TargetInfo& out);

    static std::string getServerUrl();
    static std::string getCachePath();
    static void removeFiles(const std::string& dir, bool recursive);
    static void removeOldFiles(const std::string& dir, bool recursive, long time);
    static bool createDirectory(const std::string& path);
    static void clearCacheAll();
    static void removeSoundResourceFiles();
    static void checkCacheVersion();
    // Descrambles a PLDL file in place; a file that fails its digest is deleted.
    // Returns false when the file was PLDL and failed (or could not be rewritten).
    static bool decodePldl(const std::string& path);
    // Applies the keystream from its start words to the bytes; state carries across calls.
    struct PldlStream {
        std::uint64_t x = kPldlSeed[0], y = kPldlSeed[1], z = kPldlSeed[2], w = kPldlSeed[3];
        void apply(unsigned char* bytes, std::size_t length);
    };

private:
    friend struct testsupport::TestAccess;
    static bool isPldl(const std::string& path);

    static std::string getCacheInfoPath();
    DownloadGroup* findGroup(long groupId);
    const DownloadGroup* findGroup(long groupId) const;
    void resumeLater();

    std::int64_t lastGroupId = 0;
    std::list<DownloadGroup> groups;
    int retryMode = RETRY_PAUSE;
    // Failures by request id: a file failing for good would hold the app's one queue for ever.
    std::map<std::int64_t, int> failedTries;
    // Request id -> group and target: walking all targets, a draw of 100 000 files took minutes.
    std::unordered_map<std::int64_t,
                       std::pair<DownloadGroup*, std::list<std::pair<std::int64_t, bool>>::iterator>>
        targetIndex;
    PelmoraPopupBase* popup = nullptr;
};

// Fetches the pictures of the web animations on show now.
class WebAnimImageDownloader : public PelmoraDownloader {
public:
    // The group id; names the master data gives that could reach outside the cache are skipped.
    std::int64_t load(const std::function<void()>& onFinished);
};
