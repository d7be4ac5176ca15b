// The way back to an exchange: the exchange in the history gets a copy of its own parameter
// with both flags off, so it reopens on its event; without one it goes back bare.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/common/ExchangeReturn.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/scene/Scene.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

// Builds an empty scene for every change, so that the history grows as it would.
class HistoryKeepingSceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        built.push_back({type, parameter});
        return engine::Scene::create();
    }
    struct Built {
        int type;
        SceneParameter* parameter;
    };
    std::vector<Built> built;
};

class ExchangeReturnTest : public screenrecord::RecordedScreenTest<JewelExchangeLayerParameter> {};

template <class Parameter> void expectBackWithItsEvent(int sceneType) {
    auto* history = new HistoryKeepingSceneManager();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setSceneManager(history);
    auto* kept = new Parameter();
    kept->eventId = 42;
    kept->flag = true;
    kept->resetTab = true;
    kept->scrollPositions[1] = 30.f;
    app->changeSceneExec(SceneBuildInfo(sceneType, kept));
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
    exchangereturn::backToExchange(sceneType);
    ASSERT_EQ(history->built.size(), 3u);
    EXPECT_EQ(history->built[2].type, sceneType);
    auto* back = dynamic_cast<Parameter*>(history->built[2].parameter);
    ASSERT_NE(back, nullptr) << sceneType;
    EXPECT_NE(back, kept);
    EXPECT_EQ(back->eventId, 42);
    EXPECT_FALSE(back->flag);
    EXPECT_FALSE(back->resetTab);
    EXPECT_EQ(back->scrollPositions[1], 30.f);

    // Not in the history: back without a parameter.
    app->clearSceneHistory();
    exchangereturn::backToExchange(sceneType);
    ASSERT_EQ(history->built.size(), 4u);
    EXPECT_EQ(history->built[3].parameter, nullptr);
    app->clearSceneHistory();
    history->release();
}

TEST_F(ExchangeReturnTest, AnExchangeReopensOnTheEventItWasLeftOn) {
    expectBackWithItsEvent<JewelExchangeLayerParameter>(SCENE_JEWEL_EXCHANGE);
    expectBackWithItsEvent<EventPuzzleMissionExchangeLayerParameter>(SCENE_PUZZLE_MISSION_EXCHANGE);
    ApplicationManager::getInstance()->setSceneManager(manager);
}

} // namespace
