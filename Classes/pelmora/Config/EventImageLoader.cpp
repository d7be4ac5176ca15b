#include "Classes/pelmora/download/EventImageLoader.h"

#include <list>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

std::vector<std::string> EventImageLoader::collectPaths() {
    std::vector<std::string> paths;
    auto add = [&paths](const char* folder, const std::string& name) {
        if (name.empty()) return;
        std::string path;
        // Names come from master rows and the reply: one must not climb out of its folder.
        if (!SafePathJoin::join(folder, name, path)) {
            engine::log(engine::LogLevel::Error, "EventImageLoader: refused picture name \"%s\"",
                        name.c_str());
            return;
        }
        // A file named twice stays twice: the installer fetches one request after the other,
        // each to a part file renamed into place, so the two never write one file at once.
        paths.push_back(path);
    };
    ConfigEvent* event = ConfigEvent::getInstance();
    const MPlanEvent& row = MPlanEventDao::selectById(event->getEventId());
    add("images/backgrounds/", row.backgroundImgFile);
    add("images/backgrounds/", row.backgroundImgFileAfterComp);
    add("images/ui/", row.introductionFile);
    for (auto [it, end] = MEventCardDao::selectAll(); it != end; ++it) {
        if (it->second.planEventId != row.planEventId) continue;
        const MEventCardSceneConfig& scene = MEventCardSceneConfigDao::selectById(it->second.eventCardId);
        add("images/backgrounds/", scene.eventTopBackgroundImageId.str());
        add("images/ui/", scene.eventTopLogoFile.str());
    }
    add("images/ui/", event->getEventImageId());
    return paths;
}

void EventImageLoader::load(std::function<void()> onDone) {
    std::list<TargetInfo> targets;
    for (const std::string& path : collectPaths()) {
        TargetInfo target;
        if (makeVolatileTarget(path, target)) targets.push_back(target);
    }
    downloadFiles(targets, onDone);
}
