#pragma once
// A rectangle of a texture with the trim data of a sheet: rotated in the sheet,
// offset from the untrimmed centre and the untrimmed size. Points and pixels both.
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // Rectangles and sizes in points.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    // Rectangle, offset and size in pixels of the texture.
    static SpriteFrame* createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                                  const Vec2& offsetInPixels,
                                                  const Size& originalSizeInPixels);

    SpriteFrame();
    ~SpriteFrame() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize);

    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect);
    const Rect& getRectInPixels() const { return _rectInPixels; }
    void setRectInPixels(const Rect& rect);
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset);
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size);
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }

    // The texture, loaded from the file name on first use; null when it cannot be.
    Texture2D* getTexture();
    void setTexture(Texture2D* texture); // retains it; releases the old one
    const std::string& getTextureFilename() const { return _textureFilename; }

    // The name the sprite-frame cache knows it by ("" when it came from elsewhere).
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    SpriteFrame* clone() const;

private:
    static float scale();
    Rect _rect, _rectInPixels;
    bool _rotated = false;
    Vec2 _offset, _offsetInPixels;
    Size _originalSize, _originalSizeInPixels;
    Texture2D* _texture = nullptr; // retained
    std::string _textureFilename;
    std::string _name;
};

} // namespace engine
