#pragma once
// The world map's page view: it tells whether the current touch has moved far enough
// to be a drag, and reports every move.
#include <functional>

#include "Classes/zelklib/widget/ImprovedPageView.h"

class WorldMapPagingDisplay : public ImprovedPageView {
public:
    static WorldMapPagingDisplay* create();
    const char* getTypeName() const override { return "WorldMapPagingDisplay"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The page view's own release and layout, unchanged.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doLayout() override;
    virtual const std::function<void(engine::Touch*)>& getCallbackHandleMove() const {
        return _callbackHandleMove;
    }
    virtual void setCallbackHandleMove(const std::function<void(engine::Touch*)>& callback) {
        _callbackHandleMove = callback;
    }
    bool isMoved() const { return _isMoved; }

private:
    std::function<void(engine::Touch*)> _callbackHandleMove;
    engine::Vec2 _touchStartPosition;
    bool _isMoved = false;
};
