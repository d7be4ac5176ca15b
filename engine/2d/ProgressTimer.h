#pragma once
// Shows part of a sprite: a radial sweep from 12 o'clock around a midpoint, or a bar
// growing from a midpoint along the change rate. The percentage is clamped to 0..100.
#include "engine/2d/TargetCast.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public GLNode {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    bool isReverseDirection() const { return _reverseDirection; }
    void setReverseProgress(bool reverse) { _reverseDirection = reverse; }
    // Clamped to 0..1.
    void setMidpoint(const Vec2& point);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setSprite(Sprite* sprite); // retains it; releases the old one
    Sprite* getSprite() const { return _sprite; }

    // The shown part of the content for a bar (node space); radial timers show the whole box.
    Rect getShownRect() const;
    // Whether a node-space point is in the shown part.
    bool isPointShown(const Vec2& point) const;

    void setColor(const Color3B& color) override;
    void setOpacity(unsigned char opacity) override;

    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "ProgressTimer"; }
    void dumpProperties(DumpWriter& out) const override;

private:
    Type _type = Type::RADIAL;
    float _percentage = 0.f;
    Sprite* _sprite = nullptr; // retained
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.f, 1.f};
    bool _reverseDirection = false;
};

// Moves a progress timer's percentage from where it is to a value.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _to = 0.f, _from = 0.f;
    TargetCast<ProgressTimer> _timer;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float from, float to);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

private:
    float _to = 0.f, _from = 0.f;
};

} // namespace engine
