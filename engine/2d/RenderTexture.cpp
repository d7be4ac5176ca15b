/*
 * Draws nodes into an offscreen canvas and shows the result as a sprite or saves it as an image.
 * begin puts this object on top of a shared list of active targets, redirects the renderer, canvas
 * and pixel reads to it and sets the viewport; end undoes this and copies the canvas into the
 * texture. A begin needs a matching end, and targets may nest, with the innermost receiving the
 * drawing. visit runs the whole cycle itself when automatic drawing is on.
 */
#include "engine/2d/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/ResourcePath.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace engine {

RenderTexture* RenderTexture::create(int w, int h) {
    return create(w, h, Texture2D::PixelFormat::RGBA8888, 0);
}

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format) {
    return create(w, h, format, 0);
}

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format,
                                     unsigned depthStencilFormat) {
    auto* rt = new RenderTexture();
    if (rt->initWithWidthAndHeight(w, h, format, depthStencilFormat)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

namespace {
// Raw pointers that own nothing: end and the destructor must take the object out.
std::vector<RenderTexture*> g_targets; // being drawn, innermost last

void installReadSource() {
    if (g_targets.empty()) {
        setReadPixelsSource(nullptr);
        return;
    }
    RenderTexture* rt = g_targets.back();
    // The lambda keeps the bare pointer, so this function has to run again whenever the list
    // changes, or reads would go to a target that has ended.
    setReadPixelsSource([rt](int x, int y, unsigned char* rgba) { rt->readPixel(x, y, rgba); });
}
} // namespace

RenderTexture* RenderTexture::getCurrent() {
    return g_targets.empty() ? nullptr : g_targets.back();
}

void RenderTexture::noteDrawn(Sprite* sprite) {
    RenderTexture* rt = getCurrent();
    // A target showing its own picture is not counted as something drawn into it.
    if (!rt || !sprite || sprite == rt->_sprite) return;
    ++rt->_drawnQuads;
}

Canvas& RenderTexture::canvas() {
    // Made on first use with the pixel size worked out by initWithWidthAndHeight, so that has to
    // succeed first.
    if (!_canvas) _canvas = std::make_unique<Canvas>(_pixelsWide, _pixelsHigh);
    return *_canvas;
}

void RenderTexture::readPixel(int x, int y, unsigned char rgba[4]) const {
    if (!_canvas) {
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
        return;
    }
    // y counts from the bottom while the canvas stores its top row first: with a height of 100, y
    // 0 reads row 99.
    _canvas->readPixel(x, _pixelsHigh - 1 - y, rgba);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    auto it = std::find(g_targets.begin(), g_targets.end(), this);
    if (it != g_targets.end()) {
        g_targets.erase(it);
        installReadSource();
        Renderer::getInstance()->popTarget();
    }
    if (_sprite) _sprite->release();
    if (_texture) _texture->release();
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format,
                                           unsigned depthStencilFormat) {
    if (w <= 0 || h <= 0 || !Node::init()) return false;
    float scale = Director::getInstance()->getContentScaleFactor();
    // The cast cuts fractions, so 101 points at a scale of 1.5 become 151 pixels, and 1 point at
    // 0.5 becomes 0, which is rejected below.
    _pixelsWide = static_cast<int>(static_cast<float>(w) * scale);
    _pixelsHigh = static_cast<int>(static_cast<float>(h) * scale);
    if (_pixelsWide <= 0 || _pixelsHigh <= 0) return false;
    _depthStencilFormat = depthStencilFormat;
    _texture = new Texture2D();
    if (!_texture->initWithData(nullptr, 0, format, _pixelsWide, _pixelsHigh,
                                Size(static_cast<float>(w), static_cast<float>(h)))) {
        // The texture made so far is released by the destructor, which create runs on failure.
        return false;
    }
    Sprite* sprite = Sprite::createWithTexture(_texture);
    if (!sprite) return false;
    // end stores the picture bottom row first, so the sprite has to turn it over to appear
    // upright.
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->retain();
    _sprite = sprite;
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    return true;
}

void RenderTexture::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    if (sprite) sprite->retain();
    if (_sprite) _sprite->release();
    _sprite = sprite;
}

void RenderTexture::setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport) {
    // Only stored here; begin reads it through getViewport, so a change made while begun waits for
    // the next begin.
    _virtualViewport = true;
    _rtBegin = rtBegin;
    _fullRect = fullRect;
    _fullViewport = fullViewport;
}

Rect RenderTexture::getViewport() const {
    if (!_virtualViewport)
        return Rect(0, 0, static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
    // The full viewport scaled to the target, offset by where the target begins.
    float sx = _fullRect.size.width > 0 ? _fullViewport.size.width / _fullRect.size.width : 1.f;
    float sy = _fullRect.size.height > 0 ? _fullViewport.size.height / _fullRect.size.height : 1.f;
    // With a full rect 400 wide, a viewport 800 wide and a target beginning at x 100, sx is 2 and
    // the origin is -200, which brings the target's left edge to pixel 0.
    return Rect(-_rtBegin.x * sx, -_rtBegin.y * sy, _fullViewport.size.width, _fullViewport.size.height);
}

void RenderTexture::begin() {
    if (_begun) {
        log(LogLevel::Warn, "RenderTexture::begin: already begun");
        return;
    }
    _begun = true;
    ++_beginCount;
    auto* rec = GLStateRecorder::getInstance();
    // Saved before glViewport changes it, so that end can go back to the enclosing target's
    // viewport when targets nest.
    _savedViewport = rec->viewport;
    rec->record("RenderTexture::begin", {static_cast<double>(_texture->getName())});
    g_targets.push_back(this);
    installReadSource();
    Renderer::getInstance()->pushTarget();
    Rect vp = getViewport();
    // Points to the target's pixels (rows top first), through the viewport.
    float scale = Director::getInstance()->getContentScaleFactor();
    float ppx = scale, ppy = scale;
    if (_virtualViewport) {
        ppx = _fullRect.size.width > 0 ? _fullViewport.size.width / _fullRect.size.width : 1.f;
        ppy = _fullRect.size.height > 0 ? _fullViewport.size.height / _fullRect.size.height : 1.f;
    }
    AffineTransform base;
    base.a = ppx;
    base.d = -ppy;
    base.tx = vp.origin.x;
    // d is negative because rows run downward. With 100 pixels of height, a scale of 2 and no
    // virtual viewport, a point at y 10 lands on row 100 - 20 = 80.
    base.ty = static_cast<float>(_pixelsHigh) - vp.origin.y;
    canvas().setBaseTransform(base);
    Canvas::push(&canvas());
    glViewport(static_cast<int>(vp.origin.x), static_cast<int>(vp.origin.y), static_cast<int>(vp.size.width),
               static_cast<int>(vp.size.height));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float) {
    beginWithClear(r, g, b, a);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float, int) {
    beginWithClear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Clearing outside a begin and end pair opens one of its own, so that the cleared picture
    // still reaches the texture.
    bool wasBegun = _begun;
    if (!wasBegun) begin();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | (_depthStencilFormat ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0u));
    _hasPicture = true;
    _drawnQuads = 0;
    canvas().clear(Color4F(std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f),
                           std::clamp(a, 0.f, 1.f)));
    _pictureColor = Color4F(std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f),
                            std::clamp(a, 0.f, 1.f));
    if (!wasBegun) end();
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    if (!_begun) {
        log(LogLevel::Warn, "RenderTexture::drawNode: not begun");
        return;
    }
    node->visit();
    ++_drawnNodes;
}

void RenderTexture::end() {
    if (!_begun) {
        log(LogLevel::Warn, "RenderTexture::end: not begun");
        return;
    }
    // Commands queued while drawing run now, while this is still the target read from.
    Renderer::getInstance()->popTarget();
    auto it = std::find(g_targets.begin(), g_targets.end(), this);
    if (it != g_targets.end()) g_targets.erase(it);
    installReadSource();
    Canvas::pop(&canvas());
    // The texture holds the picture bottom row first, as GL's offscreen pictures are.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(_pixelsWide) *
                                    static_cast<std::size_t>(_pixelsHigh));
    // Row y is taken from canvas row height - 1 - y: with 3 rows, row 0 comes from row 2. begin
    // has already created the canvas, so it is not null here.
    for (int y = 0; y < _pixelsHigh; ++y)
        std::copy(_canvas->pixels() + static_cast<std::size_t>(_pixelsHigh - 1 - y) * _pixelsWide,
                  _canvas->pixels() + static_cast<std::size_t>(_pixelsHigh - y) * _pixelsWide,
                  rows.begin() + static_cast<long>(static_cast<std::size_t>(y) * _pixelsWide));
    _texture->setDrawnPixels(rows.data(), _pixelsWide, _pixelsHigh);
    _begun = false;
    ++_endCount;
    GLStateRecorder::getInstance()->record("RenderTexture::end", {static_cast<double>(_texture->getName())});
    glViewport(static_cast<int>(_savedViewport.origin.x), static_cast<int>(_savedViewport.origin.y),
               static_cast<int>(_savedViewport.size.width), static_cast<int>(_savedViewport.size.height));
}

std::unique_ptr<Image> RenderTexture::newImage(bool) const {
    if (_canvas) return _canvas->toImage();
    auto img = std::make_unique<Image>();
    img->initWithRawData(nullptr, _pixelsWide, _pixelsHigh);
    return img;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback) {
    std::string lower = fileName;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Names without a JPEG ending become PNG: "shot.JPG" is a JPEG, while "shot" is written as
    // "shot.png" by the overload below.
    bool jpeg = lower.ends_with(".jpg") || lower.ends_with(".jpeg");
    return saveToFile(fileName, jpeg ? Format::JPEG : Format::PNG, isRGBA, std::move(callback));
}

bool RenderTexture::saveToFile(const std::string& fileName, Format format, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback) {
    if (fileName.empty()) return false;
    // A name without a slash goes into the writable folder; one with a slash is used as given.
    std::string path = fileName.find('/') == std::string::npos ? getWritablePath() + fileName : fileName;
    std::string lower = path;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The writer picks the format by extension; make the name agree with the format asked for.
    if (format == Format::JPEG && !(lower.ends_with(".jpg") || lower.ends_with(".jpeg"))) path += ".jpg";
    // An ending is added, not replaced: asking for PNG with "a.jpg" gives "a.jpg.png".
    if (format == Format::PNG && !lower.ends_with(".png")) path += ".png";
    std::unique_ptr<Image> img = newImage(true);
    // JPEG has no alpha; PNG keeps it unless asked for RGB.
    bool ok = img->saveToFile(path, format == Format::JPEG || !isRGBA);
    if (!ok) log(LogLevel::Error, "RenderTexture::saveToFile: cannot write %s", path.c_str());
    // The callback runs before this returns, and after a failed write too, with an empty path. An
    // empty file name returns earlier without calling it.
    if (callback) callback(this, ok ? path : "");
    return ok;
}

void RenderTexture::visit() {
    if (!_visible) return;
    // Taken before begin pushes this target's canvas, since the finished picture belongs on the
    // outer one.
    Canvas* outer = Canvas::current();
    if (_autoDraw) {
        begin();
        if (_clearFlags) clear(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
        // The picture sprite is skipped, or the target would draw its old picture into the new
        // one.
        for (Node* c : _children)
            if (c != _sprite) drawNode(c);
        end();
        if (!_sprite) return;
        if (!outer) {
            _sprite->visit();
            return;
        }
        // At depth 0 no ancestor transform is on the canvas, so the full world transform is used;
        // otherwise only the step from this node to its parent is added.
        if (outer->depth() == 0 && _parent) {
            outer->pushAbsolute(getNodeToWorldTransform().concat(outer->baseTransform()));
        } else {
            outer->pushNodeTransform(getNodeToParentTransform());
        }
        _sprite->visit();
        outer->popTransform();
        return;
    }
    Node::visit();
    // With no canvas in effect the sprite is visited here. One that has a parent is left to that
    // parent.
    if (!outer && _sprite && _sprite->getParent() == nullptr) _sprite->visit();
}

void RenderTexture::paint(Canvas&) {
    // The picture sits in the target's own space, as a child would.
    if (_sprite && _sprite->getParent() == nullptr) _sprite->visit();
}

void RenderTexture::dumpProperties(DumpWriter& out) const {
    out.add("pixels", std::to_string(_pixelsWide) + "x" + std::to_string(_pixelsHigh));
    // clear sets this together with the colour, so the dump reports the colour of the last clear.
    if (_hasPicture) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "%g,%g,%g,%g", static_cast<double>(_pictureColor.r),
                      static_cast<double>(_pictureColor.g), static_cast<double>(_pictureColor.b),
                      static_cast<double>(_pictureColor.a));
        out.add("clear", buf);
    }
    if (_virtualViewport) out.add("virtualViewport", true);
}

} // namespace engine
