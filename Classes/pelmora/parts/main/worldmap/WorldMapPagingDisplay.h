#pragma once
// The world map's page view: it tells whether the current touch has moved far enough
// to be a drag, and reports every move.
#include <functional>

#include "Classes/zelklib/widget/ImprovedPageView.h"

class WorldMapPagingDisplay : public ImprovedPageView {
public:
    static constexpr float kMoveThresholdSquared = 100.0f; // 10 points

    static WorldMapPagingDisplay* create();
    const char* getTypeName() const override { return "WorldMapPagingDisplay"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    const std::function<void(engine::Touch*)>& getCallbackHandleMove() const { return _callbackHandleMove; }
    void setCallbackHandleMove(const std::function<void(engine::Touch*)>& callback) {
        _callbackHandleMove = callback;
    }
    bool isMoved() const { return _isMoved; }

private:
    std::function<void(engine::Touch*)> _callbackHandleMove;
    engine::Vec2 _touchStartPosition;
    bool _isMoved = false;
};
