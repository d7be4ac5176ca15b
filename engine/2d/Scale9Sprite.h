#pragma once
// A nine-slice sprite: the picture cut by cap insets into corners that keep their
// size, edges that stretch one way and a centre that stretches both, drawn at a
// preferred size (its content size).
#include <string>

#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

class Scale9Sprite : public Node, public GLNode {
public:
    enum class State { NORMAL, GRAY };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect,
                                const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                   const Rect& capInsets = Rect::ZERO);

    Scale9Sprite();
    ~Scale9Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool updateWithSprite(Sprite* sprite, const Rect& capInsets); // retains it; releases the old one

    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    const std::string& getSpriteFrameName() const;
    Sprite* getSprite() const { return _sprite; }

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return _contentSize; }
    void setContentSize(const Size& size) override;
    // The size of the picture itself.
    const Size& getOriginalSize() const { return _originalSize; }

    // origin: left and top insets; size: the centre's size. Zero: the middle third.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const { return _capInsets.origin.x; }
    float getInsetTop() const { return _capInsets.origin.y; }
    float getInsetRight() const { return _originalSize.width - _capInsets.origin.x - _capInsets.size.width; }
    float getInsetBottom() const {
        return _originalSize.height - _capInsets.origin.y - _capInsets.size.height;
    }

    // The centre slice's scale at the current size.
    Vec2 getCenterScale() const;

    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setState(State state) { _state = state; }
    State getState() const { return _state; }
    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setFlippedX(bool f) { _flippedX = f; }
    void setFlippedY(bool f) { _flippedY = f; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "Scale9Sprite"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    void normaliseInsets();
    Sprite* _sprite = nullptr; // retained
    Size _originalSize;
    Rect _capInsets;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    State _state = State::NORMAL;
    bool _scale9Enabled = true;
    bool _flippedX = false, _flippedY = false;
};

} // namespace engine
