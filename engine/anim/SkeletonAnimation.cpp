/*
 * Puts a skeleton and its animation state into a scene node. The create functions all end in
 * initWithData, which must succeed before the other methods are used, because they dereference the
 * skeleton, state or data without checks. Each frame, update advances the state, poses the
 * skeleton, recomputes the bones and then lets events out. Events reach user code through
 * onStateEvent, and that code may release the node, so methods that can trigger them hold a
 * reference to it while they run.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJsonFile,
                                                         const std::string& atlasFile, float scale) {
    auto atlas = Atlas::createFromFile(atlasFile);
    if (!atlas) return nullptr;
    return createWithJsonFile(skeletonJsonFile, std::move(atlas), scale);
}

// A node that fails to initialise was never autoreleased, so it is deleted directly; after success
// the autorelease pool holds the creation reference.
SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJsonFile,
                                                         std::shared_ptr<Atlas> atlas, float scale) {
    auto* node = new SkeletonAnimation();
    if (node->initWithJsonFile(skeletonJsonFile, std::move(atlas), scale)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<SkeletonData> data,
                                                     std::shared_ptr<Atlas> atlas) {
    auto* node = new SkeletonAnimation();
    if (node->initWithData(std::move(data), std::move(atlas))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation::SkeletonAnimation() = default;
// Members go in reverse order of declaration, so the state and the skeleton are destroyed before
// the data they were built on.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithJsonFile(const std::string& skeletonJsonFile, std::shared_ptr<Atlas> atlas,
                                         float scale) {
    // The reader gets a copy of the pointer, because the atlas is still needed for the node below.
    SkeletonJson reader(atlas);
    reader.setScale(scale);
    auto data = reader.readSkeletonDataFile(skeletonJsonFile);
    if (!data) return false;
    for (auto& w : reader.getWarnings())
        log(LogLevel::Warn, "SkeletonAnimation: %s: %s", skeletonJsonFile.c_str(), w.c_str());
    return initWithData(std::move(data), std::move(atlas));
}

// The order matters: the skeleton and state are built from _data, and the first world transform
// needs the skeleton. It runs here and not in the constructor so that a subclass's
// isCustomSkeleton is honoured.
bool SkeletonAnimation::initWithData(std::shared_ptr<SkeletonData> data, std::shared_ptr<Atlas> atlas) {
    if (!data || !Node::init()) return false;
    _data = std::move(data);
    _atlas = std::move(atlas);
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<AnimationState>(_data);
    // Capturing this adds no reference, so the node does not keep itself alive through its own
    // state.
    _state->setListener([this](int track, SkeletonEventType type, const SkeletonEvent* e, int loops) {
        onStateEvent(track, type, e, loops);
    });
    setContentSize(Size(_data->width, _data->height));
    updateWorldTransform();
    scheduleUpdate();
    return true;
}

void SkeletonAnimation::onStateEvent(int trackIndex, SkeletonEventType type, const SkeletonEvent* event,
                                     int loopCount) {
    // Works on a copy, since the listener may call setAnimationListener and would otherwise
    // destroy the function object that is still running.
    AnimationListener listener = _listener;
    if (listener) listener(this, trackIndex, type, event, loopCount);
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // Checked before the state is touched, so a wrong name leaves the current animation playing.
    if (!_data->findAnimation(name)) {
        log(LogLevel::Warn, "SkeletonAnimation: %s has no animation \"%s\"", _data->name.c_str(),
            name.c_str());
        return nullptr;
    }
    // The listener may drop the last reference to this node.
    RefPtr<SkeletonAnimation> self(this);
    return _state->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return _state->getCurrent(trackIndex);
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    // Clearing can notify the listener as well, so the node is held here too.
    RefPtr<SkeletonAnimation> self(this);
    _state->clearTrack(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    RefPtr<SkeletonAnimation> self(this);
    _state->clearTracks();
}

Bone* SkeletonAnimation::findBone(const std::string& boneName) const {
    return _skeleton->findBone(boneName);
}
Slot* SkeletonAnimation::findSlot(const std::string& slotName) const {
    return _skeleton->findSlot(slotName);
}

Attachment* SkeletonAnimation::getAttachment(const std::string& slotName,
                                             const std::string& attachmentName) const {
    return _skeleton->getAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return _skeleton->setAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    return _skeleton->setSkin(skinName);
}

// Recomputes the bones at once, so positions read straight afterwards match the setup pose.
void SkeletonAnimation::setToSetupPose() {
    _skeleton->setToSetupPose();
    updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    _skeleton->setBonesToSetupPose();
    updateWorldTransform();
}

// No transform update is needed, as colours and attachments do not enter the bone matrices.
void SkeletonAnimation::setSlotsToSetupPose() {
    _skeleton->setSlotsToSetupPose();
}

// Alpha is left alone. The values stay until something writes the slots again, for example a
// return to the setup pose.
void SkeletonAnimation::setSlotsColor(float r, float g, float b) {
    for (auto& slot : _skeleton->getSlots()) {
        slot->r = r;
        slot->g = g;
        slot->b = b;
    }
}

void SkeletonAnimation::updateWorldTransform() {
    if (isCustomSkeleton()) {
        _skeleton->updateWorldTransformMatrix();
    } else {
        _skeleton->updateWorldTransform();
    }
}

// A time scale of 0.5 turns a 0.1 second frame into 0.05 seconds of animation. With 0 the time
// stands still, but the pose is still applied and the bones recomputed.
void SkeletonAnimation::update(float delta) {
    RefPtr<SkeletonAnimation> self(this);
    _state->update(delta * _timeScale);
    _state->apply(*_skeleton);
    // Must follow apply, which changes local values, and precede drainEvents, so that code run by
    // events finds the bones where this frame puts them.
    updateWorldTransform();
    _state->drainEvents();
}

// Takes the four corners of each shown attachment through its own rotation and offset, then
// through the bone matrix, and collects the extremes. The bone matrices are those of the last
// world transform, so a flip set since then is not included. Colour and alpha play no part: a
// fully transparent attachment still counts.
Rect SkeletonAnimation::getSkeletonBounds() const {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (auto& slot : _skeleton->getSlots()) {
        const Attachment* a = slot->attachment;
        if (!a) continue;
        const Bone& bone = *slot->bone;
        float r = a->rotation * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        // Half sizes, because an attachment's x and y mark its centre. A 20 x 10 attachment at x
        // 100 on an untransformed bone spans 90 to 110 and -5 to 5.
        float hw = a->width * 0.5f * a->scaleX, hh = a->height * 0.5f * a->scaleY;
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        for (const auto& c : corners) {
            // Attachment space to bone space, then bone to skeleton space.
            float bx = a->x + c[0] * cs - c[1] * sn;
            float by = a->y + c[0] * sn + c[1] * cs;
            float wx = bone.a * bx + bone.b * by + bone.worldX;
            float wy = bone.c * bx + bone.d * by + bone.worldY;
            // The first corner sets all four limits; starting from the zeros would pull the origin
            // into every result.
            if (!any) {
                minX = maxX = wx;
                minY = maxY = wy;
                any = true;
            } else {
                minX = std::min(minX, wx);
                maxX = std::max(maxX, wx);
                minY = std::min(minY, wy);
                maxY = std::max(maxY, wy);
            }
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The result is axis-aligned in the parent, so it can be larger than the skeleton's own bounds
// when the node is rotated.
Rect SkeletonAnimation::getBoundingBox() const {
    return getNodeToParentTransform().apply(getSkeletonBounds());
}

// Time scale, flips and tint are written only when they differ from their defaults, and animation
// details come from track 0 alone.
void SkeletonAnimation::dumpProperties(DumpWriter& out) const {
    out.add("skeleton", _data->name);
    if (TrackEntry* e = _state->getCurrent(0)) {
        out.add("animation", e->getAnimationName());
        out.add("loop", e->getLoop());
        out.add("time", e->getTrackTime());
    }
    if (_timeScale != 1.f) out.add("timeScale", _timeScale);
    if (_skeleton->flipX) out.add("flipX", true);
    if (_skeleton->flipY) out.add("flipY", true);
    auto& slots = _skeleton->getSlots();
    if (!slots.empty()) {
        const Slot& s = *slots.front();
        // Any tinted slot triggers the entry, yet the colour written is the first slot's: a white
        // first slot and a red second one give #ffffff.
        bool tinted = std::any_of(slots.begin(), slots.end(), [](const std::unique_ptr<Slot>& p) {
            return p->r != 1.f || p->g != 1.f || p->b != 1.f;
        });
        if (tinted) {
            // What a renderer would draw, as #rrggbb of the first slot.
            char buf[16];
            // Values wrap as in rendering, so red 2, green 1 and blue 0 give #feff00.
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", Slot::renderedComponent(s.r),
                          Slot::renderedComponent(s.g), Slot::renderedComponent(s.b));
            out.add("slotColor", buf);
        }
    }
}

} // namespace engine
