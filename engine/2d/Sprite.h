#pragma once
// A textured rectangle: the texture (or a frame of a sheet), the rectangle of the
// texture it shows (also rotated in the sheet and trimmed), flips, colour, opacity
// and blend function.
#include <string>

#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public Node, public GLNode {
public:
    // Key of the blank texture of sprites made without one.
    static const char* const BLANK_TEXTURE_KEY;

    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // A new texture resets the blend function to the one its alpha calls for; the
    // same texture again keeps it. Null gives the blank texture.
    virtual void setTexture(Texture2D* texture); // retains it; releases the old one
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }

    virtual void setTextureRect(const Rect& rect);
    // rect is the part of the texture (points); rotated: stored turned 90° in the
    // sheet; untrimmedSize becomes the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the drawn rectangle sits inside the content size.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;
    // A frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    // The sheet frame name shown, "" when the picture came from a file or texture.
    const std::string& getSpriteFrameName() const { return _frameName; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlipX(bool flipped) { setFlippedX(flipped); }
    void setFlipY(bool flipped) { setFlippedY(flipped); }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    SpriteBatchNode* getBatchNode() const { return _batchNode; }
    virtual void setBatchNode(SpriteBatchNode* batch) { _batchNode = batch; }

    // The four corners of the drawn quad in node space (bottom-left, bottom-right,
    // top-left, top-right) and their texture coordinates.
    void getQuad(Vec2 corners[4], Vec2 texCoords[4]) const;

    // Alpha of the picture at a node-space point: 0 outside the drawn rectangle; false
    // when the texture's pixels cannot be had.
    bool getAlphaAtPoint(const Vec2& nodePoint, unsigned char* alpha) const;

    std::uint64_t getDrawCount() const { return _drawCount; }

    void draw() override;
    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "Sprite"; }
    std::string getDescription() const override;
    void dumpProperties(DumpWriter& out) const override;

protected:
    void updateBlendFunc();
    void updateOffset();
    static Texture2D* blankTexture();

    Texture2D* _texture = nullptr; // retained
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffsetPositionFromCenter;
    bool _flippedX = false, _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _frameName;
    std::string _fileName;
    SpriteBatchNode* _batchNode = nullptr;
    std::uint64_t _drawCount = 0;
};

} // namespace engine
