#include "host/src/Journey.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/EditBox.h"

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

namespace {

// The words of a line up to its comment. A word that starts with a double quote is a text
// that runs to the closing quote, spaces and '#' included (\" and \\ inside stand for " and
// \); its quotes are not part of it. Elsewhere quotes stay in the word (questId="1001"), and
// a '#' between them is no comment either. False with why on an unclosed quote.
bool splitWords(const std::string& raw, std::vector<std::string>& words, std::string& line,
                std::string& why) {
    words.clear();
    std::string word;
    bool inWord = false, quotedText = false, inQuotes = false;
    std::size_t end = raw.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (!inQuotes && c == '#') {
            end = i;
            break;
        }
        if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = quotedText = false;
            continue;
        }
        if (c == '"') {
            if (!inWord) {
                inWord = quotedText = inQuotes = true;
            } else if (quotedText) {
                if (!inQuotes) {
                    why = "a quoted text has words after it";
                    return false;
                }
                inQuotes = false;
            } else {
                inQuotes = !inQuotes;
                word += c;
            }
            continue;
        }
        if (quotedText && !inQuotes) {
            why = "a quoted text has words after it";
            return false;
        }
        if (c == '\\' && quotedText && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
            word += raw[++i];
            continue;
        }
        word += c;
        inWord = true;
    }
    if (inQuotes) {
        why = "a quoted text is not closed";
        return false;
    }
    if (inWord) words.push_back(word);
    line = trim(raw.substr(0, end));
    return true;
}

} // namespace

bool parseJourney(const std::string& text, std::vector<JourneyStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::vector<std::string> w;
        std::string line, splitError;
        if (!splitWords(raw, w, line, splitError)) {
            error = "journey: line " + std::to_string(lineNo) + ": " + splitError + ": " + trim(raw);
            return false;
        }
        if (w.empty()) continue;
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
        } else if (w[0] == "node" || w[0] == "tap" || w[0] == "tapignored") {
            if (w.size() < 2) return bad("a node name is missing");
            step.kind = w[0] == "node"  ? JourneyStep::Kind::Node
                        : w[0] == "tap" ? JourneyStep::Kind::Tap
                                        : JourneyStep::Kind::TapIgnored;
            step.name = w[1];
        } else if (w[0] == "trace") {
            for (next = 1; next < w.size() && w[next] != "within"; ++next)
                step.names.push_back(w[next]);
            if (step.names.empty()) return bad("trace takes the node names it goes through");
            step.kind = JourneyStep::Kind::Trace;
        } else if (w[0] == "type" || w[0] == "text") {
            if (w.size() < 3 || w[1] == "within") return bad("type and text take a node name and a text");
            step.kind = w[0] == "type" ? JourneyStep::Kind::Type : JourneyStep::Kind::Text;
            step.name = w[1];
            step.value = w[2];
            next = 3;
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
        } else if (w[0] == "applink") {
            if (w.size() < 3 || w.size() > 4) return bad("applink takes a host, a path and a query");
            step.kind = JourneyStep::Kind::AppLink;
            step.name = w[1];
            step.value = w[2];
            step.names = {w.size() == 4 ? w[3] : std::string()};
            next = w.size();
        } else if (w[0] == "appresume") {
            step.kind = JourneyStep::Kind::AppResume;
            next = 1;
        } else if (w[0] == "back") {
            step.kind = JourneyStep::Kind::Back;
            next = 1;
        } else if (w[0] == "layer") {
            if (w.size() > 2) return bad("layer takes one name, or none for the scenario's own replies");
            step.kind = JourneyStep::Kind::Layer;
            if (w.size() == 2) step.name = w[1];
            next = w.size();
        } else if (w[0] == "stop") {
            step.kind = JourneyStep::Kind::Stop;
            next = 1;
        } else {
            return bad("unknown step");
        }
        const bool waits =
            step.kind != JourneyStep::Kind::Frames && step.kind != JourneyStep::Kind::Stop &&
            step.kind != JourneyStep::Kind::NoRequest && step.kind != JourneyStep::Kind::Requests &&
            step.kind != JourneyStep::Kind::AppLink && step.kind != JourneyStep::Kind::AppResume &&
            step.kind != JourneyStep::Kind::Back && step.kind != JourneyStep::Kind::Layer;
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

// The whole file when it is a regular file within the bounds; false with why otherwise.
// A device or a pipe (/dev/zero) would never end, a folder reads as nothing.
bool readJourneyFile(const std::filesystem::path& path, std::string& text, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "cannot read " + path.string();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = path.string() + " is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path.string();
        return false;
    }
    // Read one byte past the bound: the file may have grown since its size was looked at.
    text.assign(static_cast<std::size_t>(kMaxJourneyBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        why = "cannot read " + path.string();
        return false;
    }
    if (text.size() > static_cast<std::size_t>(kMaxJourneyBytes)) {
        why = path.string() + " is larger than " + std::to_string(kMaxJourneyBytes) + " bytes";
        return false;
    }
    return true;
}

bool loadJourneyFile(const std::filesystem::path& path, std::vector<JourneyStep>& steps, std::string& error,
                     int depth) {
    // Deep enough for any real journey; a file that includes itself stops here.
    if (depth > 8) {
        error = "journey: " + path.string() + ": includes nest too deep";
        return false;
    }
    std::string content, why;
    if (!readJourneyFile(path, content, why)) {
        error = "journey: " + why;
        return false;
    }
    std::istringstream in(content);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (raw.size() > kMaxJourneyLine) {
            error = "journey: " + path.string() + ": line " + std::to_string(lineNo) + " is longer than " +
                    std::to_string(kMaxJourneyLine) + " characters";
            return false;
        }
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

// The point a finger taps for a node: its world centre.
engine::Vec2 tapPoint(engine::Node* node) {
    const auto& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool onScreen(const engine::Vec2& p) {
    const auto* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + size.width &&
           p.y <= origin.y + size.height;
}

// The first visible node of that name whose centre a finger can reach, depth first: a row
// sliding in, or a list grown past the screen, is no place to tap.
engine::Node* findTappableNode(engine::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (nodeMatches(root, name) && onScreen(tapPoint(root))) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findTappableNode(child, name)) return found;
    return nullptr;
}

// "name (Type)", or "(Type)" for a node with no name.
std::string describe(engine::Node* node) {
    if (!node) return "a listener of no node";
    const std::string type = std::string("(") + node->getTypeName() + ")";
    return node->getName().empty() ? type : node->getName() + " " + type;
}

// A control that says in its dump line that it takes no touches now (a disabled button, a
// popup's button while the popup opens).
bool showsDisabled(engine::Node* node) {
    engine::DumpWriter fields;
    node->dumpProperties(fields);
    for (const auto& [k, v] : fields.fields())
        if (k == "enabled" && v == "false") return true;
    return false;
}

// The nodes under root that take no touches, read before a finger goes down: a handler that
// acts turns itself off (a button off until the answer), and that must not count against it.
void collectDisabled(engine::Node* root, std::set<const engine::Node*>& disabled) {
    if (!root) return;
    if (showsDisabled(root)) disabled.insert(root);
    for (engine::Node* child : root->getChildren())
        collectDisabled(child, disabled);
}

// True when `ancestor` is `node` or above it.
bool isAncestorOf(const engine::Node* ancestor, const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

// The first disabled node on the way between the node tapped and a node that took the
// touch, both ends and their nearest common ancestor included; null when the way is clear.
// A button that claims a touch inside a disabled control answers nothing.
engine::Node* disabledBetween(engine::Node* tapped, engine::Node* taker,
                              const std::set<const engine::Node*>& disabled) {
    engine::Node* common = tapped;
    while (common && !isAncestorOf(common, taker))
        common = common->getParent();
    for (engine::Node* end : {tapped, taker})
        for (engine::Node* n = end; n && n != common; n = n->getParent())
            if (disabled.count(n)) return n;
    return common && disabled.count(common) ? common : nullptr;
}

// The front-most visible node whose rectangle holds the world point, children before their
// parent and later children first, as they are drawn over each other.
engine::Node* nodeUnder(engine::Node* node, const engine::Vec2& p) {
    if (!node || !node->isVisible()) return nullptr;
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::Node* found = nodeUnder(*it, p)) return found;
    const engine::Size size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    const engine::Vec2 local = node->convertToNodeSpace(p);
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height ? node : nullptr;
}

std::string pointText(const engine::Vec2& p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

// What lay under the finger, for the failure line of a tap.
std::string underFinger(engine::Node* tapped, const engine::Vec2& at) {
    std::string text = "under the finger at " + pointText(at) + ": " + describe(tapped);
    engine::Node* front = nodeUnder(engine::Director::getInstance()->getRunningScene(), at);
    if (front && front != tapped) text += ", front-most " + describe(front);
    return text;
}

// What a tap met: whether anything answered it, what did, and what lay under the finger.
struct TapOutcome {
    bool answered = false;
    std::string answeredBy; // when answered
    std::string why;        // when not: the node that takes no touches, or that nothing took it
    std::string under;
};

// A finger down and up on `tapped` at `at`, through the event dispatcher. What takes no
// touches is read before the finger goes down, what took it between the two: a listener
// took the touch with nothing disabled on its way from the node tapped, or the node's own
// listener read it and let it go on (a screen that reads every touch and never claims one;
// while it takes none its dump says enabled=false).
TapOutcome tapAndTell(engine::Node* tapped, const engine::Vec2& at) {
    const engine::RefPtr<engine::Node> keep(tapped); // a handler may remove it
    std::set<const engine::Node*> disabled;
    collectDisabled(engine::Director::getInstance()->getRunningScene(), disabled);
    const std::string under = underFinger(tapped, at);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->setRecordingTouchTakers(true);
    engine::input::touchBegan(0, at.x, at.y);
    engine::EventDispatcher::TouchTakers takers = dispatcher->takeTouchTakers();
    dispatcher->setRecordingTouchTakers(false);
    for (const auto& own : takers.declined)
        if (own.get() == tapped) takers.claimed.push_back(own);
    TapOutcome outcome;
    outcome.under = under;
    outcome.why = "nothing took the touch";
    for (const auto& taker : takers.claimed) {
        engine::Node* off = taker ? disabledBetween(tapped, taker.get(), disabled) : nullptr;
        if (!off) {
            outcome.answered = true;
            outcome.answeredBy = describe(taker.get());
            break;
        }
        outcome.why = describe(off) + " takes no touches now (enabled=false)";
    }
    engine::input::touchEnded(0, at.x, at.y);
    return outcome;
}

// The text a node's dump line shows; false when it shows none.
bool shownText(engine::Node* node, std::string& text) {
    engine::DumpWriter fields;
    node->dumpProperties(fields);
    for (const auto& [k, v] : fields.fields())
        if (k == "text") {
            text = v;
            return true;
        }
    return false;
}

// The first visible node of that name that shows `text`, depth first.
engine::Node* findVisibleText(engine::Node* root, const std::string& name, const std::string& text) {
    if (!root || !root->isVisible()) return nullptr;
    std::string shown;
    if (nodeMatches(root, name) && shownText(root, shown) && shown == text) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findVisibleText(child, name, text)) return found;
    return nullptr;
}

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
                fail(step, frame,
                     "not met within " + std::to_string(step.frames) + " frames" + lastSeen(step));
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
        // A tap, typing or a count of frames needs frames to act; waits met at once go on.
        if (step.kind == JourneyStep::Kind::Tap || step.kind == JourneyStep::Kind::TapIgnored ||
            step.kind == JourneyStep::Kind::Type || step.kind == JourneyStep::Kind::Trace ||
            step.kind == JourneyStep::Kind::Frames || step.kind == JourneyStep::Kind::AppLink ||
            step.kind == JourneyStep::Kind::AppResume || step.kind == JourneyStep::Kind::Back)
            break;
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
    case JourneyStep::Kind::Tap:
    case JourneyStep::Kind::TapIgnored: {
        // Only on a settled screen: a finger during a transition would be refused.
        if (!_settled()) return false;
        engine::Node* node = findTappableNode(scene, step.name);
        if (!node) return false;
        const auto centre = tapPoint(node);
        const TapOutcome tap = tapAndTell(node, centre);
        if (step.kind == JourneyStep::Kind::Tap && !tap.answered) {
            fail(step, frame, "a tap that nothing answered: " + tap.why + "; " + tap.under);
            return false;
        }
        if (step.kind == JourneyStep::Kind::TapIgnored && tap.answered) {
            fail(step, frame, "the tap was answered by " + tap.answeredBy + "; " + tap.under);
            return false;
        }
        return true;
    }
    case JourneyStep::Kind::Trace:
        return traceDone(step);
    case JourneyStep::Kind::Type:
        return typeDone(step, frame);
    case JourneyStep::Kind::Text:
        return findVisibleText(scene, step.name, step.value) != nullptr;
    case JourneyStep::Kind::Frames:
        return frame - _stepStart >= step.frames;
    case JourneyStep::Kind::Request:
        return requestDone(step, frame);
    case JourneyStep::Kind::NoRequest: {
        readRequests();
        if (_requestCounts.count(step.name)) fail(step, frame, "the server got it");
        return _state == State::Running;
    }
    case JourneyStep::Kind::Requests: {
        readRequests();
        const auto it = _requestCounts.find(step.name);
        const long got = it == _requestCounts.end() ? 0 : it->second;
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
    case JourneyStep::Kind::AppLink:
        if (_world.appLink) _world.appLink(step.name, step.value, step.names.empty() ? "" : step.names[0]);
        return true;
    case JourneyStep::Kind::AppResume:
        if (_world.appResume) _world.appResume();
        return true;
    case JourneyStep::Kind::Back:
        // The device's back key, pressed and released, whatever is on the screen.
        engine::input::keyBack();
        return true;
    case JourneyStep::Kind::Layer: {
        std::string why = "the game server has no layers";
        if (!_world.layer || !_world.layer(step.name, why)) fail(step, frame, why);
        return _state == State::Running;
    }
    case JourneyStep::Kind::Stop:
        return true;
    }
    return false;
}

void JourneyRunner::readRequests() {
    if (!_world.requests) return;
    for (JourneyWorld::Request& r : _world.requests(_requestsRead)) {
        ++_requestsRead;
        ++_requestCounts[r.path];
        _unchecked.push_back(std::move(r));
    }
}

bool JourneyRunner::requestDone(const JourneyStep& step, long frame) {
    readRequests();
    for (std::size_t i = 0; i < _unchecked.size(); ++i) {
        if (_unchecked[i].path != step.name) continue;
        // The first such request after the last one a step met is the one checked.
        std::unique_ptr<cJSON, void (*)(cJSON*)> param(cJSON_Parse(_unchecked[i].paramJson.c_str()),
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
        _unchecked.erase(_unchecked.begin(), _unchecked.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return true;
    }
    return false;
}

bool JourneyRunner::rowDone(const JourneyStep& step, long frame) {
    const JourneyWorld::Table table = _world.readTable ? _world.readTable(step.name) : JourneyWorld::Table{};
    if (!table.known) {
        fail(step, frame, "there is no player table " + step.name);
        return false;
    }
    for (const auto& check : step.fields)
        if (table.hasField && !table.hasField(check.first)) {
            fail(step, frame, step.name + " has no field " + check.first);
            return false;
        }
    for (const auto& row : table.rows) {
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

// As a player: a tap on the box opens the keyboard, what it holds is deleted key by key,
// the text is typed (the box's input mode and length apply) and the return key pressed.
bool JourneyRunner::typeDone(const JourneyStep& step, long frame) {
    if (!_settled()) return false;
    engine::Node* node = findTappableNode(engine::Director::getInstance()->getRunningScene(), step.name);
    if (!node) return false;
    auto* box = dynamic_cast<engine::EditBox*>(node);
    if (!box) {
        fail(step, frame, step.name + " is not an edit box (" + node->getTypeName() + ")");
        return false;
    }
    const auto centre = tapPoint(box);
    engine::input::tap(centre.x, centre.y);
    if (!box->isEditing()) {
        fail(step, frame, "a tap on " + step.name + " does not open the keyboard");
        return false;
    }
    for (int n = engine::EditBox::countUtf8Chars(box->getText()); n > 0; --n)
        box->simulateBackspace();
    box->simulateTyping(step.value);
    box->simulateReturn();
    return true;
}

// As a player drawing a line: the finger goes down on the first node, one frame later it
// moves onto the next, a frame for each, and it is lifted on the last. Where each node
// is is read once, when all of them can be reached.
bool JourneyRunner::traceDone(const JourneyStep& step) {
    if (_tracePoints.empty()) {
        if (!_settled()) return false;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        std::vector<std::pair<float, float>> points;
        for (const std::string& name : step.names) {
            engine::Node* node = findTappableNode(scene, name);
            if (!node) return false;
            const auto p = tapPoint(node);
            points.emplace_back(p.x, p.y);
        }
        _tracePoints = std::move(points);
        _traceAt = 0;
        engine::input::touchBegan(0, _tracePoints[0].first, _tracePoints[0].second);
        return false;
    }
    if (++_traceAt < _tracePoints.size()) {
        engine::input::touchMoved(0, _tracePoints[_traceAt].first, _tracePoints[_traceAt].second);
        return false;
    }
    const auto last = _tracePoints.back();
    engine::input::touchEnded(0, last.first, last.second);
    _tracePoints.clear();
    return true;
}

std::string JourneyRunner::lastSeen(const JourneyStep& step) const {
    if (step.kind == JourneyStep::Kind::Trace) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        for (const std::string& name : step.names) {
            if (findTappableNode(scene, name)) continue;
            engine::Node* node = findVisibleNode(scene, name);
            if (!node) return "; no visible node " + name;
            const auto p = tapPoint(node);
            return "; " + name + " is off the screen at " + pointText(p);
        }
        return "; the screen did not settle";
    }
    if (step.kind == JourneyStep::Kind::Tap || step.kind == JourneyStep::Kind::TapIgnored ||
        step.kind == JourneyStep::Kind::Type) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (findTappableNode(scene, step.name)) return "; the screen did not settle";
        engine::Node* node = findVisibleNode(scene, step.name);
        if (!node) return "";
        const auto p = tapPoint(node);
        return "; " + step.name + " is off the screen at " + pointText(p);
    }
    if (step.kind != JourneyStep::Kind::Text) return "";
    engine::Node* node = findVisibleNode(engine::Director::getInstance()->getRunningScene(), step.name);
    std::string shown;
    if (!node) return "; no visible node " + step.name;
    if (!shownText(node, shown)) return "; " + step.name + " shows no text";
    return "; " + step.name + " shows \"" + shown + "\"";
}

void JourneyRunner::fail(const JourneyStep& step, long frame, const std::string& why) {
    _state = State::Failed;
    _failure = "journey: " + (step.file.empty() ? "" : step.file + " ") + "line " +
               std::to_string(step.line) + " (" + step.text + "): " + why + " (frame " +
               std::to_string(frame) + ")";
}

} // namespace host
