#pragma once
// Download groups over the installer queue: a list of targets becomes one group with
// progress and a completion called once every file of it has been dealt with.
// (What the resource layer needs of it so far; the cache housekeeping is not here.)
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

class PelmoraDownloader : public engine::Ref {
public:
    struct TargetInfo {
        std::string url;
        std::string path;
        std::int64_t value1 = 0; // carried, not read
        std::int64_t value2 = 0;
    };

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

    // What a failed file does: 0 counts it as dealt with, 1 pauses the installer, 2 retries.
    void setRetryMode(int mode) { retryMode = mode; }

    // The asset server's loose files ("volatile/") and their local cache folder.
    static std::string getServerUrl();
    static std::string getCachePath();
    static void removeFiles(const std::string& dir, bool recursive);
    static void createDirectory(const std::string& path);

private:
    struct DownloadGroup {
        std::int64_t groupId = 0;
        std::vector<std::pair<std::int64_t, bool>> targets; // installer request id, done
        std::function<void()> onFinished;
        bool finished = false;
    };

    std::int64_t lastGroupId = 0;
    std::list<DownloadGroup> groups;
    int retryMode = 1;
    // Requests of a destroyed downloader must not reach it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
