// The title's dated look and its menu: an opening that holds the tap until the title
// call, the support page, and the entered player values.
#include <string>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigTitle.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/Scene/startup/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class TitleMenuTest : public StartupRoadFixture {
protected:
    void TearDown() override {
        ConfigTitle::destroyInstance();
        ConfigHelp::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // One entry active from now on; a layout that the app does not have keeps the default.
    static void titleLook(const std::string& fields) {
        ConfigTitle* titles = ConfigTitle::getInstance();
        titles->titleConfigList.clear();
        titles->fromJSON(R"({"result":{"titleConfig":[{"startTime":"","endTime":"2099-01-01 00:00:00",)" +
                         fields + "}]}}");
    }
};

TEST_F(TitleMenuTest, OpeningHoldsTheTapUntilTheTitleCall) {
    titleLook(R"("ccbName":"ccbi/scene/startup/NoSuchTitle","titleOpening":true,"tapNextTimeline":"loop",)"
              R"("titleRandomData":[{"img":"no/such/picture.png","voice":""}])");
    startServer("startup");
    openTitle();
    StartPelmoraLayer* layer = title();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTitleConfig().tapNextTimeline, "loop");
    ASSERT_TRUE(layer->isTitleCallPending());

    engine::input::tap(160, 284);
    frames(3);
    EXPECT_FALSE(StartPelmoraLayer::s_IsCallingSDK) << "a tap before the title call only runs the timeline";
    EXPECT_FALSE(layer->isCheckingSDKLoginTime());

    layer->titleCallFunc(nullptr);
    EXPECT_FALSE(layer->isTitleCallPending());
    engine::input::tap(160, 284);
    frames(3);
    EXPECT_TRUE(StartPelmoraLayer::s_IsCallingSDK);
    EXPECT_TRUE(layer->isCheckingSDKLoginTime());
}

TEST_F(TitleMenuTest, SupportOpensTheHelpPageOfTheTitle) {
    startServer("startup");
    recordScreen(SCENE_HELP_WEB);
    openTitle();
    title()->onClickedSupport(nullptr, 0);
    EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
    ASSERT_TRUE(reach(SCENE_HELP_WEB, 5s));
    EXPECT_EQ(ConfigHelp::getInstance()->selectHelpCode, StartPelmoraLayer::kSupportHelpCode);
}

TEST_F(TitleMenuTest, SetClearsTheEnteredPlayerValues) {
    startServer("startup");
    openTitle();
    StartPelmoraLayer::s_playerInfoAccountId = "100001";
    StartPelmoraLayer::s_playerInfoUuid = "uuid";
    engine::UserDefault::getInstance()->setStringForKey(StartPelmoraLayer::kPlayerInfoKey1, "100001");
    title()->onClickedSet(nullptr, 0);
    EXPECT_TRUE(StartPelmoraLayer::s_playerInfoAccountId.empty());
    EXPECT_TRUE(StartPelmoraLayer::s_playerInfoUuid.empty());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(StartPelmoraLayer::kPlayerInfoKey1, "x"),
              "");
}

} // namespace
