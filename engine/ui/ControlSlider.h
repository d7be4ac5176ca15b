#pragma once
// A horizontal slider: a track, a progress bar filled up to the thumb and the thumb.
// Touching or dragging it sets the value and sends value-changed (256).
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Sprite;

class ControlSlider : public Control {
public:
    ControlSlider();
    ~ControlSlider() override;
    static ControlSlider* create(const std::string& bgFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    // Any sprite may be null (each one is retained); the track's size is the slider's size.
    static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite);
    virtual bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite);

    // Clamped to the allowed range; sends value-changed.
    virtual void setValue(float value);
    float getValue() const { return _value; }
    void setMinimumValue(float v);
    void setMaximumValue(float v);
    float getMinimumValue() const { return _minimumValue; }
    float getMaximumValue() const { return _maximumValue; }
    void setMinimumAllowedValue(float v) { _minimumAllowedValue = v; }
    void setMaximumAllowedValue(float v) { _maximumAllowedValue = v; }
    float getMinimumAllowedValue() const { return _minimumAllowedValue; }
    float getMaximumAllowedValue() const { return _maximumAllowedValue; }
    Sprite* getThumbSprite() const { return _thumbSprite; }
    Sprite* getProgressSprite() const { return _progressSprite; }
    Sprite* getBackgroundSprite() const { return _backgroundSprite; }

    void setEnabled(bool enabled) override;
    // The sprites follow a new size (a slider made to stand in for a laid-out one).
    void setContentSize(const Size& size) override;
    bool isTouchInside(Touch* touch) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    const char* getTypeName() const override { return "ControlSlider"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    float valueForLocation(const Vec2& location) const;
    Sprite* _backgroundSprite = nullptr; // children, retained
    Sprite* _progressSprite = nullptr;
    Sprite* _thumbSprite = nullptr;
    Rect _fullProgressRect;
    float _value = 0.f;
    float _minimumValue = 0.f, _maximumValue = 1.f;
    float _minimumAllowedValue = 0.f, _maximumAllowedValue = 1.f;
};

} // namespace engine
