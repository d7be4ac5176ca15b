/*
 * Declares a scene node that shares one skeleton between all its motions and has at most one sound
 * layout beside it. Callers start a motion through a play method, and the stored callback links
 * that call to the later complete event. The touch methods work as a sequence over _touchState and
 * the start location.
 */
#pragma once
// The bed drawn as a skeleton. It decides nothing: taps and the ends of its one-shot
// motions go out as custom events "HideoutSpineFurnitureEvent::ViewEvent::<Name>".
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureModel.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
struct SkeletonEvent;
class Touch;
} // namespace engine
class PartsBase;

class HideoutSpineFurnitureView : public engine::Node {
public:
    // Listeners need the full name, for example this prefix followed by "EndActionFinished".
    static constexpr const char* kEventPrefix = "HideoutSpineFurnitureEvent::ViewEvent::";
    // Null when the skeleton cannot be made: no bed rather than a crash.
    static HideoutSpineFurnitureView* create(const std::shared_ptr<const HideoutSpineFurnitureModel>& model);
    // Use create instead: a view made directly has no skeleton until init has run.
    explicit HideoutSpineFurnitureView(std::shared_ptr<const HideoutSpineFurnitureModel> model);
    ~HideoutSpineFurnitureView() override;
    const char* getTypeName() const override { return "HideoutSpineFurnitureView"; }

    bool init() override;
    void playIdleAction();
    void playWaitBeginAction();
    void playBeginAction();
    void playDoingAction();
    void playEndAction();
    void playEndedAction();
    void playWhileDoingAction();
    void playMotionAndSe(const HideoutCharacterActionData& data, bool loop);
    void playMotion(const std::string& name, bool loop);
    void playSeCcb(const std::string& name);
    void stopSeCcb();
    void stopLoopSeCcb();
    // The lower-left 80 % of the skeleton's box each way.
    engine::Rect getSpineRect() const;
    void handleAnimationEvent(int trackIndex, CustomSkeletonAnimationEventType type,
                              const engine::SkeletonEvent* event, int loopCount);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    bool isMoveDelta(engine::Touch* touch) const;

    CustomSkeletonAnimation* getSkeletonAnimation() const { return _skeletonAnimation; }
    PartsBase* getSeCcbNode() const { return _seCcbNode; }
    bool isTouchEnabled() const { return _isTouchEnabled; }

private:
    void dispatch(const char* name);
    void playOnce(ActionType type, bool loop, const char* finishedEvent);

    std::shared_ptr<const HideoutSpineFurnitureModel> _model;
    // Set by init and held as a child node, so this pointer is not an owner.
    CustomSkeletonAnimation* _skeletonAnimation = nullptr;
    // Null while no sound layout is attached; stopSeCcb clears it together with the removal.
    PartsBase* _seCcbNode = nullptr;
    // Turned off by playOnce and on again by playIdleAction or playDoingAction.
    bool _isTouchEnabled = true;
    engine::Vec2 _touchStartLocation;
    // 1 while a claimed touch can still become a tap, otherwise 0.
    int _touchState = 0;
    // Waits for the next complete event and is emptied before it runs.
    std::function<void()> _completionCallback;
};
