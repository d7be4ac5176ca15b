/*
 * Declares a particle emitter node, its quad variant and the random generator behind them.
 * Settings are plain fields, filled from a plist or by setters, and are mostly read when a
 * particle is born, so a change reaches later particles while live ones keep their values.
 * Gravity, the y flip, the mode and the position type are read on each step or draw instead. Live
 * particles occupy the first _particleCount slots of _particles.
 */
#pragma once
// Particle emitters from plist files (or set up in code): emission and life run on
// the clock, with a random generator of their own (seedable) so runs repeat. The
// particle array is allocated once and reused as particles die and are born.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/renderer/GLNode.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleBatchNode;
class Texture2D;
class SpriteFrame;

// The 32-bit Mersenne twister: the numbers of std::mt19937 for the same seed, with the
// state in 32-bit words (half the size) and a refill loop the compiler vectorises.
class ParticleRandom {
public:
    // The this-> is needed because the parameter hides the member function of the same name.
    explicit ParticleRandom(std::uint32_t seed) { this->seed(seed); }
    void seed(std::uint32_t seed);
    // Hands out one state word per call and renews all 624 once they are used up.
    std::uint32_t operator()() {
        if (_index >= kN) refill();
        std::uint32_t y = _state[_index++];
        // Mixes the bits of the word on its way out; the stored state stays unmixed, as refill
        // works on the raw words.
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

private:
    static constexpr int kN = 624;
    // Distance from a word to the partner that refill combines it with.
    static constexpr int kM = 397;
    void refill();
    std::uint32_t _state[kN];
    // The value kN means that no unused words are left.
    int _index = kN;
};

// Emitter node that owns its particles and steps them in update. Subclasses can replace the two
// init methods, setTexture and setBatchNode.
class ParticleSystem : public Node, public GLNode {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    // FREE: particles stay where they were born in the world; RELATIVE: they follow
    // the emitter's parent, not the emitter; GROUPED: they move with the emitter.
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    // Marker values, not measures: the code compares for exactly -1, so other negative numbers do
    // not have these meanings.
    static constexpr float DURATION_INFINITY = -1.f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.f;

    // State of one particle. The delta fields are changes per second, worked out at birth from the
    // start value, the end value and the life. The mode fields are filled only for the mode in
    // force at birth.
    struct Particle {
        // pos is relative to the emitter; startPos is where the emitter was at birth, in the world
        // for FREE and in its parent for RELATIVE.
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        // Seconds left; at zero or below the next ageing pass gives the slot away.
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        // Strengths along the direction from the emitter's origin to the particle, and at right
        // angles to it.
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    // Returns an autoreleased system, or nullptr when the file cannot be read or names no
    // particles.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithTotalParticles(int numberOfParticles);

    // --- running ---
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Starts emitting afresh: no particles, elapsed 0, active.
    void resetSystem();
    // Stops emitting; live particles run out their life.
    void stopSystem();
    bool isActive() const { return _isActive; }
    // The equality test is enough because setTotalParticles cuts the live count down to a lowered
    // total.
    bool isFull() const { return _particleCount == _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    float getElapsed() const { return _elapsed; }
    // Takes effect once the system has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { _isAutoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    // For a repeatable run, call this before the first particle is born.
    void setRandomSeed(std::uint32_t seed);
    std::uint32_t getRandomSeed() const { return _seed; }
    // How many particle slots were ever allocated (the pool is allocated once).
    std::size_t getAllocatedParticles() const { return _particles.size(); }

    // --- particles ---
    const Particle& getParticle(int i) const { return _particles[static_cast<std::size_t>(i)]; }
    // Where a particle is drawn, in the emitter's space.
    Vec2 getParticlePosition(int i) const;
    // Its colour as drawn: with the alpha-by-opacity option, scaled by the emitter's displayed opacity.
    Color4F getParticleColor(int i) const;
    void setAlphaScaledByDisplayedOpacity(bool enabled) { _alphaByOpacity = enabled; }
    bool isAlphaScaledByDisplayedOpacity() const { return _alphaByOpacity; }

    // --- parameters ---
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int total);
    float getDuration() const { return _duration; }
    // Seconds of emission, compared with the elapsed time on each step; DURATION_INFINITY switches
    // the limit off.
    void setDuration(float d) { _duration = d; }
    Mode getEmitterMode() const { return _emitterMode; }
    // Best set before particles are born: live ones lack the fields of the other mode.
    void setEmitterMode(Mode m) { _emitterMode = m; }
    PositionType getPositionType() const { return _positionType; }
    // Also meant for an emitter without live particles, since their startPos was recorded for the
    // type in force at birth.
    void setPositionType(PositionType t) { _positionType = t; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    // Centre of the births relative to the node; it does not move the node itself.
    void setSourcePosition(const Vec2& p) { _sourcePosition = p; }
    const Vec2& getPosVar() const { return _posVar; }
    // As with the other variances, this is the largest deviation to either side: 10 around 50
    // gives 40 to 60.
    void setPosVar(const Vec2& v) { _posVar = v; }
    float getLife() const { return _life; }
    // Does not adjust the emission rate, which is derived from the life only while a file is
    // loaded.
    void setLife(float v) { _life = v; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float v) { _lifeVar = v; }
    float getAngle() const { return _angle; }
    // Direction of birth in degrees, counter-clockwise from the x axis in gravity mode.
    void setAngle(float v) { _angle = v; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float v) { _angleVar = v; }
    float getEmissionRate() const { return _emissionRate; }
    // Particles per second; with zero or less none are emitted.
    void setEmissionRate(float v) { _emissionRate = v; }
    float getStartSize() const { return _startSize; }
    void setStartSize(float v) { _startSize = v; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    float getEndSize() const { return _endSize; }
    // START_SIZE_EQUAL_TO_END_SIZE keeps each particle at the size it was born with.
    void setEndSize(float v) { _endSize = v; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& c) { _startColor = c; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }
    float getStartSpin() const { return _startSpin; }
    // Degrees, clockwise when drawn; the particle turns evenly to the end spin over its life.
    void setStartSpin(float v) { _startSpin = v; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float v) { _startSpinVar = v; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float v) { _endSpin = v; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float v) { _endSpinVar = v; }
    // gravity mode
    const Vec2& getGravity() const { return _gravity; }
    // Read on each step, so a change also bends the paths of live particles.
    void setGravity(const Vec2& g) { _gravity = g; }
    float getSpeed() const { return _speed; }
    void setSpeed(float v) { _speed = v; }
    float getSpeedVar() const { return _speedVar; }
    void setSpeedVar(float v) { _speedVar = v; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccel(float v) { _tangentialAccel = v; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setTangentialAccelVar(float v) { _tangentialAccelVar = v; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccel(float v) { _radialAccel = v; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setRadialAccelVar(float v) { _radialAccelVar = v; }
    bool getRotationIsDir() const { return _rotationIsDir; }
    // Points each particle along its velocity at birth; it does not follow later changes of
    // direction.
    void setRotationIsDir(bool v) { _rotationIsDir = v; }
    // radius mode
    float getStartRadius() const { return _startRadius; }
    void setStartRadius(float v) { _startRadius = v; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setStartRadiusVar(float v) { _startRadiusVar = v; }
    float getEndRadius() const { return _endRadius; }
    // START_RADIUS_EQUAL_TO_END_RADIUS keeps each particle on the circle it was born on.
    void setEndRadius(float v) { _endRadius = v; }
    float getEndRadiusVar() const { return _endRadiusVar; }
    void setEndRadiusVar(float v) { _endRadiusVar = v; }
    float getRotatePerSecond() const { return _rotatePerSecond; }
    // Degrees per second, turned into radians when a particle is born.
    void setRotatePerSecond(float v) { _rotatePerSecond = v; }
    float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    void setRotatePerSecondVar(float v) { _rotatePerSecondVar = v; }

    // --- drawing state ---
    virtual void setTexture(Texture2D* texture); // retains it; releases the old one
    Texture2D* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;
    // True when particle colours are multiplied by their alpha, as a premultiplied texture and
    // blend require.
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }
    ParticleBatchNode* getBatchNode() const { return _batchNode; }
    // Called by the batch node as the system joins or leaves; the pointer is not retained.
    virtual void setBatchNode(ParticleBatchNode* batch) { _batchNode = batch; }
    const std::string& getPlistFile() const { return _plistFile; }
    const Rect& getTextureRect() const { return _textureRect; }

    void paint(Canvas& canvas) override;
    const char* getTypeName() const override { return "ParticleSystem"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    // Brings one particle to life, or returns false when the pool is full.
    bool addParticle();
    void initParticle(Particle& p);
    // emitterInWorld: the emitter's origin in the world, what a free particle starts from.
    void initParticle(Particle& p, const Vec2& emitterInWorld);
    float random11();
    void updateBlendFunc();

    // The pool: slots from _particleCount on are free, and its size may exceed _totalParticles
    // after the total was lowered.
    std::vector<Particle> _particles;
    int _particleCount = 0;
    int _totalParticles = 0;
    bool _isActive = true;
    bool _isAutoRemoveOnFinish = false;
    float _elapsed = 0.f;
    // Seconds saved towards the next birth.
    float _emitCounter = 0.f;
    bool _alphaByOpacity = false;
    // Must stay above _rng: members are built in this order, and the generator takes its first
    // seed from here.
    std::uint32_t _seed = 0x5eed5eedu;
    ParticleRandom _rng;

    float _duration = DURATION_INFINITY;
    Mode _emitterMode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    Vec2 _sourcePosition, _posVar;
    float _life = 0, _lifeVar = 0, _angle = 0, _angleVar = 0, _emissionRate = 0;
    float _startSize = 0, _startSizeVar = 0, _endSize = 0, _endSizeVar = 0;
    Color4F _startColor, _startColorVar, _endColor, _endColorVar;
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    Vec2 _gravity;
    float _speed = 0, _speedVar = 0, _tangentialAccel = 0, _tangentialAccelVar = 0, _radialAccel = 0,
          _radialAccelVar = 0;
    bool _rotationIsDir = false;
    float _startRadius = 0, _startRadiusVar = 0, _endRadius = 0, _endRadiusVar = 0, _rotatePerSecond = 0,
          _rotatePerSecondVar = 0;
    // When false, update mirrors the vertical movement.
    bool _yCoordFlipped = true;

    Texture2D* _texture = nullptr; // retained
    // Part of the texture shown on each particle, in points.
    Rect _textureRect;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    ParticleBatchNode* _batchNode = nullptr;
    std::string _plistFile;
};

// The emitter drawn as textured quads; the one the plist files make.
class ParticleSystemQuad : public ParticleSystem {
public:
    // These hide the base class factories, so that the calls return the quad type.
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    // Shows one part of the texture, such as a frame in an atlas; a later setTexture goes back to
    // the whole image.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    // Takes the texture and rectangle from the frame; null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    const char* getTypeName() const override { return "ParticleSystemQuad"; }
};

} // namespace engine
