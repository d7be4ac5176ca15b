#pragma once
// A full-screen layer over a page view: touches go on to the page view and a tap (a touch that
// never moves more than 6 points along either axis) is reported instead of reaching it.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ImprovedPageView;

class PrinceGalleryTouch : public PelmoraCoreLayer {
public:
    using Callback = std::function<void(PrinceGalleryTouch*)>;

    static PrinceGalleryTouch* create();
    const char* getTypeName() const override { return "PrinceGalleryTouch"; }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Not owned; may be null, and then every touch counts as a tap.
    virtual ImprovedPageView* getPartsPageView() const { return _partsPageView; }
    virtual void setPartsPageView(ImprovedPageView* view) { _partsPageView = view; }
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    bool isTap() const { return _isTap; }

private:
    ImprovedPageView* _partsPageView = nullptr;
    bool _isTap = false;
    engine::Vec2 _touchStart;
    Callback _onClick;
};
