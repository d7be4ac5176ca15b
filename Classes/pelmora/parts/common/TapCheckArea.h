/*
 * Keeps four optional callbacks beside the touch overrides that call them. The first returns a
 * bool and so can turn a touch down, while the other three merely listen. An owner creates the
 * layer, gives it a size and sets the callbacks it needs; unset ones are skipped.
 */
#pragma once
// An invisible rectangle that claims touches beginning inside it and hands their
// phases to callbacks.
#include <functional>

#include "engine/scene/Layer.h"

class TapCheckArea : public engine::Layer {
public:
    using BeganCallback = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchCallback = std::function<void(engine::Touch*, engine::Event*)>;
    static TapCheckArea* create();
    ~TapCheckArea() override = default;
    const char* getTypeName() const override { return "TapCheckArea"; }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The setters copy the function and replace the earlier one. Whatever it captures must stay
    // valid until it is replaced or this layer is gone.
    void callbackOnTouchBegan(const BeganCallback& f) { m_began = f; }
    void callbackOnTouchMoved(const TouchCallback& f) { m_moved = f; }
    void callbackOnTouchEnded(const TouchCallback& f) { m_ended = f; }
    void callbackOnTouchCancelled(const TouchCallback& f) { m_cancelled = f; }

private:
    BeganCallback m_began;
    TouchCallback m_moved;
    TouchCallback m_ended;
    TouchCallback m_cancelled;
};
