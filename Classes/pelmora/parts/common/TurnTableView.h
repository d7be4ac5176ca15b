#pragma once
// A turntable of nodes: each added node takes one place around an ellipse, the current
// index's node stands in front. A horizontal swipe turns it one step, a tap and a long
// press on the front report themselves. Turning nodes are kept in slot order; an empty
// node keeps an empty slot's place.
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

// A picture on the turntable, darkened while it is not in front.
class TurnTableShadingObject : public engine::Node {
public:
    // Takes the picture as its only child (addChild retains it).
    static TurnTableShadingObject* create(engine::Node* picture);
    const char* getTypeName() const override { return "TurnTableShadingObject"; }
    void setShaded(bool shaded);
    engine::Node* getPicture() const { return _picture; }

private:
    engine::Node* _picture = nullptr; // the child, not owned
};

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
    // Adds the node as the next slot (retained as a child).
    void addTurningNode(engine::Node* node);
    // Places every slot for the current index.
    void relocate();
    // Turns by step slots (negative: the other way), wrapping round; no events.
    void turn(int step);

    int getCurrentIndex() const { return _currentIndex; }
    int getSlotCount() const { return static_cast<int>(_slots.size()); }
    engine::Node* getTurningNode(int index) const;
    float getStepTime() const { return _stepTime; }

    std::function<void()> onSwipeBegan;
    std::function<void()> onSwipeEnded;
    std::function<void()> onTapped;
    std::function<void()> onLongTapped;

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);

    std::vector<engine::Node*> _slots; // children, not owned here
    int _currentIndex = 0;
    float _stepTime = kDefaultStepTime;
    bool _touching = false;
    bool _swiped = false;
    bool _longTapped = false;
};
