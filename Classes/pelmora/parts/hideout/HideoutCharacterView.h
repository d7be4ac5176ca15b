#pragma once
// The hideout prince the player sees: his dressed skeleton playing what the model chose.
// It decides nothing; every end of a motion, and a few starts, are reported as custom
// events "HideoutCharacterEvent::ViewEvent::<Name>" for the controller and the room.
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/hideout/HideoutCharacterModel.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
class Event;
struct SkeletonEvent;
class Touch;
class TrackEntry;
} // namespace engine
class HideoutCharacterActionAlertIcon;
class HideoutCharacterMessageBalloon;
class PartsBase;
namespace testsupport {
struct TestAccess;
}

class HideoutCharacterView : public engine::Node {
public:
    static constexpr const char* kEventPrefix = "HideoutCharacterEvent::ViewEvent::";
    // Null when the skeleton cannot be made: no figure rather than an empty prince.
    static HideoutCharacterView* create(std::shared_ptr<const HideoutCharacterModel> model);
    explicit HideoutCharacterView(std::shared_ptr<const HideoutCharacterModel> model);
    ~HideoutCharacterView() override;
    const char* getTypeName() const override { return "HideoutCharacterView"; }

    bool init() override;
    void update(float delta) override;

    engine::TrackEntry* playMotion(const std::string& name, bool loop);
    engine::TrackEntry* playMotionAndSe(const HideoutCharacterActionData& data, bool loop);
    void playSeCcb(const std::string& name);
    void stopSeCcb();
    void handleAnimationEvent(int trackIndex, CustomSkeletonAnimationEventType type,
                              const engine::SkeletonEvent* event, int loopCount);

    void walk();
    void idle(const HideoutCharacterActionData& data);
    void freeAction();
    void animationOnlyfreeAction();
    void intersectionAction();
    void intersectionFurnitureAction();
    void speak(std::shared_ptr<HideoutCharacterActionData> data, std::function<void()> onEnd);
    void playMessageAndMotion(std::shared_ptr<HideoutCharacterActionData> data, std::function<void()> onEnd);
    void tap();
    void tapAction();
    void tapActionEnd();
    void princeChangedAction();
    void promise();
    void dateEnd();
    void playMotionByUI(const engine::ValueMap& parameters, std::function<void()> onEnd);
    void setDirection(bool direction);
    void moveImmediately(bool direction);
    void suspend(HideoutCharacterState previous);
    // Also the engine's resume, which entering the stage calls: that one only resumes.
    void resume() override;
    void onEnter() override;
    void stopRunAction();
    void stopSpeakAndRunAction();
    void tryStopTapAction();
    void tryStopFreeAction();
    void tryStopIntersectionFurnitureAction();
    void tryStopAction();
    void setupCostumeAttachment();
    bool hasHairAcce(const std::string& atlasPath) const;

    // Touch, long tap and drop.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // True while the touch stays within 1 % of the window.
    bool isMoveDelta(engine::Touch* touch) const;
    void stopLongTap();
    void onLongTapStarted(float delta);
    void grab();
    void fall(const HideoutCharacterFallData& data);
    void setupCharacterGrabPositionNode();
    void setupCharacterGrabPosition(const engine::Vec2& point);
    void actionAlert();
    void setupActionAlert(HideoutCharacterTapWaitKind kind);
    void setActionAlertIconVisible(bool visible);
    void pressedActionAlertIcon();
    void waitingTap();
    engine::Rect getCharacterRect() const;

    bool getDirection() const { return _direction; }

private:
    friend struct testsupport::TestAccess;

    void endFreeActionNextFrame();
    void dispatch(const char* name);

    std::shared_ptr<const HideoutCharacterModel> _model;
    CustomSkeletonAnimation* _skeletonAnimation = nullptr; // a child
    engine::RefPtr<engine::Action> _walkAction;
    HideoutCharacterActionAlertIcon* _actionAlertIcon = nullptr; // a child
    HideoutCharacterMessageBalloon* _messageBalloon = nullptr;   // a child
    PartsBase* _seCcbNode = nullptr;                             // a child
    engine::RefPtr<engine::Node> _grabPositionNode;              // in the parent
    engine::Vec2 _touchStartLocation;
    engine::Vec2 _touchPointInParent;
    int _touchState = 0;
    bool _isTouchEnabled = true;
    std::function<void()> _motionEndCallback;
    bool _direction = true;
    bool _isGrabbed = false;
    // Else entering the stage (the engine resumes the node) would run the prince's resume out of turn.
    bool _isEntering = false;
};
