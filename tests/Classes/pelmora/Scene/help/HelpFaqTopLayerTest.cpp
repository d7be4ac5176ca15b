// The FAQ top on a running director: with or without the menus, the choice handed to help and
// to the suggestion box and kept for a visit without a parameter; content buttons that work
// once; the support mail's address with every unsafe byte encoded; the restore entrance's way in.
#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreEntranceLayer.h"
#include "Classes/pelmora/Scene/help/HelpScreens.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/TakeoverIntegratedLayerParameter.h"
#include "Classes/pelmora/parts/help/HelpFaqInformation.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/FakeJava.h"
#include "tests/support/PressSelector.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

class HelpFaqTopLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        registerHelpScreens();
        // The help settings live in a shared instance. It is dropped before and after each test,
        // so what is read later was set by the screen under test.
        ConfigHelp::destroyInstance();
        // The scenes the buttons lead to are replaced by recorders, so a test can see that they
        // were reached without building the real screens.
        for (int type : {SCENE_HELP_LIST, SCENE_SUGGESTIONBOX_TOP})
            recordScreen(type);
        // Notes how the guide was called while its parameter is at hand. "no parameter" is kept
        // apart from "shown", because the caller is expected to leave the parameter out when the
        // menus are visible.
        recordScreen(SCENE_TAKEOVER_INTEGRATED_GUID, [this](SceneParameter* parameter) {
            auto* guide = dynamic_cast<TakeoverIntegratedLayerParameter*>(parameter);
            guideMenus = guide ? (guide->isVisibleMenu ? "shown" : "hidden") : "no parameter";
        });
        // Stands in for the Java side that opens an address and keeps each address handed over, so
        // the mail can be compared as text.
        java.on("com/kolvex/pelmora/android/ReviewInterface", "openWebView", "(Ljava/lang/String;)V",
                [this](const engine::JniCall& call) {
                    opened.push_back(call.arg(0).asString());
                    return engine::JniValue();
                });
    }
    void TearDown() override {
        // The menu choice outlives the screen: back to the program's start.
        HelpFaqTopLayerParameter shown(true);
        // The choice is not kept in the layer that receives it, so a layer made for this one call
        // and never shown is enough to set it back.
        HelpFaqTopLayer::create()->setSceneParameter(&shown);
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_HELP_FAQ_TOP);
        ConfigHelp::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Changes to the FAQ top and waits until it is up. A null parameter stands for a visit without
    // one, in which the screen falls back on the choice made before.
    HelpFaqTopLayer* open(HelpFaqTopLayerParameter* parameter) {
        pumpUntil([&] { return idle(); }, 5s); // a change during a transition is refused
        app->changeSceneExec(SceneBuildInfo(SCENE_HELP_FAQ_TOP, parameter));
        HelpFaqTopLayer* layer = nullptr;
        pumpUntil(
            [&] {
                // The layer is looked for in the running scene on every try and counts only when
                // no transition is going on. The cast leaves null for any other child, so a scene
                // without the layer means another try. After ten seconds the last result is
                // returned, which may be null.
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                if (!scene) return false;
                for (engine::Node* child : scene->getChildren())
                    if ((layer = dynamic_cast<HelpFaqTopLayer*>(child))) break;
                return layer && idle();
            },
            10s);
        frames(20);
        return layer;
    }
    // Gives null when the node is missing or is no button, so the tests check it before they use
    // the button's state.
    engine::ControlButton* button(const char* name) const {
        return dynamic_cast<engine::ControlButton*>(named(name));
    }
    // Filled by the recorder of the guide scene; a test clears it before the tap so an earlier
    // visit cannot answer for this one.
    std::string guideMenus;
    std::vector<std::string> opened;
    testsupport::FakeJava java;
};

TEST_F(HelpFaqTopLayerTest, WithoutMenusHelpAndTheSuggestionBoxHideThemToo) {
    HelpFaqTopLayer* layer = open(new HelpFaqTopLayerParameter(false));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(testsupport::TestAccess::containerOf<HelpFaqInformation>(*layer), nullptr);
    // The suggestion box is told when the screen opens, before any button has been tapped.
    EXPECT_FALSE(ConfigSuggestionboxTop::getInstance()->getIsVisibleMenu());
    engine::ControlButton* help = button("btn_help");
    ASSERT_NE(help, nullptr);
    testsupport::TestAccess::containerOf<HelpFaqInformation>(*layer)->onClickedHelpButton(help, 32);
    // The tap switches its own button off, so a second one cannot ask for the scene change again.
    EXPECT_FALSE(help->isEnabled());
    ConfigHelp* config = ConfigHelp::getInstance();
    EXPECT_EQ(config->startHelpCode, "1");
    // Help is told where to come back to, and that is this screen rather than the one before it.
    EXPECT_EQ(config->returnSceneType, SCENE_HELP_FAQ_TOP);
    EXPECT_FALSE(config->isVisibleStatusBar());
    EXPECT_FALSE(config->isVisibleGlobalMenu());
    ASSERT_TRUE(reach(SCENE_HELP_LIST)) << "entry 1's own scene";

    // Back without a parameter: the last visit's choice stays.
    layer = open(nullptr);
    ASSERT_NE(layer, nullptr);
    // The choice false came with the first visit. It has survived a scene change and a new layer,
    // since this visit brought none of its own.
    EXPECT_FALSE(testsupport::TestAccess::visibleMenuOf<HelpFaqTopLayer>());
    testsupport::TestAccess::containerOf<HelpFaqInformation>(*layer)->onClickedSuggestionBoxButton(
        button("btn_suggestion_box"), 32);
    EXPECT_FALSE(ConfigSuggestionboxTop::getInstance()->getIsVisibleMenu());
    EXPECT_TRUE(reach(SCENE_SUGGESTIONBOX_TOP));
}

TEST_F(HelpFaqTopLayerTest, TheDeviceChangeGuideIsToldWhenTheMenusAreHidden) {
    for (bool menus : {false, true}) {
        HelpFaqTopLayer* layer = open(new HelpFaqTopLayerParameter(menus));
        ASSERT_NE(layer, nullptr);
        guideMenus.clear();
        testsupport::TestAccess::containerOf<HelpFaqInformation>(*layer)->onClickedModelChangeButton(
            button("btn_model_change"), 32);
        ASSERT_TRUE(reach(SCENE_TAKEOVER_INTEGRATED_GUID)) << menus;
        // Hidden menus have to be passed on, while visible ones are the case without a parameter.
        // A parameter saying "shown" would therefore fail too.
        EXPECT_EQ(guideMenus, menus ? "no parameter" : "hidden");
    }
}

TEST_F(HelpFaqTopLayerTest, WithMenusHelpShowsThem) {
    HelpFaqTopLayer* layer = open(new HelpFaqTopLayerParameter(true));
    ASSERT_NE(layer, nullptr);
    testsupport::TestAccess::containerOf<HelpFaqInformation>(*layer)->onClickedHelpButton(button("btn_help"),
                                                                                          32);
    // Both bars follow the one choice: the first test has them both hidden, this one both visible.
    EXPECT_TRUE(ConfigHelp::getInstance()->isVisibleStatusBar());
    EXPECT_TRUE(ConfigHelp::getInstance()->isVisibleGlobalMenu());
    EXPECT_TRUE(reach(SCENE_HELP_LIST));
}

TEST_F(HelpFaqTopLayerTest, TheSupportMailEncodesEveryUnsafeByte) {
    // Letters, digits and "-._~" stay as they are and every other byte becomes a percent sign with
    // two hex digits. "&" turns into %26, so it cannot end the subject early. The two bytes C3 A9
    // of one accented letter are encoded one by one, as %C3%A9. An empty subject keeps its
    // "subject=".
    struct Case {
        const char* subject;
        const char* body;
        const char* url;
    } cases[] = {
        {"Help", "a b", "mailto:support@pelmora.example?subject=Help&body=a%20b"},
        {"Q&A", "x=1\nname:\xC3\xA9",
         "mailto:support@pelmora.example?subject=Q%26A&body=x%3D1%0Aname%3A%C3%A9"},
        {"", "-._~", "mailto:support@pelmora.example?subject=&body=-._~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::mailUrlOf<HelpFaqInformation>(c.subject, c.body), c.url) << c.body;
}

TEST_F(HelpFaqTopLayerTest, TheMailButtonHandsTheFilledMailToTheDeviceEachTap) {
    // The id is set for the device and again on the account row. The row with the same id supplies
    // the nickname, so the two have to agree.
    PlatformUtils::set64AccoutId("100001");
    TAccount account;
    account.accountId = 100001;
    // The "&" in the nickname shows that the account's own data is encoded too; left as it is, it
    // would cut the mail's text short.
    account.nickname = "Ann & Bo";
    TAccountDao::updateEntity(account);
    HelpFaqTopLayer* layer = open(new HelpFaqTopLayerParameter(true));
    ASSERT_NE(layer, nullptr);
    engine::ControlButton* mail = button("btn_mail_send");
    ASSERT_NE(mail, nullptr);
    // Two taps on the same button: unlike the help button it stays enabled, and each tap has to
    // hand over the whole mail again.
    for (int tap = 0; tap < 2; ++tap)
        testsupport::TestAccess::containerOf<HelpFaqInformation>(*layer)->onClickedMailSendButton(mail, 32);
    EXPECT_TRUE(mail->isEnabled());
    ASSERT_EQ(opened.size(), 2u) << "the mail button works again";
    EXPECT_EQ(opened[0], opened[1]);
    // "02109" filled with the id, the nickname, "Ver." and the version, and the device line; the
    // test host reports no version and no device.
    EXPECT_EQ(opened[0], "mailto:support@pelmora.example?subject=Pelmora%20support&body=Account%20ID%3A%20"
                         "100001%20%2F%20Name%3A%20Ann%20%26%20Bo%20%2F%20Ver.%20%2F%20%20%20");
}

TEST_F(HelpFaqTopLayerTest, TheRestoreEntranceOpensItWithoutMenus) {
    auto* entrance = RestoreEntranceLayer::create();
    ASSERT_NE(entrance, nullptr);
    // The entrance is never put into a scene, so this reference keeps it alive while the frames
    // for the scene change run.
    engine::RefPtr<RestoreEntranceLayer> keep(entrance);
    // The handler is reached by its selector name, so the test also covers that the entrance knows
    // this name.
    testsupport::pressSelector(entrance, "onClickedSupportButton", 32);
    testsupport::pressSelector(entrance, "onClickedSupportButton", 32); // a second tap changes nothing more
    ConfigHelp* config = ConfigHelp::getInstance();
    // Help starts at entry 30 here, while the FAQ top's own button starts it at 1. The way back
    // leads to the restore entrance as well.
    EXPECT_EQ(config->startHelpCode, "30");
    EXPECT_EQ(config->returnSceneType, SCENE_RESTORE_ENTRANCE);
    EXPECT_FALSE(config->isVisibleStatusBar());
    EXPECT_FALSE(config->isVisibleGlobalMenu());
    ASSERT_TRUE(reach(SCENE_HELP_FAQ_TOP));
    // The entrance has handed over the hidden menus with the scene change; the FAQ top itself was
    // not opened through open() here.
    EXPECT_FALSE(testsupport::TestAccess::visibleMenuOf<HelpFaqTopLayer>());
}

} // namespace
