// The campaign top against the fixture server, on a campaign's own layout: the page with its
// information popup once, an unread story played first, result 63 and a missing campaign to
// home, a layout name that could leave the resources builds no screen, and a card whose
// prince cannot be placed.
#include "Classes/pelmora/Scene/campaign/CampaignTopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/campaign/CampaignScreens.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The tests write a campaign's data as JSON text, give it to the fixture server as the reply to
// the campaign request and open the page, then look at the layer, its named nodes or the screen it
// moved on to. reply() wraps the text from campaign(), and open() runs the scene change and waits
// until the reply has been handled. The reply must be set before open(), because the page asks for
// it while opening. The layout checks differ: they call the scene factory directly and need no
// reply.
constexpr const char* kLayout = "ccbi/scene/campaign/CampaignTopSample";

// Puts one campaign object into the result list. The refused pages write their bodies by hand
// instead, since those carry a status and no result.
std::string reply(const std::string& campaign, int status = 0) {
    return R"({"status":)" + std::to_string(status) + R"(,"result":{"list":[)" + campaign + "]}}";
}

// Cards go in as raw JSON, so "[]" means no card, and no string is escaped: a quote or backslash
// in effect would break the reply. The single information entry runs from 2000 to 2036, which
// keeps it current while the tests run.
std::string campaign(int id, long long story, const std::string& cards, int infoId,
                     const std::string& effect = "") {
    return R"({"campaignId":)" + std::to_string(id) + R"(,"storyId":)" + std::to_string(story) +
           R"(,"title":"Spring","topCcbPath":")" + kLayout + R"(","effectImage":")" + effect +
           R"(","openCampaignTopCardList":)" + cards + R"(,"openCampaignTopInfoList":[{"campaignInfoId":)" +
           std::to_string(infoId) +
           R"(,"seq":1,"title":"News","message":"Hello","priority":1,"startDate":"2000-01-01 00:00:00",)"
           R"("endDate":"2036-01-01 00:00:00"}]})";
}

class CampaignTopLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        startServer("startup");
        registerCampaignScreens();
        ConfigCampaign::destroyInstance();
        ConfigMypage::getInstance()->informationPopupShown = true;
        recordScreen(SCENE_TOP_PAGE);
        // The parameter is copied by value, so a test can still read it after the scene change is
        // over. A parameter of another type leaves story at its defaults.
        recordScreen(SCENE_SCENARIO_SECOND_TOP, [this](SceneParameter* p) {
            if (auto* s = dynamic_cast<ScenarioSecondLayerParameter*>(p)) story = *s;
        });
    }
    void TearDown() override {
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_CAMPAIGN_TOP);
        ConfigCampaign::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Opens the page for one campaign and returns its layer, or null if none was found. The waits
    // do not fail by themselves, so callers assert on the result. The pointer is not retained:
    // tests whose page moves straight on to another screen ignore it.
    CampaignTopLayer* open(int id) {
        pumpUntil([&] { return idle(); }, 5s);
        app->changeSceneExec(
            SceneBuildInfo(SCENE_CAMPAIGN_TOP, new CampaignTopLayerParameter(false, 0.f, kLayout, id)));
        CampaignTopLayer* layer = nullptr;
        pumpUntil(
            [&] {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                if (!scene) return false;
                for (engine::Node* child : scene->getChildren())
                    if ((layer = dynamic_cast<CampaignTopLayer*>(child))) break;
                return layer && idle();
            },
            5s);
        // Once the request queue is empty, some frames let the page act on the reply, so that the
        // checks after open() see its effect.
        pumpUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        frames(30);
        return layer;
    }
    // A node that does not exist counts as not visible.
    bool visible(const char* name) const {
        engine::Node* node = named(name);
        return node && node->isVisible();
    }
    ScenarioSecondLayerParameter story;
};

TEST_F(CampaignTopLayerTest, ThePageAndItsInformationOnce) {
    server->setReply("event/campaign-top/get", reply(campaign(5, 0, "[]", 8101)));
    CampaignTopLayer* layer = open(5);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(visible("node_base"));
    EXPECT_NE(layer->getChildByName("CampaingnTopInfoPopup"), nullptr);
    EXPECT_TRUE(layer->getPrinces().empty()) << "no card valid now";

    // Leaving first matters: open() accepts a CampaignTopLayer found in the running scene, and the
    // old page would match at once. The second visit gets the same reply, information 8101
    // included.
    app->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    layer = open(5);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildByName("CampaingnTopInfoPopup"), nullptr) << "shown once on this device";
}

TEST_F(CampaignTopLayerTest, ATouchOnTheOpenInformationShowsTheCoinParticle) {
    server->setReply("event/campaign-top/get", reply(campaign(5, 0, "[]", 8106)));
    CampaignTopLayer* layer = open(5);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getChildByName("CampaingnTopInfoPopup"), nullptr) << "a popup over the page";
    engine::ControlButton* effect = testsupport::TestAccess::touchEffectButtonOf(*layer);
    ASSERT_NE(effect, nullptr);
    // Counts direct children only; each cast that succeeds adds one.
    auto particles = [&] {
        int n = 0;
        for (engine::Node* child : effect->getChildren())
            n += dynamic_cast<engine::ParticleSystemQuad*>(child) != nullptr;
        return n;
    };
    const int before = particles();
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::Touch touch;
    std::vector<engine::Touch*> touches{&touch};
    engine::EventTouch event;
    event.setTouches(touches);
    // Press and release use the same touch id and point, the middle of the screen, with a frame
    // after each so that the page can react.
    for (auto code : {engine::EventTouch::EventCode::BEGAN, engine::EventTouch::EventCode::ENDED}) {
        touch.setTouchInfo(0, engine::Vec2(size.width / 2, size.height / 2));
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        frames(1);
    }
    EXPECT_EQ(particles(), before + 1) << "the popup's own listeners take the touch after the effect";
}

TEST_F(CampaignTopLayerTest, AnUnreadStoryPlaysFirst) {
    // The story id of the reply needs a row in the story table, and nothing here marks story 7001
    // as read.
    MStory row;
    row.storyId = 7001;
    MStoryDao::updateEntity(row);
    server->setReply("event/campaign-top/get", reply(campaign(5, 7001, "[]", 8102)));
    open(5);
    ASSERT_TRUE(reach(SCENE_SCENARIO_SECOND_TOP));
    EXPECT_EQ(story.storyId, 7001);
    // The story has to know its way back: when it ends, the campaign top opens again for campaign
    // 5.
    EXPECT_EQ(story.nextSceneType, SCENE_CAMPAIGN_TOP);
    EXPECT_EQ(story.campaignId, 5);
}

TEST_F(CampaignTopLayerTest, HomeWhenTheServerSaysSoOrTheCampaignIsGone) {
    // The second body is a valid reply, but it lists campaign 6 while the page asks for 5.
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {{"result 63", R"({"status":63})"}, {"missing campaign", reply(campaign(6, 0, "[]", 8103))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->setReply("event/campaign-top/get", c.body);
        open(5);
        EXPECT_TRUE(reach(SCENE_TOP_PAGE));
        pumpUntil([&] { return idle(); }, 5s);
    }
}

// A refused page shows its error; the back key presses the popup's button and leaves for
// the title.
TEST_F(CampaignTopLayerTest, TheBackKeyOnARefusedPagesErrorLeavesForTheTitle) {
    recordScreen(SCENE_APP_TOP);
    server->setReply("event/campaign-top/get", R"({"status":2})");
    CampaignTopLayer* layer = open(5);
    ASSERT_NE(layer, nullptr);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    ASSERT_NE(error, nullptr);
    // The popup is already current before it has finished opening, so the key waits for isOpen().
    ASSERT_TRUE(pumpUntil([&] { return error->isOpen(); }, 5s));
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_APP_TOP));
}

TEST_F(CampaignTopLayerTest, ALayoutNameThatCouldLeaveTheResourcesBuildsNoScreen) {
    // One name climbs out with "..", one is empty, one is absolute and one uses a backslash.
    // Asking the factory directly makes the refusal visible as a null screen.
    for (const char* path : {"../../etc/passwd", "", "/abs/CampaignTop", "ccbi\\x"}) {
        CampaignTopLayerParameter parameter(false, 0.f, path, 5);
        EXPECT_EQ(PelmoraSceneFactory::build(*sceneManager, SCENE_CAMPAIGN_TOP, &parameter), nullptr) << path;
    }
    EXPECT_EQ(PelmoraSceneFactory::build(*sceneManager, SCENE_CAMPAIGN_TOP, nullptr), nullptr)
        << "no parameter";
}

// The background effect is a layout path from the campaign's data: only one under the layout
// folder loads, though the others name the same file.
TEST_F(CampaignTopLayerTest, TheBackgroundEffectLoadsOnlyFromTheLayoutFolder) {
    const std::string effect = "ccbi/parts/quest/feverEffects/FeverFlame.ccbi";
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const struct {
        std::string path;
        // The second path begins with the layout folder and still resolves to the same file, so
        // comparing the prefix alone would let it through.
        bool loads;
    } cases[] = {
        {effect, true},
        {"ccbi/../" + effect, false},
        {"../resources/" + effect, false},
        {std::string(src ? src : ".") + "/resources/" + effect, false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server->setReply("event/campaign-top/get", reply(campaign(5, 0, "[]", 8106, c.path)));
        // Made anew for each case and before the page opens, so a refusal of an earlier path is
        // not counted.
        ErrorLines errors;
        ASSERT_NE(open(5), nullptr);
        engine::Node* holder = named("background_effect");
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getChildrenCount(), c.loads ? 1u : 0u);
        // A refusal must be logged with the path it concerns. An empty path means no effect at
        // all, so it loads nothing and logs no refusal either.
        const bool refused =
            std::any_of(errors.lines.begin(), errors.lines.end(), [&](const std::string& line) {
                return line.find("refused") != std::string::npos && line.find(c.path) != std::string::npos;
            });
        EXPECT_EQ(refused, !c.loads && !c.path.empty());
    }
}

TEST_F(CampaignTopLayerTest, APrinceIsPlacedOnlyWhereTheLayoutHasHim) {
    // All three use the same card and differ only in nodePrince: the first names a node and a
    // button, the second lacks the button, and the third names a node the layout does not have.
    const std::string cards =
        R"([{"campaignCardId":1,"cardId":10001,"nodePrince":"node_prince1,btn_prince1","startDate":"2000-01-01 00:00:00","endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[]},)"
        R"({"campaignCardId":2,"cardId":10001,"nodePrince":"node_prince2","startDate":"2000-01-01 00:00:00","endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[]},)"
        R"({"campaignCardId":3,"cardId":10001,"nodePrince":"node_missing,btn_prince2","startDate":"2000-01-01 00:00:00","endDate":"2036-01-01 00:00:00","openCampaignTopCardVoiceList":[]}])";
    server->setReply("event/campaign-top/get", reply(campaign(5, 0, cards, 8105)));
    CampaignTopLayer* layer = open(5);
    ASSERT_NE(layer, nullptr);
    pumpUntil([&] { return visible("node_base"); }, 10s);
    ASSERT_EQ(layer->getPrinces().size(), 1u);
    // Princes are keyed by the button name, the part after the comma.
    EXPECT_EQ(layer->getPrinces().begin()->first, "btn_prince1");
}

} // namespace
