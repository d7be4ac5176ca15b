/*
 * Declares a window-sized base for screens and a solid-colour version of it. The base holds input
 * settings and handlers that do nothing by default, so a subclass overrides the handlers it needs
 * and connects them to its own listeners. The coloured version keeps its colour, opacity and size
 * in Node's fields, adds a blend function, and takes part in drawing and property dumps through
 * overrides.
 */
#pragma once
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventKeyboard;
class Touch;

// A full-window node that screens build on. The touch and key handlers are hooks
// for listeners that subclasses install.
class Layer : public Node {
public:
    Layer();
    enum class TouchMode { ALL_AT_ONCE, ONE_BY_ONE };

    static Layer* create();
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }
    std::string getDescription() const override;

    // The base version returns true and ignores both arguments, so null is harmless there. An
    // override may use them and needs its own check.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);
    virtual void onKeyPressed(int keyCode, Event* event);
    virtual void onKeyReleased(int keyCode, Event* event);

    // This setter and the ones below just store a value. Changing one after a subclass has
    // installed its listeners does not touch those listeners unless the subclass overrides the
    // setter to do so.
    virtual void setSwallowsTouches(bool swallows) { _swallowsTouches = swallows; }
    virtual bool isSwallowsTouches() const { return _swallowsTouches; }
    virtual void setTouchMode(TouchMode mode) { _touchMode = mode; }
    virtual TouchMode getTouchMode() const { return _touchMode; }
    // Switches a layout file sets; subclasses that install listeners read them.
    virtual void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    virtual bool isTouchEnabled() const { return _touchEnabled; }
    virtual void setKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }
    virtual bool isKeyboardEnabled() const { return _keyboardEnabled; }
    virtual void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    virtual bool isAccelerometerEnabled() const { return _accelerometerEnabled; }

protected:
    bool _swallowsTouches = true;
    // Input starts switched off, so a subclass that goes by these flags installs nothing until
    // they are set.
    bool _touchEnabled = false;
    bool _keyboardEnabled = false;
    bool _accelerometerEnabled = false;
    TouchMode _touchMode = TouchMode::ALL_AT_ONCE;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    LayerColor();
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    // Gives black with alpha 0 at window size, so the layer stays transparent until both colour
    // and opacity are set as wanted.
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    const char* getTypeName() const override { return "LayerColor"; }

    // Keeps the height: 960 by 640 becomes 100 by 640 after changeWidth(100). The change goes
    // through setContentSize, which also updates the anchor in points and children with normalized
    // positions.
    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    // Stored only; paint reads it each time, so a change shows from the next paint on.
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void dumpProperties(DumpWriter& out) const override;
    void paint(Canvas& canvas) override;

protected:
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
