/*
 * Plays named keyframe timelines on nodes. addSequence sorts and stores a timeline; running one by
 * name leads to start, which resets the clock and either applies time zero at once or records
 * present values to blend from. A scheduled tick then moves the clock, applies the tracks, fires
 * callbacks that have come due and, at the end, calls complete, which may chain the next timeline.
 * _running is the index of the playing timeline, or -1. _runToken changes at every start, stop and
 * completion, so code that has called out can tell that its run is over.
 */
#include "engine/layout/LayoutAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/actions/Easing.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Frame steps are floats: a keyframe due on a frame boundary belongs to that frame.
constexpr double kEpsilon = 1e-6;

// One map shared by all managers. As a function-local static it is built on first use, so appliers
// can be registered during static initialisation too.
std::unordered_map<std::string, LayoutAnimationManager::PropertyApplier>& appliers() {
    static std::unordered_map<std::string, LayoutAnimationManager::PropertyApplier> map;
    return map;
}

// Booleans and strings are not numbers here, so they change in a step.
bool isNumeric(const Value& v) {
    switch (v.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::INT64:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return true;
    default:
        return false;
    }
}

bool isNumericVector(const Value& v) {
    if (v.getType() != Value::Type::VECTOR) return false;
    for (const Value& e : v.asValueVector())
        if (!isNumeric(e)) return false;
    return true;
}

// Numbers and lists of numbers tween; anything else changes in a step.
double lerpNumber(const Value& a, const Value& b, float t) {
    return a.asDouble() + (b.asDouble() - a.asDouble()) * t;
}

// Lists of different lengths do not tween: from [1, 2] to [1, 2, 3] the value jumps at the end.
// Two empty lists do count as a match.
bool tweensAsList(const Value& a, const Value& b) {
    return isNumericVector(a) && isNumericVector(b) && a.asValueVector().size() == b.asValueVector().size();
}

Value lerp(const Value& a, const Value& b, float t) {
    if (isNumeric(a) && isNumeric(b)) return Value(lerpNumber(a, b, t));
    if (tweensAsList(a, b)) {
        ValueVector out;
        const ValueVector& va = a.asValueVector();
        const ValueVector& vb = b.asValueVector();
        for (std::size_t i = 0; i < va.size(); ++i)
            out.emplace_back(lerpNumber(va[i], vb[i], t));
        return Value(std::move(out));
    }
    // The old value is held until t reaches 1.
    return t >= 1.f ? b : a;
}

// A plain number serves for every component, and a short list repeats its last entry: a scale of
// 1.5 or of [1.5] both give 1.5 for x and y. An empty list gives 0.
float component(const Value& v, std::size_t i) {
    if (v.getType() == Value::Type::VECTOR) {
        const ValueVector& vv = v.asValueVector();
        if (i < vv.size()) return vv[i].asFloat();
        return vv.empty() ? 0.f : vv.back().asFloat();
    }
    return v.asFloat();
}

// component(lerp(a, b, t), i) without building the tweened list: the same numbers, as
// the same doubles narrowed the same way.
float lerpComponent(const Value& a, const Value& b, float t, std::size_t i) {
    if (isNumeric(a) && isNumeric(b)) return Value(lerpNumber(a, b, t)).asFloat();
    if (tweensAsList(a, b)) {
        const ValueVector& va = a.asValueVector();
        if (va.empty()) return 0.f;
        // Repeats the last entry for a short list, as component does; the two must stay in step.
        const std::size_t j = std::min(i, va.size() - 1);
        return Value(lerpNumber(va[j], b.asValueVector()[j], t)).asFloat();
    }
    return component(t >= 1.f ? b : a, i);
}

// Rounds, then clamps. Without the clamp a tweened 260 would wrap round to 4 instead of staying at
// 255.
unsigned char byteOf(float f) {
    long r = std::lround(f);
    return static_cast<unsigned char>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

// Sets a property made of numbers (position, scale, skew, colour) from its i-th
// numbers; false for any other property.
template <class Component> bool applyComponents(Node* node, LayoutTrackProperty p, Component part) {
    switch (p) {
    case LayoutTrackProperty::Position:
        node->setPosition(part(0), part(1));
        return true;
    case LayoutTrackProperty::Scale:
        node->setScale(part(0), part(1));
        return true;
    case LayoutTrackProperty::Skew:
        node->setSkewX(part(0));
        node->setSkewY(part(1));
        return true;
    case LayoutTrackProperty::Color:
        node->setColor(Color3B(byteOf(part(0)), byteOf(part(1)), byteOf(part(2))));
        return true;
    default:
        // Tells applyBlend and applyValue that nothing was set and that they must handle the
        // property themselves.
        return false;
    }
}

} // namespace

LayoutTrackProperty layoutTrackPropertyFromName(const std::string& name) {
    static const std::unordered_map<std::string, LayoutTrackProperty> kNames = {
        {"position", LayoutTrackProperty::Position},   {"scale", LayoutTrackProperty::Scale},
        {"skew", LayoutTrackProperty::Skew},           {"color", LayoutTrackProperty::Color},
        {"rotation", LayoutTrackProperty::Rotation},   {"rotationX", LayoutTrackProperty::RotationX},
        {"rotationY", LayoutTrackProperty::RotationY}, {"opacity", LayoutTrackProperty::Opacity},
        {"visible", LayoutTrackProperty::Visible},
    };
    auto it = kNames.find(name);
    // Other is not an error: applyValue looks such a property up by name among the registered
    // appliers.
    return it == kNames.end() ? LayoutTrackProperty::Other : it->second;
}

// An unknown name falls back to Linear. A caller that needs to notice this passes known, which may
// be null.
LayoutEasing layoutEasingFromName(const std::string& name, bool* known) {
    static const std::unordered_map<std::string, LayoutEasing> kNames = {
        {"instant", LayoutEasing::Instant},
        {"linear", LayoutEasing::Linear},
        {"easeIn", LayoutEasing::EaseIn},
        {"easeOut", LayoutEasing::EaseOut},
        {"easeInOut", LayoutEasing::EaseInOut},
        {"sineIn", LayoutEasing::SineIn},
        {"sineOut", LayoutEasing::SineOut},
        {"sineInOut", LayoutEasing::SineInOut},
        {"quadIn", LayoutEasing::QuadIn},
        {"quadOut", LayoutEasing::QuadOut},
        {"quadInOut", LayoutEasing::QuadInOut},
        {"cubicIn", LayoutEasing::CubicIn},
        {"cubicOut", LayoutEasing::CubicOut},
        {"cubicInOut", LayoutEasing::CubicInOut},
        {"expoIn", LayoutEasing::ExpoIn},
        {"expoOut", LayoutEasing::ExpoOut},
        {"expoInOut", LayoutEasing::ExpoInOut},
        {"backIn", LayoutEasing::BackIn},
        {"backOut", LayoutEasing::BackOut},
        {"backInOut", LayoutEasing::BackInOut},
        {"elasticIn", LayoutEasing::ElasticIn},
        {"elasticOut", LayoutEasing::ElasticOut},
        {"elasticInOut", LayoutEasing::ElasticInOut},
        {"bounceIn", LayoutEasing::BounceIn},
        {"bounceOut", LayoutEasing::BounceOut},
        {"bounceInOut", LayoutEasing::BounceInOut},
    };
    auto it = kNames.find(name);
    if (known) *known = it != kNames.end();
    return it == kNames.end() ? LayoutEasing::Linear : it->second;
}

float applyLayoutEasing(LayoutEasing e, float option, float t) {
    // The single option is a rate for the ease curves and a period for the elastic ones. Zero or
    // less means not given, hence the two defaults.
    float rate = option > 0.f ? option : 2.f;
    float period = option > 0.f ? option : 0.3f;
    switch (e) {
    case LayoutEasing::Instant:
        // Holds the earlier keyframe's value for the whole span and jumps at its end.
        return t >= 1.f ? 1.f : 0.f;
    case LayoutEasing::Linear:
        return t;
    case LayoutEasing::EaseIn:
        return easing::easeIn(t, rate);
    case LayoutEasing::EaseOut:
        return easing::easeOut(t, rate);
    case LayoutEasing::EaseInOut:
        return easing::easeInOut(t, rate);
    case LayoutEasing::SineIn:
        return easing::sineIn(t);
    case LayoutEasing::SineOut:
        return easing::sineOut(t);
    case LayoutEasing::SineInOut:
        return easing::sineInOut(t);
    case LayoutEasing::QuadIn:
        return easing::quadraticIn(t);
    case LayoutEasing::QuadOut:
        return easing::quadraticOut(t);
    case LayoutEasing::QuadInOut:
        return easing::quadraticInOut(t);
    case LayoutEasing::CubicIn:
        return easing::cubicIn(t);
    case LayoutEasing::CubicOut:
        return easing::cubicOut(t);
    case LayoutEasing::CubicInOut:
        return easing::cubicInOut(t);
    case LayoutEasing::ExpoIn:
        return easing::exponentialIn(t);
    case LayoutEasing::ExpoOut:
        return easing::exponentialOut(t);
    case LayoutEasing::ExpoInOut:
        return easing::exponentialInOut(t);
    case LayoutEasing::BackIn:
        return easing::backIn(t);
    case LayoutEasing::BackOut:
        return easing::backOut(t);
    case LayoutEasing::BackInOut:
        return easing::backInOut(t);
    case LayoutEasing::ElasticIn:
        return easing::elasticIn(t, period);
    case LayoutEasing::ElasticOut:
        return easing::elasticOut(t, period);
    case LayoutEasing::ElasticInOut:
        return easing::elasticInOut(t, period);
    case LayoutEasing::BounceIn:
        return easing::bounceIn(t);
    case LayoutEasing::BounceOut:
        return easing::bounceOut(t);
    case LayoutEasing::BounceInOut:
        return easing::bounceInOut(t);
    }
    return t;
}

LayoutAnimationManager* LayoutAnimationManager::create() {
    auto* m = new LayoutAnimationManager();
    m->autorelease();
    return m;
}

LayoutAnimationManager::LayoutAnimationManager() = default;

LayoutAnimationManager::~LayoutAnimationManager() {
    // The scheduled lambda captures a bare this, so it has to be gone before the object is.
    Director::getInstance()->getScheduler()->removeTarget(this);
    // Gives back the references taken in addSequence; retained marks exactly the tracks that took
    // one.
    for (LayoutSequence& s : _sequences)
        for (LayoutTrack& t : s.tracks)
            if (t.retained) t.node->release();
}

// Detaching from a node other than the root changes nothing. Once the root is cleared, tick
// returns at once, even if a timeline is started later.
void LayoutAnimationManager::onUserObjectDetached(Node* node) {
    if (node != _rootNode) return;
    stopAnimations();
    _rootNode = nullptr;
}

namespace {
// Files list their keys in time order almost always: those need no sort (and no sort buffer).
template <class T> void sortByTime(std::vector<T>& items) {
    // The sort is stable, so keyframes with equal times keep the order they were given in, and the
    // last of them wins in applyTrack.
    auto byTime = [](const T& a, const T& b) { return a.time < b.time; };
    if (!std::is_sorted(items.begin(), items.end(), byTime))
        std::stable_sort(items.begin(), items.end(), byTime);
}
} // namespace

// Takes the timeline by value and prepares it before storing: tracks and callbacks are sorted
// because playback walks them forward, and property names are resolved once so that frames can
// switch on kind.
void LayoutAnimationManager::addSequence(LayoutSequence sequence) {
    for (LayoutTrack& t : sequence.tracks) {
        sortByTime(t.keyframes);
        t.kind = layoutTrackPropertyFromName(t.property);
        // The root is left unretained: it keeps this manager alive, so a reference back would form
        // a cycle and neither would be freed. The test uses _rootNode as it stands now, so the
        // root has to be set before timelines are added.
        t.retained = t.node && t.node != _rootNode;
        if (t.retained) t.node->retain();
    }
    sortByTime(sequence.callbacks);
    const std::string& name = sequence.name;
    int existing = findSequenceIndex(name);
    if (existing >= 0) {
        log(LogLevel::Warn, "layout: timeline \"%s\" defined twice; the first one stands", name.c_str());
        // The rejected timeline is discarded here and never reaches the destructor's loop, so its
        // references are returned now.
        for (LayoutTrack& t : sequence.tracks)
            if (t.retained) t.node->release();
        return;
    }
    _sequences.push_back(std::move(sequence));
}

int LayoutAnimationManager::findSequenceIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _sequences.size(); ++i)
        if (_sequences[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into _sequences and may dangle after the next addSequence, which can move the
// storage.
const LayoutSequence* LayoutAnimationManager::findSequence(const std::string& name) const {
    int i = findSequenceIndex(name);
    return i < 0 ? nullptr : &_sequences[static_cast<std::size_t>(i)];
}

// An unknown name gives 0, the same as a timeline of no length.
float LayoutAnimationManager::getSequenceDuration(const std::string& name) const {
    const LayoutSequence* s = findSequence(name);
    return s ? s->duration : 0.f;
}

void LayoutAnimationManager::runAnimationsForSequenceNamed(const char* name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0.f);
}

void LayoutAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name,
                                                                        float tweenDuration) {
    // A null name is looked up as an empty one. When no timeline matches, whatever is playing now
    // carries on.
    std::string n = name ? name : "";
    int index = findSequenceIndex(n);
    if (index < 0) {
        log(LogLevel::Warn, "layout: no timeline named \"%s\"", n.c_str());
        return;
    }
    start(index, tweenDuration);
}

// Restarts from zero even if the same timeline is already playing. The new token makes a tick or
// callback loop still on the stack stop working on the old run. A negative tween counts as none.
void LayoutAnimationManager::start(int index, float tween) {
    ++_runToken;
    _running = index;
    const LayoutSequence& seq = _sequences[static_cast<std::size_t>(index)];
    _runningName = seq.name;
    _elapsed = 0;
    _nextCallback = 0;
    _tweenDuration = std::max(0.f, tween);
    _tweenElapsed = 0;
    _tweenFrom.clear();
    // With -1 no visibility keyframe has been reached yet, so the first one calls setVisible even
    // if the node is already in that state.
    _visibleKeyframe.assign(seq.tracks.size(), -1);
    if (_tweenDuration > 0) {
        // Take where each animated property is now; only stock properties can be read back.
        for (const LayoutTrack& t : seq.tracks) {
            Node* n = t.node;
            Value now;
            if (n) {
                switch (t.kind) {
                case LayoutTrackProperty::Position:
                    now = ValueVector{Value(n->getPositionX()), Value(n->getPositionY())};
                    break;
                case LayoutTrackProperty::Scale:
                    now = ValueVector{Value(n->getScaleX()), Value(n->getScaleY())};
                    break;
                case LayoutTrackProperty::Rotation:
                    now = Value(n->getRotation());
                    break;
                case LayoutTrackProperty::Opacity:
                    now = Value(static_cast<int>(n->getOpacity()));
                    break;
                case LayoutTrackProperty::Skew:
                    now = ValueVector{Value(n->getSkewX()), Value(n->getSkewY())};
                    break;
                case LayoutTrackProperty::Color:
                    now = ValueVector{Value(n->getColor().r), Value(n->getColor().g), Value(n->getColor().b)};
                    break;
                default:
                    break;
                }
            }
            // Exactly one entry per track, even without a node, because tick pairs the two lists
            // by index. A property that cannot be read back starts from its first keyframe's
            // value, so it takes that value on the first blended frame.
            _tweenFrom.push_back(now.isNull() && !t.keyframes.empty() ? t.keyframes.front().value : now);
        }
    } else {
        // Nodes show the first pose before the next frame is drawn. Callbacks at time 0 are not
        // fired here but on the first tick.
        applyAt(0);
    }
    ensureScheduled();
}

// Scheduled once and then left in place: between timelines tick finds _running at -1 and returns.
void LayoutAnimationManager::ensureScheduled() {
    if (_scheduled) return;
    _scheduled = true;
    Director::getInstance()->getScheduler()->schedule([this](float dt) { tick(dt); }, this, 0.f, false,
                                                      "layoutTimeline");
}

// Null when nothing plays. The pointer belongs to _runningName and is good only until the next
// start, stop or completion.
const char* LayoutAnimationManager::getRunningSequenceName() const {
    return _running < 0 ? nullptr : _runningName.c_str();
}

// Nodes stay as the last frame left them, and neither the delegate nor the completed callback is
// told.
void LayoutAnimationManager::stopAnimations() {
    _running = -1;
    _runningName.clear();
    ++_runToken;
}

// A null target or selector clears the callback. The target is not retained, so it must outlive
// the callback or clear it first.
void LayoutAnimationManager::setAnimationCompletedCallback(Ref* target, SEL_CallFunc selector) {
    if (!target || !selector) {
        _completedCallback = nullptr;
        return;
    }
    _completedCallback = [target, selector](const std::string&) { (target->*selector)(); };
}

// Replaces an earlier applier of the same name, for all managers. Stock names such as opacity are
// handled before the map is consulted, so an applier under one of them has no effect.
void LayoutAnimationManager::setPropertyApplier(const std::string& property, PropertyApplier applier) {
    appliers()[property] = std::move(applier);
}

void LayoutAnimationManager::tick(float dt) {
    if (_running < 0 || !_rootNode) return;
    // Timelines pause with their root: off the stage or paused.
    if (!_rootNode->isRunning() || Director::getInstance()->getScheduler()->isTargetPaused(_rootNode)) return;
    // A keyframe's callback may free the root, and the root's last release frees this manager:
    // held until the frame's work is done, the stopped run token then ends it.
    RefPtr<LayoutAnimationManager> keep(this);
    std::uint64_t token = _runToken;
    const LayoutSequence& seq = _sequences[static_cast<std::size_t>(_running)];
    if (_tweenElapsed < _tweenDuration) {
        _tweenElapsed += dt;
        // The lead-in is linear, whatever easing the first keyframe has: 0.25 s into a 0.5 s tween
        // gives t = 0.5.
        float t = static_cast<float>(std::min(1.0, _tweenElapsed / _tweenDuration));
        for (std::size_t i = 0; i < seq.tracks.size() && i < _tweenFrom.size(); ++i) {
            const LayoutTrack& track = seq.tracks[i];
            if (track.keyframes.empty()) continue;
            applyBlend(track.node, track, _tweenFrom[i], track.keyframes.front().value, t);
        }
        if (_tweenElapsed + kEpsilon < _tweenDuration) return;
        // Sets the exact first pose, including visibility keyframes at time 0, which the blend
        // does not mark as reached.
        applyAt(0);
        return; // the timeline itself starts with the next frame
    }
    _elapsed += dt;
    bool done = _elapsed + kEpsilon >= seq.duration;
    // Clamped so that the last frame lands on the final pose: with a duration of 1.0, an elapsed
    // 1.01 is applied as 1.0.
    double now = done ? seq.duration : _elapsed;
    applyAt(now);
    // Runs after applyAt, so callbacks see the nodes in this frame's pose. The extra second on the
    // last frame also fires callbacks placed slightly past the end.
    fireCallbacks(done ? seq.duration + 1.0 : _elapsed);
    if (token != _runToken) return; // a callback started another timeline or stopped this one
    if (done) complete();
}

void LayoutAnimationManager::applyAt(double time) {
    if (_running < 0) return;
    const auto& tracks = _sequences[static_cast<std::size_t>(_running)].tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].kind == LayoutTrackProperty::Visible) {
            applyVisibleTrack(i, time);
        } else {
            applyTrack(tracks[i], time);
        }
    }
}

// Visibility changes in steps. Each keyframe reached sets it once, as a keyframe
// event, even when the node is already so (nodes that use the call as a trigger hear
// every keyframe); between keyframes the held value is kept as for other properties.
void LayoutAnimationManager::applyVisibleTrack(std::size_t index, double time) {
    const LayoutTrack& track = _sequences[static_cast<std::size_t>(_running)].tracks[index];
    const auto& k = track.keyframes;
    if (k.empty() || !track.node) return;
    if (time + kEpsilon < k.front().time) return;
    std::size_t i = 0;
    // Finds the last keyframe reached. If one frame passes several, just the last of them is set.
    while (i + 1 < k.size() && time + kEpsilon >= k[i + 1].time)
        ++i;
    const bool visible = k[i].value.asBool();
    if (index >= _visibleKeyframe.size()) _visibleKeyframe.resize(index + 1, -1);
    // With visible keyframes at 0 and 1, time 1 moves the index from 0 to 1 and calls
    // setVisible(true) again, although nothing changed.
    const bool reached = _visibleKeyframe[index] != static_cast<long>(i);
    _visibleKeyframe[index] = static_cast<long>(i);
    if (reached || track.node->isVisible() != visible) track.node->setVisible(visible);
}

void LayoutAnimationManager::applyTrack(const LayoutTrack& track, double time) {
    const auto& k = track.keyframes;
    if (k.empty() || !track.node) return;
    if (time + kEpsilon < k.front().time) return; // nothing to say before its first keyframe
    std::size_t i = 0;
    // Keyframes at 0, 1 and 3 and a time of 2 give i = 1, so the value lies between the second and
    // the third, at t = (2 - 1) / 2 = 0.5.
    while (i + 1 < k.size() && time + kEpsilon >= k[i + 1].time)
        ++i;
    // After the last keyframe its value is applied again every frame, overriding changes made to
    // the node elsewhere.
    if (i + 1 >= k.size()) {
        applyValue(track.node, track, k.back().value);
        return;
    }
    const LayoutKeyframe& a = k[i];
    const LayoutKeyframe& b = k[i + 1];
    float span = b.time - a.time;
    float t = span > 0.f ? static_cast<float>((time - a.time) / span) : 1.f;
    // The tolerance can pick a keyframe a hair before its time, which makes t slightly negative.
    t = std::clamp(t, 0.f, 1.f);
    // The easing belongs to the keyframe being left, not to the one ahead.
    applyBlend(track.node, track, a.value, b.value, applyLayoutEasing(a.easing, a.easingOption, t));
}

// applyValue(node, p, lerp(a, b, t)): the tween of every frame sets the node's own
// properties straight from the two keyframes, without a tweened value in between.
void LayoutAnimationManager::applyBlend(Node* node, const LayoutTrack& track, const Value& a, const Value& b,
                                        float t) {
    if (!node) return;
    if (applyComponents(node, track.kind, [&](std::size_t i) { return lerpComponent(a, b, t, i); })) return;
    // A value that changes in a step is set as its keyframe has it, without a copy.
    if ((isNumeric(a) && isNumeric(b)) || tweensAsList(a, b))
        applyValue(node, track, lerp(a, b, t));
    else
        applyValue(node, track, t >= 1.f ? b : a);
}

void LayoutAnimationManager::applyValue(Node* node, const LayoutTrack& track, const Value& v) {
    if (!node) return;
    if (applyComponents(node, track.kind, [&](std::size_t i) { return component(v, i); })) return;
    switch (track.kind) {
    case LayoutTrackProperty::Rotation:
        node->setRotation(v.asFloat());
        break;
    case LayoutTrackProperty::RotationX:
        node->setRotationSkewX(v.asFloat());
        break;
    case LayoutTrackProperty::RotationY:
        node->setRotationSkewY(v.asFloat());
        break;
    case LayoutTrackProperty::Opacity:
        node->setOpacity(byteOf(v.asFloat()));
        break;
    case LayoutTrackProperty::Visible:
        // Used by the lead-in blend; skipping equal values keeps it from triggering the node on
        // every frame.
        if (node->isVisible() != v.asBool()) node->setVisible(v.asBool());
        break;
    default: {
        auto it = appliers().find(track.property);
        // A property that has no applier is ignored without a message.
        if (it != appliers().end()) it->second(node, v);
        break;
    }
    }
}

void LayoutAnimationManager::fireCallbacks(double to) {
    if (_running < 0) return;
    std::uint64_t token = _runToken;
    // Callbacks are sorted by time; each fires once, on the frame that reaches it.
    while (_running >= 0 && token == _runToken) {
        const auto& callbacks = _sequences[static_cast<std::size_t>(_running)].callbacks;
        // The tolerance lets a callback at 0.5 fire when the clock reads 0.4999995.
        if (_nextCallback >= callbacks.size() || callbacks[_nextCallback].time > to + kEpsilon) return;
        // Copied, and the index advanced, before the call: the callback may add a timeline and
        // move the storage, or start another one and reset the index.
        LayoutCallbackKeyframe c = callbacks[_nextCallback++];
        if (c.target && c.selector) (c.target->*(c.selector))(_rootNode);
    }
}

void LayoutAnimationManager::complete() {
    // Both names are copied because the delegate may add timelines or start one, which would
    // change the originals.
    std::string name = _runningName;
    std::string next = _sequences[static_cast<std::size_t>(_running)].next;
    _running = -1;
    _runningName.clear();
    // Taken after _running is cleared and before any call out. If the delegate starts or stops a
    // timeline, the token no longer matches, and both the completed callback and the chained
    // timeline are skipped.
    std::uint64_t token = ++_runToken;
    retain(); // the delegate may drop the root, and us with it
    if (_delegate) _delegate->completedAnimationSequenceNamed(name.c_str());
    if (token == _runToken && _completedCallback) _completedCallback(name);
    if (token == _runToken && !next.empty() && _rootNode) {
        int index = findSequenceIndex(next);
        // The chained timeline starts at exactly 0 in this same frame; time by which the finished
        // one overran is dropped. An unknown name ends the chain quietly.
        if (index >= 0) start(index, 0.f);
    }
    release();
}

} // namespace engine
