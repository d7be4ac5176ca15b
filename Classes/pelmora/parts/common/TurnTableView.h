#pragma once
// A ring of nodes on a round table seen in perspective: one slot stands in front, the
// others recede smaller, higher and darker. A horizontal swipe turns the table one filled
// slot on; the turn is not animated: the table jumps one step time after the release, and
// the owning screen hides the jump by fading its pictures. Taps and long presses on the
// table are reported. Every touch that reaches the view belongs to it.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/TurnTableRing.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class TurnTableView : public TurnTableRing {
public:
    using Callback = std::function<void(TurnTableView*)>;
    static constexpr float kDragThreshold = 5.0f;

    static TurnTableView* create();
    TurnTableView();
    ~TurnTableView() override;
    const char* getTypeName() const override { return "TurnTableView"; }
    void onEnter() override;

    // Brings the slot to the front without touching the turn count.
    void adjustAt(int index);
    void startAutoRotation(float targetAngle);
    void autoRotating(float dt);
    void invokeLongTap(float dt);

    float getStepTime() const { return turnDuration; }
    bool isSwipingNow() const { return isSwiping; }

    void setCallbackOnSwipeBegan(Callback f) { onSwipeBegan = std::move(f); }
    void setCallbackOnSwipeEnded(Callback f) { onSwipeEnded = std::move(f); }
    void setCallbackOnTapped(Callback f) { onTapped = std::move(f); }
    void setCallbackOnLongTapped(Callback f) { onLongTapped = std::move(f); }

    virtual bool getSkipEmptyNode() const { return SkipEmptyNode; }
    virtual void setSkipEmptyNode(bool skip) { SkipEmptyNode = skip; }
    virtual bool getEnableSwipe() const { return EnableSwipe; }
    virtual void setEnableSwipe(bool enable) { EnableSwipe = enable; }

    // Touch handling, public so that tests and owners can drive it directly.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled touch does nothing; a long tap already scheduled still fires.
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    bool SkipEmptyNode = true;
    bool EnableSwipe = true;
    Callback onSwipeBegan;
    Callback onSwipeEnded;
    Callback onTapped;
    Callback onLongTapped;
    float turnDuration = 0.3f;
    int rotationIndex = 0;

private:
    bool isSwiping = false;
};
