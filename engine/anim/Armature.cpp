/*
 * Plays frame-based movements onto the bones of a scene node. Armature::init copies the shared
 * data's bones into live ones in the same order, so one index names a bone in the data, in _bones
 * and in a movement's boneFrames. Each update turns seconds into frames, advances _position, works
 * out which ends were passed, reports them through fire and writes the bones in pose. _position
 * includes the blend-in, so frame 0 of the movement lies at _durationTo. Without a movement set by
 * play, update does nothing.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-4; // in frames
constexpr int kMaxLoopsPerStep = 100;

// keys must be non-empty and in ascending order, which parseArmatureFile ensures. Outside the keys
// the nearest end value holds. Two keys on one frame make a jump: with keys at 0, 10, 10 and 20,
// frame 10 takes the second of the pair. Rotation is blended as a plain number, so halfway from
// 350 to 10 is 180.
ArmatureFrame frameAt(const std::vector<ArmatureFrame>& keys, double frame) {
    if (frame <= keys.front().frame) return keys.front();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const ArmatureFrame& a = keys[i];
        const ArmatureFrame& b = keys[i + 1];
        if (frame < b.frame) {
            float t = b.frame > a.frame ? static_cast<float>((frame - a.frame) / (b.frame - a.frame)) : 0.f;
            return {static_cast<float>(frame),
                    a.x + (b.x - a.x) * t,
                    a.y + (b.y - a.y) * t,
                    a.rotation + (b.rotation - a.rotation) * t,
                    a.scaleX + (b.scaleX - a.scaleX) * t,
                    a.scaleY + (b.scaleY - a.scaleY) * t};
        }
    }
    return keys.back();
}
} // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature) : _armature(armature) {}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const MovementData* m = _armature->getArmatureData().findMovement(movementName);
    if (!m) {
        log(LogLevel::Warn, "ArmatureAnimation: %s has no movement \"%s\"",
            _armature->getArmatureName().c_str(), movementName.c_str());
        return;
    }
    _movement = m;
    _movementId = movementName;
    _durationTo = durationTo >= 0 ? durationTo : m->blendFrames;
    _loop = loop >= 0 ? loop > 0 : m->loop;
    _position = 0;
    _complete = false;
    _paused = false;
    // A copy of the pose as it stands, whatever left it there; it must be taken before pose()
    // writes the bones, because the blend-in starts from it.
    _blendFrom = _armature->getBones();
    pose();
    fire(MovementEventType::START);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    const auto& movements = _armature->getArmatureData().movements;
    if (index < 0 || index >= static_cast<int>(movements.size())) {
        log(LogLevel::Warn, "ArmatureAnimation: no movement %d", index);
        return;
    }
    play(movements[static_cast<std::size_t>(index)].name, durationTo, loop);
}

// The bones keep their last pose and no event is fired.
void ArmatureAnimation::stop() {
    _movement = nullptr;
    _movementId.clear();
    _complete = false;
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(_armature->getArmatureData().movements.size());
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    if (!_movement) return 0;
    double f = _position - _durationTo;
    if (f <= 0) return 0;
    if (_complete) return _movement->frames;
    // With 20 frames, 19.99995 is lifted to 20.00005 and wraps to 0, so a sum that falls just
    // short still counts as the next loop.
    if (_loop) f = std::fmod(f + kEpsilon, static_cast<double>(_movement->frames));
    return static_cast<int>(std::floor(f + kEpsilon));
}

void ArmatureAnimation::update(float delta) {
    if (!_movement || _complete || _paused || delta <= 0) return;
    double frames = static_cast<double>(delta) * _armature->getArmatureData().fps * _speedScale;
    if (!(frames > 0) || !std::isfinite(frames)) return;
    double last = _position;
    double now = last + frames;
    _position = now;
    double length = _movement->frames;
    double start = _durationTo;
    // Loop ends lie at start + k * length.
    long first = animjson::loopIndex(last - start + kEpsilon, length) + 1;
    long lastEnd = animjson::loopIndex(now - start + kEpsilon, length);
    // With 20 frames and a blend-in of 5, a step from 24 to 46 goes from 19 to 41 past the start,
    // so ends 1 and 2 are reported. During the blend-in the index is -1 and first comes out as 0;
    // without this clamp, reaching frame 0 would count as a loop end.
    if (first < 1) first = 1;
    if (!_loop) {
        if (now - start + kEpsilon >= length) {
            // Set before pose, which then uses the last frame however far the step overshot, and
            // before the callback, which may already play the next movement.
            _complete = true;
            pose();
            fire(MovementEventType::COMPLETE);
            return;
        }
    } else {
        if (lastEnd - first >= kMaxLoopsPerStep) first = lastEnd - kMaxLoopsPerStep + 1;
        for (long k = first; k <= lastEnd; ++k)
            fire(MovementEventType::LOOP_COMPLETE);
    }
    // Comes after the callbacks, so a movement started by one of them is what gets posed, and
    // after stop nothing is written.
    pose();
}

void ArmatureAnimation::pose() {
    if (!_movement) return;
    auto& bones = _armature->getBones();
    double f = _position - _durationTo;
    double blend = 1.0;
    if (f < 0) {
        // At position 4 of a 10-frame blend-in the bones stand 40% of the way from the captured
        // pose to frame 0 of the movement, which advances only once the blend-in is over.
        blend = _durationTo > 0 ? _position / _durationTo : 1.0;
        f = 0;
    }
    if (_complete) {
        f = _movement->frames;
    } else if (_loop && f > 0) {
        f = std::fmod(f, static_cast<double>(_movement->frames));
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        ArmatureBone& bone = bones[i];
        const ArmatureBoneData& setup = *bone.data;
        ArmatureFrame key;
        auto it = _movement->boneFrames.find(static_cast<int>(i));
        if (it != _movement->boneFrames.end()) key = frameAt(it->second, f);
        // Keys are relative to the setup pose: offsets are added, scales multiplied. A setup scale
        // of 2 with a key scale of 1.5 gives 3.
        float tx = setup.x + key.x, ty = setup.y + key.y, tr = setup.rotation + key.rotation;
        float tsx = setup.scaleX * key.scaleX, tsy = setup.scaleY * key.scaleY;
        const ArmatureBone& from = i < _blendFrom.size() ? _blendFrom[i] : bone;
        float t = static_cast<float>(blend);
        bone.x = from.x + (tx - from.x) * t;
        bone.y = from.y + (ty - from.y) * t;
        bone.rotation = from.rotation + (tr - from.rotation) * t;
        bone.scaleX = from.scaleX + (tsx - from.scaleX) * t;
        bone.scaleY = from.scaleY + (tsy - from.scaleY) * t;
    }
}

void ArmatureAnimation::fire(MovementEventType type) {
    _pending.emplace_back(type, _movementId);
    if (_firing) return;
    _firing = true;
    // Callbacks may play the next movement: what that reports follows in order.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        // Callback and entry are both copied, because the call may set another callback or add to
        // _pending, and growth moves the vector's elements.
        MovementEventCallback cb = _callback;
        auto [t, id] = _pending[i];
        if (cb) cb(_armature, t, id);
    }
    _pending.clear();
    _firing = false;
}

Armature* Armature::create(const std::string& name) {
    auto* a = new Armature();
    if (a->init(name)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

Armature::Armature() = default;
Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    _data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!_data) {
        log(LogLevel::Error, "Armature: no armature \"%s\" in the data manager", name.c_str());
        return false;
    }
    if (!Node::init()) return false;
    for (auto& bd : _data->bones) {
        ArmatureBone b;
        // Points into _data itself, so bd must stay a reference; the shared_ptr held by this node
        // keeps it valid after the manager drops the armature.
        b.data = &bd;
        b.x = bd.x;
        b.y = bd.y;
        b.rotation = bd.rotation;
        b.scaleX = bd.scaleX;
        b.scaleY = bd.scaleY;
        _bones.push_back(b);
    }
    _animation = std::make_unique<ArmatureAnimation>(this);
    scheduleUpdate();
    return true;
}

ArmatureBone* Armature::getBone(const std::string& boneName) {
    int i = _data->findBone(boneName);
    return i < 0 ? nullptr : &_bones[static_cast<std::size_t>(i)];
}

void Armature::update(float delta) {
    RefPtr<Armature> self(this); // a callback may drop the last reference
    _animation->update(delta);
}

void Armature::dumpProperties(DumpWriter& out) const {
    out.add("armature", _data->name);
    // stop clears the id, so a stopped armature dumps its name alone.
    if (!_animation->getCurrentMovementID().empty()) {
        out.add("movement", _animation->getCurrentMovementID());
        out.add("frame", _animation->getCurrentFrameIndex());
        if (_animation->isComplete()) out.add("complete", true);
    }
}

} // namespace engine
