#include "host/src/Journey.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"

namespace host {

namespace {

bool parseCount(const std::string& word, long& out) {
    if (word.empty() || word.size() > 9) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    out = std::strtol(word.c_str(), nullptr, 10);
    return true;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

bool parseJourney(const std::string& text, std::vector<JourneyStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const auto hash = raw.find('#');
        const std::string line = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;)
            w.push_back(x);
        JourneyStep step;
        step.line = lineNo;
        step.text = line;
        step.frames = JourneyRunner::kDefaultLimit;
        auto bad = [&](const char* why) {
            error = "journey: line " + std::to_string(lineNo) + ": " + why + ": " + line;
            return false;
        };
        std::size_t next = 2;
        if (w[0] == "screen") {
            long type = 0;
            if (w.size() < 2 || !parseCount(w[1], type)) return bad("screen takes a scene type");
            step.kind = JourneyStep::Kind::Screen;
            step.sceneType = static_cast<int>(type);
        } else if (w[0] == "node" || w[0] == "tap") {
            if (w.size() < 2) return bad("a node name is missing");
            step.kind = w[0] == "node" ? JourneyStep::Kind::Node : JourneyStep::Kind::Tap;
            step.name = w[1];
        } else if (w[0] == "frames") {
            if (w.size() != 2 || !parseCount(w[1], step.frames) || step.frames == 0)
                return bad("frames takes a positive whole number");
            step.kind = JourneyStep::Kind::Frames;
            next = 2;
        } else {
            return bad("unknown step");
        }
        if (step.kind != JourneyStep::Kind::Frames && w.size() > next) {
            if (w.size() != next + 2 || w[next] != "within" || !parseCount(w[next + 1], step.frames) ||
                step.frames == 0)
                return bad("a wait ends with 'within N' frames");
        } else if (w.size() > next) {
            return bad("too many words");
        }
        steps.push_back(std::move(step));
    }
    return true;
}

namespace {

// "key=value" matches a node's type, tag or one of its dump fields; anything else its name.
bool nodeMatches(engine::Node* node, const std::string& name) {
    const std::size_t eq = name.find('=');
    if (eq == std::string::npos || eq == 0) return node->getName() == name;
    const std::string key = name.substr(0, eq);
    const std::string value = name.substr(eq + 1);
    if (key == "type") return node->getTypeName() == value;
    if (key == "tag") return std::to_string(node->getTag()) == value;
    engine::DumpWriter fields;
    node->dumpProperties(fields);
    for (const auto& [k, v] : fields.fields())
        if (k == key && v == value) return true;
    return false;
}

} // namespace

engine::Node* findVisibleNode(engine::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (nodeMatches(root, name)) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findVisibleNode(child, name)) return found;
    return nullptr;
}

JourneyRunner::JourneyRunner(std::vector<JourneyStep> steps, std::function<int()> screenType,
                             std::function<bool()> settled)
    : _steps(std::move(steps)), _screenType(std::move(screenType)), _settled(std::move(settled)) {
    if (_steps.empty()) _state = State::Done;
}

JourneyRunner::State JourneyRunner::afterFrame(long frame) {
    while (_state == State::Running) {
        const JourneyStep& step = _steps[_at];
        if (!stepDone(step, frame)) {
            if (_state == State::Running && step.kind != JourneyStep::Kind::Frames &&
                frame - _stepStart >= step.frames)
                fail(step, frame, "not met within " + std::to_string(step.frames) + " frames");
            break;
        }
        std::printf("step %ld line %d: %s\n", frame, step.line, step.text.c_str());
        _stepStart = frame;
        if (++_at == _steps.size()) _state = State::Done;
        // A tap or a count of frames needs frames to act; waits met at once go on.
        if (step.kind == JourneyStep::Kind::Tap || step.kind == JourneyStep::Kind::Frames) break;
    }
    return _state;
}

bool JourneyRunner::stepDone(const JourneyStep& step, long frame) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    switch (step.kind) {
    case JourneyStep::Kind::Screen:
        return _screenType() == step.sceneType;
    case JourneyStep::Kind::Node:
        return findVisibleNode(scene, step.name) != nullptr;
    case JourneyStep::Kind::Tap: {
        // Only on a settled screen: a finger during a transition would be refused.
        if (!_settled()) return false;
        engine::Node* node = findVisibleNode(scene, step.name);
        if (!node) return false;
        const auto& size = node->getContentSize();
        const auto centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::input::tap(centre.x, centre.y);
        return true;
    }
    case JourneyStep::Kind::Frames:
        return frame - _stepStart >= step.frames;
    }
    return false;
}

void JourneyRunner::fail(const JourneyStep& step, long frame, const std::string& why) {
    _state = State::Failed;
    _failure = "journey: line " + std::to_string(step.line) + " (" + step.text + "): " + why + " (frame " +
               std::to_string(frame) + ")";
}

} // namespace host
