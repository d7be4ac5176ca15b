#include "host/src/HostSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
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
        _arriving = nullptr;
        return;
    }
    if (scene == _lastScene) return;
    // A screen is pictured on its second settled frame: one that passes straight on (the
    // tutorial hub opens its step's screen on its first frame) was never there to see.
    if (scene != _arriving) {
        _arriving = scene;
        return;
    }
    _arriving = nullptr;
    _lastScene = scene;
    char name[64];
    const int type = currentSceneType();
    if (type >= 0) {
        std::snprintf(name, sizeof name, "frame-%05ld-scene-%d", frame, type);
    } else {
        std::snprintf(name, sizeof name, "frame-%05ld", frame); // no scene manager: no type
    }
    const std::string base = name;
    writeLabels(base + ".labels", scene);
    if (!_pictures) return;
    if (std::unique_ptr<engine::Image> picture = save(base + ".png"))
        _sheet.addScreen(frame, type, type >= 0 ? PelmoraSceneManager::getPelmoraSceneTypeToString(type) : "",
                         base + ".png", *picture);
}

void HostSnapshot::writeLabels(const std::string& name, const engine::Scene* scene) {
    std::string out;
    appendLabels(scene, "", out);
    const std::string path = _dir + "/" + name;
    if (!engine::FileUtils::getInstance()->writeStringToFile(out, path))
        engine::log(engine::LogLevel::Error, "snapshot: cannot write %s", path.c_str());
}

// One line per shown label with text: its world box (x, y, width, height), its path of
// names from the scene, and its text.
void HostSnapshot::appendLabels(const engine::Node* node, const std::string& path, std::string& out) {
    if (!node->isVisible()) return;
    const std::string here = path + "/" + (node->getName().empty() ? node->getTypeName() : node->getName());
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->getString().empty()) {
        const engine::Size size = label->getContentSize();
        const engine::Vec2 a = label->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b = label->convertToWorldSpace(engine::Vec2(size.width, size.height));
        char box[128];
        std::snprintf(box, sizeof box, "%.1f\t%.1f\t%.1f\t%.1f\t", static_cast<double>(std::min(a.x, b.x)),
                      static_cast<double>(std::min(a.y, b.y)), static_cast<double>(std::abs(b.x - a.x)),
                      static_cast<double>(std::abs(b.y - a.y)));
        std::string text = label->getString();
        for (char& c : text)
            if (c == '\n' || c == '\t') c = ' ';
        out += box + here + "\t" + text + "\n";
    }
    for (const engine::Node* child : node->getChildren())
        appendLabels(child, here, out);
}

void HostSnapshot::finish(long frames) {
    if (!_pictures) return;
    char name[64];
    std::snprintf(name, sizeof name, "last-frame-%05ld.png", frames);
    save(name);
    _sheet.write(_dir);
}

} // namespace host
