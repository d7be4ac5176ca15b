/*
 * Declares the button and the interface it reports to. The owner passes began, moved and ended in
 * that order, and moves or ends only for a touch that onTouchBegan accepted, since those two do
 * not check for it themselves.
 */
#pragma once
// A sprite that recognises touch-began, tap, move and long tap (held 500 ms) on an
// adjustable hit box and reports them to a delegate. Its owner forwards the touches.
#include <cstdint>
#include <functional>

#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"

class SpriteButtonBase;

class SpriteButtonDelegate {
public:
    // Like buttonTapped, skipped while taps are disabled; moves and long taps are still reported.
    virtual void buttonTouchBegan(SpriteButtonBase* button, engine::Touch* touch) = 0;
    virtual void buttonTapped(SpriteButtonBase* button) = 0;
    // Can come many times in one touch, once for each move event far enough from the starting
    // point.
    virtual void buttonMoved(SpriteButtonBase* button) = 0;
    virtual void buttonLongTapped(SpriteButtonBase* button) = 0;

protected:
    // Protected and not virtual, so a delegate cannot be deleted through this interface.
    ~SpriteButtonDelegate() = default;
};

class SpriteButtonBase : public engine::Sprite {
public:
    static SpriteButtonBase* create(const char* file);
    static SpriteButtonBase* create();
    ~SpriteButtonBase() override;
    const char* getTypeName() const override { return "SpriteButtonBase"; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void setTapEnable(bool enable) { m_tapEnabled = enable; }
    virtual engine::Size getCollisionSize() const { return m_collisionSize; }
    // If either side is zero, the content size is used instead.
    virtual void setCollisionSize(const engine::Size& size) { m_collisionSize = size; }
    virtual engine::Vec2 getTouchPoint() const { return m_touchPoint; }
    virtual engine::Vec2 getPreMovePoint() const { return m_preMovePoint; }
    virtual engine::Vec2 getMovePoint() const { return m_movePoint; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float delta) override;

    bool setTexture(const char* file);
    engine::Rect GetCollisionRect() const;
    bool containsTouchLocation(engine::Touch* touch) const;
    // Also forgets that a long tap happened, so calling it during a held touch lets the release
    // count as a tap.
    void longTapEventClear();
    void setDelegate(SpriteButtonDelegate* delegate);
    SpriteButtonDelegate* getDelegate() const { return m_delegate; }
    bool isTouching() const { return m_touching; }
    bool isLongTapped() const { return m_longTapped; }

    // Wall-clock milliseconds; tests replace it.
    static void setClock(std::function<std::int64_t()> clock);

private:
    engine::Size m_collisionSize;
    engine::Vec2 m_touchPoint;
    engine::Vec2 m_preMovePoint;
    engine::Vec2 m_movePoint;
    // Retained while set if it is also a Ref.
    SpriteButtonDelegate* m_delegate = nullptr;
    // True only while a long tap is still possible; it turns false on a move or long tap even
    // though the finger is still down.
    bool m_touching = false;
    bool m_longTapped = false;
    std::int64_t m_touchStartMs = 0;
    // A copy of the accepted touch: its id and its start, current and previous points.
    struct TouchCopy {
        int id = -1;
        engine::Vec2 start, location, previous;
    } m_lastTouch;
    bool m_tapEnabled = true;
};
