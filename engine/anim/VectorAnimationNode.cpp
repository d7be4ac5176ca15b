/*
 * Turns a JSON movie file into frame data and plays it on a node at the movie's own rate. create
 * loads and checks the file, then scheduleUpdate puts the node under update, which moves _position
 * forward in frames. Each step raises the labels lying between _last and _position, and a single
 * play finishes with kDoneEvent. getCurrentFrame derives the shown frame from _position, and
 * getObjectState interpolates an object's keys at that frame. Playback and these queries
 * dereference _data unchecked, so initWithFile must have succeeded first.
 */
#include "engine/anim/VectorAnimationNode.h"

#include <cmath>

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"

namespace engine {

using namespace animjson;

namespace {
// Positions are sums of rounded steps, so a frame meant to be 3 may come out as 2.99999; this
// slack still counts it as 3.
constexpr double kEpsilon = 1e-4; // in frames
constexpr int kMaxLoopsPerStep = 100;
} // namespace

// Gives up at the first bad entry, so a returned movie keeps what the player relies on: at least
// one frame, labels inside the movie and no object without keys.
std::shared_ptr<VectorAnimationData> parseVectorAnimation(const std::string& json, std::string* error) {
    std::string err;
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return std::shared_ptr<VectorAnimationData>();
    };
    JsonPtr root = parseObject(json, &err);
    if (!root) return fail(err);
    const cJSON* doc = root.get();
    if (text(doc, "format") != "pelmora-vector-animation")
        return fail("\"format\" is not \"pelmora-vector-animation\"");
    if (integer(doc, "version", 0) != 1) return fail("unsupported \"version\" (1 is read)");
    auto data = std::make_shared<VectorAnimationData>();
    data->fps = number(doc, "fps", 30);
    // The negated range also refuses NaN, which fails both comparisons.
    if (!(data->fps > 0 && data->fps <= 240)) return fail("\"fps\" must lie in (0, 240]");
    if (hasMember(doc, "size") && !pair(doc, "size", &data->width, &data->height))
        return fail("\"size\" must be [w, h]");
    data->frames = integer(doc, "frames", 0);
    if (data->frames < 1) return fail("\"frames\" must be at least 1");
    data->loop = boolean(doc, "loop", false);
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, member(doc, "labels")) {
        VectorAnimationData::Label l{text(item, "name"), integer(item, "frame", -1)};
        if (l.name.empty()) return fail("a label without a name");
        if (l.name == VectorAnimationNode::kDoneEvent)
            return fail("\"done\" is raised by the player, not a label");
        if (l.frame < 0 || l.frame >= data->frames)
            return fail("label \"" + l.name + "\" lies outside the frames");
        data->labels.push_back(l);
    }
    cJSON_ArrayForEach(item, member(doc, "objects")) {
        VectorAnimationData::Object o;
        o.name = text(item, "name");
        o.image = text(item, "image");
        if (o.name.empty()) return fail("an object without a name");
        const cJSON* k = nullptr;
        float previous = 0;
        cJSON_ArrayForEach(k, member(item, "keys")) {
            if (arraySize(k) != 4) return fail("object \"" + o.name + "\": a key is [frame, x, y, alpha]");
            VectorAnimationData::Key key{arrayNumber(k, 0, 0), arrayNumber(k, 1, 0), arrayNumber(k, 2, 0),
                                         arrayNumber(k, 3, 1)};
            // Equal frames pass, which lets an object jump: of two keys on frame 5, getObjectState
            // uses the later one from frame 5 on. Since previous starts at 0, a negative first
            // frame is refused.
            if (key.frame < previous || key.frame >= static_cast<float>(data->frames))
                return fail("object \"" + o.name + "\": key frames must ascend within the movie");
            previous = key.frame;
            o.keys.push_back(key);
        }
        if (o.keys.empty()) return fail("object \"" + o.name + "\" without keys");
        data->objects.push_back(std::move(o));
    }
    return data;
}

VectorAnimationNode* VectorAnimationNode::create(const std::string& file) {
    auto* n = new VectorAnimationNode();
    if (n->initWithFile(file)) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

bool VectorAnimationNode::isVectorAnimationNode(const Node* node) {
    return dynamic_cast<const VectorAnimationNode*>(node) != nullptr;
}

bool VectorAnimationNode::initWithFile(const std::string& file) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(file);
    if (full.empty() || !fu->isFileExist(full)) {
        log(LogLevel::Error, "VectorAnimationNode: %s not found", file.c_str());
        return false;
    }
    std::string error;
    _data = parseVectorAnimation(fu->getStringFromFile(full), &error);
    if (!_data) {
        log(LogLevel::Error, "VectorAnimationNode: %s: %s", file.c_str(), error.c_str());
        return false;
    }
    // Runs after parsing, so a file that fails to load leaves no update scheduled.
    if (!Node::init()) return false;
    _file = file;
    setContentSize(Size(_data->width, _data->height));
    scheduleUpdate();
    return true;
}

// Adding the same handler twice gives two handles and two calls, made in the order of adding.
int VectorAnimationNode::addEventHandler(const std::string& eventName, EventHandler handler) {
    int handle = _nextHandle++;
    _handlers.push_back({handle, eventName, std::move(handler)});
    return handle;
}

void VectorAnimationNode::removeEventHandler(int handle) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
        if (it->handle == handle) {
            _handlers.erase(it);
            return;
        }
}

int VectorAnimationNode::getCurrentFrame() const {
    if (_finished) return _data->frames - 1;
    double f = _position;
    // The slack goes in before the wrap: in a 60-frame loop, position 59.99995 becomes 0.00005 and
    // shows frame 0, while wrapping without it would end on frame 59.
    if (_data->loop) f = std::fmod(f + kEpsilon, static_cast<double>(_data->frames));
    int frame = static_cast<int>(std::floor(f + kEpsilon));
    return frame >= _data->frames ? _data->frames - 1 : frame;
}

bool VectorAnimationNode::getObjectState(const std::string& name, float* x, float* y, float* alpha) const {
    for (auto& o : _data->objects) {
        if (o.name != name) continue;
        float f = static_cast<float>(getCurrentFrame());
        // Starting from the first key covers frames before it: t then comes out negative and is
        // clamped to 0, so the first key's values hold.
        const VectorAnimationData::Key* k = &o.keys.front();
        for (auto& key : o.keys)
            if (key.frame <= f) k = &key;
        // Linear between the key at or before the frame and the next one.
        const VectorAnimationData::Key* n = k + 1 <= &o.keys.back() ? k + 1 : k;
        // With keys at frames 0 and 10 and x going from 0 to 100, frame 4 gives t = 0.4 and x =
        // 40. On the last key n equals k, so the test avoids a division by zero and the last
        // values hold.
        float t = n->frame > k->frame ? (f - k->frame) / (n->frame - k->frame) : 0.f;
        if (t < 0) t = 0;
        if (x) *x = k->x + (n->x - k->x) * t;
        if (y) *y = k->y + (n->y - k->y) * t;
        if (alpha) *alpha = k->alpha + (n->alpha - k->alpha) * t;
        return true;
    }
    return false;
}

void VectorAnimationNode::raise(const std::string& eventName) {
    // Handlers may add or remove handlers, or remove the node: walk a copy.
    auto handlers = _handlers;
    // A handler removed earlier in this same raise is still called, and one added waits for the
    // next. Empty functions are skipped because calling one throws.
    for (auto& h : handlers)
        if (h.event == eventName && h.fn) h.fn(this, eventName);
}

void VectorAnimationNode::update(float delta) {
    if (_finished || delta <= 0) return;
    // A handler may drop the last other reference to the node; this one keeps it alive until the
    // step is over.
    RefPtr<VectorAnimationNode> self(this);
    double last = _last;
    double now = _position + static_cast<double>(delta) * _data->fps;
    _position = now;
    _last = now;
    double length = _data->frames;
    // The window excludes last and includes now, so a label is not raised twice by neighbouring
    // steps. Going from 3 to 6 raises labels on 4, 5 and 6; the one on 3 belonged to the step
    // before.
    auto reached = [&](double at) { return at - kEpsilon > last && at - kEpsilon <= now; };
    long firstLoop = last < 0 ? 0 : loopIndex(last + kEpsilon, length);
    long lastLoop = loopIndex(now + kEpsilon, length);
    if (!_data->loop) {
        firstLoop = 0;
        lastLoop = 0;
    }
    // After a very long step only the latest 100 loops are replayed: with loops 0 to 250 to cover,
    // firstLoop becomes 151.
    if (lastLoop - firstLoop >= kMaxLoopsPerStep) firstLoop = lastLoop - kMaxLoopsPerStep + 1;
    for (long n = firstLoop; n <= lastLoop; ++n) {
        double base = static_cast<double>(n) * length;
        // Labels reached in the same loop and step are raised in file order, which need not be
        // frame order.
        for (auto& l : _data->labels)
            if (reached(base + l.frame)) raise(l.name);
    }
    if (!_data->loop && now + kEpsilon >= length) {
        // Set before raising, so a handler for the end already sees isFinished() true and the last
        // frame as current.
        _finished = true;
        raise(kDoneEvent);
    }
}

void VectorAnimationNode::dumpProperties(DumpWriter& out) const {
    out.add("file", _file);
    out.add("frame", getCurrentFrame());
    if (_finished) out.add("finished", true);
}

} // namespace engine
