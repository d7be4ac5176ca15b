#pragma once
// An invisible layer that calls back when a touch rests on it for half a second,
// unless the area moves (is scrolled) in between. It never claims the touch.
#include <functional>

#include "Classes/zelklib/layer/CoreLayer.h"

class LongTapCheckArea : public CoreLayer {
public:
    static constexpr float kLongTapTime = 0.5f;
    static LongTapCheckArea* create();
    const char* getTypeName() const override { return "LongTapCheckArea"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setCallbackOnLongTapped(std::function<void()> callback) { onLongTapped = std::move(callback); }

private:
    engine::Vec2 worldPosition() const;
    void watch(float dt);
    void fire(float dt);

    std::function<void()> onLongTapped;
    engine::Vec2 startPosition;
};
