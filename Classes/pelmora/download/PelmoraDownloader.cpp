#include "Classes/pelmora/download/PelmoraDownloader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/FileInstaller.h"

PelmoraDownloader::~PelmoraDownloader() {
    *alive = false;
    cancelAll();
}

std::int64_t PelmoraDownloader::downloadFiles(const std::list<TargetInfo>& targets,
                                              const std::function<void()>& onFinished) {
    DownloadGroup group;
    FileInstaller* installer = FileInstaller::getInstance();
    std::vector<std::pair<std::int64_t, bool>> requests;
    for (const TargetInfo& t : targets) {
        const auto slash = t.url.rfind('/');
        const std::string fileName = slash == std::string::npos ? t.url : t.url.substr(slash + 1);
        if (fileName.empty()) continue;
        struct stat st {};
        if (::stat(t.path.c_str(), &st) == 0) continue;
        const auto dirEnd = t.path.rfind('/');
        if (dirEnd != std::string::npos) createDirectory(t.path.substr(0, dirEnd));
        std::weak_ptr<bool> weak = alive;
        const std::int64_t id = installer->request(
            t.url, t.path,
            [this, weak](const FileInstaller::Request& r) {
                auto still = weak.lock();
                if (!still || !*still) return FileInstaller::Finish;
                bool good = false;
                if (r.resultCode == 0) {
                    struct stat s {};
                    good = ::stat(r.path.c_str(), &s) == 0 && s.st_size > 0;
                    if (!good) std::remove(r.path.c_str());
                }
                // Not on the server: nothing to wait for.
                const bool notFound = r.resultCode == FileInstaller::RESULT_HTTP && r.httpStatus == 404;
                if (notFound || retryMode == 0 || good) {
                    checkFinishDownloadGroup(static_cast<long>(r.id));
                    return FileInstaller::Finish;
                }
                return retryMode == 2 ? FileInstaller::Retry : FileInstaller::Pause;
            },
            true);
        requests.emplace_back(id, false);
    }
    // Nothing to fetch: finished from the start, reported before the group exists.
    const bool nothing = requests.empty();
    if (nothing && onFinished) onFinished();
    group.groupId = ++lastGroupId;
    group.targets = std::move(requests);
    group.onFinished = onFinished;
    group.finished = nothing;
    groups.push_back(std::move(group));
    return lastGroupId;
}

std::int64_t PelmoraDownloader::downloadFile(const std::string& url, const std::string& path,
                                             const std::function<void()>& onFinished) {
    return downloadFiles({TargetInfo{url, path, 0, 0}}, onFinished);
}

void PelmoraDownloader::checkFinishDownloadGroup(long requestId) {
    std::vector<std::function<void()>> toCall;
    for (DownloadGroup& g : groups) {
        bool all = true;
        for (auto& t : g.targets) {
            if (t.first == requestId) t.second = true;
            all = all && t.second;
        }
        if (all != g.finished) {
            g.finished = all;
            if (all && g.onFinished) toCall.push_back(g.onFinished);
        }
    }
    for (auto& f : toCall)
        f();
}

void PelmoraDownloader::cancel(long groupId) {
    for (DownloadGroup& g : groups) {
        if (g.groupId != groupId || g.finished) continue;
        for (auto& t : g.targets)
            if (!t.second) FileInstaller::getInstance()->cancel(static_cast<long>(t.first));
    }
}

void PelmoraDownloader::cancelAll() {
    for (DownloadGroup& g : groups)
        cancel(static_cast<long>(g.groupId));
}

bool PelmoraDownloader::isBusy() const {
    for (const DownloadGroup& g : groups)
        if (!g.finished) return true;
    return false;
}

bool PelmoraDownloader::isBusyGroup(long groupId) const {
    for (const DownloadGroup& g : groups)
        if (g.groupId == groupId) return !g.finished;
    return false;
}

float PelmoraDownloader::getProgress(long groupId) const {
    for (const DownloadGroup& g : groups) {
        if (g.groupId != groupId) continue;
        if (g.targets.empty()) return 1.0f;
        float sum = 0;
        for (const auto& t : g.targets)
            sum += t.second ? 1.0f : FileInstaller::getInstance()->getProgress(static_cast<long>(t.first));
        return sum / static_cast<float>(g.targets.size());
    }
    return 0.0f;
}

float PelmoraDownloader::getProgressAll() const {
    if (groups.empty()) return 0.0f;
    float sum = 0;
    int n = 0;
    for (const DownloadGroup& g : groups)
        for (const auto& t : g.targets) {
            sum += t.second ? 1.0f : FileInstaller::getInstance()->getProgress(static_cast<long>(t.first));
            ++n;
        }
    return n == 0 ? 1.0f : sum / static_cast<float>(n);
}

int PelmoraDownloader::getTargetNum(long groupId) const {
    for (const DownloadGroup& g : groups)
        if (g.groupId == groupId) return static_cast<int>(g.targets.size());
    return 0;
}

int PelmoraDownloader::getTargetNumAll() const {
    int n = 0;
    for (const DownloadGroup& g : groups)
        n += static_cast<int>(g.targets.size());
    return n;
}

void PelmoraDownloader::removeFiles(const std::string& dir, bool recursive) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    for (const std::string& name : names) {
        const std::string path = base + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (recursive) {
                removeFiles(path, true);
                ::rmdir(path.c_str());
            }
        } else if (S_ISREG(st.st_mode)) {
            std::remove(path.c_str());
        }
    }
}

void PelmoraDownloader::createDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
}

std::string PelmoraDownloader::getServerUrl() {
    return ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl() + "volatile/";
}

std::string PelmoraDownloader::getCachePath() {
    return PlatformUtils::getCachePath() + "pelmora/cache/volatile/";
}
