#include "host/src/HostSnapshot.h"

#include <cstdio>
#include <memory>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace host {

namespace {
int currentSceneType() {
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return manager ? manager->getCurrentPelmoraSceneType() : -1;
}
} // namespace

bool HostSnapshot::start() {
    if (!engine::FileUtils::getInstance()->createDirectory(_dir)) {
        engine::log(engine::LogLevel::Error, "snapshot: cannot make the folder %s", _dir.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<engine::Image> HostSnapshot::save(const std::string& name) {
    std::unique_ptr<engine::Image> picture = engine::Director::getInstance()->drawFramePicture();
    const std::string path = _dir + "/" + name;
    if (!picture || !picture->saveToFile(path)) {
        engine::log(engine::LogLevel::Error, "snapshot: cannot write %s", path.c_str());
        return nullptr;
    }
    ++_written;
    return picture;
}

void HostSnapshot::afterFrame(long frame) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // Settled: a screen of its own, not a transition, and none waiting to come in.
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    // A change under way forgets the last screen: the next one may take its address.
    if (!scene || director->getNextScene() || dynamic_cast<engine::TransitionScene*>(scene) ||
        (manager && manager->getChangeState() != PelmoraSceneManager::CHANGE_IDLE)) {
        if (_lastScene) _sheet.screenLeaving();
        _lastScene = nullptr;
        return;
    }
    if (scene == _lastScene) return;
    _lastScene = scene;
    char name[64];
    const int type = currentSceneType();
    if (type >= 0) {
        std::snprintf(name, sizeof name, "frame-%05ld-scene-%d.png", frame, type);
    } else {
        std::snprintf(name, sizeof name, "frame-%05ld.png", frame); // no scene manager: no type
    }
    if (std::unique_ptr<engine::Image> picture = save(name))
        _sheet.addScreen(frame, type, type >= 0 ? PelmoraSceneManager::getPelmoraSceneTypeToString(type) : "",
                         name, *picture);
}

void HostSnapshot::finish(long frames) {
    char name[64];
    std::snprintf(name, sizeof name, "last-frame-%05ld.png", frames);
    save(name);
    _sheet.write(_dir);
}

} // namespace host
