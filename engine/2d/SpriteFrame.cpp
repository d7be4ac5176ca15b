/*
 * Describes one picture inside a texture, holding its rectangle, trim offset and untrimmed size in
 * points and in pixels. The setters take one unit and derive the other through the director's
 * content scale factor, so the two stay in step. The texture is either given and retained at once,
 * or known by file name and loaded when getTexture is first called.
 */
#include "engine/2d/SpriteFrame.h"

#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Rect scaled(const Rect& r, float s) {
    return Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}
} // namespace

// Pixels per point, read anew at each call. A stored pair keeps the factor that held when it was
// set.
float SpriteFrame::scale() {
    return Director::getInstance()->getContentScaleFactor();
}

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    // An untrimmed picture: no offset, and the original size equals the rectangle's.
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* f = new SpriteFrame();
    // The result needs no check, since both init methods return true in every case. A file that
    // cannot be loaded shows only later, as null from getTexture.
    f->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->initWithTexture(texture, rect, rotated, offset, originalSize);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels,
                                                    bool rotated, const Vec2& offsetInPixels,
                                                    const Size& originalSizeInPixels) {
    float s = 1.f / scale();
    // With a factor of 2, a rectangle of 100 x 40 pixels is passed on as 50 x 20 points, and
    // setRect multiplies it back to 100 x 40.
    return createWithTexture(texture, scaled(rectInPixels, s), rotated, offsetInPixels * s,
                             originalSizeInPixels * s);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    setRect(rect);
    _rotated = rotated;
    setOffset(offset);
    setOriginalSize(originalSize);
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
    _textureFilename = filename;
    setRect(rect);
    _rotated = rotated;
    setOffset(offset);
    setOriginalSize(originalSize);
    return true;
}

void SpriteFrame::setRect(const Rect& rect) {
    _rect = rect;
    _rectInPixels = scaled(rect, scale());
}

void SpriteFrame::setRectInPixels(const Rect& rect) {
    _rectInPixels = rect;
    _rect = scaled(rect, 1.f / scale());
}

void SpriteFrame::setOffset(const Vec2& offset) {
    _offset = offset;
    _offsetInPixels = offset * scale();
}

void SpriteFrame::setOriginalSize(const Size& size) {
    _originalSize = size;
    _originalSizeInPixels = size * scale();
}

Texture2D* SpriteFrame::getTexture() {
    if (!_texture && !_textureFilename.empty()) {
        // A failed load leaves _texture null, so the next call tries again.
        if (Texture2D* t = TextureCache::getInstance()->addImage(_textureFilename)) setTexture(t);
    }
    return _texture;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    auto* f = new SpriteFrame();
    // The name is copied because _texture may still be null; the clone then loads the file by
    // itself. The cache name is not carried over.
    f->_textureFilename = _textureFilename;
    f->initWithTexture(_texture, _rect, _rotated, _offset, _originalSize);
    f->autorelease();
    return f;
}

} // namespace engine
