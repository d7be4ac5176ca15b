/*
 * Turns a journey file into a list of steps and carries them out in order against the running
 * scene. load checks the whole syntax up front, so beforeFrame can convert arguments without error
 * handling. On each call beforeFrame records the current scene type, then asks stepMet about the
 * current step, moving on through met steps until one has to wait. Asking is not free of effects:
 * a tap step sends its touch in the very check that reports it met.
 */
#include "host/src/HostJourney.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {

// Depth first, a parent before its children, and the first match wins. An invisible node hides its
// whole subtree, and a null node counts as no match.
engine::Node* findVisibleByName(engine::Node* node, const std::string& name) {
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findVisibleByName(child, name)) return found;
    return nullptr;
}

engine::Node* findInRunningScene(const std::string& name) {
    return findVisibleByName(engine::Director::getInstance()->getRunningScene(), name);
}

PelmoraSceneManager* sceneManager() {
    return dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
}

} // namespace

bool HostJourney::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        const std::size_t hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        Step step;
        step.line = line;
        step.text = text;
        // Blank and comment-only lines end here, after the line count has risen, so error messages
        // still give the file's own numbering.
        if (!(words >> step.verb)) continue;
        if (!(words >> step.argument)) {
            error = path + ":" + std::to_string(line) + ": \"" + step.verb + "\" needs an argument";
            return false;
        }
        step.limit = kDefaultWaitFrames;
        std::string limit;
        if (words >> limit) {
            char* end = nullptr;
            step.limit = std::strtol(limit.c_str(), &end, 10);
            // *end is the first character strtol left unread: "60" passes, "60x" is refused.
            if (!end || *end || step.limit <= 0) {
                error = path + ":" + std::to_string(line) + ": the frame limit must be a positive number";
                return false;
            }
        }
        if (step.verb != "wait-scene" && step.verb != "wait-visible" && step.verb != "tap" &&
            step.verb != "frames") {
            error = path + ":" + std::to_string(line) + ": unknown step \"" + step.verb + "\"";
            return false;
        }
        // stepMet reads these arguments with atoi and atol, which report no errors. Zero is
        // allowed: "frames 0" is met at once.
        if (step.verb == "frames" || step.verb == "wait-scene") {
            char* end = nullptr;
            const long n = std::strtol(step.argument.c_str(), &end, 10);
            if (!end || *end || n < 0) {
                error = path + ":" + std::to_string(line) + ": \"" + step.verb + "\" takes a whole number";
                return false;
            }
        }
        _steps.push_back(step);
    }
    return true;
}

bool HostJourney::stepMet(const Step& step) {
    PelmoraSceneManager* manager = sceneManager();
    const bool idle = manager && manager->getChangeState() == PelmoraSceneManager::CHANGE_IDLE;
    if (step.verb == "wait-scene") {
        const int type = std::atoi(step.argument.c_str());
        // A screen that the app passed through between two checks counts as reached.
        for (int seen : _seenTypes)
            if (seen == type && (!manager || manager->getCurrentPelmoraSceneType() != type || idle))
                return true;
        return false;
    }
    if (step.verb == "wait-visible") return findInRunningScene(step.argument) != nullptr;
    // With "frames 3" the count is 0, 1 and 2 on the first three checks and each lets a frame run;
    // the fourth check meets the step.
    if (step.verb == "frames") return _stepFrames >= std::atol(step.argument.c_str());
    if (step.verb == "tap") {
        // Touches reach a screen once its entering fade has ended.
        if (!idle) return false;
        engine::Node* node = findInRunningScene(step.argument);
        if (!node) return false;
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        std::printf("tap %s %.0f %.0f\n", step.argument.c_str(), centre.x, centre.y);
        std::fflush(stdout);
        engine::input::tap(centre.x, centre.y);
        return true;
    }
    return false;
}

bool HostJourney::beforeFrame(long) {
    if (PelmoraSceneManager* manager = sceneManager()) {
        const int type = manager->getCurrentPelmoraSceneType();
        if (_seenTypes.empty() || _seenTypes.back() != type) _seenTypes.push_back(type);
    }
    while (_next < _steps.size()) {
        const Step& step = _steps[_next];
        if (stepMet(step)) {
            if (step.verb == "wait-scene") {
                // Later waits look only at what comes after this screen.
                const int type = std::atoi(step.argument.c_str());
                // With 1, 4, 7 seen, a met wait for 4 leaves 4, 7, so a later wait for 1 needs a
                // new visit.
                while (!_seenTypes.empty() && _seenTypes.front() != type)
                    _seenTypes.erase(_seenTypes.begin());
            }
            ++_next;
            _stepFrames = 0;
            continue;
        }
        // Tested only after stepMet has said no, so a wait met on its last check still passes.
        if (step.verb != "frames" && _stepFrames >= step.limit) {
            _failure = "step " + std::to_string(step.line) + " (" + step.verb + " " + step.argument +
                       ") not met in " + std::to_string(step.limit) + " frames";
            return false;
        }
        ++_stepFrames;
        return true;
    }
    return true;
}

} // namespace host
