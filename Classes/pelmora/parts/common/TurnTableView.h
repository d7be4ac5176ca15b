#pragma once
// A turntable of nodes: each added node takes one place around an ellipse, the current
// index's node stands in front. A horizontal swipe turns it one step, a tap and a long
// press on the front report themselves. Turning nodes are kept in slot order; an empty
// node keeps an empty slot's place.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/prince/TurnTableObjectContainer.h"
#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

class TurnTableView : public engine::Node {
public:
    static constexpr float kDefaultStepTime = 0.3f;
    static constexpr float kLongTapSeconds = 0.5f;
    static constexpr float kSwipeThreshold = 30.0f;

    static TurnTableView* create();
    const char* getTypeName() const override { return "TurnTableView"; }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setViewSize(const engine::Size& size) { setContentSize(size); }
    // Adds the object as the next slot, in a container of its own; null keeps an empty place.
    void addTurningNode(TurnTableShadingObject* object);
    // Places every slot for the current index.
    void relocate();
    // Turns by step slots (negative: the other way), wrapping round; no events.
    void turn(int step);

    int getCurrentIndex() const { return _currentIndex; }
    int getSlotCount() const { return static_cast<int>(_slots.size()); }
    // The slot's object, or null for an empty place or an index outside.
    TurnTableShadingObject* getTurningNode(int index) const;
    float getStepTime() const { return _stepTime; }

    void setCallbackOnSwipeBegan(std::function<void()> f) { onSwipeBegan = std::move(f); }
    void setCallbackOnSwipeEnded(std::function<void()> f) { onSwipeEnded = std::move(f); }
    void setCallbackOnTapped(std::function<void()> f) { onTapped = std::move(f); }
    void setCallbackOnLongTapped(std::function<void()> f) { onLongTapped = std::move(f); }

    std::function<void()> onSwipeBegan;
    std::function<void()> onSwipeEnded;
    std::function<void()> onTapped;
    std::function<void()> onLongTapped;

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);

    std::vector<TurnTableObjectContainer*> _slots; // children, not owned here
    int _currentIndex = 0;
    float _stepTime = kDefaultStepTime;
    bool _touching = false;
    bool _swiped = false;
    bool _longTapped = false;
};
