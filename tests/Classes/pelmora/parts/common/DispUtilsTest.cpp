/*
 * Tests a set of display helpers: point tests, edge fades, blending and opacity over child nodes,
 * particle batching, and the playing of layout parts. The plain geometry needs no scene, whereas
 * the rest runs in a fixture that steps frames. Much of it is about parts that report the end of a
 * timeline. Whoever waits for that report must get it once, not inside the call that asked for it,
 * even when the timeline does not exist. A part that is gone by then must not be told.
 */
#include "Classes/pelmora/parts/common/DispUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleBatchNode.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

TEST(DispUtilsTest, PointsInTrianglesAndRectangles) {
    // The corners form a right triangle whose long side is the line x + y = 10. The result is 1
    // inside, -1 on an edge or corner and 0 outside: (2, 2) is inside, (5, 5) lies on the long
    // side, and (8, 8) is beyond it.
    const engine::Vec2 a(0, 0), b(10, 0), c(0, 10);
    struct Case {
        engine::Vec2 p;
        int expected;
    };
    for (Case k : {Case{{2, 2}, 1}, Case{{5, 0}, -1}, Case{{0, 0}, -1}, Case{{5, 5}, -1}, Case{{8, 8}, 0},
                   Case{{-1, 0}, 0}})
        EXPECT_EQ(DispUtils::pointInTriangle(k.p, a, b, c), k.expected) << k.p.x << "," << k.p.y;
    // A zero-area triangle: every point of its line is on an edge, none off it.
    EXPECT_EQ(DispUtils::pointInTriangle({5, 0}, a, b, {2, 0}), -1);
    EXPECT_EQ(DispUtils::pointInTriangle({20, 0}, a, b, {2, 0}), -1);
    EXPECT_EQ(DispUtils::pointInTriangle({5, 1}, a, b, {2, 0}), 0);
    // Three corners in one point hold only that point.
    EXPECT_EQ(DispUtils::pointInTriangle({3, 3}, {3, 3}, {3, 3}, {3, 3}), -1);
    EXPECT_EQ(DispUtils::pointInTriangle({5, 0}, {3, 3}, {3, 3}, {3, 3}), 0);
    // The rectangle runs from 0 to 10 and from 0 to 20, and all four borders count as edge. There
    // is no wide tolerance: 10.01 is already outside.
    const engine::Rect r(0, 0, 10, 20);
    for (Case k : {Case{{5, 5}, 1}, Case{{0, 5}, -1}, Case{{10, 5}, -1}, Case{{5, 0}, -1}, Case{{5, 20}, -1},
                   Case{{10.01f, 5}, 0}, Case{{5, -0.01f}, 0}})
        EXPECT_EQ(DispUtils::pointInRectangle(k.p, r), k.expected) << k.p.x << "," << k.p.y;
    // The distance has to exceed the limit, so moving exactly 10 is no scroll. Movement along
    // either axis and in either direction counts, as -10.5 shows.
    EXPECT_FALSE(DispUtils::isScroll({0, 0}, {10, 0}, 10));
    EXPECT_TRUE(DispUtils::isScroll({0, 0}, {0, -10.5f}, 10));
}

class DispUtilsPartsTest : public PartsFixture {};

TEST_F(DispUtilsPartsTest, SideFadesClampAndAddUp) {
    engine::Sprite* sprite = engine::Sprite::create();
    // Each of these uniforms holds a single number, read from the first component.
    auto value = [sprite](const char* u) { return sprite->getGLProgramState()->getUniformValue(u)->v[0]; };
    EXPECT_FALSE(DispUtils::applySideFade(nullptr, DispUtils::kSideFadeBottom, 0.1f, 0));
    // Both values are held between 0 and 1: the range 1.5 becomes 1 and the margin -0.2 becomes 0.
    ASSERT_TRUE(DispUtils::applySideFade(sprite, DispUtils::kSideFadeBottom, 1.5f, -0.2f));
    EXPECT_EQ(value("u_bottomRange"), 1.f);
    EXPECT_EQ(value("u_bottomMargin"), 0.f);
    // A second side on the same sprite must keep the first one, so the bottom range is read again
    // afterwards.
    ASSERT_TRUE(DispUtils::applySideFade(sprite, DispUtils::kSideFadeLeft, 0.3f, 0.1f));
    EXPECT_EQ(value("u_bottomRange"), 1.f);
    EXPECT_FLOAT_EQ(value("u_leftRange"), 0.3f);
    EXPECT_FLOAT_EQ(value("u_leftMargin"), 0.1f);
    engine::Sprite* other = engine::Sprite::create();
    // A side value of 7 is accepted, but it leaves all four ranges at 0.
    EXPECT_TRUE(DispUtils::applySideFade(other, DispUtils::SideFadeType(7), 0.5f, 0));
    for (const char* u : {"u_leftRange", "u_rightRange", "u_topRange", "u_bottomRange"})
        EXPECT_EQ(other->getGLProgramState()->getUniformValue(u)->v[0], 0.f);
}

TEST_F(DispUtilsPartsTest, PartsThatPlayOnceRemoveThemselves) {
    std::vector<PartsBase*> calls;
    EXPECT_EQ(
        DispUtils::PartsLoadUI(scene, "ccbi/parts/common/Missing", [&](PartsBase* p) { calls.push_back(p); }),
        nullptr);
    // A layout that cannot be loaded still triggers the callback, with null, so a waiting caller
    // is not left hanging.
    EXPECT_EQ(calls, (std::vector<PartsBase*>{nullptr}));
    calls.clear();
    // When the timeline ends, the callback runs first and the part is removed after it, so the
    // callback can still use the part and its parent.
    PartsBase* once = DispUtils::PartsLoadUI(scene, "ccbi/parts/common/TestPart", "start", [&](PartsBase* p) {
        EXPECT_NE(p->getParent(), nullptr); // before the removal
        calls.push_back(p);
    });
    ASSERT_NE(once, nullptr);
    // This variant plays the same timeline but leaves the part in the scene for its caller to
    // remove.
    PartsBase* stays = DispUtils::PartsLoadUINotAutoRemove(scene, "ccbi/parts/common/TestPart", "start");
    ASSERT_NE(stays, nullptr);
    EXPECT_EQ(DispUtils::PartsGetRootNode(stays), stays);
    seconds(0.3f);
    // The first part has been removed by now, so its pointer is only compared and not followed.
    EXPECT_EQ(calls, (std::vector<PartsBase*>{once}));
    EXPECT_EQ(stays->getParent(), scene);
    // No "Default Timeline" in this layout: nothing plays.
    DispUtils::PartsRunSequenceNamed(stays, "");
    EXPECT_EQ(stays->getAnimationManager()->getRunningSequenceName(), nullptr);

    // A part without the timeline it is told to play still ends, on the next frame, so that
    // whoever waits for it goes on.
    calls.clear();
    PartsBase* silent = DispUtils::PartsLoadUI(scene, "ccbi/parts/common/TestPart", [&](PartsBase* p) {
        EXPECT_NE(p->getParent(), nullptr);
        calls.push_back(p);
    });
    ASSERT_NE(silent, nullptr);
    // The callback must not run inside the load call, because the caller does not have the
    // returned part yet.
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, (std::vector<PartsBase*>{silent}));
    // Two more frames show that the end is not told again.
    frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

// Whoever waits for a timeline's end goes on when the layout lacks it: the end comes on the next
// frame, once, under the name the waiter expects.
TEST_F(DispUtilsPartsTest, ATimelineRunsOrItsEndComesOnTheNextFrame) {
    using Start = DispUtils::SequenceStart;
    struct Case {
        const char* label;
        const char* name;
        DispUtils::SequenceOrEnd how;
        bool prestart;                   // "start" already runs, as a layout's own timeline would
        bool runs;                       // the helper's answer: the timeline is there
        const char* running;             // what runs right after the call
        std::optional<std::string> told; // the end told on the next frame; nullopt for nothing
        // This needs its own flag because a nullopt in told already means that nothing is told,
        // whereas here a call comes with a null name.
        bool toldNull = false;
    };
    // By default a missing timeline is told under its own name, and .end replaces that name. With
    // kAutoPlayed the helper starts nothing and only checks that the layout has the timeline, so
    // it answers true with nothing running. With kAnyRunning the answer depends on whether some
    // timeline is already playing.
    const Case cases[] = {
        {"has it", "start", {}, false, true, "start", std::nullopt},
        {"lacks it", "gone", {}, false, false, nullptr, "gone"},
        {"no name", "", {}, false, false, nullptr, "Default Timeline"},
        {"another end", "gone", {.end = "score"}, false, false, nullptr, "score"},
        {"a null end", "gone", {.end = nullptr}, false, false, nullptr, std::nullopt, true},
        {"started by its layout",
         "start",
         {.end = std::nullopt, .start = Start::kAutoPlayed},
         false,
         true,
         nullptr,
         std::nullopt},
        {"not in its layout",
         "gone",
         {.end = std::nullopt, .start = Start::kAutoPlayed},
         false,
         false,
         nullptr,
         "gone"},
        {"one plays", "", {.end = "", .start = Start::kAnyRunning}, true, true, "start", std::nullopt},
        {"none plays", "", {.end = "", .start = Start::kAnyRunning}, false, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/common/TestPart"));
        ASSERT_NE(part, nullptr);
        scene->addChild(part);
        std::vector<std::optional<std::string>> told;
        // The name can be null, and building a std::string from null is undefined, so null is
        // stored as nullopt.
        part->setAnimCallback([&told](const char* name) {
            told.push_back(name ? std::optional<std::string>(name) : std::nullopt);
        });
        // The running timeline has to be in place before the helper looks for it. It is also
        // started ahead of the recorder, so the log count covers the helper alone.
        if (c.prestart) DispUtils::PartsRunSequenceNamed(part, "start");
        LogLines logged("has no timeline");
        EXPECT_EQ(DispUtils::PartsRunSequenceOrEnd(part, c.name, c.how), c.runs);
        const char* running = part->getAnimationManager()->getRunningSequenceName();
        EXPECT_EQ(running ? std::string(running) : "", c.running ? std::string(c.running) : "");
        // A missing timeline is logged exactly once, and one that is found is not logged.
        EXPECT_EQ(logged.lines().size(), c.runs ? 0u : 1u);
        EXPECT_TRUE(told.empty()) << "never within the call";
        frames(1);
        // Rows whose timeline is there expect silence in these frames, since the helper then
        // leaves the end to the timeline itself.
        const bool expected = c.told.has_value() || c.toldNull;
        ASSERT_EQ(told.size(), expected ? 1u : 0u);
        if (expected) {
            EXPECT_EQ(told[0], c.told);
        }
        frames(2);
        EXPECT_EQ(told.size(), expected ? 1u : 0u) << "once";
        part->removeFromParent();
    }
}

// The end is an action of the part's own: a part gone before the next frame is not called.
TEST_F(DispUtilsPartsTest, APartGoneBeforeTheNextFrameIsNotToldItsEnd) {
    // A delegate separate from the part, so it can still count calls after the part is gone.
    struct Waiter : engine::LayoutAnimationManagerDelegate {
        int ends = 0;
        void completedAnimationSequenceNamed(const char*) override { ++ends; }
    };
    for (const bool cleanedUp : {true, false}) {
        SCOPED_TRACE(cleanedUp ? "removed" : "freed");
        Waiter waiter;
        // The extra reference keeps the node alive through its removal. The first round tests a
        // removed node that still exists, and the second drops this reference too.
        engine::RefPtr<engine::Node> part(engine::Node::create());
        scene->addChild(part.get());
        // A bare node has no timeline to run, so the answer is false and an end is now pending for
        // the next frame.
        EXPECT_FALSE(DispUtils::PartsRunSequenceOrEnd(part.get(), &waiter, nullptr, "gone", {}));
        part->removeFromParent();
        if (!cleanedUp) part = nullptr;
        frames(2);
        EXPECT_EQ(waiter.ends, 0);
    }
    // A part freed with its end pending: nothing reaches it (ASan sees any touch of it).
    auto* freed = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/common/TestPart"));
    ASSERT_NE(freed, nullptr);
    scene->addChild(freed);
    int ends = 0;
    freed->setAnimCallback([&ends](const char*) { ++ends; });
    // No reference is kept here, so after the removal the pointer must not be used again.
    DispUtils::PartsRunSequenceOrEnd(freed, "gone");
    freed->removeFromParent();
    frames(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(DispUtilsPartsTest, BlendAndOpacityReachTheChildrenTheyShould) {
    engine::Sprite* root = engine::Sprite::create();
    engine::Label* label = engine::Label::createWithTTF("x", "fonts/ModeMinAStd-B.ttf", 12);
    ASSERT_NE(label, nullptr);
    auto* particles = engine::ParticleSystemQuad::createWithTotalParticles(4);
    engine::Node* plain = engine::Node::create();
    engine::Sprite* grandchild = engine::Sprite::create();
    root->addChild(label);
    root->addChild(particles);
    root->addChild(plain);
    plain->addChild(grandchild);
    // Blending stops at the direct children, each of a different class, while the opacity setting
    // further down goes through the plain node to the grandchild as well.
    DispUtils::applyBlendFuncWithChildren(root, engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(root->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(label->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(particles->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    EXPECT_NE(grandchild->getBlendFunc(), engine::BlendFunc::ADDITIVE); // direct children only
    // A null node is accepted and ignored, both here and in the opacity call at the end.
    DispUtils::applyBlendFuncWithChildren(nullptr, engine::BlendFunc::ADDITIVE);

    DispUtils::setCascadeOpacityEnabled(root, true);
    for (engine::Node* n : {static_cast<engine::Node*>(root), static_cast<engine::Node*>(label), plain,
                            static_cast<engine::Node*>(grandchild)})
        EXPECT_TRUE(n->isCascadeOpacityEnabled());
    DispUtils::setCascadeOpacityEnabled(nullptr, true);
}

TEST_F(DispUtilsPartsTest, ParticlesMoveUnderABatchNodeThatTakesTheirScale) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("images/ui/test_8x4.png");
    ASSERT_NE(texture, nullptr);
    auto* particles = engine::ParticleSystemQuad::createWithTotalParticles(12);
    DispUtils::PartsApplyBatchNode(particles); // no texture, no parent: nothing
    particles->setTexture(texture);
    DispUtils::PartsApplyBatchNode(particles); // no parent yet: nothing
    EXPECT_EQ(particles->getParent(), nullptr);
    scene->addChild(particles);
    // Scale and rotation are set to uneven values so that the checks can tell where each one ends
    // up.
    particles->setScale(2, 3);
    particles->setRotation(30);
    particles->setAngle(90);
    DispUtils::PartsApplyBatchNode(particles);
    auto* batch = dynamic_cast<engine::ParticleBatchNode*>(particles->getParent());
    ASSERT_NE(batch, nullptr);
    // The batch node takes the particles' old place under the scene and carries their scale of 2
    // by 3.
    EXPECT_EQ(batch->getParent(), scene);
    EXPECT_EQ(batch->getScaleX(), 2.f);
    EXPECT_EQ(batch->getScaleY(), 3.f);
    // The rotation is folded into the emission angle, 90 + 30 = 120. The particles' own rotation
    // and scale then go back to 0 and 1, or they would be applied a second time.
    EXPECT_EQ(particles->getAngle(), 120.f);
    EXPECT_EQ(particles->getRotation(), 0.f);
    EXPECT_EQ(particles->getScaleX(), 1.f);
    EXPECT_EQ(particles->getScaleY(), 1.f);
}
