#pragma once
// An offscreen target: begin (optionally clearing to a colour), visit nodes, end.
// What is visited between begin and end is drawn into the target's own pixels; its
// texture (and sprite) shows them after end, and saving writes them as a PNG or JPEG
// of the target's pixel size.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas;
class Image;
class Sprite;

class RenderTexture : public Node {
public:
    enum class Format { JPEG, PNG };

    static RenderTexture* create(int w, int h);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format, unsigned depthStencilFormat);
    RenderTexture();
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, unsigned depthStencilFormat = 0);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void clear(float r, float g, float b, float a);
    void end();
    bool isBegun() const { return _begun; }
    std::uint64_t getBeginCount() const { return _beginCount; }
    std::uint64_t getEndCount() const { return _endCount; }

    // Draws the node (a visit) into the target now; only between begin and end.
    void drawNode(Node* node);
    std::size_t getDrawnNodeCount() const { return _drawnNodes; }

    // The texture's sprite, flipped vertically as offscreen pictures are.
    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite); // retains it; releases the old one
    Texture2D* getTexture() const { return _texture; }

    void setKeepMatrix(bool keep) { _keepMatrix = keep; }
    bool isKeepMatrix() const { return _keepMatrix; }
    // Draws as if into part of a bigger target: the target's origin inside the full
    // rectangle (points) and the full viewport (pixels).
    void setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport);
    const Vec2& getVirtualViewportBegin() const { return _rtBegin; }
    const Rect& getFullRect() const { return _fullRect; }
    const Rect& getFullViewport() const { return _fullViewport; }
    bool hasVirtualViewport() const { return _virtualViewport; }
    // The GL viewport used while drawing (pixels).
    Rect getViewport() const;

    void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
    bool isAutoDraw() const { return _autoDraw; }
    void setClearFlags(unsigned flags) { _clearFlags = flags; }
    unsigned getClearFlags() const { return _clearFlags; }
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

    // The target's picture, pixels (RGBA, top row first).
    std::unique_ptr<Image> newImage(bool flipImage = true) const;
    // A name without "/" goes into the writable folder. The callback runs once the file
    // is written, with the path written to ("" on failure). false when it cannot be written.
    bool saveToFile(const std::string& fileName, Format format, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);
    bool saveToFile(const std::string& fileName, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);

    // The target being drawn now (between begin and end), if any.
    static RenderTexture* getCurrent();
    // Sprites note themselves when drawn into the current target (counted since the last clear).
    static void noteDrawn(Sprite* sprite);
    // RGBA of a pixel of the target as drawn, (0, 0) = bottom left as GL reads.
    void readPixel(int x, int y, unsigned char rgba[4]) const;
    std::size_t getDrawnQuadCount() const { return _drawnQuads; }

    void visit() override;
    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "RenderTexture"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    int _pixelsWide = 0, _pixelsHigh = 0;
    Texture2D* _texture = nullptr; // retained
    Sprite* _sprite = nullptr;     // retained
    unsigned _depthStencilFormat = 0;
    bool _begun = false;
    bool _keepMatrix = false;
    bool _virtualViewport = false;
    Vec2 _rtBegin;
    Rect _fullRect, _fullViewport;
    bool _autoDraw = false;
    unsigned _clearFlags = 0;
    Color4F _clearColor;
    bool _hasPicture = false; // cleared at least once: the picture is the clear colour
    Color4F _pictureColor;
    std::uint64_t _beginCount = 0, _endCount = 0;
    std::size_t _drawnNodes = 0;
    Rect _savedViewport;
    std::size_t _drawnQuads = 0;
    std::unique_ptr<Canvas> _canvas; // made on first use
    Canvas& canvas();
};

} // namespace engine
