/*
 * Draws one picture stretched to the node's content size by cutting it into a three by three grid.
 * The inner sprite is held as a source of texture, frame rectangle, flags and blend, and is not
 * added as a child; paint reads from it and draws the pieces itself. The creators run an init
 * method, which ends in updateWithSprite, where the sprite, original size and cap insets are
 * replaced together. Later inset changes pass through normaliseInsets, so paint can rely on insets
 * that lie within the original size. Content size changes leave the insets alone.
 */
#include "engine/2d/Scale9Sprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/NodePaint.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
// Runs the given init on a new object and hands it over autoreleased, so a caller that keeps it
// must retain it. A failed init deletes the object and gives nullptr.
template <class F> Scale9Sprite* make(F init) {
    auto* s = new Scale9Sprite();
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
} // namespace

Scale9Sprite::Scale9Sprite() {
    _anchorPoint = Vec2(0.5f, 0.5f);
    _cascadeColorEnabled = true;
    _cascadeOpacityEnabled = true;
}

Scale9Sprite::~Scale9Sprite() {
    if (_sprite) _sprite->release();
}

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, Rect::ZERO); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log(LogLevel::Warn, "Scale9Sprite: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    // With no picture yet, the inner sprite has a zero rectangle. The original size and insets are
    // then zero too, and paint returns early until a frame or sprite is set.
    setGLProgramName("ShaderPositionTextureColor_noMVP");
    return updateWithSprite(Sprite::create(), Rect::ZERO);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    if (!Node::init()) return false;
    // A rectangle without width means the whole file; the height is not looked at for this choice.
    Sprite* sprite = rect.size.width > 0 ? Sprite::create(file, rect) : Sprite::create(file);
    if (!sprite) return false;
    setGLProgramName("ShaderPositionTextureColor_noMVP");
    return updateWithSprite(sprite, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Node::init()) return false;
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    if (!sprite) return false;
    setGLProgramName("ShaderPositionTextureColor_noMVP");
    return updateWithSprite(sprite, capInsets);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& capInsets) {
    if (!sprite) return false;
    // The new sprite is retained before the old one is released, so passing the sprite already
    // held does not destroy it on the way.
    sprite->retain();
    if (_sprite) _sprite->release();
    _sprite = sprite;
    // The original size must be in place before normaliseInsets, which measures the insets against
    // it.
    _originalSize = sprite->getContentSize();
    _blendFunc = sprite->getBlendFunc();
    _capInsets = capInsets;
    normaliseInsets();
    // The node takes the picture's own size here, so a caller that wants to keep a stretched size
    // must put it back afterwards, as setSpriteFrame does.
    Node::setContentSize(_originalSize);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    if (!sprite) return;
    // Saved first because updateWithSprite resets the content size. A node that had no size yet
    // keeps the new picture's size instead. A null frame yields no sprite, and the node stays as
    // it was.
    Size preferred = _contentSize;
    updateWithSprite(sprite, capInsets);
    if (preferred.width > 0 && preferred.height > 0) Node::setContentSize(preferred);
}

const std::string& Scale9Sprite::getSpriteFrameName() const {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    return _sprite ? _sprite->getSpriteFrameName() : none;
}

void Scale9Sprite::normaliseInsets() {
    // Insets that are zero throughout select the middle third: a 30 by 60 picture gets origin (10,
    // 20) and size (10, 20).
    if (_capInsets.size.width <= 0 && _capInsets.size.height <= 0 && _capInsets.origin.x <= 0 &&
        _capInsets.origin.y <= 0) {
        _capInsets = Rect(_originalSize.width / 3, _originalSize.height / 3, _originalSize.width / 3,
                          _originalSize.height / 3);
    }
    // The origin is clamped before the size, because the room left for the centre depends on it.
    // For a width of 30, a left inset of 25 and a centre of 10, the centre shrinks to 5 and the
    // right inset becomes 0.
    _capInsets.origin.x = std::clamp(_capInsets.origin.x, 0.f, _originalSize.width);
    _capInsets.origin.y = std::clamp(_capInsets.origin.y, 0.f, _originalSize.height);
    _capInsets.size.width = std::clamp(_capInsets.size.width, 0.f, _originalSize.width - _capInsets.origin.x);
    _capInsets.size.height =
        std::clamp(_capInsets.size.height, 0.f, _originalSize.height - _capInsets.origin.y);
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    normaliseInsets();
}

void Scale9Sprite::setInsetLeft(float v) {
    // The right inset is derived from the origin and the centre, so it has to be read before
    // either changes. With a width of 30 cut as 10, 10, 10, a left inset of 5 gives a centre of 15
    // and keeps 10 on the right.
    float right = getInsetRight();
    _capInsets.origin.x = v;
    _capInsets.size.width = _originalSize.width - v - right;
    normaliseInsets();
}

void Scale9Sprite::setInsetTop(float v) {
    float bottom = getInsetBottom();
    _capInsets.origin.y = v;
    _capInsets.size.height = _originalSize.height - v - bottom;
    normaliseInsets();
}

void Scale9Sprite::setInsetRight(float v) {
    // The left inset stays fixed and the centre takes up the change.
    _capInsets.size.width = _originalSize.width - _capInsets.origin.x - v;
    normaliseInsets();
}

void Scale9Sprite::setInsetBottom(float v) {
    _capInsets.size.height = _originalSize.height - _capInsets.origin.y - v;
    normaliseInsets();
}

Vec2 Scale9Sprite::getCenterScale() const {
    // The sides keep their size, so the centre gets what is left: a 30 wide picture with a centre
    // of 10 shown at 100 gives (100 - 20) / 10 = 8. The scale is 0 when the sides fill the whole
    // size or the centre is empty.
    float sideW = _originalSize.width - _capInsets.size.width;
    float sideH = _originalSize.height - _capInsets.size.height;
    float cx =
        _capInsets.size.width > 0 ? std::max(0.f, _contentSize.width - sideW) / _capInsets.size.width : 0.f;
    float cy = _capInsets.size.height > 0
                   ? std::max(0.f, _contentSize.height - sideH) / _capInsets.size.height
                   : 0.f;
    return Vec2(cx, cy);
}

void Scale9Sprite::setBlendFunc(const BlendFunc& blend) {
    _blendFunc = blend;
    if (_sprite) _sprite->setBlendFunc(blend);
    // Slices that callers put under it share the blend.
    for (Node* c : _children)
        if (auto* s = dynamic_cast<Sprite*>(c)) s->setBlendFunc(blend);
}

void Scale9Sprite::dumpProperties(DumpWriter& out) const {
    if (_sprite) {
        if (!_sprite->getSpriteFrameName().empty()) {
            out.add("frame", _sprite->getSpriteFrameName());
        } else if (_sprite->getTexture()) {
            std::string key = TextureCache::getInstance()->getTextureFilePath(_sprite->getTexture());
            // The blank texture means no picture was set, so it is left out of the dump.
            if (key != Sprite::BLANK_TEXTURE_KEY) out.add("image", key);
        }
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%g,%g,%g,%g", static_cast<double>(_capInsets.origin.x),
                  static_cast<double>(_capInsets.origin.y), static_cast<double>(_capInsets.size.width),
                  static_cast<double>(_capInsets.size.height));
    out.add("capInsets", buf);
    if (_state == State::GRAY) out.add("state", "gray");
}

void Scale9Sprite::paint(Canvas& canvas) {
    if (!_sprite || !_sprite->getTexture()) return;
    Texture2D* tex = _sprite->getTexture();
    const Rect frame = _sprite->getTextureRect();
    const float W = _contentSize.width, H = _contentSize.height;
    if (W <= 0 || H <= 0 || frame.size.width <= 0 || frame.size.height <= 0) return;
    const float tw = static_cast<float>(tex->getPixelsWide()), th = static_cast<float>(tex->getPixelsHigh());
    // Texture pixels per point; frame and insets are in points, while texture coordinates are
    // fractions of the pixel size.
    const float s = tex->getContentSize().width > 0 ? tw / tex->getContentSize().width : 1.f;
    const Color4F color = paintColor(_displayedColor, _displayedOpacity, tex->hasPremultipliedAlpha());
    GLProgramState* effect = nullptr;
    // The gray state takes precedence over the node's own program state, which counts here just
    // when it carries uniform values.
    if (_state == State::GRAY) {
        effect = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
    } else if (_glProgramState && !_glProgramState->getUniformValues().empty()) {
        effect = _glProgramState;
    }
    // Picture coordinates (points, y down from the frame's top) to texture coordinates.
    auto uvAt = [&](float x, float y) {
        if (_flippedX) x = frame.size.width - x;
        if (_flippedY) y = frame.size.height - y;
        // A rotated frame lies turned in the texture: the picture's x runs down it, and the
        // picture's bottom edge (y equal to the height) falls on the frame's left edge.
        if (_sprite->isTextureRectRotated())
            return Vec2((frame.origin.x + frame.size.height - y) * s / tw, (frame.origin.y + x) * s / th);
        return Vec2((frame.origin.x + x) * s / tw, (frame.origin.y + y) * s / th);
    };
    auto piece = [&](const Rect& dst, float sx0, float sy0, float sx1, float sy1) {
        // sy0 is the piece's top in the picture, sy1 its bottom.
        const Vec2 uv[3] = {uvAt(sx0, sy1), uvAt(sx1, sy1), uvAt(sx0, sy0)};
        paintTexturedRect(canvas, dst, uv, tex, color, _blendFunc, effect);
    };
    const float ow = frame.size.width, oh = frame.size.height;
    if (!_scale9Enabled) {
        piece(Rect(0, 0, W, H), 0, 0, ow, oh);
        return;
    }
    float L = _capInsets.origin.x, T = _capInsets.origin.y;
    float R = std::max(0.f, ow - L - _capInsets.size.width),
          B = std::max(0.f, oh - T - _capInsets.size.height);
    // Corners shrink together when the size is smaller than they are.
    float kx = L + R > W && L + R > 0 ? W / (L + R) : 1.f, ky = T + B > H && T + B > 0 ? H / (T + B) : 1.f;
    const float dl = L * kx, dr = R * kx, db = B * ky, dt = T * ky;
    // Targets run upward from the bottom while picture rows run downward from the top, hence vs
    // starts at the full height. A 30 wide picture cut in thirds and drawn at 100 maps xs 0, 10,
    // 90, 100 to us 0, 10, 20, 30.
    const float xs[4] = {0, dl, W - dr, W}, ys[4] = {0, db, H - dt, H};
    const float us[4] = {0, L, ow - R, ow}, vs[4] = {oh, oh - B, T, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect dst(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            if (dst.size.width <= 0 || dst.size.height <= 0) continue;
            piece(dst, us[col], vs[row + 1], us[col + 1], vs[row]);
        }
}

} // namespace engine
