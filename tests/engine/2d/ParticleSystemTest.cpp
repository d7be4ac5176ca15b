/*
 * Checks particle systems loaded from one plist: how many particles are born and when, how they
 * move and fade, and when a system ends. Most tests add a system to the scene and let frames of
 * 1/30 s pass. The last two compare exact results instead: one steps a copy of the particles with
 * a plain reference loop and demands identical bytes, the other holds the random generator against
 * the standard one. Seeding matters, since emission draws its variation from that generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Image.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class ParticleSystemTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        widgets_test::writePng(path("coin.png"), 8, 8, [](int, int) {
            return widgets_test::Rgba{255, 200, 0, 255};
        });
        plist = fixture("coin.plist");
    }
    std::string plist;
};

// The emission rate fits the other values: 10 particles over a life of 0.5 s give 20 per second.
// The end size is a marker value, meaning that particles keep the size they started with.
TEST_F(ParticleSystemTest, ParametersComeFromThePlist) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(p->getLife(), 0.5f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 20.f);
    EXPECT_EQ(p->getGravity(), Vec2(0, -200));
    EXPECT_EQ(p->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(p->isOpacityModifyRGB());
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(ParticleSystemQuad::create(path("missing.plist")), nullptr);
    widgets_test::writeText(path("bad.plist"),
                            "<plist><dict><key>maxParticles</key><integer>0</integer></dict></plist>");
    // A system with room for no particles is refused, the same as a missing file.
    EXPECT_EQ(ParticleSystemQuad::create(path("bad.plist")), nullptr);
}

TEST_F(ParticleSystemTest, EmissionIsDeterministicPerSeed) {
    // Plays a new system for six frames, notes the particle count after each one and the positions
    // at the end. The seed is set before the first frame, so it covers every random draw of the
    // emission.
    auto run = [&](std::uint32_t seed, std::vector<int>* counts, std::vector<Vec2>* positions) {
        ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
        p->setRandomSeed(seed);
        scene->addChild(p);
        for (int i = 0; i < 6; ++i) {
            frames(1);
            counts->push_back(p->getParticleCount());
        }
        for (int i = 0; i < p->getParticleCount(); ++i)
            positions->push_back(p->getParticlePosition(i));
        p->removeFromParent();
    };
    std::vector<int> c1, c2, c3;
    std::vector<Vec2> p1, p2, p3;
    run(7, &c1, &p1);
    run(7, &c2, &p2);
    run(8, &c3, &p3);
    // One particle every 0.05 s at 1/30 s frames: 0, 1, 2, 2, 3, 4.
    EXPECT_EQ(c1, (std::vector<int>{0, 1, 2, 2, 3, 4}));
    EXPECT_EQ(c1, c2);
    // Timing does not depend on the seed. Only the particles' own values do.
    EXPECT_EQ(c1, c3);
    ASSERT_EQ(p1.size(), p2.size());
    for (std::size_t i = 0; i < p1.size(); ++i)
        EXPECT_EQ(p1[i], p2[i]);
    bool differs = false;
    // One differing position is enough, as single draws may coincide.
    for (std::size_t i = 0; i < p1.size(); ++i)
        differs = differs || p1[i] != p3[i];
    EXPECT_TRUE(differs);
    // The first particle rose (angle 90 ± 30, speed 100 ± 20) and gravity is pulling it back.
    EXPECT_GT(p1[0].y, 0.f);
}

TEST_F(ParticleSystemTest, OneShotRemovesItselfWhenFinished) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
    p->setAutoRemoveOnFinish(true);
    Node* parent = Node::create();
    scene->addChild(parent);
    parent->addChild(p);
    int frame = 0;
    // The frame limit makes a system that never stops fail the test and not hang it.
    while (p->isActive() && frame < 100) {
        frames(1);
        ++frame;
    }
    // Six frames are just 0.2 s and do not pass it yet; the seventh does, at about 0.233 s.
    EXPECT_EQ(frame, 7); // 0.2 s of emission, stopped on the frame that passes it
    // The end of emission is not the end of the system: it stays attached while particles are
    // still alive.
    EXPECT_EQ(p->getParent(), parent);
    EXPECT_GT(p->getParticleCount(), 0);
    while (parent->getChildrenCount() > 0 && frame < 100) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // 0.6 s are 18 frames, plus one for the frame on which the last life runs out.
    EXPECT_LE(frame, 7 + 19); // the last particles live at most 0.6 s
    frames(2);                // the removed system is let go safely at the frame end
}

TEST_F(ParticleSystemTest, PooledSystemsAreReusedWhenNotActive) {
    std::vector<ParticleSystem*> pool;
    for (int i = 0; i < 3; ++i) {
        ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
        // The pool needs its own reference, since these systems spend time outside any parent. It
        // is given back in the loop at the end.
        p->retain();
        p->setAutoRemoveOnFinish(false);
        // A new system is active, so it must be stopped before take can see it as free.
        p->stopSystem();
        pool.push_back(p);
    }
    // Hands out the first inactive system, or null when all are busy. Being attached to a parent
    // plays no part in the choice.
    auto take = [&]() -> ParticleSystem* {
        for (ParticleSystem* p : pool)
            if (!p->isActive()) return p;
        return nullptr;
    };
    ParticleSystem* first = take();
    ASSERT_NE(first, nullptr);
    first->removeFromParent();
    first->setUserData(nullptr);
    first->resetSystem();
    scene->addChild(first);
    EXPECT_NE(take(), first); // busy while it plays
    // 40 frames are about 1.33 s, well over the 0.2 s of emission plus 0.6 s for the longest life.
    frames(40);               // finished: inactive and empty, still in the scene
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(first->getParticleCount(), 0);
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(take(), first);
    // Again: the same slots come back into use.
    first->removeFromParent();
    first->resetSystem();
    scene->addChild(first);
    frames(6);
    // Six frames after the reset give 4 particles, the same as for a new system, and the storage
    // is still the 10 slots of the first run.
    EXPECT_EQ(first->getParticleCount(), 4);
    EXPECT_EQ(first->getAllocatedParticles(), 10u);
    for (ParticleSystem* p : pool) {
        p->removeFromParent();
        p->release();
    }
}

TEST_F(ParticleSystemTest, EndlessSystemFillsUp) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
    p->setDuration(ParticleSystem::DURATION_INFINITY);
    p->setLife(100);
    p->setLifeVar(0);
    p->setEmissionRate(60);
    scene->addChild(p);
    // 60 a second for one second would be 60 births, but only 10 fit. With a life of 100 s none
    // dies, so the system stays full, and being full does not end it.
    frames(30);
    EXPECT_TRUE(p->isFull());
    EXPECT_TRUE(p->isActive());
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(dump.find("ParticleSystemQuad"), std::string::npos);
    EXPECT_NE(dump.find("particles=10 total=10 active=true"), std::string::npos) << dump;
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhoParticlesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        // A particle that stays behind in the world seems to move the other way when seen from the
        // emitter: the parent going 50 right gives -50. FREE stays behind on both moves, RELATIVE
        // goes along with the parent only, and GROUPED goes along with both.
        Vec2 shiftAfterParentMoves; // of the drawn particle, in the emitter's space
        Vec2 shiftAfterEmitterMoves;
    };
    const Case cases[] = {
        {ParticleSystem::PositionType::FREE, {-50, 0}, {0, -30}},
        {ParticleSystem::PositionType::RELATIVE, {0, 0}, {0, -30}},
        {ParticleSystem::PositionType::GROUPED, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        scene->addChild(parent);
        ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
        p->setPositionType(c.type);
        // Without gravity and speed a particle keeps still, so a shift can only come from the
        // moves below.
        p->setGravity(Vec2::ZERO);
        p->setSpeed(0);
        p->setSpeedVar(0);
        parent->addChild(p);
        frames(2);
        ASSERT_EQ(p->getParticleCount(), 1);
        Vec2 before = p->getParticlePosition(0);
        parent->setPosition(Vec2(50, 0));
        // No frame runs between the readings, so positions have to follow the moved nodes at once.
        Vec2 afterParent = p->getParticlePosition(0);
        p->setPosition(Vec2(0, 30));
        Vec2 afterEmitter = p->getParticlePosition(0);
        EXPECT_TRUE((afterParent - before).equals(c.shiftAfterParentMoves)) << static_cast<int>(c.type);
        EXPECT_TRUE((afterEmitter - afterParent).equals(c.shiftAfterEmitterMoves))
            << static_cast<int>(c.type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, FreeParticlesStartWhereTheEmitterWasInTheStepOfTheirBirth) {
    // Several particles a step, and the emitter's parent moves between the steps.
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
    p->setPositionType(ParticleSystem::PositionType::FREE);
    p->setTotalParticles(100);
    p->setDuration(ParticleSystem::DURATION_INFINITY);
    // No particle may die here: a freed slot would be filled by another one, and the index would
    // no longer follow the order of birth.
    p->setLife(100);
    p->setLifeVar(0);
    // About 20 births per frame, so three steps stay below the limit of 100.
    p->setEmissionRate(600);
    parent->addChild(p);
    std::vector<Vec2> origins;
    std::vector<int> counts;
    for (int step = 0; step < 3; ++step) {
        parent->setPosition(Vec2(40.f * static_cast<float>(step), 10.f * static_cast<float>(step)));
        // Noted after the move and before the frame, as this is where the particles of the coming
        // step must start.
        origins.push_back(p->convertToWorldSpace(Vec2::ZERO));
        frames(1);
        counts.push_back(p->getParticleCount());
    }
    ASSERT_GT(counts[0], 1);
    ASSERT_GT(counts[2], counts[1]);
    ASSERT_GT(counts[1], counts[0]);
    int born = 0;
    for (int step = 0; step < 3; ++step) {
        // The index runs on through all steps, so each step checks just the particles it added.
        for (; born < counts[static_cast<std::size_t>(step)]; ++born)
            EXPECT_TRUE(p->getParticle(born).startPos.equals(origins[static_cast<std::size_t>(step)]))
                << "particle " << born << " of step " << step;
    }
    parent->removeFromParent();
}

TEST_F(ParticleSystemTest, AlphaCanFollowTheEmittersDisplayedOpacity) {
    Node* ui = Node::create();
    // Needed for the opacity of this node to reach the displayed opacity of the emitter below it.
    ui->setCascadeOpacityEnabled(true);
    scene->addChild(ui);
    ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
    ui->addChild(p);
    frames(2);
    ASSERT_GT(p->getParticleCount(), 0);
    ui->setOpacity(128);
    // By default the particle colour ignores the displayed opacity, even when it is cascaded.
    EXPECT_FLOAT_EQ(p->getParticleColor(0).a, 1.f);
    p->setAlphaScaledByDisplayedOpacity(true);
    EXPECT_NEAR(p->getParticleColor(0).a, 128.f / 255.f, 1e-6f);
    // Premultiplied: the colour is scaled with the alpha.
    EXPECT_NEAR(p->getParticleColor(0).r, 128.f / 255.f, 1e-6f);
}

TEST_F(ParticleSystemTest, OpaqueTextureWithoutPremultiplicationAndBatches) {
    Image img;
    std::vector<unsigned char> px(4 * 4 * 4, 255);
    img.initWithRawData(px.data(), 4, 4);
    // JPEG has no alpha channel, so the loaded texture is opaque and not premultiplied. Setting it
    // makes the system pick the matching blend function.
    ASSERT_TRUE(img.saveToFile(path("coin.jpg")));
    ParticleSystemQuad* p = ParticleSystemQuad::create(plist);
    p->setTexture(TextureCache::getInstance()->addImage(path("coin.jpg")));
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    p->setBlendAdditive(true);
    EXPECT_EQ(p->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));

    ParticleSystemQuad* coin = ParticleSystemQuad::create(plist);
    // The capacity of 4 is less than the coin system's 10 particles, so the batch has to grow when
    // the system is added.
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(coin->getTexture(), 4);
    ASSERT_NE(batch, nullptr);
    batch->addChild(coin);
    batch->addChild(p); // another texture: refused
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(coin->getBatchNode(), batch);
    EXPECT_GE(batch->getCapacity(), 10);
}

namespace {
// Reaches the particle array and the step's switches.
class SteppedParticles : public ParticleSystemQuad {
public:
    static SteppedParticles* create(const std::string& plist) {
        auto* p = new SteppedParticles();
        // The object is not in the autorelease pool yet, so a failed load deletes it directly.
        if (!p->initWithFile(plist)) {
            delete p;
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    using ParticleSystem::_particles;
    using ParticleSystem::_yCoordFlipped;
    using ParticleSystem::addParticle;
};

// One walk over the particles: a dead one's slot takes the last live one, which is then
// stepped there. The step must give these values bit for bit, dead slots included.
void walkStep(std::vector<ParticleSystem::Particle>& ps, int& count, float dt, bool gravityMode, Vec2 gravity,
              bool yFlipped) {
    int i = 0;
    while (i < count) {
        ParticleSystem::Particle& p = ps[static_cast<std::size_t>(i)];
        p.timeToLive -= dt;
        // Written as a negated comparison so that a life that is not a number counts as over. A
        // test for <= 0 would keep such a particle forever.
        if (!(p.timeToLive > 0)) {
            // A swap and not a copy: the dead particle's values move to the freed slot at the end,
            // and the bytes there are compared as well.
            if (i != count - 1) std::swap(p, ps[static_cast<std::size_t>(count - 1)]);
            --count;
            // The index stays, because the particle swapped in has not been stepped yet.
            continue;
        }
        if (gravityMode) {
            Vec2 radial;
            // At the exact centre there is no direction, so both accelerations become zero there
            // and gravity alone acts.
            if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos.getNormalized();
            Vec2 tangential(-radial.y, radial.x);
            radial *= p.radialAccel;
            tangential *= p.tangentialAccel;
            Vec2 tmp = (radial + tangential + gravity) * dt;
            // The speed changes first and the position then uses the new speed. Swapping the two,
            // or regrouping the sums, would change the last bits of the result.
            p.dir += tmp;
            tmp = p.dir * dt;
            if (!yFlipped) tmp.y = -tmp.y;
            p.pos += tmp;
        } else {
            // The angle goes straight into cos and sin, so it and its rate per second have to be
            // in radians, whatever the field is called.
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos.x = -std::cos(p.angle) * p.radius;
            p.pos.y = -std::sin(p.angle) * p.radius;
            if (!yFlipped) p.pos.y = -p.pos.y;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // A shrinking particle stops at size 0 and cannot turn negative.
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}
} // namespace

TEST_F(ParticleSystemTest, StepsGiveTheValuesOfAWalkOverTheParticles) {
    struct Case {
        ParticleSystem::Mode mode;
        bool yFlipped;
    };
    const Case cases[] = {{ParticleSystem::Mode::GRAVITY, true},
                          {ParticleSystem::Mode::GRAVITY, false},
                          {ParticleSystem::Mode::RADIUS, true},
                          {ParticleSystem::Mode::RADIUS, false}};
    for (const Case& c : cases) {
        SteppedParticles* p = SteppedParticles::create(plist);
        ASSERT_NE(p, nullptr);
        p->setRandomSeed(11);
        p->setEmitterMode(c.mode);
        p->_yCoordFlipped = c.yFlipped;
        p->setTotalParticles(41);
        // Lives that end in many different steps, several in one step now and then.
        p->setLife(0.4f);
        p->setLifeVar(0.35f);
        p->setGravity(Vec2(3, -50));
        p->setRadialAccel(30);
        p->setRadialAccelVar(20);
        p->setTangentialAccel(-40);
        p->setTangentialAccelVar(25);
        p->setStartColorVar(Color4F(0.2f, 0.2f, 0.2f, 0.1f));
        p->setEndColor(Color4F(0.1f, 0.3f, 0.9f, 0.f));
        p->setEndSize(2);
        p->setEndSizeVar(1);
        p->setEndSpin(90);
        p->setEndSpinVar(45);
        p->setStartRadius(40);
        p->setStartRadiusVar(10);
        p->setEndRadius(5);
        p->setRotatePerSecond(120);
        p->setRotatePerSecondVar(60);
        // Fills every slot before the first step, until addParticle reports that there is no room.
        while (p->addParticle()) {
        }
        ASSERT_EQ(p->getParticleCount(), 41);
        // At the centre; so near it that the length underflows; a life that is not a number.
        p->_particles[3].pos = Vec2::ZERO;
        p->_particles[5].pos = Vec2(1e-30f, 0);
        p->_particles[7].timeToLive = std::nanf("");
        // Stops emission, so that update only steps the existing particles. A birth would have no
        // counterpart in the copy.
        p->stopSystem();
        // Copied after the special values were written, so both sides start from the same bytes.
        std::vector<ParticleSystem::Particle> expected = p->_particles;
        int expectedCount = p->getParticleCount();
        for (int step = 0; step < 40 && expectedCount > 0; ++step) {
            // Two step lengths take turns, so lives do not end in a regular rhythm. All 40 steps
            // add up to 14 / 30 + 26 / 60 = 0.9 s, more than the longest life of 0.75 s, which is
            // why nobody is left at the end.
            const float dt = step % 3 == 0 ? 1.f / 30.f : 1.f / 60.f;
            walkStep(expected, expectedCount, dt, c.mode == ParticleSystem::Mode::GRAVITY, p->getGravity(),
                     c.yFlipped);
            p->update(dt);
            ASSERT_EQ(p->getParticleCount(), expectedCount) << "step " << step;
            // Goes over all slots, not just the live ones. Comparing bytes also works for the slot
            // whose life is not a number, which would never be equal to itself.
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(std::memcmp(&p->_particles[i], &expected[i], sizeof expected[i]), 0)
                    << "mode " << static_cast<int>(c.mode) << " flipped " << c.yFlipped << " step " << step
                    << " particle " << i;
        }
        EXPECT_EQ(expectedCount, 0);
    }
}

TEST(ParticleRandomTest, DrawsTheNumbersOfTheStandardTwister) {
    for (std::uint32_t seed : {0u, 1u, 5489u, 0x5eed5eedu, 0xffffffffu}) {
        ParticleRandom mine(seed);
        std::mt19937 standard(seed);
        // Past three refills of the state.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(mine(), standard()) << "seed " << seed << " draw " << i;
        // Seeding again starts over, as the standard one does.
        mine.seed(seed + 1);
        // For the largest seed the addition wraps round to 0. The 700 draws that follow cross a
        // refill again, so leftovers of the old state would show.
        standard.seed(seed + 1);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(mine(), standard()) << "reseeded " << seed << " draw " << i;
    }
}
