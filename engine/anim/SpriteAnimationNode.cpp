/*
 * Parses sprite animation files, caches them by path and plays their sections on a scene node.
 * init takes the data from the cache or reads the file, playSection picks a section and rewinds,
 * and update advances a position counted in frames, from which getCurrentFrame and
 * getCurrentSprites derive what to show. update also tells the listener about time events that
 * were passed and about the end of a section that does not loop. The listener may change the node
 * during those calls, so update works on copies and checks the section again.
 */
#include "engine/anim/SpriteAnimationNode.h"

#include <cmath>

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"

namespace engine {

using namespace animjson;

namespace {
// Absorbs rounding in the summed frame steps: a position of 2.99995 already counts as frame 3.
constexpr double kEpsilon = 1e-4; // in frames
// Bounds the work of one update when a huge delta or speed passes many loops at once.
constexpr int kMaxLoopsPerStep = 100;

// The map is created on first use and shared by the nodes and the static load functions. Keys are
// the path strings as passed in, so preloading helps only if create gets the identical string.
std::map<std::string, std::shared_ptr<SpriteAnimationData>>& cache() {
    static std::map<std::string, std::shared_ptr<SpriteAnimationData>> files;
    return files;
}

std::shared_ptr<SpriteAnimationData> readFile(const std::string& path) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty() || !fu->isFileExist(full)) {
        log(LogLevel::Error, "SpriteAnimation: %s not found", path.c_str());
        return nullptr;
    }
    std::string error;
    auto data = parseSpriteAnimation(fu->getStringFromFile(full), &error);
    if (!data) log(LogLevel::Error, "SpriteAnimation: %s: %s", path.c_str(), error.c_str());
    return data;
}
} // namespace

const SpriteAnimationData::Section* SpriteAnimationData::findSection(const std::string& name) const {
    // The result points into the sections vector, so it is valid only while the data lives and the
    // list does not grow.
    for (auto& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<SpriteAnimationData> parseSpriteAnimation(const std::string& json, std::string* error) {
    std::string err;
    // Gives the early exits one form: store the reason if the caller wants it and return null.
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return std::shared_ptr<SpriteAnimationData>();
    };
    JsonPtr root = parseObject(json, &err);
    if (!root) return fail(err);
    const cJSON* doc = root.get();
    if (text(doc, "format") != "pelmora-sprite-animation")
        return fail("\"format\" is not \"pelmora-sprite-animation\"");
    if (integer(doc, "version", 0) != 1) return fail("unsupported \"version\" (1 is read)");
    auto data = std::make_shared<SpriteAnimationData>();
    data->fps = number(doc, "fps", 30);
    // The negated form also refuses NaN. A rate above 0 is needed for update to advance at all.
    if (!(data->fps > 0 && data->fps <= 240)) return fail("\"fps\" must lie in (0, 240]");
    if (hasMember(doc, "size") && !pair(doc, "size", &data->width, &data->height))
        return fail("\"size\" must be [w, h]");
    data->sheet = text(doc, "sheet");
    const cJSON* frames = member(doc, "frames");
    if (arraySize(frames) == 0) return fail("\"frames\" must be a non-empty array");
    const cJSON* f = nullptr;
    cJSON_ArrayForEach(f, frames) {
        // An empty inner array is accepted and stands for a frame that shows no sprites.
        if (!cJSON_IsArray(f)) return fail("a frame is an array of sprite-frame names");
        std::vector<std::string> names;
        const cJSON* n = nullptr;
        cJSON_ArrayForEach(n, f) {
            if (!cJSON_IsString(n)) return fail("a frame is an array of sprite-frame names");
            names.emplace_back(n->valuestring);
        }
        data->frames.push_back(std::move(names));
    }
    const cJSON* s = nullptr;
    cJSON_ArrayForEach(s, member(doc, "sections")) {
        SpriteAnimationData::Section sec{text(s, "name"), integer(s, "from", -1), integer(s, "to", -1)};
        if (sec.name.empty()) return fail("a section without a name");
        if (data->findSection(sec.name)) return fail("section \"" + sec.name + "\" is listed twice");
        // Both ends are inclusive and the frames must have been read by now. With 10 frames, 0 to
        // 9 and 9 to 9 pass while 5 to 10 fails; the defaults of -1 make a missing bound fail.
        // This check is what lets getCurrentSprites index without one.
        if (sec.from < 0 || sec.to < sec.from || sec.to >= static_cast<int>(data->frames.size()))
            return fail("section \"" + sec.name +
                        "\" must run from a frame to a later or equal one of the file");
        data->sections.push_back(sec);
    }
    if (data->sections.empty()) return fail("\"sections\" must list at least one section");
    return data;
}

bool SpriteAnimationNode::loadAnimFile(const std::string& fullPath) {
    auto data = readFile(fullPath);
    if (!data) return false;
    // Replaces an earlier entry for this path. A failed read returns before this, so the earlier
    // entry then stays.
    cache()[fullPath] = std::move(data);
    return true;
}

void SpriteAnimationNode::unloadAnimFile(const std::string& fullPath) {
    cache().erase(fullPath);
}

bool SpriteAnimationNode::isAnimFileLoaded(const std::string& fullPath) {
    return cache().count(fullPath) != 0;
}

bool SpriteAnimationNode::isFileExist(const std::string& path) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    return !full.empty() && fu->isFileExist(full);
}

void SpriteAnimationNode::purgeCache() {
    cache().clear();
}

SpriteAnimationNode* SpriteAnimationNode::create(const std::string& fullPath, int animationId,
                                                 SpriteAnimationListener* listener) {
    auto* n = new SpriteAnimationNode();
    if (n->init(fullPath, animationId, listener)) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

bool SpriteAnimationNode::init(const std::string& fullPath, int animationId,
                               SpriteAnimationListener* listener) {
    auto it = cache().find(fullPath);
    // On a cache miss the file is read for this node alone and not added to the cache, so the next
    // create reads it again unless loadAnimFile was called.
    _data = it != cache().end() ? it->second : readFile(fullPath);
    if (!_data || !Node::init()) return false;
    _file = fullPath;
    _id = animationId;
    _listener = listener;
    setContentSize(Size(_data->width, _data->height));
    scheduleUpdate();
    return true;
}

bool SpriteAnimationNode::playSection(const std::string& name, bool loop) {
    const SpriteAnimationData::Section* s = _data->findSection(name);
    if (!s) {
        log(LogLevel::Warn, "SpriteAnimation: %s has no section \"%s\"", _file.c_str(), name.c_str());
        return false;
    }
    _section = s;
    _loop = loop;
    _paused = false;
    _ended = false;
    // Playing the same section again restarts it. _last is set below 0 so that an event at factor
    // 0 counts as passed in the first step.
    _position = 0;
    _last = -1;
    return true;
}

void SpriteAnimationNode::stopAnimation() {
    _section = nullptr;
    _ended = false;
}

const std::string& SpriteAnimationNode::getCurrentSectionName() const {
    // Static, so that the returned reference stays valid when no section is playing.
    static const std::string none;
    return _section ? _section->name : none;
}

int SpriteAnimationNode::getCurrentFrame() const {
    if (!_section) return -1;
    int length = _section->to - _section->from + 1;
    if (_ended) return _section->to;
    double f = _position;
    // The position keeps growing while looping and is wrapped here. For a section from 10 to 14 a
    // position of 5 wraps to about 0 and gives frame 10.
    if (_loop) f = std::fmod(f + kEpsilon, static_cast<double>(length));
    int i = static_cast<int>(std::floor(f + kEpsilon));
    // The added epsilon can round up to the length itself, so the offset is limited to the
    // section's last frame.
    return _section->from + (i >= length ? length - 1 : i);
}

std::vector<std::string> SpriteAnimationNode::getCurrentSprites() const {
    int f = getCurrentFrame();
    if (f < 0) return {};
    return _data->frames[static_cast<std::size_t>(f)];
}

void SpriteAnimationNode::registerTimeEvent(const std::string& sectionName, float timeFactor, int eventId) {
    if (!(timeFactor >= 0.f && timeFactor <= 1.f)) {
        log(LogLevel::Warn, "SpriteAnimation: time factor %g outside 0..1 ignored",
            static_cast<double>(timeFactor));
        return;
    }
    // The section name is not checked here. update matches it by name, so an event may be
    // registered before its section plays and fires again on later plays.
    _timeEvents.push_back({sectionName, timeFactor, eventId});
}

void SpriteAnimationNode::update(float delta) {
    if (!_section || _paused || _ended || delta <= 0) return;
    // Keeps the node alive until update returns, even if the listener drops the last other
    // reference to it.
    RefPtr<SpriteAnimationNode> self(this);
    const SpriteAnimationData::Section* section = _section;
    std::string name = section->name;
    double length = section->to - section->from + 1;
    double last = _last;
    double frames = static_cast<double>(delta) * _data->fps * _speed;
    // A speed of zero or below does not move the animation, and a step that is not finite would
    // spoil the position for good.
    if (!(frames > 0) || !std::isfinite(frames)) return;
    double now = _position + frames;
    _position = now;
    _last = now;
    // The window is open at the old position and closed at the new one, so neighbouring steps do
    // not report an event twice. At 30 fps and speed 1, a delta of 0.1 covers 3 frames; an event
    // at factor 0.25 of a 10-frame section lies at 2.5, fires in the first step and is behind the
    // window in the next.
    auto reached = [&](double at) { return at - kEpsilon > last && at - kEpsilon <= now; };
    long firstLoop = last < 0 ? 0 : loopIndex(last + kEpsilon, length);
    long lastLoop = loopIndex(now + kEpsilon, length);
    if (!_loop) {
        // Without looping there is a single pass, even if the step runs beyond the end.
        firstLoop = 0;
        lastLoop = 0;
    }
    // Keeps the newest passes and drops the events of older ones: from 0 to 250 the range becomes
    // 151 to 250.
    if (lastLoop - firstLoop >= kMaxLoopsPerStep) firstLoop = lastLoop - kMaxLoopsPerStep + 1;
    // A copy, because a listener that calls registerTimeEvent would otherwise change the vector
    // during the loop.
    auto events = _timeEvents;
    for (long n = firstLoop; n <= lastLoop; ++n) {
        double base = static_cast<double>(n) * length;
        for (auto& e : events) {
            // The listener may have started another section.
            if (e.section != name || _section != section) continue;
            if (reached(base + e.factor * length) && _listener) _listener->onTimeEvent(_id, name, e.id);
        }
    }
    // Uses the same tolerance as reached, so an event at factor 1 fires in this step too, just
    // before the end is reported.
    if (!_loop && _section == section && now + kEpsilon >= length) {
        // Set before the call, so a playSection from the listener can clear it and the new section
        // goes on playing.
        _ended = true;
        if (_listener) _listener->onAnimSectionEnd(_id, name);
    }
}

void SpriteAnimationNode::dumpProperties(DumpWriter& out) const {
    out.add("file", _file);
    if (_section) {
        out.add("section", _section->name);
        out.add("frame", getCurrentFrame());
        if (_ended) out.add("ended", true);
    }
}

} // namespace engine
