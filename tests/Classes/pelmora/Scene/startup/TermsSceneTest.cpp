// The terms scene from its layouts, against the fixture server's terms text: the
// panels the buttons and the back key lead to, the web view of the text, and what
// agreeing stores and opens.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/Scene/startup/TermsLayer.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

engine::ControlButton* findButton(engine::Node* node, const std::string& title) {
    if (auto* b = dynamic_cast<engine::ControlButton*>(node);
        b && b->getTitleForState(engine::Control::State::NORMAL) == title)
        return b;
    for (engine::Node* child : node->getChildren())
        if (engine::ControlButton* b = findButton(child, title)) return b;
    return nullptr;
}

class TermsSceneTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        testsupport::TestAccess::destroy<ConfigTerms>();
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        testsupport::TestAccess::destroy<ConfigTerms>();
        ConfigTerms::setAddresses("", "");
    }
    TermsLayer* terms() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<TermsLayer*>(child)) return layer;
        return nullptr;
    }
    engine::Node* panel() const {
        return terms() && terms()->getObject("node_base")
                   ? terms()->getObject("node_base")->getChildByTag(TermsLayer::kPanelTag)
                   : nullptr;
    }
    // Opens the scene and waits for the prompt; the notice is a stand-in unless asked for.
    TermsLayer* open(bool contentServed, bool realNotice = false) {
        startServer("startup");
        ConfigTerms::setAddresses(server->baseUrl() + "terms/version.json",
                                  server->baseUrl() + "terms/content.json");
        if (contentServed) server->setReply("/terms/content.json", R"({"version":3,"content":"Rule one."})");
        if (!realNotice)
            recordScreen(SCENE_RIRE_MESSAAGE, [this](SceneParameter* p) {
                auto* param = dynamic_cast<RIREMessageLayerParam*>(p);
                nextAfterNotice = param ? param->nextSceneType : -1;
                titleConfigNotice = param && param->isUseTitleConfig;
            });
        app->runWithSceneExec(SceneBuildInfo(SCENE_TERMS, nullptr));
        if (!pumpUntil([&] { return panel() != nullptr && idle(); }, 10s)) return nullptr;
        return terms();
    }
    void press(const char* title) {
        engine::ControlButton* b = findButton(panel(), title);
        ASSERT_NE(b, nullptr) << title;
        b->sendActionsForControlEvents(32u);
        frames(2);
    }
    int nextAfterNotice = 0;
    bool titleConfigNotice = true;
};

TEST_F(TermsSceneTest, PanelsFollowTheButtonsAndTheBackKey) {
    TermsLayer* layer = open(true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTermsAnimType(), TermsAnimType::Prompt);
    EXPECT_EQ(layer->getWebView(), nullptr);
    struct Step {
        const char* button; // null: the back key
        TermsAnimType shown;
        bool webView;
    } steps[] = {
        {"Read the terms", TermsAnimType::Text, true}, {"Back", TermsAnimType::Prompt, false},
        {"Decline", TermsAnimType::Declined, false},   {nullptr, TermsAnimType::Prompt, false},
        {"Read the terms", TermsAnimType::Text, true}, {nullptr, TermsAnimType::Prompt, false},
        {nullptr, TermsAnimType::Declined, false}, // the back key on the prompt declines
        {"Back", TermsAnimType::Prompt, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button ? s.button : "back key");
        if (s.button)
            press(s.button);
        else
            layer->keyBackClicked(nullptr);
        frames(2);
        EXPECT_EQ(layer->getTermsAnimType(), s.shown);
        EXPECT_EQ(layer->getWebView() != nullptr, s.webView);
        // One panel and its background, however often the panels changed.
        EXPECT_EQ(layer->getObject("node_base")->getChildren().size(), 2u);
        EXPECT_NE(panel(), nullptr);
        // One frame too: an old one whose panel went cannot finish closing, and would stay.
        frames(30);
        int framesLeft = 0;
        for (engine::Node* child : layer->getChildren())
            framesLeft += dynamic_cast<TermsPopupBase*>(child) != nullptr;
        EXPECT_EQ(framesLeft, 1);
    }
    EXPECT_EQ(currentType(), SCENE_TERMS);
}

// The reply's callbacks run once: a second reply neither rebuilds the panel shown now nor
// brings the prompt back over it.
TEST_F(TermsSceneTest, ASecondReplyChangesNothing) {
    TermsLayer* layer = open(true);
    ASSERT_NE(layer, nullptr);
    press("Read the terms");
    ASSERT_EQ(layer->getTermsAnimType(), TermsAnimType::Text);
    // Marked, since a rebuilt panel may take the freed one's address.
    panel()->setName("before the second reply");
    ASSERT_NE(layer->getWebView(), nullptr);
    layer->eventConnectionEnd("", nullptr);
    frames(2);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getName(), "before the second reply");
    EXPECT_NE(layer->getWebView(), nullptr);
    EXPECT_EQ(layer->getTermsAnimType(), TermsAnimType::Text);
}

// A panel whose layout cannot be read leaves no empty screen: the prompt comes instead, and
// without a readable prompt the scene goes on to the notice, agreeing to nothing.
TEST_F(TermsSceneTest, APanelThatCannotBeReadFallsBackToThePromptOrGoesOn) {
    struct Case {
        const char* name;
        std::vector<std::string> cut;
        bool promptShown;
    } cases[] = {
        {"text panel", {"ccbi/parts/startup/terms/TermsPart2.ccbi"}, true},
        {"text panel and prompt",
         {"ccbi/parts/startup/terms/TermsPart2.ccbi", "ccbi/parts/startup/terms/TermsPart1.ccbi"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PelmoraOptionManager::getInstance()->saveIntByKey("terms_dravo", 0, true);
        TermsLayer* layer = open(true);
        ASSERT_NE(layer, nullptr);
        for (const std::string& layout : c.cut)
            cutLayout(layout);
        press("Read the terms");
        if (c.promptShown) {
            EXPECT_EQ(layer->getTermsAnimType(), TermsAnimType::Prompt);
            ASSERT_NE(panel(), nullptr);
            EXPECT_NE(findButton(panel(), "Agree"), nullptr);
            ASSERT_NE(testsupport::TestAccess::termsPopupOf(*layer), nullptr);
            EXPECT_TRUE(testsupport::TestAccess::termsPopupOf(*layer)->isOpen());
            // The back key works again: it declines.
            layer->keyBackClicked(nullptr);
            frames(2);
            EXPECT_EQ(layer->getTermsAnimType(), TermsAnimType::Declined);
            EXPECT_EQ(currentType(), SCENE_TERMS);
        } else {
            ASSERT_TRUE(reach(SCENE_RIRE_MESSAAGE));
            EXPECT_EQ(nextAfterNotice, SCENE_SOUND_ALERT);
            EXPECT_EQ(PelmoraOptionManager::getInstance()->getIntByKey("terms_dravo"), 0);
        }
    }
}

TEST_F(TermsSceneTest, AgreeingStoresTheVersionOnlyWhenTheTextCameAndGoesToTheNotice) {
    struct Case {
        bool contentServed;
        int stored;
    } cases[] = {{true, 3}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentServed);
        TearDown();
        SetUp();
        PelmoraOptionManager::getInstance()->saveIntByKey("terms_dravo", 0, true);
        TermsLayer* layer = open(c.contentServed);
        ASSERT_NE(layer, nullptr); // a failed fetch still shows the prompt
        press("Agree");
        ASSERT_TRUE(reach(SCENE_RIRE_MESSAAGE));
        EXPECT_EQ(nextAfterNotice, SCENE_SOUND_ALERT);
        EXPECT_FALSE(titleConfigNotice);
        EXPECT_EQ(PelmoraOptionManager::getInstance()->getIntByKey("terms_dravo"), c.stored);
    }
}

// Agreeing is the only way on: the notice, a tap, the sound alert, a tap, the opening movie.
TEST_F(TermsSceneTest, AgreeingLeadsThroughTheNoticeAndTheSoundAlertToTheOpeningMovie) {
    recordScreen(SCENE_OPENING_MOVIE);
    ASSERT_NE(open(true, true), nullptr);
    press("Agree");
    for (int type : {SCENE_RIRE_MESSAAGE, SCENE_SOUND_ALERT}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(pumpUntil([&] { return currentType() == type && idle(); }, 10s));
        engine::input::tap(160, 284);
        frames(2);
    }
    ASSERT_TRUE(reach(SCENE_OPENING_MOVIE));
    EXPECT_EQ(opened, std::vector<int>{SCENE_OPENING_MOVIE});
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getIntByKey("terms_dravo"), 3);
}

} // namespace
