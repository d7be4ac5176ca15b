/*
 * Tests the life of a cut-in layer: it appears, holds for a minimum time, disappears, then reports
 * to a callback and leaves its parent. The fixture steps the clock together with the frames, so
 * advance() and tap() place events at known moments. show() builds a layer, adds it to the scene,
 * starts it and takes an extra reference, so that a test can still query the layer after it has
 * left the scene. The test must give that reference back with release().
 */
#include "Classes/zelklib/layer/CutInLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Clock.h"
#include "engine/events/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

struct TypedCutIn : CutInLayer {
    static TypedCutIn* create(int effect, std::function<void(int)> cb) {
        auto* l = new TypedCutIn();
        l->m_appearEffectType = effect;
        l->m_disappearEffectType = effect;
        // Nothing else holds the layer before autorelease(), so a failed init() is cleaned up with
        // a plain delete.
        if (!l->init()) {
            delete l;
            return nullptr;
        }
        l->setCompleteCallback(std::move(cb));
        l->autorelease();
        return l;
    }
};

// A cut-in that adds a picture in buildViews with no guard of its own.
struct PictureCutIn : CutInLayer {
    int builds = 0;
    void buildViews() override {
        ++builds;
        addChild(engine::Node::create());
    }
};

} // namespace

class CutInLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The app's clock follows the frames, so frame time and the cut-in's clock move together.
        engine::clock::useSteppedTime(100);
    }
    void TearDown() override {
        engine::clock::useWallTime();
        EngineFixture::TearDown();
    }
    // Counts 30 frames to the second and rounds to the nearest frame, since the cast alone would
    // cut down: 0.3 s gives 9 frames, 0.1 s gives 3.
    void advance(double seconds) { frames(static_cast<int>(seconds * 30 + 0.5)); }
    CutInLayer* show(std::vector<int>& results, int effect = CutInLayer::kEffectScale) {
        // The callback refers to the caller's vector, which must therefore exist for as long as
        // the layer may still complete.
        CutInLayer* layer = TypedCutIn::create(effect, [&results](int r) { results.push_back(r); });
        scene->addChild(layer);
        layer->retain();
        layer->start();
        return layer;
    }
    void tap() {
        engine::input::tap(160, 284);
        frames(1);
    }
};

TEST_F(CutInLayerTest, EarlyTapWaitsForTheMinimumTime) {
    std::vector<int> results;
    CutInLayer* layer = show(results);
    EXPECT_TRUE(layer->isRunning());
    advance(0.3);
    tap();
    tap(); // only the first tap counts
    // 9 frames and one for each tap have passed; 9 more make 20, about 0.67 s, so the hold is not
    // over yet.
    advance(0.3);
    EXPECT_TRUE(results.empty());
    EXPECT_NE(layer->getParent(), nullptr);
    advance(0.1); // 0.7 s after the start: the disappearance begins
    EXPECT_TRUE(results.empty());
    advance(0.2);
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

TEST_F(CutInLayerTest, LateTapEndsAtOnce) {
    std::vector<int> results;
    CutInLayer* layer = show(results);
    advance(1.0);
    tap();
    EXPECT_TRUE(results.empty());
    // With the tap's own frame this makes 4 frames, about 0.13 s; the next 3 reach 0.23 s.
    advance(0.1);
    EXPECT_TRUE(results.empty()); // the 0.15 s disappearance
    advance(0.1);
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

TEST_F(CutInLayerTest, NoEffectShowsAtOnceAndCompletes) {
    std::vector<int> results;
    CutInLayer* layer = show(results, CutInLayer::kEffectNone);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FLOAT_EQ(layer->getScale(), 1.f);
    // Called right after start(): finish() does not wait for the minimum time as an early tap
    // does.
    layer->finish();
    frames(2);
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

TEST_F(CutInLayerTest, FinishBeforeStartStillFinishes) {
    std::vector<int> results;
    CutInLayer* layer = TypedCutIn::create(CutInLayer::kEffectFade, [&](int r) { results.push_back(r); });
    scene->addChild(layer);
    layer->retain();
    layer->finish();
    advance(0.3);
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

TEST_F(CutInLayerTest, ZeroEndTimeRemovesWithoutTheCallback) {
    std::vector<int> results;
    CutInLayer* layer = show(results);
    layer->setEndAnimationTime(0);
    layer->finish();
    // No frame runs in between: with an end time of 0 the layer must be off its parent when
    // finish() returns.
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_TRUE(results.empty());
    layer->release();
}

TEST_F(CutInLayerTest, FromTheRightAndOutToTheLeft) {
    std::vector<int> results;
    CutInLayer* layer = show(results, CutInLayer::kEffectRight);
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    EXPECT_FLOAT_EQ(layer->getPosition().x, w);
    advance(0.3);
    EXPECT_FLOAT_EQ(layer->getPosition().x, 0);
    // A second reference on top of the one from show(), hence the two release() calls at the end.
    layer->retain();
    layer->finish();
    advance(0.1);
    EXPECT_LT(layer->getPosition().x, 0);
    advance(0.2);
    EXPECT_FLOAT_EQ(layer->getPosition().x, -w);
    EXPECT_EQ(results, (std::vector<int>{0}));
    layer->release();
    layer->release();
}

TEST_F(CutInLayerTest, EveryInitRoadBuildsTheViewsOnce) {
    // Each entry enters through another init overload; a second buildViews() run would show as 2
    // builds and 2 children.
    const struct {
        const char* road;
        std::function<bool(CutInLayer*)> init;
    } roads[] = {
        {"init", [](CutInLayer* l) { return l->init(); }},
        {"colour", [](CutInLayer* l) { return l->initWithColor(engine::Color4B(0, 0, 0, 128)); }},
        {"colour and size",
         [](CutInLayer* l) { return l->initWithColor(engine::Color4B(0, 0, 0, 128), 100, 50); }},
    };
    std::vector<int> results;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        results.clear();
        engine::clock::useSteppedTime(100);
        auto* layer = new PictureCutIn();
        ASSERT_TRUE(r.init(layer));
        layer->autorelease();
        EXPECT_EQ(layer->builds, 1);
        EXPECT_EQ(layer->getChildrenCount(), 1u);
        // The once block still ran: the minimum display time counts from here.
        layer->setCompleteCallback([&results](int v) { results.push_back(v); });
        scene->addChild(layer);
        layer->start();
        // The tap comes in the first frame; 9 more reach 0.33 s, and the later 21 about 1.03 s,
        // enough for the hold and the disappearance.
        tap();
        advance(0.3);
        EXPECT_TRUE(results.empty()) << "held for the minimum time";
        advance(0.7);
        EXPECT_EQ(results, (std::vector<int>{0}));
    }
}
