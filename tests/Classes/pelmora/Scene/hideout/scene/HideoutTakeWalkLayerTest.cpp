// The walk overlay: its decision plays "go" and hands over once, after which its buttons and
// the back key do nothing; before it, the back key cancels and removes it.
#include "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

class HideoutTakeWalkLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        layer = HideoutTakeWalkLayer::createFromCcb();
        ASSERT_NE(layer.get(), nullptr);
        layer->goCallback = [this] { ++gone; };
        layer->cancelCallback = [this] { ++cancelled; };
        scene->addChild(layer.get());
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        EngineFixture::TearDown();
    }
    engine::RefPtr<HideoutTakeWalkLayer> layer;
    int gone = 0, cancelled = 0;
};

TEST_F(HideoutTakeWalkLayerTest, GoOnceThenNothingAnswers) {
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    layer->keyBackClicked(nullptr);
    frames(40); // the "go" timeline
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_NE(layer->getParent(), nullptr); // the room leaves for the walk
}

TEST_F(HideoutTakeWalkLayerTest, TheBackKeyBeforeTheDecisionCancels) {
    layer->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(layer->getParent(), nullptr);
}

} // namespace
