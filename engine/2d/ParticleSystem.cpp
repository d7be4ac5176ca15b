/*
 * Reads emitter settings from a plist, gives birth to particles at a steady rate, steps them and
 * paints them as rotated textured quads. The live particles fill the front of one array, with
 * _particleCount marking the end; births append there and deaths swap the last live one into the
 * gap. onEnter schedules update, which emits, ages, compacts and moves in that order, and paint
 * then reads the result through getParticlePosition and getParticleColor. Random values come from
 * the system's own generator, so a seed and the same steps give the same particles.
 */
#include "engine/2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/ValueLookup.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFiles.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Keeps the trailing slash so a file name can be appended directly: "fx/fire.plist" gives "fx/". A
// path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? "" : path.substr(0, pos + 1);
}
} // namespace

void ParticleRandom::seed(std::uint32_t seed) {
    _state[0] = seed;
    for (int i = 1; i < kN; ++i) {
        const std::uint32_t prev = _state[i - 1];
        _state[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
    }
    // Marks the state as used up, so the first draw runs refill before it reads a word.
    _index = kN;
}

void ParticleRandom::refill() {
    // Joins the top bit of one word to the low 31 bits of the next. The factor 0u - (y & 1u) is
    // all ones for an odd y and zero for an even one, which applies the constant without a branch.
    auto twist = [](std::uint32_t self, std::uint32_t next, std::uint32_t far) {
        const std::uint32_t y = (self & 0x80000000u) | (next & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    };
    std::uint32_t* s = _state;
    int i = 0;
    // The wrap-around is split into separate loops so that no index needs a modulo. This one
    // covers words 0 to 226, whose partner lies 397 further on.
    for (; i < kN - kM; ++i)
        s[i] = twist(s[i], s[i + 1], s[i + kM]);
    // From word 227 the partner is 227 places back and was already renewed in this refill. The
    // words must therefore be renewed in ascending order.
    for (; i < kN - 1; ++i)
        s[i] = twist(s[i], s[i + 1], s[i + kM - kN]);
    // The last word's neighbour wraps round to word 0, which is already new.
    s[kN - 1] = twist(s[kN - 1], s[0], s[kM - 1]);
    _index = 0;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    if (p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int n) {
    auto* p = new ParticleSystem();
    if (p->initWithTotalParticles(n)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// _seed is declared before _rng in the class, so it has its value when the generator is built from
// it.
ParticleSystem::ParticleSystem() : _rng(_seed) {}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

bool ParticleSystem::init() {
    return initWithTotalParticles(150);
}

// Restarts the sequence at once; live particles keep the values they were born with.
void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    _seed = seed;
    _rng.seed(seed);
}

// The division runs in double because a float cannot hold all 32-bit values. A draw of 0 gives -1
// and the largest draw gives 1.
float ParticleSystem::random11() {
    // Uniform in [-1, 1] from the system's own generator.
    return static_cast<float>(static_cast<double>(_rng()) / 4294967295.0 * 2.0 - 1.0);
}

// Gives a fresh pool and puts the running state, blend, position type and mode back to their
// defaults. Settings such as life, speed or colours are left as they are. A negative count becomes
// 0.
bool ParticleSystem::initWithTotalParticles(int n) {
    if (!Node::init()) return false;
    if (n < 0) n = 0;
    _totalParticles = n;
    _particles.assign(static_cast<std::size_t>(n), Particle{});
    _particleCount = 0;
    _isActive = true;
    _elapsed = 0.f;
    _emitCounter = 0.f;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _isAutoRemoveOnFinish = false;
    _opacityModifyRGB = false;
    // Made once: the name is too long for a string's own buffer.
    static const std::string kProgram = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    setGLProgramName(kProgram);
    return true;
}

// The array grows when needed but does not shrink. Going from 100 to 40 with 70 live keeps 100
// slots and drops the 30 particles at the end. The emission rate is not recalculated.
void ParticleSystem::setTotalParticles(int total) {
    if (total < 0) total = 0;
    if (static_cast<std::size_t>(total) > _particles.size())
        _particles.resize(static_cast<std::size_t>(total));
    _totalParticles = total;
    _particleCount = std::min(_particleCount, total);
}

// Fails on an unreadable file or a particle count of zero or less; a missing texture is only
// logged. The pool is set up first because initWithTotalParticles resets the blend, mode and
// position type that the file then fills in.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    ValueMap d = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    if (d.empty()) {
        log(LogLevel::Error, "ParticleSystem: cannot read %s", plistFile.c_str());
        return false;
    }
    int maxParticles = values::intFor(d, "maxParticles");
    if (maxParticles <= 0) {
        log(LogLevel::Error, "ParticleSystem: %s has no particles", plistFile.c_str());
        return false;
    }
    if (!initWithTotalParticles(maxParticles)) return false;
    _plistFile = plistFile;
    auto f = [&](const char* key, float fallback = 0.f) { return values::floatFor(d, key, fallback); };
    _angle = f("angle");
    _angleVar = f("angleVariance");
    // Without a duration the fallback -1 equals DURATION_INFINITY, so the emitter runs until it is
    // stopped.
    _duration = f("duration", -1);
    // The blend must be in place before the texture is set, since setTexture may adjust it to suit
    // the texture's alpha.
    _blendFunc.src = static_cast<unsigned>(values::intFor(d, "blendFuncSource", static_cast<int>(GL_ONE)));
    _blendFunc.dst = static_cast<unsigned>(
        values::intFor(d, "blendFuncDestination", static_cast<int>(GL_ONE_MINUS_SRC_ALPHA)));
    _startColor =
        Color4F(f("startColorRed"), f("startColorGreen"), f("startColorBlue"), f("startColorAlpha"));
    _startColorVar = Color4F(f("startColorVarianceRed"), f("startColorVarianceGreen"),
                             f("startColorVarianceBlue"), f("startColorVarianceAlpha"));
    _endColor =
        Color4F(f("finishColorRed"), f("finishColorGreen"), f("finishColorBlue"), f("finishColorAlpha"));
    _endColorVar = Color4F(f("finishColorVarianceRed"), f("finishColorVarianceGreen"),
                           f("finishColorVarianceBlue"), f("finishColorVarianceAlpha"));
    _startSize = f("startParticleSize");
    _startSizeVar = f("startParticleSizeVariance");
    _endSize = f("finishParticleSize");
    _endSizeVar = f("finishParticleSizeVariance");
    // The file's source position places the emitter.
    setPosition(Vec2(f("sourcePositionx"), f("sourcePositiony")));
    _posVar = Vec2(f("sourcePositionVariancex"), f("sourcePositionVariancey"));
    _startSpin = f("rotationStart");
    _startSpinVar = f("rotationStartVariance");
    _endSpin = f("rotationEnd");
    _endSpinVar = f("rotationEndVariance");
    // Any value other than 1 means gravity mode.
    _emitterMode = values::intFor(d, "emitterType") == 1 ? Mode::RADIUS : Mode::GRAVITY;
    if (const Value* pt = values::find(d, "positionType")) {
        int t = pt->asInt();
        // Values other than 1 and 2 fall back to FREE.
        _positionType = t == 1 ? PositionType::RELATIVE : t == 2 ? PositionType::GROUPED : PositionType::FREE;
    }
    _gravity = Vec2(f("gravityx"), f("gravityy"));
    _speed = f("speed");
    _speedVar = f("speedVariance");
    _radialAccel = f("radialAcceleration");
    _radialAccelVar = f("radialAccelVariance");
    _tangentialAccel = f("tangentialAcceleration");
    _tangentialAccelVar = f("tangentialAccelVariance");
    _rotationIsDir = values::boolFor(d, "rotationIsDir");
    // Particles start at the file's maximum radius and end at the minimum one, so by these names
    // they travel inwards.
    _startRadius = f("maxRadius");
    _startRadiusVar = f("maxRadiusVariance");
    _endRadius = f("minRadius");
    _endRadiusVar = f("minRadiusVariance");
    _rotatePerSecond = f("rotatePerSecond");
    _rotatePerSecondVar = f("rotatePerSecondVariance");
    _life = f("particleLifespan");
    _lifeVar = f("particleLifespanVariance");
    // Births are paced so that the pool stays about full: 100 particles living 2 seconds give 50 a
    // second. With no life the rate is 0 and update emits nothing.
    _emissionRate = _life > 0 ? static_cast<float>(_totalParticles) / _life : 0.f;
    // Tests for the key rather than its value, so an explicit 0 in the file also replaces the
    // derived rate.
    if (values::find(d, "emissionRate")) _emissionRate = f("emissionRate");
    _yCoordFlipped = values::intFor(d, "yCoordFlipped", 1) == 1;

    std::string textureName = values::stringFor(d, "textureFileName");
    if (!textureName.empty()) {
        // A name with a leading slash is used as it stands; others are looked up beside the plist,
        // so "dot.png" for "fx/fire.plist" becomes "fx/dot.png".
        std::string path = textureName.find('/') == 0 ? textureName : directoryOf(plistFile) + textureName;
        Texture2D* t = TextureCache::getInstance()->addImage(path);
        // Second try with the bare name, for textures that are not stored beside the plist.
        if (!t && path != textureName) t = TextureCache::getInstance()->addImage(textureName);
        if (t) {
            setTexture(t);
        } else if (firstReportOfMissingFile(path)) {
            log(LogLevel::Warn, "ParticleSystem: %s: cannot load the texture %s", plistFile.c_str(),
                textureName.c_str());
        }
    } else if (values::find(d, "textureImageData")) {
        log(LogLevel::Warn, "ParticleSystem: %s: embedded texture data is not read", plistFile.c_str());
    }
    return true;
}

// The scheduler drives update from here until onExit, so particles stand still while the system is
// off the scene.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Fills the slot just past the live particles and counts it afterwards. Returns false when the
// pool is full.
bool ParticleSystem::addParticle() {
    if (isFull()) return false;
    initParticle(_particles[static_cast<std::size_t>(_particleCount)]);
    ++_particleCount;
    return true;
}

// Looks up the emitter's world origin for a single birth. The other position types ignore that
// argument, so they are spared the conversion.
void ParticleSystem::initParticle(Particle& p) {
    initParticle(p, _positionType == PositionType::FREE ? convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO);
}

// Sets a slot up for a new life by adding a random share of each variance to its base value. Every
// random11 call takes the next number of the sequence, so adding, dropping or moving one changes
// what a given seed produces.
void ParticleSystem::initParticle(Particle& p, const Vec2& emitterInWorld) {
    // A variance larger than the life can give 0 here; such a particle is removed in the ageing
    // pass of the update that bore it.
    p.timeToLive = std::max(0.f, _life + _lifeVar * random11());
    p.pos.x = _sourcePosition.x + _posVar.x * random11();
    p.pos.y = _sourcePosition.y + _posVar.y * random11();
    Color4F start(clamp01(_startColor.r + _startColorVar.r * random11()),
                  clamp01(_startColor.g + _startColorVar.g * random11()),
                  clamp01(_startColor.b + _startColorVar.b * random11()),
                  clamp01(_startColor.a + _startColorVar.a * random11()));
    Color4F end(clamp01(_endColor.r + _endColorVar.r * random11()),
                clamp01(_endColor.g + _endColorVar.g * random11()),
                clamp01(_endColor.b + _endColorVar.b * random11()),
                clamp01(_endColor.a + _endColorVar.a * random11()));
    p.color = start;
    // Stands in for a zero life so that the divisions below stay finite.
    float ttl = p.timeToLive > 0 ? p.timeToLive : 1.f;
    // Change per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);
    float startS = std::max(0.f, _startSize + _startSizeVar * random11());
    p.size = startS;
    // The marker is compared with the configured end size, before any variance. In this case no
    // random number is drawn for the end size.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        float endS = std::max(0.f, _endSize + _endSizeVar * random11());
        p.deltaSize = (endS - startS) / ttl;
    }
    float startA = _startSpin + _startSpinVar * random11();
    float endA = _endSpin + _endSpinVar * random11();
    p.rotation = startA;
    p.deltaRotation = (endA - startA) / ttl;
    // Records the reference point that getParticlePosition later compares with the emitter's
    // current place to undo its movement.
    if (_positionType == PositionType::FREE) {
        p.startPos = emitterInWorld;
    } else if (_positionType == PositionType::RELATIVE) {
        p.startPos = _position;
    } else {
        p.startPos = Vec2::ZERO;
    }
    float a = (_angle + _angleVar * random11()) * kDegToRad;
    if (_emitterMode == Mode::GRAVITY) {
        Vec2 v(std::cos(a), std::sin(a));
        float s = _speed + _speedVar * random11();
        p.dir = v * s;
        p.radialAccel = _radialAccel + _radialAccelVar * random11();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * random11();
        // Rotation is clockwise in degrees, hence the minus: a particle heading straight up, dir
        // (0, 1), gets -90. The spin rate set above still applies on top.
        if (_rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegToRad;
    } else {
        float startRadius = _startRadius + _startRadiusVar * random11();
        float endRadius = _endRadius + _endRadiusVar * random11();
        p.radius = startRadius;
        // The marker test looks at the configured end radius, so the random number for endRadius
        // is drawn in either case.
        p.deltaRadius =
            _endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? 0.f : (endRadius - startRadius) / ttl;
        p.angle = a;
        // Held in radians per second despite the field's name, as update adds it straight to the
        // angle in radians.
        p.degreesPerSecond = (_rotatePerSecond + _rotatePerSecondVar * random11()) * kDegToRad;
    }
}

// Settings and the random generator are left alone, so the next run continues the number sequence
// rather than repeating it. Call setRandomSeed as well to get the same run again.
void ParticleSystem::resetSystem() {
    _isActive = true;
    _elapsed = 0.f;
    _emitCounter = 0.f;
    // Live particles are dropped; their slots are reused by the next ones.
    _particleCount = 0;
}

// Blocks further births, while update goes on ageing and moving the live particles.
void ParticleSystem::stopSystem() {
    _isActive = false;
    _elapsed = _duration;
    _emitCounter = 0.f;
}

// Particles born in a step are also aged and moved by the full dt of that step. An inactive system
// skips the emission part but still runs the rest.
void ParticleSystem::update(float dt) {
    if (_isActive && _emissionRate > 0) {
        // Seconds between two births, the inverse of the emission rate: 50 a second gives 0.02.
        float rate = 1.f / _emissionRate;
        // Time is not saved up while the pool is full, which avoids a burst as soon as slots come
        // free.
        if (_particleCount < _totalParticles) _emitCounter += dt;
        if (_particleCount < _totalParticles && _emitCounter > rate) {
            // Nothing moves the emitter during one step: its place in the world is looked up
            // once for all the particles the step brings.
            const Vec2 emitterInWorld =
                _positionType == PositionType::FREE ? convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
            // With 0.05 seconds saved and 0.02 per birth, two particles are born and 0.01 carries
            // over to the next step.
            while (_particleCount < _totalParticles && _emitCounter > rate) {
                initParticle(_particles[static_cast<std::size_t>(_particleCount)], emitterInWorld);
                ++_particleCount;
                _emitCounter -= rate;
            }
        }
        // Elapsed time advances only while the system is active with a positive emission rate.
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    }
    // Lives first: a dead particle's slot takes the last live one, as one walk that steps each
    // particle where it ends up would leave them. Then the live ones are stepped in passes
    // short enough that the square roots and divisions of several particles are in flight at once.
    Particle* const ps = _particles.data();
    int count = _particleCount;
    for (int i = 0; i < count; ++i)
        ps[i].timeToLive -= dt;
    // After a swap the index stays put, because the particle moved in may be dead too. Lives 0.5,
    // -0.1, 0.3, -0.2 end as 0.5, 0.3 with a count of 2. The order of the particles is not kept.
    for (int i = 0; i < count;) {
        if (ps[i].timeToLive > 0) {
            ++i;
            continue;
        }
        if (i != count - 1) std::swap(ps[i], ps[count - 1]);
        --count;
    }
    _particleCount = count;
    // Read once per step: the stores into the particles could otherwise alias them.
    const Vec2 gravity = _gravity;
    const bool yFlipped = _yCoordFlipped;
    if (_emitterMode == Mode::GRAVITY) {
        constexpr int kBlock = 16;
        float radialX[kBlock], radialY[kBlock]; // written before read: no clearing
        for (int base = 0; base < count; base += kBlock) {
            const int n = std::min(kBlock, count - base);
            Particle* const block = ps + base;
            for (int k = 0; k < n; ++k) {
                const Vec2 pos = block[k].pos;
                // A particle exactly on the origin has no outward direction; the zero vector
                // leaves it to gravity alone.
                const Vec2 r = pos.x != 0 || pos.y != 0 ? pos.getNormalized() : Vec2();
                radialX[k] = r.x;
                radialY[k] = r.y;
            }
            for (int k = 0; k < n; ++k) {
                Particle& p = block[k];
                Vec2 radial(radialX[k], radialY[k]);
                // The outward direction turned a quarter turn counter-clockwise.
                Vec2 tangential(-radial.y, radial.x);
                radial *= p.radialAccel;
                tangential *= p.tangentialAccel;
                // The velocity is updated first and the move uses the new value. With gravity y
                // -10, dt 0.1 and dir.y 5, the velocity becomes 4 and the step is 0.4.
                Vec2 tmp = (radial + tangential + gravity) * dt;
                p.dir += tmp;
                tmp = p.dir * dt;
                // Just the step is mirrored; dir keeps its sign, so the acceleration in the next
                // step is not affected.
                if (!yFlipped) tmp.y = -tmp.y;
                p.pos += tmp;
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            Particle& p = ps[i];
            // The position is rebuilt from angle and radius in each step, replacing the one set at
            // birth. Because of the minus signs, angle 0 with radius 10 lies at (-10, 0).
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos.x = -std::cos(p.angle) * p.radius;
            p.pos.y = -std::sin(p.angle) * p.radius;
            if (!yFlipped) p.pos.y = -p.pos.y;
        }
    }
    // Colours need no clamping: a live particle has been stepped for less than its life, so they
    // stay between start and end. The size is held at zero or above.
    for (int i = 0; i < count; ++i) {
        Particle& p = ps[i];
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    // Applies once emission has stopped and the last particle is gone; an endless emitter gets
    // here only after stopSystem.
    if (_particleCount == 0 && !_isActive && _isAutoRemoveOnFinish && _parent) {
        unscheduleUpdate();
        // Removal may drop the last reference while the scheduler still runs this update.
        retain();
        removeFromParentAndCleanup(true);
        // Balances the retain above, but puts the release off until the autorelease pool is
        // drained.
        autorelease();
    }
}

// A free particle must stay put in the world, so the emitter's movement since its birth is
// subtracted. Born with the emitter at x 100 and pos.x 5, and the emitter now at 130, it is drawn
// at 5 - 30 = -25, still 105 in the world. The index is not checked and must be below
// _particleCount.
Vec2 ParticleSystem::getParticlePosition(int i) const {
    const Particle& p = _particles[static_cast<std::size_t>(i)];
    if (_positionType == PositionType::FREE) return p.pos - (convertToWorldSpace(Vec2::ZERO) - p.startPos);
    if (_positionType == PositionType::RELATIVE) return p.pos - (_position - p.startPos);
    return p.pos;
}

// Opacity has to scale the alpha before the colours are multiplied by it. With both options on and
// opacity 51, colour (1, 0.5, 0, 0.8) becomes alpha 0.16 and (0.16, 0.08, 0).
Color4F ParticleSystem::getParticleColor(int i) const {
    Color4F c = _particles[static_cast<std::size_t>(i)].color;
    if (_alphaByOpacity) c.a *= static_cast<float>(_displayedOpacity) / 255.f;
    if (_opacityModifyRGB) {
        c.r *= c.a;
        c.g *= c.a;
        c.b *= c.a;
    }
    return c;
}

// Resets the texture rectangle to the whole texture even when the same one is set again. With null
// the old texture is released, and the rectangle and blend stay as they were.
void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture != _texture) {
        if (texture) texture->retain();
        if (_texture) _texture->release();
        _texture = texture;
    }
    if (_texture) _textureRect = Rect(Vec2::ZERO, _texture->getContentSize());
    updateBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    _blendFunc = blend;
}

// Matches a premultiplied blend to the texture. If its colours are premultiplied, particle colours
// must be too, so _opacityModifyRGB is turned on; if not, the blend changes to the plain alpha
// one. Other blends are left as set.
void ParticleSystem::updateBlendFunc() {
    if (!_texture) return;
    bool premultiplied = _texture->hasPremultipliedAlpha();
    _opacityModifyRGB = false;
    if (_blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (premultiplied) {
            _opacityModifyRGB = true;
        } else {
            _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        }
    }
}

// Switching additive off does not bring back the earlier blend; it picks the alpha blend that
// suits the texture, or the premultiplied one without a texture.
void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        _blendFunc = BlendFunc::ADDITIVE;
    } else if (_texture && !_texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    } else {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    }
}

bool ParticleSystem::isBlendAdditive() const {
    return _blendFunc.src == GL_SRC_ALPHA && _blendFunc.dst == GL_ONE;
}

// File, position type and blend are written only when they differ from the defaults, which keeps
// the dump short.
void ParticleSystem::dumpProperties(DumpWriter& out) const {
    if (!_plistFile.empty()) out.add("file", _plistFile);
    out.add("particles", _particleCount);
    out.add("total", _totalParticles);
    out.add("active", _isActive);
    if (_positionType != PositionType::FREE)
        out.add("positionType", _positionType == PositionType::RELATIVE ? "relative" : "grouped");
    if (_blendFunc != BlendFunc::ALPHA_PREMULTIPLIED) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%u,%u", _blendFunc.src, _blendFunc.dst);
        out.add("blend", buf);
    }
}

// The factories are repeated for this class because the inherited ones build a plain
// ParticleSystem.
ParticleSystemQuad* ParticleSystemQuad::create() {
    auto* p = new ParticleSystemQuad();
    if (p->init()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int n) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithTotalParticles(n)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// The rectangle has to be set after the texture, since setTexture resets it to the whole image.
void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    setTexture(texture);
    _textureRect = rect;
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTextureWithRect(frame->getTexture(), frame->getRect());
}

void ParticleSystem::paint(Canvas& canvas) {
    if (_particleCount <= 0 || !_texture) return;
    const PixelSource* src = _texture->getPixelSource();
    const float tw = static_cast<float>(_texture->getPixelsWide()),
                th = static_cast<float>(_texture->getPixelsHigh());
    // Pixels per point, as the rectangle is in points. A texture 128 pixels wide with a content
    // width of 64 gives 2, so x 32 maps to 32 * 2 / 128 = 0.5.
    const float k = _texture->getContentSize().width > 0 ? tw / _texture->getContentSize().width : 1.f;
    const Rect& r = _textureRect;
    // Listed in the same order as the corners below: bottom left, bottom right, top left. The
    // bottom corners take the rectangle's maxY because image rows count downwards.
    const Vec2 uv[3] = {Vec2(r.getMinX() * k / tw, r.getMaxY() * k / th),
                        Vec2(r.getMaxX() * k / tw, r.getMaxY() * k / th),
                        Vec2(r.getMinX() * k / tw, r.getMinY() * k / th)};
    for (int i = 0; i < _particleCount; ++i) {
        const Particle& p = _particles[static_cast<std::size_t>(i)];
        if (p.size <= 0.f) continue;
        const Vec2 c = getParticlePosition(i);
        const float h = p.size / 2.f;
        // Clockwise degrees, as node rotations.
        const float a = -p.rotation * 3.14159265358979f / 180.f;
        const float ca = std::cos(a), sa = std::sin(a);
        // Turns a corner offset around the particle's centre, then moves it there.
        auto at = [&](float x, float y) { return Vec2(c.x + x * ca - y * sa, c.y + x * sa + y * ca); };
        const Vec2 corners[3] = {at(-h, -h), at(h, -h), at(-h, h)};
        // A texture without a pixel source draws nothing.
        if (src)
            canvas.drawQuad(corners, uv, src, getParticleColor(i), _blendFunc, _texture->isLinearFiltered());
    }
}

} // namespace engine
