#include "host/src/Journey.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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
        } else if (w[0] == "request" || w[0] == "norequest" || w[0] == "row") {
            if (w.size() < 2 || w[1] == "within") return bad("a path or table name is missing");
            step.kind = w[0] == "request"     ? JourneyStep::Kind::Request
                        : w[0] == "norequest" ? JourneyStep::Kind::NoRequest
                                              : JourneyStep::Kind::Row;
            step.name = w[1];
            for (; next < w.size() && w[next] != "within"; ++next) {
                const std::size_t eq = w[next].find('=');
                if (eq == std::string::npos || eq == 0) return bad("a check is written key=value");
                step.fields.emplace_back(w[next].substr(0, eq), w[next].substr(eq + 1));
            }
            if (step.kind == JourneyStep::Kind::NoRequest && !step.fields.empty())
                return bad("norequest takes only a path");
            if (step.kind == JourneyStep::Kind::Row && step.fields.empty()) return bad("row needs a check");
        } else if (w[0] == "requests") {
            if (w.size() != 3 || !parseCount(w[2], step.count))
                return bad("requests takes a path and a whole number");
            step.kind = JourneyStep::Kind::Requests;
            step.name = w[1];
            next = 3;
        } else if (w[0] == "file" || w[0] == "nofile") {
            if (w.size() < 2) return bad("a file name is missing");
            // Only names inside the data folder.
            const std::string& name = w[1];
            if (name.front() == '/' || name.find("..") != std::string::npos)
                return bad("a file is named inside the data folder");
            step.kind = w[0] == "file" ? JourneyStep::Kind::File : JourneyStep::Kind::NoFile;
            step.name = name;
        } else if (w[0] == "stop") {
            step.kind = JourneyStep::Kind::Stop;
            next = 1;
        } else {
            return bad("unknown step");
        }
        const bool waits = step.kind != JourneyStep::Kind::Frames && step.kind != JourneyStep::Kind::Stop &&
                           step.kind != JourneyStep::Kind::NoRequest &&
                           step.kind != JourneyStep::Kind::Requests;
        if (waits && w.size() > next) {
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

bool loadJourneyFile(const std::filesystem::path& path, std::vector<JourneyStep>& steps, std::string& error,
                     int depth) {
    // Deep enough for any real journey; a file that includes itself stops here.
    if (depth > 8) {
        error = "journey: " + path.string() + ": includes nest too deep";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "journey: cannot read " + path.string();
        return false;
    }
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::istringstream words(raw);
        std::string first, name, extra;
        words >> first >> name >> extra;
        if (first == "include") {
            if (name.empty() || (!extra.empty() && extra[0] != '#')) {
                error = "journey: " + path.string() + ": line " + std::to_string(lineNo) +
                        ": include takes a file";
                return false;
            }
            if (!loadJourneyFile(path.parent_path() / name, steps, error, depth + 1)) return false;
            continue;
        }
        std::vector<JourneyStep> one;
        if (!parseJourney(raw, one, error)) {
            const std::string at = "line " + std::to_string(lineNo);
            error =
                "journey: " + path.string() + ": " + at + error.substr(std::string("journey: line 1").size());
            return false;
        }
        for (JourneyStep& step : one) {
            step.line = lineNo;
            // Steps of an included file name it; the journey's own steps keep "line N".
            if (depth > 0) step.file = path.filename().string();
            steps.push_back(std::move(step));
        }
    }
    return true;
}

} // namespace

bool loadJourney(const std::string& path, std::vector<JourneyStep>& steps, std::string& error) {
    steps.clear();
    return loadJourneyFile(path, steps, error, 0);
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

namespace {

// A field's value as compact JSON: a journey writes "1001" for a string, 1001 for a number.
std::string valueText(const cJSON* item) {
    char* text = cJSON_PrintUnformatted(item);
    std::string out = text ? text : "";
    cJSON_free(text);
    return out;
}

// "a.0.b": object members by name, array elements by index.
const cJSON* fieldAt(const cJSON* root, const std::string& key) {
    const cJSON* at = root;
    std::istringstream parts(key);
    for (std::string part; at && std::getline(parts, part, '.');) {
        if (cJSON_IsArray(at)) {
            long index = 0;
            if (!parseCount(part, index)) return nullptr;
            at = cJSON_GetArrayItem(at, static_cast<int>(index));
        } else {
            at = cJSON_GetObjectItemCaseSensitive(at, part.c_str());
        }
    }
    return at;
}

std::string stepFiles(const std::string& dataDir, const std::string& name) {
    return (std::filesystem::path(dataDir) / name).string();
}

} // namespace

JourneyRunner::JourneyRunner(std::vector<JourneyStep> steps, std::function<int()> screenType,
                             std::function<bool()> settled, JourneyWorld world)
    : _steps(std::move(steps)), _world(std::move(world)), _screenType(std::move(screenType)),
      _settled(std::move(settled)) {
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
        if (_state != State::Running) break;
        std::printf("step %ld %s%sline %d: %s\n", frame, step.file.c_str(), step.file.empty() ? "" : " ",
                    step.line, step.text.c_str());
        _stepStart = frame;
        if (step.kind == JourneyStep::Kind::Stop) {
            _state = State::Stopped;
            break;
        }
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
    case JourneyStep::Kind::Request:
        return requestDone(step, frame);
    case JourneyStep::Kind::NoRequest: {
        const auto requests = _world.requests ? _world.requests() : std::vector<JourneyWorld::Request>{};
        for (const auto& r : requests)
            if (r.path == step.name) fail(step, frame, "the server got it");
        return _state == State::Running;
    }
    case JourneyStep::Kind::Requests: {
        const auto requests = _world.requests ? _world.requests() : std::vector<JourneyWorld::Request>{};
        long got = 0;
        for (const auto& r : requests)
            if (r.path == step.name) ++got;
        if (got != step.count) fail(step, frame, "the server got it " + std::to_string(got) + " times");
        return _state == State::Running;
    }
    case JourneyStep::Kind::File:
    case JourneyStep::Kind::NoFile: {
        std::error_code ec;
        const bool exists = std::filesystem::exists(stepFiles(_world.dataDir, step.name), ec);
        return exists == (step.kind == JourneyStep::Kind::File);
    }
    case JourneyStep::Kind::Row:
        return rowDone(step, frame);
    case JourneyStep::Kind::Stop:
        return true;
    }
    return false;
}

bool JourneyRunner::requestDone(const JourneyStep& step, long frame) {
    const auto requests = _world.requests ? _world.requests() : std::vector<JourneyWorld::Request>{};
    for (std::size_t i = _requestCursor; i < requests.size(); ++i) {
        if (requests[i].path != step.name) continue;
        // The first such request after the last one a step met is the one checked.
        std::unique_ptr<cJSON, void (*)(cJSON*)> param(cJSON_Parse(requests[i].paramJson.c_str()),
                                                       cJSON_Delete);
        for (const auto& [key, want] : step.fields) {
            const cJSON* item = param ? fieldAt(param.get(), key) : nullptr;
            if (!item) {
                fail(step, frame, "the request has no " + key);
                return false;
            }
            const std::string got = valueText(item);
            if (got != want) {
                fail(step, frame, "the request's " + key + " is " + got);
                return false;
            }
        }
        _requestCursor = i + 1;
        return true;
    }
    return false;
}

bool JourneyRunner::rowDone(const JourneyStep& step, long frame) {
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    if (!_world.tableRows || !_world.tableRows(step.name, rows)) {
        fail(step, frame, "the host does not read that table");
        return false;
    }
    for (const auto& row : rows) {
        bool all = true;
        for (const auto& [key, want] : step.fields) {
            bool found = false;
            for (const auto& [k, v] : row)
                if (k == key && v == want) found = true;
            all = all && found;
        }
        if (all) return true;
    }
    return false;
}

void JourneyRunner::fail(const JourneyStep& step, long frame, const std::string& why) {
    _state = State::Failed;
    _failure = "journey: " + (step.file.empty() ? "" : step.file + " ") + "line " +
               std::to_string(step.line) + " (" + step.text + "): " + why + " (frame " +
               std::to_string(frame) + ")";
}

} // namespace host
