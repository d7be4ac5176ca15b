/*
 * Declares a scene node that owns its figure as a child and holds all the state around it: two
 * levels, the last motion, the tap count, one end callback and the two ends of a swipe. Instances
 * come from create, which also builds the figure and registers the touches; a holder made by the
 * constructor alone has neither. The figure can be absent, and the members that use it then do
 * nothing or report false.
 */
#pragma once
// The holder of one small prince figure of the header pull-down: levels of priority so
// that idle play, swipes and taps do not trample each other, delayed motions with a
// one-shot end callback, swipe and tap detection on the body, a pop-in, and an escape
// after four quick taps.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class HeaderChibiSelfy : public engine::Node {
public:
    // Only the order matters, since claims are compared with >=. A higher level may take over from
    // a lower one, while an equal one is refused.
    enum Level { kLevelFree = 0, kLevelAuto = 1, kLevelSwipe = 10, kLevelTap = 100 };
    enum LastAction { kWait = 1, kAttack = 2, kPose = 3, kDamage = 4, kVictory = 5 };
    enum SwipeReaction { kSwipeVictory = 0, kSwipeAttack = 1 };

    static HeaderChibiSelfy* create();
    HeaderChibiSelfy() = default;
    ~HeaderChibiSelfy() override;
    const char* getTypeName() const override { return "HeaderChibiSelfy"; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Needs a holder whose init has succeeded.
    void initialize();

    // Pass-throughs to the figure.
    void setPositionChibiSelfy(const engine::Vec2& position);
    void start();
    void setupView(std::int64_t cardId);
    void setTouchEnableChibiSelfy(bool enabled);
    void setonTouchCallbackChibiSelfy(ChibiSelfy::TouchCallback callback);
    void setChibiSelfyScale(float scale);
    void setVisibleChibiSelfy(bool visible);
    // The same call under a second spelling; both must stay in step, which forwarding ensures.
    void setVisibleChibiselfy(bool visible) { setVisibleChibiSelfy(visible); }
    bool isVisibleChibiselfy() const;
    engine::Action* chibiSelfyRunAction(engine::Action* action);

    // Levels.
    bool changeStateAuto() { return changeState(kLevelAuto); }
    bool changeStateSwipe() { return changeState(kLevelSwipe); }
    bool changeStateTap() { return changeState(kLevelTap); }
    // Frees the figure for any claim. Whoever claims a level has to see that this is called when
    // the motion ends.
    void changeStateEnableAction();
    // False without a figure, and the motion is then skipped.
    bool enableActionChibiSelfy();

    // Motions; the argument is the scheduler's elapsed time.
    void doRunAction(float elapsed);
    void doWaitAction(float elapsed);
    void doAttackAction(float elapsed);
    void doPoseAction(float elapsed);
    void doDamageAction(float elapsed);
    void doVictoryAction(float elapsed);
    // A negative delay starts the motion at once, any other goes through the scheduler. The
    // callback may be null and replaces the one stored before, whichever motion that belonged to.
    void doDelayRunAction(float delay, std::function<void()> endCallback);
    void doDelayWaitAction(float delay, std::function<void()> endCallback);
    void doDelayAttackAction(float delay, std::function<void()> endCallback);
    void doDelaydoPoseAction(float delay, std::function<void()> endCallback);
    void doDelayDamageAction(float delay, std::function<void()> endCallback);
    void doDelayVictoryAction(float delay, std::function<void()> endCallback);
    void doDelayVictoryActionForSung(float delay);
    void doDelayAttackActionForSung(float delay);
    void animEndCallBackForSung();
    // Must follow each start of a motion, so that its end reaches the stored callback.
    void setAnimEndedCallback();

    // Animations.
    void openAnimation(float delay);
    void chibiSelfyReturn(float elapsed);
    void escapeAnimation();
    void resetTouchCount(float elapsed);

    // Touch helpers.
    void touchPointReset();
    void touchPointSetStartWithReset(const engine::Vec2& point);
    void touchPointSetEnd(const engine::Vec2& point);
    bool isSwiping() const;
    // Expects the body's bounding box as rect and gives an empty rectangle for a null body.
    static engine::Rect adjustChibiSelfyTouchRect(const engine::Rect& rect, engine::Node* body);

    // Any value other than kSwipeAttack leads to the victory motion.
    void setSwipeReaction(int reaction) { m_swipeReaction = reaction; }

    void dumpProperties(engine::DumpWriter& out) const override;

private:
    friend struct testsupport::TestAccess;

    bool changeState(int level);
    void doDelay(const char* key, float delay, std::function<void()> endCallback,
                 void (HeaderChibiSelfy::*motion)(float));
    void unscheduleMotions();
    bool isInsideBody(engine::Touch* touch);

    // Starts as something other than kWait, so the first wait is really played.
    int m_lastAction = kVictory;
    ChibiSelfy* m_chibiSelfy = nullptr; // child of the holder
    int m_currentLevel = kLevelFree;
    // The level claimed by changeState, which runs ahead of m_currentLevel until a motion starts.
    int m_requestedLevel = kLevelFree;
    int m_swipeReaction = kSwipeVictory;
    int m_tapCount = 0;
    // One slot shared by all motions, emptied before it is called.
    std::function<void()> m_endCallback;
    // Both points are in the coordinates of the touch's getLocation, not in the figure's space.
    engine::Vec2 m_touchStart;
    engine::Vec2 m_touchEnd;
    // Set by initialize and removed from the dispatcher in the destructor.
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
