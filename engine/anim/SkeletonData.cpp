/*
 * Looks up the parts of a skeleton's data and turns keyed timelines into a pose.
 * SkeletonMotion::apply runs its timelines over a Skeleton; a bone or colour timeline finds its
 * keys with keyAt, blends them by fraction and writes the result into the instance's bone or slot,
 * while an attachment timeline switches without blending. Timelines address bones and slots by
 * index and do nothing when the index is out of range. The key search depends on keys sorted by
 * time, which the constructors take as given.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace engine {

namespace {

// Index of the last key at or before time, -1 when time is before the first key.
template <class K> int keyAt(const std::vector<K>& keys, float time) {
    // Without keys hi starts at -1, the loop never runs and the result is -1;
    // AttachmentTimeline::apply counts on this.
    int lo = 0, hi = static_cast<int>(keys.size()) - 1, found = -1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (keys[static_cast<std::size_t>(mid)].time <= time) {
            // The search goes on to the right after a hit, so the last of several keys with equal
            // times wins. For keys at 0, 0.5, 0.5 and 1 and time 0.5 the result is 2, which lets
            // two keys at one time make a jump.
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

// Fraction between key i and key i+1 (0 with step interpolation or past the last key).
template <class K> float fraction(const std::vector<K>& keys, int i, float time, Timeline::Interp interp) {
    if (interp == Timeline::Interp::Step || i + 1 >= static_cast<int>(keys.size())) return 0.f;
    float t0 = keys[static_cast<std::size_t>(i)].time, t1 = keys[static_cast<std::size_t>(i) + 1].time;
    // Guards the division below against keys that share a time or are out of order.
    if (t1 <= t0) return 0.f;
    return std::clamp((time - t0) / (t1 - t0), 0.f, 1.f);
}

// Takes the last key as the latest one, which holds only for keys sorted by time.
template <class K> float lastKeyTime(const std::vector<K>& keys) {
    return keys.empty() ? 0.f : keys.back().time;
}

} // namespace

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    // An attachment already stored under the same slot and name is destroyed here, so pointers
    // handed out for it become invalid.
    _attachments[{slotIndex, name}] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = _attachments.find({slotIndex, name});
    return it == _attachments.end() ? nullptr : it->second.get();
}

BoneTimeline::BoneTimeline(Property property, int boneIndex, Interp interp, std::vector<Key> keys)
    : _property(property), _boneIndex(boneIndex), _interp(interp), _keys(std::move(keys)) {}

float BoneTimeline::getEndTime() const {
    return lastKeyTime(_keys);
}

void BoneTimeline::apply(Skeleton& skeleton, float time) const {
    auto& bones = skeleton.getBones();
    if (_keys.empty() || _boneIndex < 0 || _boneIndex >= static_cast<int>(bones.size())) return;
    // Before the first key keyAt gives -1; the index is raised to 0 and f is set to 0 below, so
    // the first key's value holds from the start.
    int i = std::max(0, keyAt(_keys, time));
    const Key& k0 = _keys[static_cast<std::size_t>(i)];
    float f = time < k0.time ? 0.f : fraction(_keys, i, time, _interp);
    // Key i+1 is read only when f is above 0. At the last key fraction returns 0, so the index
    // never runs past the end.
    const Key& k1 = f > 0 ? _keys[static_cast<std::size_t>(i) + 1] : k0;
    float v1 = k0.v1 + (k1.v1 - k0.v1) * f;
    float v2 = k0.v2 + (k1.v2 - k0.v2) * f;
    Bone& bone = *bones[static_cast<std::size_t>(_boneIndex)];
    const BoneData& setup = *bone.data;
    switch (_property) {
    case Property::Rotate:
        // Starts from the setup value, not the current one, so repeated calls do not add up. With
        // keys of 10 at 1 s and 30 at 3 s, time 1.5 gives f = 0.25 and v1 = 15; a setup rotation
        // of 90 becomes 105.
        bone.rotation = setup.rotation + v1;
        break;
    case Property::Translate:
        bone.x = setup.x + v1;
        bone.y = setup.y + v2;
        break;
    case Property::Scale:
        bone.scaleX = setup.scaleX * v1;
        bone.scaleY = setup.scaleY * v2;
        break;
    }
}

ColorTimeline::ColorTimeline(int slotIndex, Interp interp, std::vector<Key> keys)
    : _slotIndex(slotIndex), _interp(interp), _keys(std::move(keys)) {}

float ColorTimeline::getEndTime() const {
    return lastKeyTime(_keys);
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    auto& slots = skeleton.getSlots();
    if (_keys.empty() || _slotIndex < 0 || _slotIndex >= static_cast<int>(slots.size())) return;
    int i = std::max(0, keyAt(_keys, time));
    const Key& k0 = _keys[static_cast<std::size_t>(i)];
    float f = time < k0.time ? 0.f : fraction(_keys, i, time, _interp);
    const Key& k1 = f > 0 ? _keys[static_cast<std::size_t>(i) + 1] : k0;
    Slot& slot = *slots[static_cast<std::size_t>(_slotIndex)];
    // Colour keys replace the slot's colour outright; unlike bone keys they are not combined with
    // the setup values.
    slot.r = k0.r + (k1.r - k0.r) * f;
    slot.g = k0.g + (k1.g - k0.g) * f;
    slot.b = k0.b + (k1.b - k0.b) * f;
    slot.a = k0.a + (k1.a - k0.a) * f;
}

AttachmentTimeline::AttachmentTimeline(int slotIndex, std::vector<Key> keys)
    : _slotIndex(slotIndex), _keys(std::move(keys)) {}

float AttachmentTimeline::getEndTime() const {
    return lastKeyTime(_keys);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    auto& slots = skeleton.getSlots();
    if (_slotIndex < 0 || _slotIndex >= static_cast<int>(slots.size())) return;
    int i = keyAt(_keys, time);
    if (i < 0) return;
    const std::string& name = _keys[static_cast<std::size_t>(i)].name;
    Slot& slot = *slots[static_cast<std::size_t>(_slotIndex)];
    // Skips the lookup when the slot already shows this name. A non-empty name without an
    // attachment is looked up again on the next call, so it can still resolve later.
    if (slot.attachmentName == name && (name.empty() || slot.attachment)) return;
    slot.attachmentName = name;
    slot.attachment = skeleton.getAttachment(_slotIndex, name);
}

SkeletonMotion::SkeletonMotion(std::string name, float duration,
                               std::vector<std::unique_ptr<Timeline>> timelines, std::vector<EventKey> events)
    : _name(std::move(name)), _duration(duration), _timelines(std::move(timelines)),
      _events(std::move(events)) {
    // The sort is stable, so events with the same time keep the order in which they were passed
    // in.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
}

void SkeletonMotion::apply(Skeleton& skeleton, float time) const {
    // Timelines run in list order; if two key the same property, the later one wins. Properties
    // without a timeline keep their current value.
    for (auto& t : _timelines)
        t->apply(skeleton, time);
}

BoneData* SkeletonData::findBone(const std::string& boneName) const {
    int i = findBoneIndex(boneName);
    // The pointer stays owned by this data. It survives growth of the list, since the vector holds
    // unique_ptrs and the BoneData itself does not move.
    return i < 0 ? nullptr : bones[static_cast<std::size_t>(i)].get();
}

int SkeletonData::findBoneIndex(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i]->name == boneName) return static_cast<int>(i);
    return -1;
}

SlotData* SkeletonData::findSlot(const std::string& slotName) const {
    int i = findSlotIndex(slotName);
    return i < 0 ? nullptr : slots[static_cast<std::size_t>(i)].get();
}

int SkeletonData::findSlotIndex(const std::string& slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->name == slotName) return static_cast<int>(i);
    return -1;
}

Skin* SkeletonData::findSkin(const std::string& skinName) const {
    for (auto& s : skins)
        if (s->getName() == skinName) return s.get();
    return nullptr;
}

EventData* SkeletonData::findEvent(const std::string& eventName) const {
    for (auto& e : events)
        if (e->name == eventName) return e.get();
    return nullptr;
}

std::shared_ptr<SkeletonMotion> SkeletonData::findAnimation(const std::string& animationName) const {
    for (auto& a : animations)
        if (a->getName() == animationName) return a;
    return nullptr;
}

void SkeletonData::takeAnimationsFrom(SkeletonData& other) {
    // Taking from itself would end with the clear() calls emptying its own lists.
    if (&other == this) return;
    animations = std::move(other.animations);
    other.animations.clear();
    // The event keys point at the other file's event definitions: keep them alive here.
    for (auto& e : other.events)
        events.push_back(std::move(e));
    // The moved-from entries are null and findEvent dereferences each entry it visits, so they
    // must not stay in the list.
    other.events.clear();
}

} // namespace engine
