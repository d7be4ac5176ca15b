/*
 * Builds a posable skeleton from shared skeleton data and computes where its bones end up. The
 * data is read for setup values and names, while bones and slots hold the state that changes.
 * Callers alter the local pose, then run one of the two world transform methods, since changes to
 * local values or flips do not reach the world values by themselves. Both methods rely on parents
 * coming before their children in the bone list.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/anim/SkeletonData.h"

namespace engine {

namespace {
// Shared by all skeletons, and read anew at each world transform, so a change shows from the next
// one on.
bool g_yDown = false;
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
} // namespace

Bone::Bone(const BoneData* boneData, Bone* parentBone) : data(boneData), parent(parentBone) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

void Bone::setYDown(bool yDown) {
    g_yDown = yDown;
}
bool Bone::isYDown() {
    return g_yDown;
}

Slot::Slot(const SlotData* slotData, Bone* slotBone) : data(slotData), bone(slotBone) {}

void Slot::setToSetupPose() {
    r = data->r;
    g = data->g;
    b = data->b;
    a = data->a;
}

// Truncates, then wraps instead of clamping: 1 gives 255, 1.5 gives 382 and so 126, and 2 gives
// 510 and so 254.
unsigned char Slot::renderedComponent(float c) {
    double v = static_cast<double>(c) * 255.0;
    // Written as a negated range test because comparisons with NaN are false; the range also keeps
    // the integer cast defined.
    if (!(v > -2147483648.0 && v < 2147483647.0)) return 0; // NaN and out of range
    return static_cast<unsigned char>(static_cast<long long>(v) & 0xFF);
}

// Bones and slots keep raw pointers into the data, which _data keeps alive. A parent is fetched by
// index from the bones built so far, so it must precede its child in the data. Each bone is
// allocated separately, so these pointers survive growth of the vector.
Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : _data(std::move(data)) {
    for (auto& bd : _data->bones) {
        Bone* parent = bd->parent ? _bones[static_cast<std::size_t>(bd->parent->index)].get() : nullptr;
        _bones.push_back(std::make_unique<Bone>(bd.get(), parent));
    }
    for (auto& sd : _data->slots)
        _slots.push_back(
            std::make_unique<Slot>(sd.get(), _bones[static_cast<std::size_t>(sd->boneData->index)].get()));
    // Needed for the slots above all: their constructor sets neither colour nor attachment from
    // the data, and attachments can be looked up only through the skeleton.
    setToSetupPose();
}

Bone* Skeleton::findBone(const std::string& name) const {
    for (auto& b : _bones)
        if (b->data->name == name) return b.get();
    return nullptr;
}

Slot* Skeleton::findSlot(const std::string& name) const {
    for (auto& s : _slots)
        if (s->data->name == name) return s.get();
    return nullptr;
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& attachmentName) const {
    if (attachmentName.empty()) return nullptr;
    if (_skin)
        if (Attachment* a = _skin->getAttachment(slotIndex, attachmentName)) return a;
    return _data->defaultSkin ? _data->defaultSkin->getAttachment(slotIndex, attachmentName) : nullptr;
}

Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& attachmentName) const {
    int index = _data->findSlotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, attachmentName);
}

// An unknown slot or attachment leaves the slot showing what it had.
bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    int index = _data->findSlotIndex(slotName);
    if (index < 0) return false;
    Slot* slot = _slots[static_cast<std::size_t>(index)].get();
    if (attachmentName.empty()) {
        slot->attachment = nullptr;
        slot->attachmentName.clear();
        return true;
    }
    Attachment* a = getAttachment(index, attachmentName);
    if (!a) return false;
    slot->attachment = a;
    slot->attachmentName = attachmentName;
    return true;
}

// The name is resolved before anything changes, so a failed call keeps the old skin.
bool Skeleton::setSkin(const std::string& skinName) {
    Skin* skin = nullptr;
    if (!skinName.empty()) {
        skin = _data->findSkin(skinName);
        if (!skin) return false;
    }
    _skin = skin;
    for (auto& slot : _slots) {
        if (slot->attachmentName.empty()) continue;
        // The name stays even when neither skin has the attachment and the pointer becomes null,
        // so a later switch to a skin that has it shows it again.
        slot->attachment = getAttachment(slot->data->index, slot->attachmentName);
    }
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& b : _bones)
        b->setToSetupPose();
}

// Keeps the current skin: setup attachment names are looked up there before the default skin.
void Skeleton::setSlotsToSetupPose() {
    for (auto& s : _slots) {
        s->setToSetupPose();
        s->attachmentName = s->data->attachmentName;
        s->attachment = getAttachment(s->data->index, s->attachmentName);
    }
}

// Adds rotations and multiplies scales down the tree, then builds each matrix from the totals.
// With a parent at scaleX 2 and a child rotated 90 degrees, the child's own x axis gets length 2;
// the matrix rule would give it length 1 and stretch its y axis instead.
void Skeleton::updateWorldTransform() {
    // The two settings cancel out: flipY on a y-down world leaves y unflipped.
    bool flipY2 = flipY != Bone::isYDown();
    for (auto& bp : _bones) {
        Bone& bone = *bp;
        if (Bone* p = bone.parent) {
            bone.worldX = bone.x * p->a + bone.y * p->b + p->worldX;
            bone.worldY = bone.x * p->c + bone.y * p->d + p->worldY;
            bone.worldScaleX = p->worldScaleX * bone.scaleX;
            bone.worldScaleY = p->worldScaleY * bone.scaleY;
            bone.worldRotation = p->worldRotation + bone.rotation;
        } else {
            bone.worldX = x + (flipX ? -bone.x : bone.x);
            bone.worldY = y + (flipY2 ? -bone.y : bone.y);
            bone.worldScaleX = bone.scaleX;
            bone.worldScaleY = bone.scaleY;
            bone.worldRotation = bone.rotation;
        }
        float r = bone.worldRotation * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        bone.a = cs * bone.worldScaleX;
        bone.b = -sn * bone.worldScaleY;
        bone.c = sn * bone.worldScaleX;
        bone.d = cs * bone.worldScaleY;
        // Flips are applied to every bone here because the rotation and scale totals carry no
        // flip. Child positions need no extra step, as they go through the parent's already
        // flipped matrix.
        if (flipX) {
            bone.a = -bone.a;
            bone.b = -bone.b;
        }
        if (flipY2) {
            bone.c = -bone.c;
            bone.d = -bone.d;
        }
    }
}

// Multiplies parent and local matrices, so a parent's uneven scale can shear a rotated child.
void Skeleton::updateWorldTransformMatrix() {
    for (auto& bp : _bones) {
        Bone& bone = *bp;
        float r = bone.rotation * kDegToRad;
        // The local y axis points 90 degrees beyond the x axis; its cosine and sine fill the
        // second column.
        float r90 = (bone.rotation + 90.f) * kDegToRad;
        float la = std::cos(r) * bone.scaleX;
        float lb = std::cos(r90) * bone.scaleY;
        float lc = std::sin(r) * bone.scaleX;
        float ld = std::sin(r90) * bone.scaleY;
        if (Bone* p = bone.parent) {
            bone.worldX = p->a * bone.x + p->b * bone.y + p->worldX;
            bone.worldY = p->c * bone.x + p->d * bone.y + p->worldY;
            bone.a = p->a * la + p->b * lc;
            bone.b = p->a * lb + p->b * ld;
            bone.c = p->c * la + p->d * lc;
            bone.d = p->c * lb + p->d * ld;
        } else {
            float bx = bone.x, by = bone.y;
            // Flipping the root is enough under this rule, since children inherit it through the
            // matrix product. Flipping them again would undo it at every second level.
            if (flipX) {
                bx = -bx;
                la = -la;
                lb = -lb;
            }
            if (flipY != Bone::isYDown()) {
                by = -by;
                lc = -lc;
                ld = -ld;
            }
            bone.a = la;
            bone.b = lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = x + bx;
            bone.worldY = y + by;
        }
    }
}

} // namespace engine
