#pragma once
// The shared, read-only side of a skeleton: bones, slots, skins with their
// attachments, events and animations as read from a skeleton file (see
// docs/formats/skeleton.md). Instances (Skeleton) point into it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AtlasRegion;
class Skeleton;

struct BoneData {
    int index = 0;
    std::string name;
    BoneData* parent = nullptr;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    int index = 0;
    std::string name;
    BoneData* boneData = nullptr;
    float r = 1, g = 1, b = 1, a = 1;
    std::string attachmentName; // shown in the setup pose; empty: nothing
};

// A picture placed on a slot's bone: a region of the atlas, centred at x/y.
struct Attachment {
    std::string name;
    std::string regionName;
    AtlasRegion* region = nullptr; // null when the atlas lacks the region
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
};

class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& getName() const { return _name; }
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    std::size_t getAttachmentCount() const { return _attachments.size(); }
    const std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>>& getAttachments() const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> _attachments;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One firing of an event key: the defaults of its EventData, overridden by the key.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Timeline {
public:
    enum class Interp { Linear, Step };
    virtual ~Timeline() = default;
    // Sets the keyed property to its value at time (seconds into the animation).
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    virtual float getEndTime() const = 0;
};

// Bone channels. Rotation keys add to the setup rotation, translation keys to the
// setup position; scale keys multiply the setup scale.
class BoneTimeline : public Timeline {
public:
    enum class Property { Rotate, Translate, Scale };
    struct Key {
        float time = 0, v1 = 0, v2 = 0;
    };
    BoneTimeline(Property property, int boneIndex, Interp interp, std::vector<Key> keys);
    void apply(Skeleton& skeleton, float time) const override;
    float getEndTime() const override;
    Property getProperty() const { return _property; }
    int getBoneIndex() const { return _boneIndex; }

private:
    Property _property;
    int _boneIndex;
    Interp _interp;
    std::vector<Key> _keys; // sorted by time
};

class ColorTimeline : public Timeline {
public:
    struct Key {
        float time = 0, r = 1, g = 1, b = 1, a = 1;
    };
    ColorTimeline(int slotIndex, Interp interp, std::vector<Key> keys);
    void apply(Skeleton& skeleton, float time) const override;
    float getEndTime() const override;

private:
    int _slotIndex;
    Interp _interp;
    std::vector<Key> _keys;
};

// Switches the attachment a slot shows; an empty name hides it. Before the first
// key the slot keeps what it shows.
class AttachmentTimeline : public Timeline {
public:
    struct Key {
        float time = 0;
        std::string name;
    };
    AttachmentTimeline(int slotIndex, std::vector<Key> keys);
    void apply(Skeleton& skeleton, float time) const override;
    float getEndTime() const override;

private:
    int _slotIndex;
    std::vector<Key> _keys;
};

struct EventKey {
    float time = 0;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonMotion {
public:
    SkeletonMotion(std::string name, float duration, std::vector<std::unique_ptr<Timeline>> timelines,
                   std::vector<EventKey> events);
    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    // Poses the skeleton at time (already wrapped into 0..duration by the caller).
    void apply(Skeleton& skeleton, float time) const;
    // Event keys sorted by time.
    const std::vector<EventKey>& getEvents() const { return _events; }
    std::size_t getTimelineCount() const { return _timelines.size(); }

private:
    std::string _name;
    float _duration;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::vector<EventKey> _events;
};

class SkeletonData {
public:
    std::string name;
    float width = 0, height = 0;                  // the figure's size, scaled
    std::vector<std::unique_ptr<BoneData>> bones; // parents before children
    std::vector<std::unique_ptr<SlotData>> slots; // in drawing order
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    // Shared so a track that plays an animation keeps it alive when the list is replaced.
    std::vector<std::shared_ptr<SkeletonMotion>> animations;

    BoneData* findBone(const std::string& boneName) const;
    int findBoneIndex(const std::string& boneName) const;
    SlotData* findSlot(const std::string& slotName) const;
    int findSlotIndex(const std::string& slotName) const;
    Skin* findSkin(const std::string& skinName) const;
    EventData* findEvent(const std::string& eventName) const;
    std::shared_ptr<SkeletonMotion> findAnimation(const std::string& animationName) const;
    int getAnimationCount() const { return static_cast<int>(animations.size()); }

    // Disposes this data's animations and takes over those of other (other is left
    // without any). The animations address bones and slots by index, so both files
    // must list the same bones and slots in the same order.
    void takeAnimationsFrom(SkeletonData& other);
};

} // namespace engine
