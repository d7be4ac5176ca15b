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
