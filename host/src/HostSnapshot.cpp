#include "host/src/HostSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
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

HostSnapshot::HostSnapshot(std::string dir, bool pictures) : _dir(std::move(dir)), _pictures(pictures) {}

HostSnapshot::~HostSnapshot() = default;

bool HostSnapshot::save(const engine::Image& picture, const std::string& name) {
    const std::string path = _dir + "/" + name;
    if (!picture.saveToFile(path)) {
        engine::log(engine::LogLevel::Error, "snapshot: cannot write %s", path.c_str());
        return false;
    }
    ++_written;
    return true;
}

void HostSnapshot::afterFrame(long frame) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // Settled: a screen of its own, not a transition, and none waiting to come in.
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    // A change under way forgets the last screen: the next one may take its address.
    if (!scene || director->getNextScene() || dynamic_cast<engine::TransitionScene*>(scene) ||
        (manager && manager->getChangeState() != PelmoraSceneManager::CHANGE_IDLE)) {
        writeHeld();
        if (_scene) _sheet.screenLeaving();
        _scene = nullptr;
        _settledFrames = 0;
        _pictured = false;
        return;
    }
    if (scene != _scene) {
        // Swapped with no transition between: the one before has gone.
        if (_scene) {
            writeHeld();
            _sheet.screenLeaving();
        }
        _scene = scene;
        _settledFrames = 0;
        _pictured = false;
    }
    if (_pictured) return;
    // A screen is held from its second settled frame: one that passes straight on (the
    // tutorial hub opens its step's screen on its first frame) was never there to see.
    if (++_settledFrames < 2) return;
    // Pictured once nothing shown moves (its caption and panels have slid in), or as it
    // stands after kShownFrames when something keeps moving. One that goes sooner is
    // pictured on its last settled frame, without the labels still sliding in or out.
    const bool still = !moving(scene);
    const bool shown = still || _settledFrames >= kShownFrames;
    hold(frame, scene, !shown);
    if (shown) {
        writeHeld();
        _pictured = true;
    }
}

// The node runs an action, or a layout timeline that moves what is under it.
bool HostSnapshot::movesItself(const engine::Node* node) {
    if (node->getNumberOfRunningActions() > 0) return true;
    const auto* timelines = dynamic_cast<const engine::LayoutAnimationManager*>(node->getUserObject());
    return timelines && timelines->getRunningSequenceName();
}

// Something shown moves.
bool HostSnapshot::moving(const engine::Node* node) {
    if (!node->isVisible()) return false;
    if (movesItself(node)) return true;
    for (const engine::Node* child : node->getChildren())
        if (moving(child)) return true;
    return false;
}

// Keeps what this frame shows of the screen, in place of an earlier frame's.
void HostSnapshot::hold(long frame, engine::Scene* scene, bool withoutMoving) {
    _held.any = true;
    _held.frame = frame;
    _held.sceneType = currentSceneType();
    _held.labels.clear();
    appendLabels(scene, "", withoutMoving, _held.labels);
    if (_pictures) _held.picture = engine::Director::getInstance()->drawFramePicture();
}

void HostSnapshot::writeHeld() {
    if (!_held.any) return;
    _held.any = false;
    char name[64];
    const int type = _held.sceneType;
    if (type >= 0) {
        std::snprintf(name, sizeof name, "frame-%05ld-scene-%d", _held.frame, type);
    } else {
        std::snprintf(name, sizeof name, "frame-%05ld", _held.frame); // no scene manager: no type
    }
    const std::string base = name;
    const std::string path = _dir + "/" + base + ".labels";
    if (!engine::FileUtils::getInstance()->writeStringToFile(_held.labels, path))
        engine::log(engine::LogLevel::Error, "snapshot: cannot write %s", path.c_str());
    if (!_pictures) return;
    std::unique_ptr<engine::Image> picture = std::move(_held.picture);
    if (picture && save(*picture, base + ".png"))
        _sheet.addScreen(_held.frame, type,
                         type >= 0 ? PelmoraSceneManager::getPelmoraSceneTypeToString(type) : "",
                         base + ".png", *picture);
}

// One line per shown label with text: its world box (x, y, width, height), its path of
// names from the scene, and its text; and one line, "shade" and the box and path, per shown
// colour layer over the whole window (a popup's shade): what is listed before it is under
// it. Nodes come in the order they are drawn. withoutMoving: what moves (or moves with a
// parent) is left out.
void HostSnapshot::appendLabels(const engine::Node* node, const std::string& path, bool withoutMoving,
                                std::string& out) {
    if (!node->isVisible()) return;
    if (withoutMoving && movesItself(node)) return;
    const std::string here = path + "/" + (node->getName().empty() ? node->getTypeName() : node->getName());
    auto worldBox = [](const engine::Node* n) {
        const engine::Size size = n->getContentSize();
        const engine::Vec2 a = n->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b = n->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    auto boxText = [](const engine::Rect& r) {
        char box[128];
        std::snprintf(box, sizeof box, "%.1f\t%.1f\t%.1f\t%.1f\t", static_cast<double>(r.origin.x),
                      static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                      static_cast<double>(r.size.height));
        return std::string(box);
    };
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->getString().empty()) {
        std::string text = label->getString();
        for (char& c : text)
            if (c == '\n' || c == '\t') c = ' ';
        out += boxText(worldBox(label)) + here + "\t" + text + "\n";
    } else if (const auto* layer = dynamic_cast<const engine::LayerColor*>(node);
               layer && layer->getOpacity() > 0) {
        const engine::Rect box = worldBox(layer);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        if (box.origin.x <= 0.5f && box.origin.y <= 0.5f && box.getMaxX() >= win.width - 0.5f &&
            box.getMaxY() >= win.height - 0.5f)
            out += "shade\t" + boxText(box) + here + "\n";
    }
    // Children are drawn after their parent, by drawing order and then as they came.
    std::vector<const engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (const engine::Node* child : children)
        appendLabels(child, here, withoutMoving, out);
}

void HostSnapshot::finish(long frames) {
    writeHeld(); // the screen the run ended on
    if (!_pictures) return;
    char name[64];
    std::snprintf(name, sizeof name, "last-frame-%05ld.png", frames);
    std::unique_ptr<engine::Image> last = engine::Director::getInstance()->drawFramePicture();
    if (last) {
        save(*last, name);
    } else {
        engine::log(engine::LogLevel::Error, "snapshot: cannot draw the last frame");
    }
    _sheet.write(_dir);
}

} // namespace host
