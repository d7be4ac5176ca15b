#pragma once
// A skeletal character whose images are spread over several atlases merged into one
// (a body and parts such as clothes and hair): slots can show any region of any of
// them. It can take the animations of another skeleton file, swap a slot's
// attachment, tell whether an atlas has a region and reports animation events through
// one callback, also for an animation that does not exist.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"

namespace engine {
class Atlas;
struct SkeletonEvent;
class TrackEntry;
} // namespace engine

struct SpineLoadData {
    std::string jsonPath;
    std::string atlasPath;
};

enum CustomSkeletonAnimationEventType {
    kCustomSkeletonEventStart = 0,
    kCustomSkeletonEventEnd = 1,
    kCustomSkeletonEventComplete = 2,
    kCustomSkeletonEventUser = 3,
};

class CustomSkeletonAnimation : public engine::SkeletonAnimation {
public:
    using AnimationCallback = std::function<void(int trackIndex, CustomSkeletonAnimationEventType type,
                                                 const engine::SkeletonEvent* event, int loopCount)>;

    static CustomSkeletonAnimation* createWithLoadData(const SpineLoadData& loadData, float scale);
    static CustomSkeletonAnimation* createWithSpineDataList(const std::vector<SpineLoadData>& list,
                                                            float scale);
    // The atlases of the list merged, the later entries' regions first; null when a file is missing.
    static std::shared_ptr<engine::Atlas> createSpAtlas(const std::vector<SpineLoadData>& list);

    CustomSkeletonAnimation();
    ~CustomSkeletonAnimation() override;
    const char* getTypeName() const override { return "CustomSkeletonAnimation"; }

    bool initWithLoadData(const SpineLoadData& loadData);
    bool initWithSpineDataList(const std::vector<SpineLoadData>& list);
    void setAnimationCallback(AnimationCallback callback) { m_callback = std::move(callback); }
    void handleAnimationEvent(engine::SkeletonAnimation* animation, int trackIndex, int type,
                              const engine::SkeletonEvent* event, int loopCount);
    engine::TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    void pauseAnimation();
    void changeSlotAttachment(const std::string& slotName, const std::string& attachmentName);
    bool hasAttachment(const std::string& atlasPath, const std::string& regionName) const;
    void overwriteAnimation(const SpineLoadData& loadData, float scale);
    bool isCustomSkeleton() const override { return true; }

private:
    bool readAtlasIntoTable(const std::string& atlasPath);
    void installListener();

    AnimationCallback m_callback;
    std::map<std::string, std::shared_ptr<engine::Atlas>> m_atlases;
};
