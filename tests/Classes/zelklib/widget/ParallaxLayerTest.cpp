#include "Classes/zelklib/widget/ParallaxLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"

class ParallaxLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/zelklib/widget/"});
        layer = ParallaxLayer::createLayer();
        scene->addChild(layer);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    float step() {
        frames(1);
        return engine::Director::getInstance()->getDeltaTime();
    }
    ParallaxLayer* layer = nullptr;
};

// images/a.png is 2 x 2: a scale of 100 makes a 200-point copy, 200 a 400-point one.
TEST_F(ParallaxLayerTest, CopiesByImageWidth) {
    auto* narrow = layer->addChildLayer("images/a.png", 0, 100, {1, 1}, {0, 0}, ParallaxLayer::kMoveLeft);
    auto* wide = layer->addChildLayer("images/a.png", 0, 200, {1, 1}, {0, 0}, ParallaxLayer::kMoveLeft);
    EXPECT_EQ(narrow->getChildList().size(), 3u);
    EXPECT_EQ(wide->getChildList().size(), 2u);
    EXPECT_FLOAT_EQ(narrow->getChildList()[2]->getPosition().x, 400);
    auto* missing = layer->addChildLayer("images/none.png", 0, 1, {1, 1}, {0, 0}, ParallaxLayer::kMoveLeft);
    EXPECT_TRUE(missing->getChildList().empty());
}

TEST_F(ParallaxLayerTest, NoDirectionNoMovement) {
    EXPECT_EQ(layer->getMoveDirection(), ParallaxLayer::kMoveLeft);
    auto* strip = layer->addChildLayer("images/a.png", 0, 100, {1, 1}, {0, 0}, ParallaxLayer::kMoveLeft);
    layer->startAnimation();
    step();
    EXPECT_FLOAT_EQ(strip->getChildList()[0]->getPosition().x, 0);
}

TEST_F(ParallaxLayerTest, FullSpeedAtOnceAndStopAtOnce) {
    auto* strip = layer->addChildLayer("images/a.png", 0, 100, {1, 1}, {0, 0}, ParallaxLayer::kMoveLeft);
    auto* half = layer->addChildLayer("images/a.png", 0, 100, {0.5f, 0}, {0, 50}, ParallaxLayer::kMoveLeft);
    layer->setMoveDirection(ParallaxLayer::kMoveLeft);
    layer->startAnimation();
    const float dt = step();
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    EXPECT_NEAR(strip->getChildList()[0]->getPosition().x, -w * dt, 1e-3);
    EXPECT_NEAR(half->getChildList()[0]->getPosition().x, -w * dt / 2, 1e-3);
    EXPECT_FLOAT_EQ(half->getChildList()[0]->getPosition().y, 50);
    layer->stopAnimation();
    const float before = strip->getChildList()[0]->getPosition().x;
    step();
    EXPECT_FLOAT_EQ(layer->getSpeed(), 0);
    step();
    EXPECT_FLOAT_EQ(strip->getChildList()[0]->getPosition().x, before);
}

TEST_F(ParallaxLayerTest, AcceleratesAndWrapsBehindTheLastCopy) {
    auto* strip = layer->addChildLayer("images/a.png", 0, 100, {1, 1}, {250, 0}, ParallaxLayer::kMoveRight);
    layer->setMoveDirection(ParallaxLayer::kMoveRight);
    layer->setMoveAcc(5, 5);
    layer->startAnimation();
    step();
    EXPECT_FLOAT_EQ(layer->getSpeed(), 5);
    step();
    EXPECT_FLOAT_EQ(layer->getSpeed(), 10);
    // 250 + 5 + 10 = 265; keep going until the first copy passes the right edge.
    float before = strip->getChildList()[0]->getPosition().x, x = before;
    for (int i = 0; i < 40 && x >= before; ++i) {
        before = x;
        step();
        x = strip->getChildList()[0]->getPosition().x;
    }
    // It passed x = 320 and jumped 3 x 200 to the left, just behind the last copy.
    EXPECT_LT(x, 0);
    EXPECT_GT(x + 600, 320);
    EXPECT_NEAR(x + 600 - before, layer->getSpeed(), 1e-3);
}

// Vertical strips: copies stacked one copy height apart (the image's height less the one-point
// overlap), a top speed of the screen's height per second, and the wrap by the copies' whole
// height once a copy leaves the screen; each strip sits above the ones added before it.
TEST_F(ParallaxLayerTest, VerticalStripsStackMoveAndWrap) {
    struct Case {
        ParallaxLayer::MoveDir direction;
        float sign; // of the copies' offsets and of the movement
    };
    for (const Case c : {Case{ParallaxLayer::kMoveDown, 1}, Case{ParallaxLayer::kMoveUp, -1}}) {
        SCOPED_TRACE(c.direction);
        layer->removeFromParent();
        layer = ParallaxLayer::createLayer();
        scene->addChild(layer);
        auto* below = layer->addChildLayer("images/a.png", 0, 100, {1, 1}, {0, 0}, c.direction);
        auto* strip = layer->addChildLayer("images/a.png", 0, 100, {1, 1}, {0, 0}, c.direction);
        EXPECT_LT(below->getLocalZOrder(), strip->getLocalZOrder());
        const float h = 199; // 2 points x 100, less one
        const float H = engine::Director::getInstance()->getVisibleSize().height;
        ASSERT_EQ(strip->getChildList().size(), 3u); // h < H
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(strip->getChildList()[i]->getPosition().y, c.sign * h * static_cast<float>(i))
                << i;
        layer->setMoveDirection(c.direction);
        layer->startAnimation();
        const float dt = step();
        EXPECT_NEAR(strip->getChildList()[0]->getPosition().y, -c.sign * H * dt, 1e-3);
        EXPECT_FLOAT_EQ(strip->getChildList()[0]->getPosition().x, 0);
        // Until the lead copy leaves the screen and goes round behind the others.
        engine::Node* lead = strip->getChildList()[c.sign > 0 ? 0 : 2];
        float before = lead->getPosition().y, y = before;
        for (int i = 0; i < 200 && (c.sign > 0 ? y <= before : y >= before); ++i) {
            before = y;
            step();
            y = lead->getPosition().y;
        }
        if (c.sign > 0) {
            EXPECT_LT(before + h, h); // it was leaving the bottom
            EXPECT_NEAR(y, before - H * dt + 3 * h, 0.5);
        } else {
            EXPECT_NEAR(y, before + H * dt - 3 * h, 0.5);
        }
    }
}
