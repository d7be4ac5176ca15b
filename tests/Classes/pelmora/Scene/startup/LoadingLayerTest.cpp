// The loading scene between two screens, entered as the app enters it: with nothing to fetch
// and nothing to preload it finishes after its first poll, shows a full gauge during its last
// second and then opens the next scene.
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class LoadingSceneTest : public StartupRoadFixture {
protected:
    LoadingLayer* loading() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<LoadingLayer*>(child)) return l;
        return nullptr;
    }
    int framesFor(float seconds) const {
        return static_cast<int>(seconds / engine::Director::getInstance()->getAnimationInterval());
    }
};

TEST_F(LoadingSceneTest, AFinishedPreloadShowsAFullGaugeForASecondThenOpensTheNextScene) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    app->runWithSceneExec(
        SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(0, "", SCENE_TOP_PAGE)));
    ASSERT_TRUE(pumpUntil([&] { return loading() && idle(); }, 5s));
    LoadingLayer* layer = loading();
    ASSERT_TRUE(pumpUntil([&] { return layer->getLoadingState() == LoadingLayer::PRELOADING; }, 5s));
    EXPECT_LE(layer->getProgress(), 0.5f);
    // The first poll finds the preload done.
    ASSERT_TRUE(pumpUntil([&] { return layer->getLoadingState() == LoadingLayer::FINISHED; }, 3s));
    EXPECT_FLOAT_EQ(layer->getProgress(), 1.0f);
    frames(framesFor(0.8f));
    EXPECT_TRUE(opened.empty()) << "the full gauge stays a second";
    EXPECT_FLOAT_EQ(layer->getProgress(), 1.0f);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE, 3s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_TOP_PAGE});
}

} // namespace
