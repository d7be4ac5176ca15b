#pragma once
// A trail behind a moving node: points are added as the node moves at least the
// minimum segment, and fade out over the fade time.
#include <string>
#include <vector>

#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class MotionStreak : public Node, public GLNode {
public:
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture);
    MotionStreak();
    ~MotionStreak() override;
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    void update(float delta) override;
    void onEnter() override;
    void onExit() override;
    void reset();
    void tintWithColor(const Color3B& color) { setColor(color); }

    void setPosition(const Vec2& position) override;
    float getFade() const { return _fadeDelta > 0 ? 1.f / _fadeDelta : 0.f; }
    float getMinSeg() const { return _minSeg; }
    float getStroke() const { return _stroke; }
    void setStroke(float stroke) { _stroke = stroke; }
    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture); // retains it; releases the old one
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setFastMode(bool fast) { _fastMode = fast; }
    bool isFastMode() const { return _fastMode; }
    bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
    void setStartingPositionInitialized(bool b) { _startingPositionInitialized = b; }

    std::size_t getPointCount() const { return _points.size(); }
    std::size_t getMaxPoints() const { return _maxPoints; }
    const Vec2& getPoint(std::size_t i) const { return _points[i].position; }
    // 1 when new, 0 when faded.
    float getPointOpacity(std::size_t i) const { return _points[i].state; }

    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "MotionStreak"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    struct Point {
        Vec2 position;
        float state = 1.f;
    };
    std::vector<Point> _points;
    std::size_t _maxPoints = 0;
    float _fadeDelta = 0.f, _minSeg = 0.f, _stroke = 0.f;
    Vec2 _positionR;
    bool _startingPositionInitialized = false;
    bool _fastMode = false;
    Texture2D* _texture = nullptr; // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
