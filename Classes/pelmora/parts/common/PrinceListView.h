#pragma once
// The turntable whose table follows the finger: while the player drags, the ring turns with
// the drag; on release it glides to a slot position in 0.3 s. Empty slots are turned past like
// filled ones. Swipe began, swipe ended and tap are reported. Made with new, init and
// autorelease.
#include <functional>

#include "Classes/pelmora/parts/common/TurnTableRing.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class PrinceListView : public TurnTableRing {
public:
    using Callback = std::function<void(PrinceListView*)>;

    PrinceListView();
    ~PrinceListView() override;
    const char* getTypeName() const override { return "PrinceListView"; }

    void startAutoRotation(float targetAngle);
    void autoRotating(float dt);

    void setCallbackOnSwipeBegan(Callback f) { onSwipeBegan = std::move(f); }
    void setCallbackOnSwipeEnded(Callback f) { onSwipeEnded = std::move(f); }
    void setCallbackOnTapped(Callback f) { onTapped = std::move(f); }

    // Touch handling, public so that tests and owners can drive it directly.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

private:
    Callback onSwipeBegan;
    Callback onSwipeEnded;
    Callback onTapped;
    bool isSwiping = false;
};
