#pragma once
// The skeletal animation node: a skeleton posed by an animation state, advanced on
// frame time while the node is on the stage, with one listener for the state's
// events (start 0, end 1, complete 2 after every loop, event 3).
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Node.h"

namespace engine {

class Atlas;

class SkeletonAnimation : public Node {
public:
    using AnimationListener =
        std::function<void(SkeletonAnimation* node, int trackIndex, SkeletonEventType type,
                           const SkeletonEvent* event, int loopCount)>;

    // From a skeleton file and an atlas file, lengths multiplied by scale (0: 1).
    // Null when either cannot be read.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJsonFile,
                                                 const std::string& atlasFile, float scale = 1.f);
    // From a skeleton file and an atlas already read (kept alive by the node).
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJsonFile,
                                                 std::shared_ptr<Atlas> atlas, float scale = 1.f);
    static SkeletonAnimation* createWithData(std::shared_ptr<SkeletonData> data,
                                             std::shared_ptr<Atlas> atlas = nullptr);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool initWithJsonFile(const std::string& skeletonJsonFile, std::shared_ptr<Atlas> atlas, float scale);
    bool initWithData(std::shared_ptr<SkeletonData> data, std::shared_ptr<Atlas> atlas);

    // --- playing ---
    // Null for an animation the skeleton lacks; then nothing changes.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }
    void setAnimationListener(AnimationListener listener) { _listener = std::move(listener); }
    AnimationState& getState() { return *_state; }

    // --- skeleton ---
    Skeleton* getSkeleton() const { return _skeleton.get(); }
    const std::shared_ptr<SkeletonData>& getSkeletonData() const { return _data; }
    const std::shared_ptr<Atlas>& getAtlas() const { return _atlas; }
    Bone* findBone(const std::string& boneName) const;
    Slot* findSlot(const std::string& slotName) const;
    // Current skin first, then the default skin; null when neither has it.
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    bool setSkin(const std::string& skinName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Every slot's red, green and blue become these numbers as they are (1 is full
    // intensity; a renderer takes the low 8 bits of c x 255).
    void setSlotsColor(float r, float g, float b);

    // Recomputes the bones' world transforms; the node asks isCustomSkeleton() each
    // time to choose the rule.
    void updateWorldTransform();
    // Subclasses answer true to have world matrices built as parent x local.
    virtual bool isCustomSkeleton() const { return false; }

    void setPremultipliedAlpha(bool premultiplied) { _premultipliedAlpha = premultiplied; }
    bool isPremultipliedAlpha() const { return _premultipliedAlpha; }
    void setFlipX(bool flip) { _skeleton->flipX = flip; }
    void setFlipY(bool flip) { _skeleton->flipY = flip; }
    bool isFlipX() const { return _skeleton->flipX; }
    bool isFlipY() const { return _skeleton->flipY; }

    // The attachments' extent in node space (zero size at the origin without any).
    Rect getSkeletonBounds() const;
    // The attachments' extent in the parent's space.
    Rect getBoundingBox() const override;

    void update(float delta) override;
    const char* getTypeName() const override { return "SkeletonAnimation"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    void onStateEvent(int trackIndex, SkeletonEventType type, const SkeletonEvent* event, int loopCount);

    std::shared_ptr<SkeletonData> _data;
    std::shared_ptr<Atlas> _atlas;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    AnimationListener _listener;
    float _timeScale = 1.f;
    bool _premultipliedAlpha = false;
};

} // namespace engine
