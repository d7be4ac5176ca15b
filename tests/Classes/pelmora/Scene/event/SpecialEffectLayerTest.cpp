// The special-effect presentation from its layout: with no cards there is nothing to measure
// and the screen is ready at once; without its opening it goes on to home at once.
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

class SpecialEffectLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    SpecialEffectLayer* screen = nullptr;
};

TEST_F(SpecialEffectLayerTest, NoCardsNothingToWaitFor) {
    engine::RefPtr<SpecialEffectLayer> layer(
        dynamic_cast<SpecialEffectLayer*>(PartsBase::loadUI(SpecialEffectLayer::kLayout)));
    ASSERT_NE(layer.get(), nullptr);
    SpecialEffectLayerParameter parameter;
    layer->setSceneParameter(&parameter);
    layer->startPreloadResource();
    EXPECT_TRUE(pumpUntil([&] { return layer->isFinishedPreloadResource(); }, std::chrono::seconds(10)));
}

TEST_F(SpecialEffectLayerTest, WithoutItsOpeningItGoesHome) {
    auto* layer = dynamic_cast<SpecialEffectLayer*>(PartsBase::loadUI(SpecialEffectLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    SpecialEffectLayerParameter parameter;
    parameter.commonCcbFile = "ccbi/parts/event/specialEffect/Missing";
    layer->setSceneParameter(&parameter);
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    screen = layer;
    frames(5);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    EXPECT_FALSE(layer->isTapArmed());
}

} // namespace
