#pragma once
// A button inside a scroll view or page view that hands its touches to the container
// as well: a drag of more than 25 points scrolls the container and cancels the press.
#include "Classes/pelmora/parts/common/ClipButton.h"

class ScrollButton : public ClipButton {
public:
    static ScrollButton* create();
    const char* getTypeName() const override { return "ScrollButton"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool isTouchInside(engine::Touch* touch) override;
    bool isMoved() const { return m_moved; }

protected:
    bool m_moved = false;
};
