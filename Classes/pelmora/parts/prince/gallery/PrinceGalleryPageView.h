#pragma once
// The page view of the still viewer: tells a tap (a touch that never moves more than 6
// points along either axis) from a swipe, reports taps, and holds back the page event that
// the end of a tap raises.
#include <functional>

#include "Classes/zelklib/widget/ImprovedPageView.h"

class PrinceGalleryPageView : public ImprovedPageView {
public:
    static constexpr float kTapSlop = 6.0f;
    using Callback = std::function<void(PrinceGalleryPageView*)>;

    static PrinceGalleryPageView* create();
    const char* getTypeName() const override { return "PrinceGalleryPageView"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Page events reach the listener only after a swipe.
    void addCustomEventListener(ccPageViewCallback listener);
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    bool isTap() const { return _isTap; }

private:
    bool _isTap = false;
    engine::Vec2 _touchStart;
    Callback _onClick;
    ccPageViewCallback _listener;
};
