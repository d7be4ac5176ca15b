// The advert mission offered by a screen base: the detail shows the unfinished advert mission
// with the fewest views needed, its OK (the advert starting) and the back key close it, and
// nothing is shown or sent without a mission or an advert watched to the end.
#include "Classes/pelmora/Scene/mission/RewardAdMissionLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class RewardAdMissionLayerTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        layer = engine::createAutoreleased<RewardAdMissionLayer>();
        scene->addChild(layer);
    }
    MissionHowToPlayPopup* detail() const {
        return dynamic_cast<MissionHowToPlayPopup*>(
            layer->getChildByName(RewardAdMissionLayer::REWARD_AD_MISSION_POPUP_NAME));
    }
    std::string titleShown() const {
        auto* label = dynamic_cast<engine::Label*>(detail()->getMember("missionTitleLabel"));
        return label ? label->getString() : "<none>";
    }
    RewardAdMissionLayer* layer = nullptr;
};

TEST_F(RewardAdMissionLayerTest, TheDetailShowsTheNextAdvertMissionAndClosesByOkOrBack) {
    layer->showRewardAdMissionDetail(); // no mission object yet
    EXPECT_EQ(detail(), nullptr);
    EXPECT_FALSE(layer->processBackKey());
    layer->startRewardAd(); // nothing to close
    layer->finishRewardAd(false);

    layer->loadMission();
    ASSERT_NE(layer->getConfigMission(), nullptr);
    layer->getConfigMission()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"result":{"dailyWeeklyList":[{"title":"Watch 5","actionUrl":"REWARD_AD","needCount":5},)"
        R"({"title":"Watch 2","actionUrl":"REWARD_AD","needCount":2,"actionLabel":"Watch"}]}})"));
    layer->showRewardAdMissionDetail();
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(titleShown(), "Watch 2");
    seconds(0.5f);
    EXPECT_TRUE(layer->processBackKey());
    seconds(0.5f);
    EXPECT_EQ(detail(), nullptr);

    layer->showRewardAdMissionDetail();
    ASSERT_NE(detail(), nullptr);
    seconds(0.5f);
    detail()->onClickedOkButton(nullptr, 32); // the advert starts: the detail goes
    seconds(0.5f);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_FALSE(layer->processBackKey());
}

// The server's answer to a finished advert opens the mission screen on the daily and weekly
// list, whatever list was shown; other replies leave the screen where it is.
TEST_F(RewardAdMissionLayerTest, TheCompletionReplyOpensTheMissionScreenOnTheDailyList) {
    auto* manager = new screenfixture::RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    layer->eventConnectionEnd("mission/information/top", nullptr);
    EXPECT_TRUE(manager->types.empty());
    layer->eventConnectionEnd(ConfigMissionAdvertisementComplete::API_PATH, nullptr);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_MISSION_TOP});
    auto* parameter = dynamic_cast<MissionTopLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->listType, MISSION_LIST_DAILY_WEEKLY);
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
}

} // namespace
