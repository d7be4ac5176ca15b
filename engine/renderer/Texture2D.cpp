/*
 * Keeps a texture's size, format, alpha flags and GL parameters as plain fields and produces
 * pixels on demand. An init method fills the fields. Later loadPixels fetches the source picture
 * into _pixels, and getPixelSource turns that, or a freshly drawn label, into the packed
 * _drawPixels that _drawSource points at. _pixelsTried and _drawTried remember that an attempt was
 * made, failed ones included, so pixels asked for before init stay unavailable afterwards unless
 * setDrawnPixels supplies them.
 */
#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/FontDefinition.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Never AUTO, because the setter replaces that value. The init methods rely on this when they swap
// a requested AUTO for the default.
Texture2D::PixelFormat g_defaultFormat = Texture2D::PixelFormat::RGBA8888;
// Counts from 1 because GL reserves name 0 for "no texture".
unsigned g_nextName = 1;

float contentScale() {
    return Director::getInstance()->getContentScaleFactor();
}
} // namespace

Texture2D::Texture2D()
    : _name(g_nextName++), _texParams{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE} {}

// Defined here and not in the header, where Image, FontDefinition and PixelSource are only
// declared: the unique_ptr members need the full types to delete them.
Texture2D::~Texture2D() = default;

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    g_defaultFormat = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
}

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() {
    return g_defaultFormat;
}

// Bits, not bytes, so callers multiply by the pixel count first and divide by 8 last. AUTO falls
// to the default case and counts as 32.
int Texture2D::bitsPerPixelForFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::BGRA8888:
    case PixelFormat::RGBA8888:
        return 32;
    case PixelFormat::RGB888:
        return 24;
    case PixelFormat::RGB565:
    case PixelFormat::AI88:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
        return 16;
    case PixelFormat::A8:
    case PixelFormat::I8:
        return 8;
    default:
        return 32;
    }
}

// Reads just the header and remembers the path, from which loadPixels decodes later. On failure no
// field has been changed yet.
bool Texture2D::initWithFile(const std::string& fullPath) {
    int w = 0, h = 0;
    bool alpha = false;
    Image::Format f = Image::Format::UNKNOWN;
    if (!Image::readHeader(fullPath, &w, &h, &f, &alpha)) return false;
    _path = fullPath;
    _pixelsWide = w;
    _pixelsHigh = h;
    _hasAlpha = alpha;
    // Pictures with alpha are premultiplied on load, as the GPU path would do.
    _premultipliedAlpha = alpha;
    // An opaque picture needs no alpha channel, so the RGBA8888 default becomes RGB888 for it. Any
    // other default is used as it stands.
    _pixelFormat = alpha ? g_defaultFormat
                         : (g_defaultFormat == PixelFormat::RGBA8888 ? PixelFormat::RGB888 : g_defaultFormat);
    _contentSizeInPixels = Size(static_cast<float>(w), static_cast<float>(h));
    // Pixels to points: at a content scale of 2, a picture 200 pixels wide is 100 points wide.
    _contentSize = _contentSizeInPixels * (1.f / contentScale());
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    return initWithImage(image, PixelFormat::AUTO);
}

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    _pixelsWide = image->getWidth();
    _pixelsHigh = image->getHeight();
    _hasAlpha = image->hasAlpha();
    _premultipliedAlpha = _hasAlpha;
    _pixelFormat = format == PixelFormat::AUTO ? g_defaultFormat : format;
    _contentSizeInPixels = Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
    _contentSize = _contentSizeInPixels * (1.f / contentScale());
    // The texture keeps its own copy, so the caller's image may change or go away afterwards.
    // There is no path to decode from, and _pixelsTried records that the pixels are already
    // settled.
    _pixels = std::make_unique<Image>(*image);
    _pixelsTried = true;
    return true;
}

// Null data is allowed and sets up the size and format alone, which is how initWithString uses it.
// The content size is taken as given, in points, and is not divided by the content scale.
bool Texture2D::initWithData(const void* data, std::size_t dataLen, PixelFormat format, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    int bpp = bitsPerPixelForFormat(format);
    // The least number of bytes the buffer must hold: 3x5 pixels of RGB565 need 15 * 16 / 8 = 30.
    // A longer buffer is accepted.
    std::size_t need = static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * bpp / 8;
    if (data && dataLen < need) {
        log(LogLevel::Error, "Texture2D::initWithData: %zu bytes for %dx%d, %zu needed", dataLen, pixelsWide,
            pixelsHigh, need);
        return false;
    }
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = format == PixelFormat::AUTO ? g_defaultFormat : format;
    _hasAlpha = format != PixelFormat::RGB565 && format != PixelFormat::RGB888;
    _premultipliedAlpha = false;
    _contentSizeInPixels = Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    _contentSize = contentSize;
    // Pixels are kept for RGBA8888 alone. With another format the texture has its size and format,
    // but loadPixels finds neither pixels nor a path and returns false.
    if (data && format == PixelFormat::RGBA8888) {
        _pixels = std::make_unique<Image>();
        _pixels->initWithRawData(static_cast<const unsigned char*>(data), pixelsWide, pixelsHigh);
        _pixelsTried = true;
    }
    return true;
}

// Works out only the size here and stores the text and definition; getPixelSource builds the same
// label again when the picture is first needed.
bool Texture2D::initWithString(const char* text, const FontDefinition& def) {
    if (!text) return false;
    // Measured as a label of the definition would be, without effects.
    Label* label = Label::createWithSystemFont(text, def._fontName, static_cast<float>(def._fontSize),
                                               def._dimensions, def._alignment, def._vertAlignment);
    if (!label) return false;
    Size size = label->getContentSize();
    float scale = contentScale();
    // Rounded up so that the last partial pixel of text is not cut off: 10.2 points at scale 2 is
    // 20.4, giving 21 pixels. The minimum of 1 lets an empty text pass the size check in
    // initWithData.
    int w = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    if (!initWithData(nullptr, 0, PixelFormat::RGBA8888, w, h, size)) return false;
    // Set after initWithData, which resets the premultiplied flag to false.
    _premultipliedAlpha = true;
    _hasAlpha = true;
    _isString = true;
    _stringText = text;
    _stringFill = def._fontFillColor;
    _stringDefinition = std::make_unique<FontDefinition>(def);
    return true;
}

bool Texture2D::updateWithData(const void* data, int offsetX, int offsetY, int width, int height) {
    // The rectangle must lie wholly inside the texture; it is refused, not clipped. In a texture
    // 64 wide, offset 60 with width 8 reaches 68 and fails.
    if (!data || offsetX < 0 || offsetY < 0 || width <= 0 || height <= 0 || offsetX + width > _pixelsWide ||
        offsetY + height > _pixelsHigh)
        return false;
    GLStateRecorder::getInstance()->record("glTexSubImage2D",
                                           {static_cast<double>(_name), static_cast<double>(offsetX),
                                            static_cast<double>(offsetY), static_cast<double>(width),
                                            static_cast<double>(height)});
    return true;
}

void Texture2D::setTexParameters(const TexParams& params) {
    _texParams = params;
    // glTexParameteri acts on the bound texture, so the bind must come first. The texture stays
    // bound afterwards.
    GL::bindTexture2D(_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<int>(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<int>(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<int>(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<int>(params.wrapT));
}

// Only the minifying filter can use mipmaps, so magnifying stays GL_LINEAR. The filter is chosen
// at the time of the call: after a later generateMipmap, call this again to sample them. Wrap
// modes are kept.
void Texture2D::setAntiAliasTexParameters() {
    setTexParameters(
        {_hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR, _texParams.wrapS, _texParams.wrapT});
}

void Texture2D::setAliasTexParameters() {
    setTexParameters({GL_NEAREST, GL_NEAREST, _texParams.wrapS, _texParams.wrapT});
}

void Texture2D::drawInRect(const Rect& rect) {
    // Corners in triangle strip order: the two at the lowest y, then the two at the highest y,
    // each pair from left to right.
    float v[8] = {rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMinY(),
                  rect.getMinX(), rect.getMaxY(), rect.getMaxX(), rect.getMaxY()};
    GL::bindTexture2D(_name);
    glVertexAttribPointer(0, 2, GL_FLOAT, false, 0, v);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Texture2D::drawAtPoint(const Vec2& point) {
    // Scaled by the largest texture coordinates, so only the used part counts: 256 pixels with
    // _maxS at 0.5 draw 128 wide.
    drawInRect(Rect(point, Size(_pixelsWide * _maxS, _pixelsHigh * _maxT)));
}

// Returns true once _pixels is there. A failed decode is not repeated, so its error is logged once
// and later calls return false at once.
bool Texture2D::loadPixels() {
    if (_pixels) return true;
    if (_pixelsTried) return false;
    _pixelsTried = true;
    if (_path.empty()) return false;
    auto img = std::make_unique<Image>();
    if (!img->initWithImageFile(_path)) {
        log(LogLevel::Error, "Texture2D: could not decode %s", _path.c_str());
        return false;
    }
    _pixels = std::move(img);
    return true;
}

// A null alpha pointer is accepted and makes this a test of whether pixels can be had.
bool Texture2D::getPixelAlpha(int x, int y, unsigned char* alpha) {
    if (!loadPixels()) return false;
    if (alpha) *alpha = _pixels->alphaAt(x, y);
    return true;
}

// May decode the file as a side effect. Textures without a path, such as text or raw data, are not
// reported as missing.
bool Texture2D::isPictureMissing() {
    return !_path.empty() && !loadPixels();
}

// A size other than the texture's own is ignored without a message. Setting _drawTried makes
// getPixelSource return these pixels from then on in place of a decoded or drawn picture.
void Texture2D::setDrawnPixels(const std::uint32_t* rgba, int width, int height) {
    if (!rgba || width != _pixelsWide || height != _pixelsHigh) return;
    _drawPixels.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The PixelSource object is reused, so pointers handed out earlier stay valid, but its data
    // pointer must be refreshed because assign may move the buffer.
    if (!_drawSource) _drawSource = std::make_unique<PixelSource>();
    *_drawSource = PixelSource{_drawPixels.data(), width, height};
    _drawTried = true;
}

// The result belongs to the texture and points into _drawPixels. The work is done once, and a
// failure is remembered as null.
const PixelSource* Texture2D::getPixelSource() {
    if (_drawTried) return _drawSource ? _drawSource.get() : nullptr;
    _drawTried = true;
    if (_isString && _stringDefinition) {
        // The text drawn once, as a label of the definition draws it.
        const FontDefinition& def = *_stringDefinition;
        Label* label =
            Label::createWithSystemFont(_stringText, def._fontName, static_cast<float>(def._fontSize),
                                        def._dimensions, def._alignment, def._vertAlignment);
        if (!label) return nullptr;
        label->setTextColor(Color4B(def._fontFillColor, def._fontAlpha));
        // Puts the label's lower left corner at the canvas origin, so the text fills the canvas,
        // which was sized from the same label measurements.
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2::ZERO);
        Canvas canvas(_pixelsWide, _pixelsHigh);
        float scale = contentScale();
        // Row 0 is the bottom row, as GL holds a picture drawn into a texture.
        AffineTransform base;
        base.a = scale;
        base.d = scale;
        canvas.setBaseTransform(base);
        // The label draws into the canvas on top of the stack, so push and pop must enclose the
        // visit.
        Canvas::push(&canvas);
        label->visit();
        Canvas::pop(&canvas);
        // Text pictures are uploaded top row first, as image files are.
        std::vector<std::uint32_t> flipped(
            canvas.pixels(), canvas.pixels() + static_cast<std::size_t>(_pixelsWide) * _pixelsHigh);
        // Copies rows in reverse order: with a height of 3, output row 0 comes from canvas row 2.
        for (int y = 0; y < _pixelsHigh; ++y)
            std::copy(canvas.pixels() + static_cast<std::size_t>(_pixelsHigh - 1 - y) * _pixelsWide,
                      canvas.pixels() + static_cast<std::size_t>(_pixelsHigh - y) * _pixelsWide,
                      flipped.begin() + static_cast<long>(static_cast<std::size_t>(y) * _pixelsWide));
        _drawPixels = std::move(flipped);
    } else {
        if (!loadPixels()) return nullptr;
        const auto& rgba = _pixels->getData();
        // The decoded picture's own size is used for the loop and the result, so the indexing
        // matches its data.
        const int w = _pixels->getWidth(), h = _pixels->getHeight();
        _drawPixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::size_t i = 0; i < _drawPixels.size(); ++i) {
            unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
            // Forcing full alpha on an opaque texture also skips the premultiplying below.
            if (!_hasAlpha) a = 255;
            if (_premultipliedAlpha && a != 255) {
                // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51,
                // where plain division would give 50.
                r = (r * a + 127) / 255;
                g = (g * a + 127) / 255;
                b = (b * a + 127) / 255;
            }
            // Red goes in the lowest byte and alpha in the highest: 1, 2, 3, 255 becomes
            // 0xFF030201.
            _drawPixels[i] = r | (g << 8) | (b << 16) | (a << 24);
        }
        _drawSource = std::make_unique<PixelSource>(PixelSource{_drawPixels.data(), w, h});
        return _drawSource.get();
    }
    _drawSource = std::make_unique<PixelSource>(PixelSource{_drawPixels.data(), _pixelsWide, _pixelsHigh});
    return _drawSource.get();
}

std::string Texture2D::getDescription() const {
    return "<Texture2D | Name = " + std::to_string(_name) + " | Dimensions = " + std::to_string(_pixelsWide) +
           " x " + std::to_string(_pixelsHigh) + ">";
}

} // namespace engine
