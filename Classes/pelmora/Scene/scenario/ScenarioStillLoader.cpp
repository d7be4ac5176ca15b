/*
 * Builds the server address and cache path of a still and leaves the transfer to the
 * PelmoraDownloader base. Both end in the same relative path, so the cache folder mirrors the
 * server's.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

ScenarioStillLoader::ScenarioStillLoader() = default;

std::string ScenarioStillLoader::getStillImageUrl(int stillId) {
    return PelmoraDownloader::getServerUrl() +
           PelmoraResourceUtil::getStillImagePath(stillId, PelmoraResourceUtil::STILL_IMAGE_FULL);
}

std::string ScenarioStillLoader::getStillImagePath(int stillId) {
    return PlatformUtils::getCachePath() + "pelmora/still/" +
           PelmoraResourceUtil::getStillImagePath(stillId, PelmoraResourceUtil::STILL_IMAGE_FULL);
}

void ScenarioStillLoader::load(int stillId, std::function<void()> onLoaded) {
    // Zero or a negative id needs no download; the callback still runs, at once, so a waiting
    // caller goes on.
    if (stillId <= 0) {
        if (onLoaded) onLoaded();
        return;
    }
    downloadFile(getStillImageUrl(stillId), getStillImagePath(stillId), onLoaded);
}

void ScenarioStillLoader::load(const std::list<int>& stillIds, std::function<void()> onLoaded) {
    std::list<int> ids = stillIds;
    // unique drops neighbouring duplicates only, hence the sort: 7, 3, 7 becomes 3, 7.
    ids.sort();
    ids.unique();
    std::list<TargetInfo> targets;
    for (int id : ids)
        targets.emplace_back(getStillImageUrl(id), getStillImagePath(id));
    if (targets.empty()) {
        if (onLoaded) onLoaded();
        return;
    }
    downloadFiles(targets, onLoaded);
}
