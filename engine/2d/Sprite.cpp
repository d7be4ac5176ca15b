/*
 * Shows a rectangle of a texture as a node, with support for trimmed and rotated frames and for
 * flipping. The creators lead to initWithTexture, which sets the texture and then the rectangle; a
 * sprite frame adds its offset, original size and name on top. Changes to rectangle, offset or
 * flip run updateOffset, and getQuad turns the resulting state into corners and texture
 * coordinates when paint asks for them. The sprite retains its texture, and a texture change also
 * picks the blend that suits its alpha.
 */
#include "engine/2d/Sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/NodePaint.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

// The cache key of the white texture. The dumps here and in Scale9Sprite compare against it to
// leave the image entry out.
const char* const Sprite::BLANK_TEXTURE_KEY = "/engine_2x2_white_image";

namespace {
std::string blendName(const BlendFunc& b) {
    char buf[32];
    // Two unsigned numbers of up to ten digits, a comma and the terminator fit well within the
    // buffer.
    std::snprintf(buf, sizeof buf, "%u,%u", b.src, b.dst);
    return buf;
}

// The result is autoreleased, so a caller that keeps it must retain it or add it to a parent. When
// init fails the object is deleted and nullptr returned.
template <class Init> Sprite* make(Init init) {
    auto* s = new Sprite; // every member has its own initialiser: no zeroing first
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
} // namespace

Texture2D* Sprite::blankTexture() {
    // Looked up for every sprite made and every texture set: the key is made once.
    static const std::string key(BLANK_TEXTURE_KEY);
    TextureCache* cache = TextureCache::getInstance();
    // The image below is built when the cache does not hold the key, so sprites without a picture
    // share one texture.
    if (Texture2D* t = cache->getTextureForKey(key)) return t;
    unsigned char white[2 * 2 * 4];
    for (unsigned char& c : white)
        c = 255;
    Image img;
    img.initWithRawData(white, 2, 2);
    return cache->addImage(&img, key);
}

Sprite::Sprite() {
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& f) {
    return make([&](Sprite* s) { return s->initWithFile(f); });
}
Sprite* Sprite::create(const std::string& f, const Rect& r) {
    return make([&](Sprite* s) { return s->initWithFile(f, r); });
}
Sprite* Sprite::createWithTexture(Texture2D* t) {
    return make([&](Sprite* s) { return s->initWithTexture(t); });
}
Sprite* Sprite::createWithTexture(Texture2D* t, const Rect& r, bool rotated) {
    return make([&](Sprite* s) { return s->initWithTexture(t, r, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* f) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(f); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& n) {
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(n); });
}

bool Sprite::init() {
    // The null texture becomes the blank one in setTexture. The zero rectangle keeps paint from
    // drawing until a rectangle or frame is set.
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) return false;
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    if (!t || !initWithTexture(t, Rect(Vec2::ZERO, t->getContentSize()), false)) return false;
    // Stored last, because setTexture inside initWithTexture clears the file name.
    _fileName = filename;
    return true;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) return false;
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    if (!t || !initWithTexture(t, rect, false)) return false;
    _fileName = filename;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    // These defaults come before setTexture, whose updateBlendFunc replaces the blend and opacity
    // mode to match the texture's alpha.
    _flippedX = _flippedY = false;
    _opacityModifyRGB = true;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    // Made once: the name is too long for a string's own buffer, and every sprite names it.
    static const std::string kProgram = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    setGLProgramName(kProgram);
    setTexture(texture);
    // The untrimmed size equals the rectangle's size here, so without a frame offset the picture
    // fills the content exactly.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The step above leaves the content at the trimmed size and the frame name empty. For a 20 by
    // 10 rectangle trimmed from 32 by 32, this call brings the content size to 32 by 32 and sets
    // the offset and name.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log(LogLevel::Warn, "Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) texture = blankTexture();
    // Setting the same texture again changes nothing, so the file name and a blend chosen by the
    // caller survive.
    if (texture == _texture) return;
    // Art that came after all replaces the placeholder of art that was missing.
    if (texture != blankTexture() && !getMissingArt().empty()) setMissingArt("");
    if (texture) texture->retain();
    if (_texture) _texture->release();
    // The texture rectangle is left alone; after a change to a texture of another size the caller
    // has to set a fitting one.
    _texture = texture;
    // The picture is no longer the file it was.
    _fileName.clear();
    updateBlendFunc();
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    if (!t) {
        // The picture is not there: the sprite keeps its size and shows a placeholder.
        if (!filename.empty()) setMissingArt(filename);
        return;
    }
    // The file name follows this call because setTexture clears it when the texture changes.
    setTexture(t);
    _fileName = filename;
}

// Keeps the blend and the opacity mode in step: with premultiplied alpha, opacity must scale the
// colour channels as well. A blend set by hand is overwritten at the next texture change, so it
// belongs after setTexture. A sprite with a batch node keeps its blend.
void Sprite::updateBlendFunc() {
    if (_batchNode) return;
    if (!_texture || !_texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        Node::setOpacityModifyRGB(false);
    } else {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
        Node::setOpacityModifyRGB(true);
    }
}

void Sprite::setOpacityModifyRGB(bool modify) {
    Node::setOpacityModifyRGB(modify);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The rectangle is in points and holds the picture's upright size even when it is stored rotated.
// Content size and rectangle must both be set before updateOffset, which computes from their
// difference.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _frameName.clear(); // setSpriteFrame names the frame again after this
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    _rect = rect;
    updateOffset();
}

// Finds the rectangle's lower left corner inside the content. With content 32 by 32, rectangle 20
// by 10 and offset (2, 3), it is (2 + 6, 3 + 11) = (8, 14). Flipping x mirrors the offset about
// the centre and gives x = -2 + 6 = 4.
void Sprite::updateOffset() {
    Vec2 rel = _unflippedOffsetPositionFromCenter;
    if (_flippedX) rel.x = -rel.x;
    if (_flippedY) rel.y = -rel.y;
    _offsetPosition.x = rel.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = rel.y + (_contentSize.height - _rect.size.height) / 2;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Set ahead of setTextureRect, since updateOffset inside it reads this value.
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    Texture2D* t = frame->getTexture();
    if (t != _texture) setTexture(t);
    _rectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), _rectRotated, frame->getOriginalSize());
    _frameName = frame->getName();
    // Cleared here too, because setTexture is skipped when the frame shares the current texture.
    _fileName.clear();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log(LogLevel::Warn, "Sprite::setSpriteFrame: no sprite frame named %s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// Compares rectangle, texture and offset, not the name, so two names for the same region both
// count as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getRect().equals(_rect) && frame->getTexture() == _texture &&
           frame->getOffset().equals(_unflippedOffsetPositionFromCenter);
}

// Describes the present state as a frame instead of handing back the one that was set; use
// isFrameDisplayed to compare, not the pointer. The current content size stands as the original
// size, so resizing the sprite alters the result.
SpriteFrame* Sprite::getSpriteFrame() const {
    SpriteFrame* f = SpriteFrame::createWithTexture(_texture, _rect, _rectRotated,
                                                    _unflippedOffsetPositionFromCenter, _contentSize);
    f->setName(_frameName);
    return f;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    // A trimmed picture sits off centre, so its offset must be mirrored as well; getQuad reads the
    // flag itself for the texture coordinates.
    updateOffset();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    updateOffset();
}

// Corners go bottom left, bottom right, top left, top right, in the node's own points with y up.
// Texture coordinates have v growing downward, which is why the upright case pairs the lower
// corners with b.
void Sprite::getQuad(Vec2 corners[4], Vec2 texCoords[4]) const {
    float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    corners[0] = Vec2(x1, y1);
    corners[1] = Vec2(x2, y1);
    corners[2] = Vec2(x1, y2);
    corners[3] = Vec2(x2, y2);
    float tw = _texture ? static_cast<float>(_texture->getPixelsWide()) : 1.f;
    float th = _texture ? static_cast<float>(_texture->getPixelsHigh()) : 1.f;
    // Pixels per point, taken from the width and used for both axes. A texture 200 pixels wide
    // that measures 100 points gives 2, so x = 10 becomes pixel 20 and u = 0.1.
    float s = _texture && _texture->getContentSize().width > 0
                  ? _texture->getPixelsWide() / _texture->getContentSize().width
                  : 1.f;
    Rect r(_rect.origin * s, _rect.size * s);
    float l, rr, t, b;
    // Stored turned, a 20 by 10 picture covers 10 across and 20 down in the texture. The picture's
    // x therefore runs along v, and flipping x swaps t and b instead of l and rr.
    if (_rectRotated) {
        l = r.origin.x / tw;
        rr = (r.origin.x + r.size.height) / tw;
        t = r.origin.y / th;
        b = (r.origin.y + r.size.width) / th;
        if (_flippedX) std::swap(t, b);
        if (_flippedY) std::swap(l, rr);
        texCoords[0] = Vec2(l, t);
        texCoords[1] = Vec2(l, b);
        texCoords[2] = Vec2(rr, t);
        texCoords[3] = Vec2(rr, b);
    } else {
        l = r.origin.x / tw;
        rr = (r.origin.x + r.size.width) / tw;
        t = r.origin.y / th;
        b = (r.origin.y + r.size.height) / th;
        if (_flippedX) std::swap(l, rr);
        if (_flippedY) std::swap(t, b);
        texCoords[0] = Vec2(l, b);
        texCoords[1] = Vec2(rr, b);
        texCoords[2] = Vec2(l, t);
        texCoords[3] = Vec2(rr, t);
    }
}

// The point is in the node's own points. Outside the rectangle the answer is true with alpha 0;
// false means there is no texture or its pixel could not be read.
bool Sprite::getAlphaAtPoint(const Vec2& p, unsigned char* alpha) const {
    if (alpha) *alpha = 0;
    if (!_texture) return false;
    Vec2 local = p - _offsetPosition;
    float w = _rect.size.width, h = _rect.size.height;
    if (local.x < 0 || local.y < 0 || local.x > w || local.y > h) return true;
    // Mirrors within the rectangle, so the lookup matches the flipped picture on screen: in a
    // width of 20, x = 5 reads x = 15.
    if (_flippedX) local.x = w - local.x;
    if (_flippedY) local.y = h - local.y;
    // Texture space runs right and down from the top left, in points.
    float u, v;
    if (_rectRotated) {
        // The same turn as in getQuad: local y runs along the texture's u and local x along its v.
        u = _rect.origin.x + local.y;
        v = _rect.origin.y + local.x;
    } else {
        u = _rect.origin.x + local.x;
        v = _rect.origin.y + (h - local.y);
    }
    const Size cs = _texture->getContentSize();
    float sx = cs.width > 0 ? _texture->getPixelsWide() / cs.width : 1.f;
    float sy = cs.height > 0 ? _texture->getPixelsHigh() / cs.height : 1.f;
    // The bounds test lets the far edge through. In a 100 pixel wide texture, a point on the right
    // edge computes to 100 and is held at 99, the last column.
    int px = std::min(static_cast<int>(u * sx), _texture->getPixelsWide() - 1);
    int py = std::min(static_cast<int>(v * sy), _texture->getPixelsHigh() - 1);
    return _texture->getPixelAlpha(px, py, alpha);
}

// Does the bookkeeping of a draw; the pixels come from paint.
void Sprite::draw() {
    ++_drawCount;
    applyGLProgramState();
    if (RenderTexture::getCurrent()) RenderTexture::noteDrawn(this);
}

void Sprite::paint(Canvas& canvas) {
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0) return;
    Vec2 corners[4], tex[4];
    getQuad(corners, tex);
    // Three corners are enough for a rectangle, as the fourth follows from them.
    const Vec2 uv[3] = {tex[0], tex[1], tex[2]};
    GLProgramState* effect = _glProgramState;
    const GLProgram* program = effect ? effect->getGLProgram() : nullptr;
    // The standard program without uniform values needs no effect, so it is drawn the plain way.
    // Another program, or uniforms set on this one, is passed on.
    if (program && program->getName() == GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP &&
        effect->getUniformValues().empty())
        effect = nullptr;
    paintTexturedRect(
        canvas, Rect(corners[0], Size(corners[3].x - corners[0].x, corners[3].y - corners[0].y)), uv,
        _texture, paintColor(_displayedColor, _displayedOpacity, _opacityModifyRGB), _blendFunc, effect);
}

std::string Sprite::getDescription() const {
    return "<Sprite | Tag = " + std::to_string(_tag) +
           ", TextureID = " + std::to_string(_texture ? _texture->getName() : 0) + ">";
}

void Sprite::dumpProperties(DumpWriter& out) const {
    if (!_frameName.empty()) {
        out.add("frame", _frameName);
    } else if (_texture) {
        std::string key = TextureCache::getInstance()->getTextureFilePath(_texture);
        // A texture the cache has no path for falls back to the file name the sprite remembers.
        if (key.empty()) key = _fileName;
        if (!key.empty() && key != BLANK_TEXTURE_KEY) out.add("image", key);
        if (_texture->isStringTexture()) {
            const Color3B& f = _texture->getStringFillColor();
            char buf[16];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", f.r, f.g, f.b);
            out.add("string", _texture->getStringText());
            out.add("fill", buf);
        }
    }
    if (_rectRotated) out.add("rotated", true);
    if (_flippedX) out.add("flipX", true);
    if (_flippedY) out.add("flipY", true);
    // Writes the sprite's own colour, not the displayed one that paint uses.
    if (_realColor != Color3B::WHITE) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", _realColor.r, _realColor.g, _realColor.b);
        out.add("color", buf);
    }
    // The same rule as updateBlendFunc, including the case without a texture, so the dump lists a
    // blend when it differs from the one the texture would get by itself.
    bool defaultBlend = _texture && _texture->hasPremultipliedAlpha()
                            ? _blendFunc == BlendFunc::ALPHA_PREMULTIPLIED
                            : _blendFunc == BlendFunc::ALPHA_NON_PREMULTIPLIED;
    if (!defaultBlend) out.add("blend", blendName(_blendFunc));
    dumpGLProgram(out, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
}

} // namespace engine
