#pragma once
// A texture: its file, pixel size and format, content size in points, the GL
// parameters set on it and the largest texture coordinates. Pixels are decoded only
// when asked for (alpha picking).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Image;
struct FontDefinition;
struct PixelSource;

class Texture2D : public Ref {
public:
    enum class PixelFormat {
        AUTO,
        BGRA8888,
        RGBA8888,
        RGB888,
        RGB565,
        A8,
        I8,
        AI88,
        RGBA4444,
        RGB5A1,
        DEFAULT = AUTO
    };

    struct TexParams {
        unsigned minFilter;
        unsigned magFilter;
        unsigned wrapS;
        unsigned wrapT;
    };

    Texture2D();
    ~Texture2D() override;

    // The format new textures are made in (RGBA8888 at start).
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();
    static int bitsPerPixelForFormat(PixelFormat format);

    // The pixel size comes from the file header; a missing or unreadable file fails.
    bool initWithFile(const std::string& fullPath);
    bool initWithImage(Image* image);
    bool initWithImage(Image* image, PixelFormat format);
    // Raw pixels in the given format (RGBA8888 4 bytes, RGB565/RGBA4444/RGB5A1 2 bytes per pixel).
    bool initWithData(const void* data, std::size_t dataLen, PixelFormat format, int pixelsWide,
                      int pixelsHigh, const Size& contentSize);
    // A picture of text as the definition draws it; its size comes from the text metrics.
    bool initWithString(const char* text, const FontDefinition& definition);
    // What a text picture shows: the text and its fill colour (empty for other textures).
    bool isStringTexture() const { return _isString; }
    const std::string& getStringText() const { return _stringText; }
    const Color3B& getStringFillColor() const { return _stringFill; }
    bool updateWithData(const void* data, int offsetX, int offsetY, int width, int height);

    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    unsigned getName() const { return _name; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    Size getContentSize() const { return _contentSize; }
    const Size& getContentSizeInPixels() const { return _contentSizeInPixels; }
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }
    bool hasAlpha() const { return _hasAlpha; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return _texParams; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    void generateMipmap() { _hasMipmaps = true; }
    bool hasMipmaps() const { return _hasMipmaps; }

    float getMaxS() const { return _maxS; }
    void setMaxS(float s) { _maxS = s; }
    float getMaxT() const { return _maxT; }
    void setMaxT(float t) { _maxT = t; }

    // Records the draw of the whole texture into a rectangle (GL state recorder).
    void drawInRect(const Rect& rect);
    void drawAtPoint(const Vec2& point);

    // Alpha at a pixel (x right, y down from the top left), decoding the file on first
    // use; false when the pixels cannot be had.
    bool getPixelAlpha(int x, int y, unsigned char* alpha);

    // The pixels as GL holds them for drawing (premultiplied when the texture is),
    // decoded on first use; null when there are none. A text picture is drawn on first use.
    const PixelSource* getPixelSource();
    // A file that cannot be decoded: drawn as the missing-picture placeholder.
    bool isPictureMissing();
    // What was drawn into the texture (render targets): RGBA, row 0 first as GL stores it.
    void setDrawnPixels(const std::uint32_t* rgba, int width, int height);
    // Whether sampling is bilinear (the magnification filter).
    bool isLinearFiltered() const { return _texParams.magFilter != 0x2600; }

    std::string getDescription() const;

private:
    bool loadPixels();

    std::string _path;
    int _pixelsWide = 0, _pixelsHigh = 0;
    unsigned _name = 0;
    PixelFormat _pixelFormat = PixelFormat::RGBA8888;
    Size _contentSize, _contentSizeInPixels;
    bool _premultipliedAlpha = false;
    bool _hasAlpha = true;
    bool _hasMipmaps = false;
    TexParams _texParams;
    float _maxS = 1.f, _maxT = 1.f;
    std::unique_ptr<Image> _pixels;
    bool _pixelsTried = false;
    bool _isString = false;
    std::string _stringText;
    Color3B _stringFill;
    std::unique_ptr<FontDefinition> _stringDefinition;
    std::vector<std::uint32_t> _drawPixels;
    std::unique_ptr<PixelSource> _drawSource;
    bool _drawTried = false;
};

} // namespace engine
