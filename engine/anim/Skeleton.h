#pragma once
// One posed instance of skeleton data: bones with their local and world
// transforms, slots with colour and attachment, the skin and the flips.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Attachment;
struct BoneData;
struct SlotData;
class Skin;
class SkeletonData;

class Bone {
public:
    explicit Bone(const BoneData* data, Bone* parent);
    const BoneData* data;
    Bone* parent;
    // Local pose.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform: world point = (a*px + b*py + worldX, c*px + d*py + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    // Kept by the standard rule only.
    float worldRotation = 0, worldScaleX = 1, worldScaleY = 1;

    void setToSetupPose();

    // Whether world y grows downwards (a renderer with a y-down screen sets it).
    static void setYDown(bool yDown);
    static bool isYDown();
};

class Slot {
public:
    Slot(const SlotData* data, Bone* bone);
    const SlotData* data;
    Bone* bone;
    // Colour multipliers: 1 is full intensity. Values above 1 are kept as given.
    float r = 1, g = 1, b = 1, a = 1;
    Attachment* attachment = nullptr;
    std::string attachmentName;

    void setToSetupPose();
    // What a renderer makes of a component: the low 8 bits of the whole number c x 255.
    static unsigned char renderedComponent(float c);
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& getData() const { return _data; }

    std::vector<std::unique_ptr<Bone>>& getBones() { return _bones; }
    std::vector<std::unique_ptr<Slot>>& getSlots() { return _slots; }
    Bone* getRootBone() const { return _bones.empty() ? nullptr : _bones.front().get(); }
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;

    // Current skin first, then the data's default skin.
    Attachment* getAttachment(int slotIndex, const std::string& attachmentName) const;
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    // Shows the attachment in the slot (empty name: none); false when either is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // Switches the skin (empty: none beyond the default); false for an unknown name.
    // Slots showing an attachment take the new skin's attachment of the same name.
    bool setSkin(const std::string& skinName);
    Skin* getSkin() const { return _skin; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Standard rule: rotation and scale are inherited as numbers, so a parent's
    // non-uniform scale never shears its children.
    void updateWorldTransform();
    // Matrix rule: every bone's world matrix is its parent's world matrix times its
    // local matrix; world rotation and world scale are left as they are.
    void updateWorldTransformMatrix();

    float x = 0, y = 0;
    bool flipX = false, flipY = false;

private:
    std::shared_ptr<SkeletonData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    Skin* _skin = nullptr;
};

} // namespace engine
