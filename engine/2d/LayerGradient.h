#pragma once
// A colour layer whose colour runs from a start to an end colour and opacity along a
// direction vector.
#include "engine/scene/Layer.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& v);
    bool init() override;
    bool initWithColor(const Color4B& start, const Color4B& end);
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& v);

    void setStartColor(const Color3B& c) { setColor(c); }
    const Color3B& getStartColor() const { return _realColor; }
    void setEndColor(const Color3B& c) { _endColor = c; }
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(unsigned char o) { _startOpacity = o; }
    unsigned char getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(unsigned char o) { _endOpacity = o; }
    unsigned char getEndOpacity() const { return _endOpacity; }
    void setVector(const Vec2& v) { _alongVector = v; }
    const Vec2& getVector() const { return _alongVector; }
    // Compressed: the corners of a non-axis vector get the full colours.
    void setCompressedInterpolation(bool compress) { _compressedInterpolation = compress; }
    bool isCompressedInterpolation() const { return _compressedInterpolation; }

    // The colour at a point of the layer (node space), as the four-corner blend would show it.
    Color4B colorAt(const Vec2& point) const;

    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "LayerGradient"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    Color3B _endColor = Color3B::BLACK;
    unsigned char _startOpacity = 255, _endOpacity = 255;
    Vec2 _alongVector{0.f, -1.f};
    bool _compressedInterpolation = true;
};

} // namespace engine
