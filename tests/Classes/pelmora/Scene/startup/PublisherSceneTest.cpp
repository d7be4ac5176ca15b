// The publisher logo from its layout: the skip and the end of its "start" timeline each
// leave it, and whichever comes first is the only scene change.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class PublisherSceneTest : public StartupRoadFixture {
protected:
    PublisherLayer* publisher() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PublisherLayer*>(child)) return layer;
        return nullptr;
    }
    PublisherLayer* open() {
        startServer("startup");
        recordScreen(SCENE_APP_TOP, [this](SceneParameter* p) {
            if (auto* param = dynamic_cast<StartPelmoraLayerParameter*>(p)) title = *param;
        });
        recordScreen(SCENE_RIRE_MESSAAGE_ZH, [this](SceneParameter* p) {
            auto* param = dynamic_cast<RIREMessageLayerParam*>(p);
            nextAfterNotice = param ? param->nextSceneType : -1;
        });
        recordScreen(SCENE_TERMS);
        app->runWithSceneExec(SceneBuildInfo(SCENE_PUBLISHER, nullptr));
        if (!pumpUntil([&] { return publisher() != nullptr && idle(); }, 10s)) return nullptr;
        return publisher();
    }
    StartPelmoraLayerParameter title;
    int nextAfterNotice = 0;
};

TEST_F(PublisherSceneTest, TheFirstOfTheSkipAndTheTimelinesEndIsTheOnlySceneChange) {
    struct Case {
        const char* name;
        std::vector<const char*> steps; // "skip", or the name of a timeline that ends
        int opened;
    } cases[] = {
        {"a skip, then the timeline", {"skip", "start"}, SCENE_APP_TOP},
        {"two skips", {"skip", "skip"}, SCENE_APP_TOP},
        {"the timeline, then a skip", {"start", "skip"}, SCENE_RIRE_MESSAAGE_ZH},
        {"the timeline twice", {"start", "start"}, SCENE_RIRE_MESSAAGE_ZH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PublisherLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        opened.clear();
        for (const char* step : c.steps) {
            if (std::string(step) == "skip")
                layer->onClickedSkip(nullptr, 32);
            else
                layer->completedAnimationSequenceNamed(step);
        }
        ASSERT_TRUE(reach(c.opened));
        frames(10);
        EXPECT_EQ(opened, std::vector<int>{c.opened});
        if (c.opened == SCENE_APP_TOP) {
            // The title starts its login again from the beginning.
            EXPECT_FALSE(title.isAutoLogin);
            EXPECT_FALSE(title.isSkipLoadData);
            EXPECT_TRUE(title.isReloadUserData);
            EXPECT_TRUE(title.isShowLoadingTips);
            EXPECT_EQ(title.bindResourcesTiming, 2);
            EXPECT_FALSE(title.isCheckSdkLoginOnEnter);
        } else {
            EXPECT_EQ(nextAfterNotice, SCENE_OPENING_MOVIE);
        }
    }
}

} // namespace
