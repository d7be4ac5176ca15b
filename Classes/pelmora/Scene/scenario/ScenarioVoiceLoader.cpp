/*
 * Collects story ids, fetches whichever of their two bank files are not yet on the device, and
 * loads the banks once the download reports its end. Ids must be registered before startDownload,
 * which builds its targets from the list as it stands; the same list then drives the loading.
 * Releasing drops the banks and the ids together, so a later round needs its stories registered
 * again.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioVoiceLoader.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"

namespace {

std::string bankName(const char* format, std::int64_t storyId) {
    // Room enough for any 64-bit id: 6 characters of prefix, at most 20 of number and 4 of
    // extension make 30, plus the terminator.
    char name[48];
    std::snprintf(name, sizeof name, format, static_cast<long long>(storyId));
    return name;
}

std::string serverFolder() {
    return ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl() + "story_voice/android/";
}

std::string localFolder() {
    return PlatformUtils::getDownloadResourcePath() + "pelmora/story/";
}

} // namespace

ScenarioVoiceLoader::ScenarioVoiceLoader() = default;

ScenarioVoiceLoader::~ScenarioVoiceLoader() {
    releaseResource();
}

void ScenarioVoiceLoader::registerStoryId(std::int64_t storyId) {
    if (storyId != 0) _storyIds.push_back(storyId);
}

void ScenarioVoiceLoader::startDownload(std::function<void()> callback) {
    // unique() drops only neighbouring equals, so the sort comes first: 7, 3, 7 becomes 3, 7 and
    // each bank is queued once.
    _storyIds.sort();
    _storyIds.unique();
    _onFinished = std::move(callback);
    const std::string server = serverFolder();
    const std::string local = localFolder();
    std::list<TargetInfo> targets;
    for (std::int64_t id : _storyIds) {
        for (const char* format : {"story_%lld.acb", "story_%lld.awb"}) {
            const std::string name = bankName(format, id);
            if (!engine::FileUtils::getInstance()->isFileExist(local + name))
                targets.emplace_back(server + name, local + name, 0, 0);
        }
    }
    downloadFiles(targets, [this] { onFinishedDownload(); });
}

void ScenarioVoiceLoader::onFinishedDownload() {
    const std::string local = localFolder();
    for (std::int64_t id : _storyIds) {
        const std::string acb = local + bankName("story_%lld.acb", id);
        // A story whose .acb is not there is passed over; the others still load and the callback
        // still runs.
        if (!engine::FileUtils::getInstance()->isFileExist(acb)) continue;
        _binder.loadAcb(acb, local + bankName("story_%lld.awb", id));
    }
    if (_onFinished) _onFinished();
}

void ScenarioVoiceLoader::releaseResource() {
    _binder.releaseAll();
    _storyIds.clear();
}
