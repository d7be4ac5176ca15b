// The loading scene between two screens, entered as the app enters it: with nothing to fetch
// and nothing to preload it finishes after its first poll, shows a full gauge during its last
// second and then opens the next scene.
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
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

// The cover by the next scene: the two tutorial battles show the tips of category 0 whatever
// the place type; another scene shows the prince loading of its place type, which without a
// tip of that place is the plain connecting cover.
TEST_F(LoadingSceneTest, TheTutorialBattlesGetTheTipsCoverAndOtherScenesThePrinceCover) {
    startServer("startup");
    struct Case {
        int next;
        bool tips;
    };
    for (const Case& c : {Case{SCENE_TUTORIAL_QUEST_BATTLE, true},
                          Case{SCENE_TUTORIAL_SECOND_QUEST_BATTLE, true}, Case{SCENE_TOP_PAGE, false}}) {
        SCOPED_TRACE(c.next);
        recordScreen(c.next);
        if (c.next == SCENE_TUTORIAL_QUEST_BATTLE)
            app->runWithSceneExec(
                SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", c.next)));
        else
            app->changeSceneExec(
                SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", c.next)));
        ASSERT_TRUE(pumpUntil([&] { return loading() && idle(); }, 5s));
        LoadingLayerModule* module = loading()->getLoadingLayerModule();
        ASSERT_NE(module, nullptr);
        ASSERT_NE(module->getLoadingPart(), nullptr);
        EXPECT_EQ(dynamic_cast<PelmoraLoading*>(module->getLoadingPart()) != nullptr, c.tips);
        ASSERT_TRUE(reach(c.next, 5s));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    }
}

} // namespace
