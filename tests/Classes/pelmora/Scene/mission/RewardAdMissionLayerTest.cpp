// The advert mission offered by a screen base: the detail shows the unfinished advert mission
// with the fewest views needed, its OK (the advert starting) and the back key close it, and
// nothing is shown or sent without a mission or an advert watched to the end.
#include "Classes/pelmora/Scene/mission/RewardAdMissionLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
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

// Against the server: the mission list is asked for first and the finished advert's completion
// after it, once per advert watched to the end and never for one cut short; the detail's reward
// reads "10457" before the name and count of a type-15 reward only.
class RewardAdMissionRequestTest : public screenfixture::ScreenRequestTest {};

TEST_F(RewardAdMissionRequestTest, TheListThenEachWatchedAdvertsCompletionGoOutAndTheRewardReads) {
    const std::string complete = ConfigMissionAdvertisementComplete::API_PATH;
    server->setReply(complete, R"({"status":0,"result":{}})");
    struct Case {
        int objectType;
        bool prefixed;
    } cases[] = {{15, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectType);
        server->clearRequests();
        manager->types.clear();
        server->setReply(
            "mission/information/top",
            R"({"status":0,"result":{"dailyWeeklyList":[{"title":"Watch","actionUrl":"REWARD_AD",)"
            R"("needCount":2,"objectType":)" +
                std::to_string(c.objectType) + R"(,"objectId":1,"amount":3}]}})");
        auto* layer = engine::createAutoreleased<RewardAdMissionLayer>();
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        layer->loadMission();
        waitIdle();
        frames(2);
        layer->showRewardAdMissionDetail();
        auto* detail = dynamic_cast<MissionHowToPlayPopup*>(
            layer->getChildByName(RewardAdMissionLayer::REWARD_AD_MISSION_POPUP_NAME));
        ASSERT_NE(detail, nullptr);
        auto* reward = dynamic_cast<engine::Label*>(detail->getMember("rewardNameLabel"));
        ASSERT_NE(reward, nullptr);
        const std::string item = PelmoraResourceUtil::createItemNameAndCountString(
            static_cast<GameObjectType>(c.objectType), 3, 1, "", false);
        EXPECT_EQ(reward->getString(),
                  c.prefixed ? CCINIParserManager::getInstance()->getCNLang("10457") + item : item);

        layer->finishRewardAd(false); // cut short: nothing
        waitIdle();
        EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"mission/information/top"});
        layer->finishRewardAd(true);
        waitIdle();
        layer->finishRewardAd(true);
        waitIdle();
        frames(2);
        EXPECT_EQ(server->apiPaths(),
                  (std::vector<std::string>{"mission/information/top", complete, complete}));
        EXPECT_EQ(manager->types, (std::vector<int>{SCENE_MISSION_TOP, SCENE_MISSION_TOP}));
        layer->removeFromParent();
        frames(2);
    }
}

} // namespace
