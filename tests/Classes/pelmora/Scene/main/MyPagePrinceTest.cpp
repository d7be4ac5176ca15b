// The home screen's princes against the fixture server: a main deck of three princes,
// driven by frames and injected fingers (tap, hold, triple tap, swipe); the shown list
// from the tables; the server-sent home actions and the top-sale poll.
#include <cjson/cJSON.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigMyPageShopSale.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/MemopiModeLogic.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/CompensationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPagePrinceCutin.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using testsupport::TestAccess;
constexpr const char* kShowPrincesSwipeKey = "pelmora:show_princes_swipe";

using namespace std::chrono_literals;

// Three cards, all in the main deck, in the order 5000003, 5000001, 5000002.
constexpr const char* kThreePrinces =
    R"({"status":0,"result":"{\"user\":{\"TUserCard\":{\"meta\":[\"userCardId\",\"cardId\",\"accountId\",\"cardLevel\"],)"
    R"(\"records\":[[\"5000001\",\"10001\",\"100001\",1],[\"5000002\",\"10002\",\"100001\",1],[\"5000003\",\"10003\",\"100001\",1]]},)"
    R"(\"TUserDeck\":{\"meta\":[\"accountId\",\"deckNo\",\"deckName\",\"mainDeckFlg\",\"cardJson\"],)"
    R"(\"records\":[[\"100001\",1,\"d\",\"1\",{\"l\":[{\"n\":1,\"i\":\"5000003\",\"l\":1},{\"n\":2,\"i\":\"5000001\",\"l\":1},)"
    R"({\"n\":3,\"i\":\"5000002\",\"l\":1}],\"m\":[]}]]}}}"})";

class MyPagePrinceTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registered.push_back(SCENE_TOP_PAGE);
        // Placeholder sheets of cards 10001-10003: a 320 x 900 body, faces 1-3 and their blinks.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = std::string(src ? src : ".");
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/tests/fixtures/Classes/pelmora/Scene/main/", root + "/resources/"});
        engine::UserDefault::getInstance()->setBoolForKey(kShowPrincesSwipeKey, true);
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
        ConfigMypageAction::destroyInstance();
        ConfigCompensation::destroyInstance();
        PelmoraPurchaseManager::destroyInstance();
        ConfigMyPageShopSale::destroyInstance();
    }
    MyPageLayer* home() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<MyPageLayer*>(child)) return layer;
        return nullptr;
    }
    void reachUnlockedHome(bool threePrinces = true) {
        startServer("startup");
        if (threePrinces) server->setReply("load/data/user/card", kThreePrinces);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        // Settled: no scene change and no request (its connecting cover takes touches).
        ASSERT_TRUE(pumpUntil(
            [&] {
                return home() && !home()->uiLocked && idle() &&
                       HttpRequestCommon::getInstance()->queueSize() == 0;
            },
            10s));
        frames(framesFor(0.5f));
    }
    // The entry queue holds one step, which counts its runs.
    static void countNextStep(MyPageLayer* layer, int& runs) {
        layer->entrySteps = {[&runs] {
            ++runs;
            return true;
        }};
    }
    // The compensation popup on the home's scene, if any.
    CompensationPopup* shownCompensation() const {
        MyPageLayer* layer = home();
        if (!layer || !layer->getParent()) return nullptr;
        return dynamic_cast<CompensationPopup*>(layer->getParent()->getChildByName(CompensationPopup::kName));
    }
    int framesFor(float seconds) const {
        return static_cast<int>(seconds / engine::Director::getInstance()->getAnimationInterval()) + 1;
    }
    engine::Vec2 princeCentre() const {
        engine::Node* prince = TestAccess::currentPrinceOf(*home());
        const engine::Size size = prince->getContentSize();
        return prince->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // Presses the prince and moves the finger 60 steps, far past any edge; returns where the
    // finger is, still down.
    engine::Vec2 dragFarFromPrince(engine::Vec2 step) {
        engine::Vec2 at = princeCentre();
        engine::input::touchBegan(0, at.x, at.y);
        frames(1);
        for (int i = 0; i < 60; ++i) {
            at = at + step;
            engine::input::touchMoved(0, at.x, at.y);
            frames(1);
        }
        return at;
    }
    // The card's only home voice, shown with the given face.
    static void homeVoiceWithFace(std::int64_t card, int face) {
        MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        MCardVoice cardVoice;
        cardVoice.cardId = card;
        cardVoice.voiceType = CardVoiceType(4);
        cardVoice.seqNo = 1;
        cardVoice.voiceId = 900;
        MCardVoiceDao::updateEntity(cardVoice);
        MVoice voice;
        voice.voiceId = 900;
        voice.voiceText = "face";
        voice.charaFaceId = face;
        MVoiceDao::updateEntity(voice);
    }
    // The face frame the picture shows now.
    static std::string faceOf(EmotionalPrince* prince) {
        engine::Node* container = prince->getChildren().at(0);
        for (engine::Node* content : container->getChildren())
            if (content->getLocalZOrder() == 2)
                for (engine::Node* sprite : content->getChildren())
                    if (sprite->getLocalZOrder() == 20)
                        return static_cast<engine::Sprite*>(sprite)->getSpriteFrameName();
        return "<none>";
    }
    int visiblePrinces() const {
        int n = 0;
        for (engine::Node* p : home()->emotionalPrinces)
            n += p->isVisible() ? 1 : 0;
        return n;
    }
    void swipe(float dx, float backTo) {
        const engine::Vec2 c = princeCentre();
        engine::input::touchBegan(0, c.x, c.y);
        frames(1);
        engine::input::touchMoved(0, c.x + dx, c.y);
        frames(1);
        engine::input::touchMoved(0, c.x + backTo, c.y);
        frames(1);
        engine::input::touchEnded(0, c.x + backTo, c.y);
        frames(1);
    }
};

TEST_F(MyPagePrinceTest, TheDeckGivesThreePicturesOfWhichOnlyTheShownOneIsVisible) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    EXPECT_EQ(layer->shownUserCardIds, (std::vector<std::int64_t>{5000003, 5000001, 5000002}));
    ASSERT_EQ(layer->emotionalPrinces.size(), 3u);
    EXPECT_TRUE(layer->emotionalPrinces[layer->shownIndex]->isVisible());
    EXPECT_EQ(visiblePrinces(), 1);
    EXPECT_TRUE(layer->swipeEnabled);
    // Prince effects are hidden until the prince has had a cut-in.
    EXPECT_FALSE(layer->princeBackEffectNode->isVisible());
}

TEST_F(MyPagePrinceTest, TheFirstEntryOfTheDayGreetsTheShownPrinceAndRecordsTheDay) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    // The check runs before the pictures exist: it goes by the shown list.
    EXPECT_TRUE(layer->timeSlotVoiceDue);
    const auto& days = ConfigMypage::getInstance()->timeSlotVoiceDays;
    const auto card = days.find(TestAccess::currentDispCardIdOf(*layer));
    ASSERT_NE(card, days.end());
    ASSERT_EQ(card->second.size(), 1u);
    EXPECT_EQ(card->second.begin()->second.size(), 1u);
    // The same prince, day and slot again: the home voice. Another slot greets again.
    layer->updateTimeSlotVoice();
    EXPECT_FALSE(layer->timeSlotVoiceDue);
    layer->topBackground.timeSlotType = layer->topBackground.timeSlotType % 3 + 1;
    layer->updateTimeSlotVoice();
    EXPECT_TRUE(layer->timeSlotVoiceDue);
    // The voice type: a greeting takes its slot's (1 to 3), else the home voice's 4.
    const struct {
        int slot, asked, type;
    } types[] = {{1, MyPageLayer::kVoiceTimeSlot, 1},
                 {2, MyPageLayer::kVoiceTimeSlot, 2},
                 {3, MyPageLayer::kVoiceTimeSlot, 3},
                 {0, MyPageLayer::kVoiceTimeSlot, 4},
                 {2, MyPageLayer::kVoiceHome, 4}};
    for (const auto& t : types) {
        layer->topBackground.timeSlotType = t.slot;
        EXPECT_EQ(layer->getVoiceType(t.asked), t.type) << t.slot << " " << t.asked;
    }
}

TEST_F(MyPagePrinceTest, TheThemeBackgroundReplacesThePictureOnlyWhenItLoads) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    auto* image = dynamic_cast<engine::Sprite*>(layer->getObject("img_background"));
    ASSERT_NE(image, nullptr) << "the shipped home layout has the theme's picture";
    testsupport::TempDir dir("mypage-theme");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string png = std::string(src ? src : ".") +
                            "/tests/fixtures/Classes/pelmora/Scene/main/images/prince/home_princes.png";
    std::ifstream in(png, std::ios::binary);
    dir.write("images/backgrounds/theme_good.png", std::string(std::istreambuf_iterator<char>(in), {}));
    dir.write("images/backgrounds/theme_broken.png", "not a picture");
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);

    for (const char* name : {"theme_missing.png", "theme_broken.png"}) {
        SCOPED_TRACE(name);
        engine::Texture2D* before = image->getTexture();
        const engine::Size size = image->getContentSize();
        layer->topBackground.topBackgroundImageId = name;
        layer->updateTimeSlot();
        EXPECT_EQ(image->getTexture(), before) << "the layout's picture stays";
        EXPECT_EQ(image->getContentSize().width, size.width);
    }
    layer->topBackground.topBackgroundImageId = "theme_good.png";
    layer->updateTimeSlot();
    ASSERT_NE(image->getTexture(), nullptr);
    EXPECT_NE(image->getTexture()->getContentSize().width, 0);
    EXPECT_EQ(image->getContentSize().width, image->getTexture()->getContentSize().width);
}

// A touch on the prince shows hearts, the theme's own when its folder holds them; a theme
// name that leads outside the resources is not followed. Beside the prince: coins.
TEST_F(MyPagePrinceTest, TheHeartsOfATouchComeFromThePlainThemeFolderOnly) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") +
                     "/resources/pelmora/images/effects/particles/particle_deleff_coin.plist");
    const std::string plist(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(plist.empty());
    testsupport::TempDir dir("mypage-hearts");
    const std::string heart = "images/effects/particles/pd_heart_mypage.plist";
    dir.write("res/" + heart, plist);
    dir.write("res/good/" + heart, plist);
    dir.write("evil/" + heart, plist);
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/res/", true);
    engine::Node* particles = layer->heartParticleNode ? layer->heartParticleNode : layer;
    auto lastParticle = [particles]() -> std::string {
        std::string file;
        for (engine::Node* child : particles->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) file = p->getPlistFile();
        return file;
    };
    struct Case {
        std::string themeId;
        std::string shown;
    } cases[] = {
        {"good", "good/" + heart},
        {"", heart},
        {"../evil", heart},
        {dir.path() + "/evil", heart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.themeId);
        layer->topBackground.themeId = c.themeId;
        const engine::Vec2 at = princeCentre();
        engine::input::touchBegan(0, at.x, at.y);
        frames(1);
        EXPECT_EQ(lastParticle(), c.shown);
        engine::input::touchEnded(0, at.x, at.y);
        frames(framesFor(1.2f)); // past the tap window
    }
    // Beside the prince: coins, whatever the theme.
    layer->topBackground.themeId = "good";
    const engine::Vec2 beside = princeCentre() + engine::Vec2(0, 2000);
    engine::input::touchBegan(0, beside.x, beside.y);
    frames(1);
    EXPECT_EQ(lastParticle(), "pelmora/images/effects/particles/particle_deleff_coin.plist");
    EXPECT_FALSE(layer->princeTouched);
    engine::input::touchEnded(0, beside.x, beside.y);
    frames(2);
}

// The two effect nodes mark only a prince whose cut-in has been seen; hiding them always wins.
TEST_F(MyPagePrinceTest, TheEffectNodesMarkOnlyAPrinceWhoseCutinWasSeen) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    ASSERT_NE(layer->princeBackEffectNode, nullptr);
    ASSERT_NE(layer->princeFrontEffectNode, nullptr);
    ASSERT_EQ(layer->shownUserCardIds.size(), 3u);
    const std::vector<std::int64_t> saved = ConfigMypage::getInstance()->cutinShownPrinceIds;
    ConfigMypage::getInstance()->cutinShownPrinceIds = {layer->shownUserCardIds[1]};
    const int shown = layer->shownIndex;
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        layer->shownIndex = index;
        layer->updatePrinceEffect(false);
        EXPECT_EQ(layer->princeBackEffectNode->isVisible(), index == 1);
        EXPECT_EQ(layer->princeFrontEffectNode->isVisible(), index == 1);
        layer->updatePrinceEffect(true);
        EXPECT_FALSE(layer->princeBackEffectNode->isVisible());
        EXPECT_FALSE(layer->princeFrontEffectNode->isVisible());
    }
    layer->shownIndex = shown;
    ConfigMypage::getInstance()->cutinShownPrinceIds = saved;
}

// A prince with a view option for the home screen changes in at his own scale: 0.8 times
// the option's fraction; the outgoing one rests at his.
TEST_F(MyPagePrinceTest, APrinceChangeFollowsTheCardsViewOption) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MAppConfig fraction;
    fraction.name = "prince_image_scale_fraction";
    fraction.val = "100";
    MAppConfigDao::updateEntity(fraction);
    const int from = layer->shownIndex;
    const int to = layer->selectNextShownIndex();
    const std::int64_t toCard =
        CardStyleLogic::getDispCardId(layer->shownUserCardIds[static_cast<std::size_t>(to)]);
    MCardViewOption option;
    option.cardId = toCard;
    option.situation = static_cast<CardViewSituationType>(1000);
    option.resizeScale = 50;
    MCardViewOptionDao::updateEntity(option);
    swipe(100, 100);
    ASSERT_EQ(layer->shownIndex, to);
    frames(framesFor(1.2f));
    EXPECT_FALSE(layer->princeChanging);
    EXPECT_FLOAT_EQ(layer->emotionalPrinces[static_cast<std::size_t>(to)]->getScale(), 0.4f);
    EXPECT_FLOAT_EQ(layer->emotionalPrinces[static_cast<std::size_t>(from)]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(TestAccess::princeBaseScaleOf(*layer), 0.4f);
}

TEST_F(MyPagePrinceTest, ASwipeBeyondEightyPointsChangesThePrinceAndOneThatComesBackDoesNot) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    struct Case {
        float reach, lift;
        int step; // +1 next, -1 previous, 0 no change
    } cases[] = {{100, 100, 1}, {-100, -90, -1}, {100, 60, 0}, {50, 50, 0}};
    for (const Case& c : cases) {
        const int before = layer->shownIndex;
        const int n = static_cast<int>(layer->shownUserCardIds.size());
        swipe(c.reach, c.lift);
        EXPECT_EQ(layer->shownIndex, (before + c.step + n) % n) << c.reach << " " << c.lift;
        frames(framesFor(1.2f)); // the change takes 0.9 s
        EXPECT_FALSE(layer->princeChanging);
        EXPECT_TRUE(layer->swipeEnabled);
        EXPECT_EQ(visiblePrinces(), 1);
        EXPECT_TRUE(TestAccess::currentPrinceOf(*layer)->isVisible());
        EXPECT_EQ(TestAccess::currentPrinceOf(*layer)->getOpacity(), 255);
        layer->scrollingUtil->handleTouchBegan(engine::Vec2(), 0);
        frames(framesFor(1.1f)); // past the tap window of the short drags
    }
    EXPECT_FALSE(layer->uiLocked);
    EXPECT_FALSE(CNUserDefault::getBoolForKey(kShowPrincesSwipeKey, true));
}

// With the left column open, the third tap first closes it; the cut-in that follows plays,
// but records nobody as seen (its tap count is spent by then).
TEST_F(MyPagePrinceTest, ACutinBehindTheOpenLeftColumnPlaysAfterItClosesAndRecordsNobody) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    ASSERT_NE(ui, nullptr);
    ConfigMypage::getInstance()->cutinShownPrinceIds.clear();
    ui->setAnimationbackLeftTab(MyPageLeftButtons::Open);
    ASSERT_TRUE(pumpUntil([&] { return ui->checkOpenedTab(); }, 5s));
    const engine::Vec2 c = princeCentre();
    for (int i = 0; i < 3; ++i) {
        engine::input::tap(c.x, c.y);
        frames(2);
    }
    EXPECT_TRUE(layer->cutinPlaying);
    ASSERT_TRUE(pumpUntil([&] { return !ui->checkOpenedTab(); }, 5s));
    ASSERT_TRUE(pumpUntil([&] { return !layer->cutinPlaying; }, 15s));
    EXPECT_TRUE(ConfigMypage::getInstance()->cutinShownPrinceIds.empty());
    EXPECT_FALSE(layer->princeBackEffectNode->isVisible());
    EXPECT_EQ(TestAccess::currentPrinceOf(*layer)->getOpacity(), 255);
}

// A prince gone from the shown list by the cut-in's end (no current prince left) still ends it
// as usual: the banner takes taps again and the tap window is closed.
TEST_F(MyPagePrinceTest, ACutinWhosePrinceWentStillGivesTheBannerBack) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->banner(), nullptr);
    const engine::Vec2 c = princeCentre();
    for (int i = 0; i < 3; ++i) {
        engine::input::tap(c.x, c.y);
        frames(2);
    }
    ASSERT_TRUE(layer->cutinPlaying);
    EXPECT_FALSE(ui->banner()->getEnableTouch());
    const int shown = layer->shownIndex;
    layer->shownIndex = static_cast<int>(layer->emotionalPrinces.size()); // no current prince
    ASSERT_TRUE(pumpUntil([&] { return !layer->cutinPlaying; }, 15s));
    EXPECT_TRUE(ui->banner()->getEnableTouch());
    EXPECT_EQ(layer->princeTapCount, 0);
    EXPECT_FALSE(layer->isPrinceTapContinuous);
    layer->shownIndex = shown;
}

// In the all-prince mode the cut-in hides the mode's controls, and afterwards the prince is
// back in the middle at his base scale, however he had been dragged and zoomed.
TEST_F(MyPagePrinceTest, AnAllPrinceCutinHidesTheModesControlsAndPutsThePrinceBack) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    ASSERT_NE(ui, nullptr);
    ui->getCallbackExpand()(ui);
    ASSERT_TRUE(pumpUntil([&] { return layer->allPrinceMode; }, 5s));
    layer->uiLocked = false; // as the HUD's own timeline end does
    engine::Node* controls = ui->getObject("node_all_prince_mode");
    ASSERT_NE(controls, nullptr);
    EmotionalPrince* prince = TestAccess::currentPrinceOf(*layer);
    ASSERT_NE(prince, nullptr);
    const float base = TestAccess::princeBaseScaleOf(*layer);
    prince->setPosition(engine::Vec2(40, -30));
    prince->setScale(base * 1.5f);
    const engine::Vec2 c = princeCentre();
    for (int i = 0; i < 3; ++i) {
        engine::input::tap(c.x, c.y);
        frames(2);
    }
    ASSERT_TRUE(layer->cutinPlaying);
    EXPECT_FALSE(controls->isVisible()); // the taps showed them; the cut-in's start hides them
    ASSERT_TRUE(pumpUntil([&] { return !layer->cutinPlaying; }, 15s));
    EXPECT_TRUE(layer->allPrinceMode);
    EXPECT_EQ(prince->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(prince->getScale(), base);
    EXPECT_EQ(prince->getOpacity(), 255);
}

TEST_F(MyPagePrinceTest, TapsCountInAOneSecondWindowAndTheThirdPlaysTheCutin) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const engine::Vec2 c = princeCentre();

    // Two taps, then the window closes: the count starts again.
    engine::input::tap(c.x, c.y);
    frames(2);
    engine::input::tap(c.x, c.y);
    frames(2);
    EXPECT_EQ(layer->princeTapCount, 2);
    EXPECT_TRUE(layer->isPrinceTapContinuous);
    frames(framesFor(1.1f));
    EXPECT_FALSE(layer->isPrinceTapContinuous);
    engine::input::tap(c.x, c.y);
    frames(2);
    EXPECT_EQ(layer->princeTapCount, 1);
    EXPECT_FALSE(layer->cutinPlaying);
    frames(framesFor(1.1f));

    // Three within the second: the cut-in, and touches are refused while it plays.
    for (int i = 0; i < 3; ++i) {
        engine::input::tap(c.x, c.y);
        frames(2);
    }
    EXPECT_TRUE(layer->cutinPlaying);
    EXPECT_EQ(layer->princeTapCount, 0);
    // The picture rests with its default face and open eyes while the cut-in plays. A blink
    // under way when the cut-in starts still ends (0.1 s shut, 0.1 s open), so look after it.
    EmotionalPrince* prince = TestAccess::currentPrinceOf(*layer);
    const std::string card = std::to_string(prince->getCardId());
    EXPECT_FALSE(TestAccess::blinkingOf(*prince));
    frames(framesFor(0.25f));
    EXPECT_EQ(faceOf(prince), "face_" + card + "_01.png");
    const std::int64_t id = layer->shownUserCardIds[layer->shownIndex];
    EXPECT_EQ(ConfigMypage::getInstance()->cutinShownPrinceIds, std::vector<std::int64_t>{id});
    engine::input::tap(c.x, c.y);
    frames(2);
    EXPECT_EQ(layer->princeTapCount, 0);
    // No cut-in voice for these cards: at least 3 s after the voice point.
    frames(framesFor(2.0f));
    EXPECT_TRUE(layer->cutinPlaying);
    EXPECT_FLOAT_EQ(layer->cutinDuration, 3.0f);
    ASSERT_TRUE(pumpUntil([&] { return !layer->cutinPlaying; }, 10s));
    EXPECT_TRUE(layer->princeBackEffectNode->isVisible());
    EXPECT_TRUE(layer->princeFrontEffectNode->isVisible());
    EXPECT_EQ(TestAccess::currentPrinceOf(*layer)->getOpacity(), 255);
    EXPECT_EQ(TestAccess::currentPrinceOf(*layer)->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(TestAccess::blinkingOf(*prince));

    // A second cut-in of the same prince records him once.
    for (int i = 0; i < 3; ++i) {
        engine::input::tap(c.x, c.y);
        frames(2);
    }
    ASSERT_TRUE(pumpUntil([&] { return !layer->cutinPlaying; }, 10s));
    EXPECT_EQ(ConfigMypage::getInstance()->cutinShownPrinceIds.size(), 1u);
}

// A cut-in layout without its timelines still ends, and home takes touches again.
TEST_F(MyPagePrinceTest, ACutinWithoutItsTimelinesStillEnds) {
    testsupport::LayoutWithoutTimelines layout(MyPagePrinceCutin::kLayout, {"start", "end"});
    ASSERT_TRUE(layout.ok());
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const engine::Vec2 c = princeCentre();
    for (int i = 0; i < 3; ++i) {
        engine::input::tap(c.x, c.y);
        frames(2);
    }
    ASSERT_TRUE(layer->cutinPlaying);
    ASSERT_TRUE(pumpUntil([&] { return !layer->cutinPlaying; }, 10s));
    engine::input::tap(c.x, c.y);
    frames(2);
    EXPECT_EQ(layer->princeTapCount, 1);
}

// A cut-in layout that cannot be had plays nothing: the third tap leaves no count and no tap
// window, the prince stays as he was, and home takes touches (the next tap counts, the banner
// answers).
TEST_F(MyPagePrinceTest, ACutinLayoutThatCannotBeLoadedPlaysNothingAndHomeTakesTouches) {
    struct Case {
        const char* what;
        std::function<bool(cJSON*)> edit;
    } cases[] = {
        {"no root node",
         [](cJSON* root) {
             return cJSON_GetObjectItem(root, "root") != nullptr &&
                    (cJSON_DeleteItemFromObject(root, "root"), true);
         }},
        {"a root of another class",
         [](cJSON* root) {
             cJSON* node = cJSON_GetObjectItem(root, "root");
             if (!node) return false;
             cJSON_ReplaceItemInObject(node, "class", cJSON_CreateString("PartsBase"));
             return true;
         }},
    };
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const engine::Vec2 c = princeCentre();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testsupport::EditedLayout layout(MyPagePrinceCutin::kLayout, k.edit);
        ASSERT_TRUE(layout.ok());
        frames(framesFor(1.1f));
        const std::vector<std::int64_t> seen = ConfigMypage::getInstance()->cutinShownPrinceIds;
        for (int i = 0; i < 3; ++i) {
            engine::input::tap(c.x, c.y);
            frames(2);
        }
        EXPECT_FALSE(layer->cutinPlaying);
        EXPECT_EQ(layer->cutinPart, nullptr);
        EXPECT_EQ(layer->princeTapCount, 0);
        EXPECT_FALSE(layer->isPrinceTapContinuous);
        EXPECT_EQ(ConfigMypage::getInstance()->cutinShownPrinceIds, seen);
        ASSERT_NE(layer->uiManager->banner(), nullptr);
        EXPECT_TRUE(layer->uiManager->banner()->getEnableTouch());
        frames(framesFor(0.5f));
        EXPECT_EQ(TestAccess::currentPrinceOf(*layer)->getOpacity(), 255) << "the prince never faded out";
        EXPECT_TRUE(TestAccess::blinkingOf(*TestAccess::currentPrinceOf(*layer)));
        engine::input::tap(c.x, c.y);
        frames(2);
        EXPECT_EQ(layer->princeTapCount, 1);
    }
}

TEST_F(MyPagePrinceTest, EachPictureIsTheBlinkingPrinceOfItsCardAndIsHitWithinItsSheetsSize) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const std::int64_t cards[] = {10003, 10001, 10002};
    ASSERT_EQ(layer->emotionalPrinces.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        EmotionalPrince* p = layer->emotionalPrinces[n];
        EXPECT_EQ(p->getCardId(), cards[n]);
        EXPECT_TRUE(TestAccess::blinkingOf(*p));
        // The body at 0.8, the node at the home's base scale 0.8, hung from the face centre.
        EXPECT_FLOAT_EQ(p->getContentSize().width, 256);
        EXPECT_FLOAT_EQ(p->getContentSize().height, 720);
        EXPECT_FLOAT_EQ(p->getScale(), 0.8f);
        EXPECT_EQ(p->getAnchorPoint(), p->getFaceCenterAnchorPoint());
    }

    // Hearts inside the picture, coins just beside it.
    EmotionalPrince* shown = TestAccess::currentPrinceOf(*layer);
    const engine::Size size = shown->getContentSize();
    struct Case {
        float x, y; // in the picture's own space
        bool hit;
    } cases[] = {{size.width * 0.03f, size.height * 0.5f, true},
                 {size.width * 0.97f, size.height * 0.3f, true},
                 {-size.width * 0.05f, size.height * 0.5f, false},
                 {size.width * 1.05f, size.height * 0.5f, false}};
    for (const Case& c : cases) {
        const engine::Vec2 at = shown->convertToWorldSpace(engine::Vec2(c.x, c.y));
        engine::input::touchBegan(0, at.x, at.y);
        frames(1);
        EXPECT_EQ(layer->princeTouched, c.hit) << c.x << "," << c.y;
        engine::input::touchEnded(0, at.x, at.y);
        frames(framesFor(1.1f));
    }

    // Left alone, the shown prince closes his eyes within the first blink's 1-2 s and the
    // next few seconds, and opens them again.
    const std::string card = std::to_string(shown->getCardId());
    bool closed = false;
    for (int f = 0; f < framesFor(6.5f) && !closed; ++f) {
        frames(1);
        closed = faceOf(shown) == "face_" + card + "_01_blink.png";
    }
    EXPECT_TRUE(closed);
    frames(framesFor(0.5f));
    EXPECT_EQ(faceOf(shown), "face_" + card + "_01.png");
}

TEST_F(MyPagePrinceTest, TheBubbleGoesASecondAfterTheVoiceUnlessANewVoiceCame) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    homeVoiceWithFace(TestAccess::currentPrinceOf(*layer)->getCardId(),
                      2); // no sound: the voice ends at once
    engine::Node* bubble = layer->getObject("node_serif");
    ASSERT_NE(bubble, nullptr);
    const engine::Vec2 at = princeCentre();
    engine::input::tap(at.x, at.y);
    frames(framesFor(0.6f));
    EXPECT_TRUE(bubble->isVisible());
    engine::input::tap(at.x, at.y); // a new voice before the second is over
    frames(framesFor(0.6f));
    EXPECT_TRUE(bubble->isVisible()) << "the first voice's second no longer counts";
    frames(framesFor(0.6f));
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(MyPagePrinceTest, AVoiceShowsItsFaceAndAVoiceWithoutOneTheDefault) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    EmotionalPrince* shown = TestAccess::currentPrinceOf(*layer);
    const std::int64_t card = shown->getCardId();
    const std::string name = std::to_string(card);
    struct Case {
        int face;
        const char* frame;
    } cases[] = {{2, "_02"}, {3, "_03"}, {0, "_01"}};
    for (const Case& c : cases) {
        // The prince's only home voice carries the face of the case.
        homeVoiceWithFace(card, c.face);

        const engine::Vec2 at = princeCentre();
        engine::input::tap(at.x, at.y);
        frames(2);
        // Open or mid-blink, the frame is of the voice's face.
        EXPECT_EQ(faceOf(shown).rfind("face_" + name + c.frame, 0), 0u) << c.face << " " << faceOf(shown);
        frames(framesFor(1.1f));
    }
}

// A voice without a text shows "……"; the all-prince mode speaks without the bubble.
TEST_F(MyPagePrinceTest, AnEmptyLineShowsDotsAndTheAllPrinceModeKeepsTheBubbleHidden) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const std::int64_t card = TestAccess::currentPrinceOf(*layer)->getCardId();
    homeVoiceWithFace(card, 0);
    MVoice voice = MVoiceDao::selectById(900);
    voice.voiceText = "";
    MVoiceDao::updateEntity(voice);
    for (bool allPrince : {false, true}) {
        SCOPED_TRACE(allPrince ? "all-prince mode" : "normal view");
        layer->allPrinceMode = allPrince;
        layer->updatePrinceVoice(MyPageLayer::kVoiceHome);
        ASSERT_NE(layer->messageLabel, nullptr);
        EXPECT_EQ(layer->messageLabel->getString(), "……");
        EXPECT_EQ(layer->getNodeVisible("node_serif"), !allPrince);
        frames(framesFor(1.1f));
    }
    layer->allPrinceMode = false;
}

TEST_F(MyPagePrinceTest, HoldingThePrinceStillOpensHisDetailAndAMovedFingerDoesNot) {
    recordScreen(SCENE_PRINCE_DETAIL);
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const engine::Vec2 c = princeCentre();

    // 11 points away when the half second is reached: no detail.
    engine::input::touchBegan(0, c.x, c.y);
    frames(1);
    engine::input::touchMoved(0, c.x + 11, c.y);
    frames(framesFor(0.6f));
    engine::input::touchEnded(0, c.x + 11, c.y);
    frames(2);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(layer->uiLocked);
    frames(framesFor(1.1f));

    // Away and back within 10 points before the half second: the detail opens.
    engine::input::touchBegan(0, c.x, c.y);
    frames(1);
    engine::input::touchMoved(0, c.x + 11, c.y);
    frames(1);
    engine::input::touchMoved(0, c.x + 5, c.y);
    // Still held: the change starts at 0.5 s (the layer may be gone by the lift).
    engine::RefPtr<MyPageLayer> held(layer); // no later home can take its address
    ASSERT_TRUE(pumpUntil([&] { return home() != layer || layer->uiLocked; }, 5s));
    engine::input::touchEnded(0, c.x + 5, c.y);
    ASSERT_TRUE(reach(SCENE_PRINCE_DETAIL));
    EXPECT_EQ(opened, std::vector<int>{SCENE_PRINCE_DETAIL});
}

// The left arrow goes to the next prince and the right one to the previous; a press while
// the screen is locked does nothing.
TEST_F(MyPagePrinceTest, ThePrinceArrowsStepThroughTheShownList) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    ASSERT_NE(ui, nullptr);
    const int n = static_cast<int>(layer->shownUserCardIds.size());
    ASSERT_EQ(n, 3);
    struct Case {
        bool left;
        int step;
    } cases[] = {{true, 1}, {false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? "left" : "right");
        const int before = layer->shownIndex;
        (c.left ? ui->getCallbackPrinceChangeLeft() : ui->getCallbackPrinceChangeRight())(ui);
        EXPECT_EQ(layer->shownIndex, (before + c.step + n) % n);
        ASSERT_TRUE(pumpUntil([&] { return !layer->uiLocked && !layer->princeChanging; }, 5s));
    }
    layer->uiLocked = true;
    const int locked = layer->shownIndex;
    ui->getCallbackPrinceChangeLeft()(ui);
    EXPECT_EQ(layer->shownIndex, locked);
    layer->uiLocked = false;
}

// A touch the system cancels leaves nothing behind: no detail for a press that is gone, and
// in the all-prince mode no freed touch in the pinch list.
TEST_F(MyPagePrinceTest, ACancelledTouchOpensNothingAndIsForgotten) {
    recordScreen(SCENE_PRINCE_DETAIL);
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const engine::Vec2 c = princeCentre();
    const float scale = TestAccess::currentPrinceOf(*layer)->getScale();
    engine::input::touchBegan(0, c.x, c.y);
    frames(1);
    ASSERT_TRUE(layer->princeTouched);
    engine::input::touchCancelled(0, c.x, c.y);
    frames(framesFor(0.7f));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(layer->princeTouched);
    EXPECT_FALSE(layer->uiLocked);
    EXPECT_FLOAT_EQ(TestAccess::currentPrinceOf(*layer)->getScale(), scale);

    layer->allPrinceMode = true;
    engine::input::touchBegan(0, c.x, c.y);
    frames(1);
    ASSERT_EQ(layer->allModeTouches.size(), 1u);
    engine::input::touchCancelled(0, c.x, c.y);
    frames(1);
    EXPECT_TRUE(layer->allModeTouches.empty());
    layer->allPrinceMode = false;
}

// Two fingers in the all-prince mode zoom the prince, never past 5.025 nor below 0.175.
TEST_F(MyPagePrinceTest, AnAllPrincePinchStopsAtItsLargestAndSmallestScale) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    layer->allPrinceMode = true;
    layer->multiTouchAllowed = true;
    const engine::Vec2 c = princeCentre();
    engine::input::touchBegan(0, c.x - 5, c.y);
    engine::input::touchBegan(1, c.x + 5, c.y);
    frames(1);
    ASSERT_EQ(layer->allModeTouches.size(), 2u);
    float x = c.x + 5;
    for (int i = 0; i < 40; ++i) { // apart, far enough for a scale above 6
        x += 40;
        engine::input::touchMoved(1, x, c.y);
        frames(1);
    }
    EXPECT_FLOAT_EQ(TestAccess::currentPrinceOf(*layer)->getScale(), 5.025f);
    for (int i = 0; i < 40; ++i) { // together again, far enough for a scale below 0
        x -= 40;
        engine::input::touchMoved(1, x, c.y);
        frames(1);
    }
    EXPECT_FLOAT_EQ(TestAccess::currentPrinceOf(*layer)->getScale(), 0.175f);
    engine::input::touchEnded(1, x, c.y);
    engine::input::touchEnded(0, c.x - 5, c.y);
    frames(1);
    layer->allPrinceMode = false;
}

// In the all-prince mode one finger drags the prince up to ±(half the width + 100 × its zoom
// ratio); a release after a drag changes nothing, a tap with the prince past the edge
// (less 30) changes to the next prince on the right, the previous one on the left.
TEST_F(MyPagePrinceTest, AnAllPrinceDragStopsAtTheEdgesAndATapPastThemChangesThePrince) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const float half = engine::Director::getInstance()->getWinSize().width / 2;
    const int n = static_cast<int>(layer->emotionalPrinces.size());
    ASSERT_GE(n, 3);
    struct Case {
        float dx;
        int step;
    };
    for (const Case& c : {Case{100, 1}, Case{-100, -1}}) {
        SCOPED_TRACE(c.step);
        layer->allPrinceMode = true;
        const int before = layer->shownIndex;
        ASSERT_FLOAT_EQ(TestAccess::princeBaseScaleOf(*layer), 0.8f);
        ASSERT_FLOAT_EQ(TestAccess::currentPrinceOf(*layer)->getScale(), 0.8f);
        const engine::Vec2 at = dragFarFromPrince(engine::Vec2(c.dx, 0));
        const float x = at.x;
        // Pressed, the prince is 0.025 smaller: a zoom ratio of (0.775 - 0.175) / (0.8 - 0.175).
        EXPECT_FLOAT_EQ(TestAccess::currentPrinceOf(*layer)->getScale(), 0.775f);
        EXPECT_NEAR(TestAccess::currentPrinceOf(*layer)->getPositionX(), c.step * (half + 96), 0.01f);
        engine::input::touchEnded(0, x, at.y);
        frames(5);
        EXPECT_EQ(layer->shownIndex, before) << "a drag is no swipe";
        engine::input::touchBegan(0, x, at.y);
        frames(1);
        engine::input::touchEnded(0, x, at.y);
        ASSERT_TRUE(pumpUntil([&] { return layer->shownIndex != before && !layer->uiLocked; }, 5s));
        EXPECT_EQ(layer->shownIndex, (before + c.step + n) % n);
        layer->allPrinceMode = false;
        frames(2);
    }
}

// Up, an all-prince drag stops at half the height + 100 × the zoom ratio; down, that limit
// is lowered further by how far "node_prince" sits above the middle of the window.
TEST_F(MyPagePrinceTest, AnAllPrinceDragUpAndDownStopsAtItsOwnLimits) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    const float halfHeight = engine::Director::getInstance()->getWinSize().height / 2;
    engine::Node* area = layer->getObject("node_prince");
    ASSERT_NE(area, nullptr);
    area->setPositionY(halfHeight + 60); // a node off the middle, so that the lower limit differs
    frames(1);
    const float offY = 60;
    struct Case {
        float dy, limit;
    };
    // Pressed at 0.775 of a base 0.8: 100 × the zoom ratio is 96, as for the sideways drag.
    for (const Case& c : {Case{100, halfHeight + 96}, Case{-100, -(halfHeight + 96) - offY}}) {
        SCOPED_TRACE(c.dy);
        layer->allPrinceMode = true;
        TestAccess::currentPrinceOf(*layer)->setPosition(engine::Vec2(0, 0));
        const engine::Vec2 at = dragFarFromPrince(engine::Vec2(0, c.dy));
        EXPECT_NEAR(TestAccess::currentPrinceOf(*layer)->getPositionY(), c.limit, 0.01f);
        EXPECT_NEAR(TestAccess::currentPrinceOf(*layer)->getPositionX(), 0, 0.01f);
        engine::input::touchEnded(0, at.x, at.y);
        frames(5);
        layer->allPrinceMode = false;
        frames(2);
    }
}

// In the all-prince mode a finger that moves less than 30 points speaks and one that moves
// further does not; a prince of character type 4 is neither dragged nor zoomed.
TEST_F(MyPagePrinceTest, InTheAllPrinceModeOnlyAShortTapSpeaksAndTypeFourStaysPut) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    EmotionalPrince* shown = TestAccess::currentPrinceOf(*layer);
    const std::int64_t card = shown->getCardId();
    const std::string name = std::to_string(card);
    homeVoiceWithFace(card, 2); // the voice's face tells that it was spoken
    layer->allPrinceMode = true;
    auto drag = [&](float dx) {
        const engine::Vec2 at = princeCentre();
        engine::input::touchBegan(0, at.x, at.y);
        frames(1);
        engine::input::touchMoved(0, at.x + dx, at.y);
        frames(1);
        engine::input::touchEnded(0, at.x + dx, at.y);
        frames(2);
    };
    struct Case {
        float dx;
        const char* frame;
    };
    for (const Case& c : {Case{40, "_01"}, Case{20, "_02"}}) {
        SCOPED_TRACE(c.dx);
        drag(c.dx);
        EXPECT_EQ(faceOf(shown).rfind("face_" + name + c.frame, 0), 0u) << faceOf(shown);
        frames(framesFor(0.5f));
    }

    MCardEvolution evolution;
    evolution.cardId = 1;
    evolution.evoAfterCardId = TestAccess::currentDispCardIdOf(*layer);
    evolution.characterType = CharacterType(4);
    MCardEvolutionDao::updateEntity(evolution);
    frames(framesFor(1.1f));
    const engine::Vec2 position = shown->getPosition();
    drag(60);
    EXPECT_EQ(shown->getPosition(), position);
    const engine::Vec2 c = princeCentre();
    const float scale = shown->getScale();
    engine::input::touchBegan(0, c.x - 5, c.y);
    engine::input::touchBegan(1, c.x + 5, c.y);
    frames(1);
    engine::input::touchMoved(1, c.x + 200, c.y);
    frames(1);
    engine::input::touchEnded(1, c.x + 200, c.y);
    engine::input::touchEnded(0, c.x - 5, c.y);
    frames(framesFor(0.3f));
    EXPECT_FLOAT_EQ(shown->getScale(), scale);
    layer->allPrinceMode = false;
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

// The swipe hint plays while the setting or a pending request asks for it, and the
// request is used up; otherwise the hint is hidden.
TEST_F(MyPagePrinceTest, TheSwipeHintPlaysWhenAskedForAndUsesUpTheRequest) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    ConfigMypage* state = ConfigMypage::getInstance();
    struct Case {
        bool setting;
        bool pending;
        bool shown;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.setting) + std::to_string(c.pending));
        CNUserDefault::setBoolForKey(kShowPrincesSwipeKey, c.setting);
        state->swipeArrowPending = c.pending;
        layer->setNodeVisible("node_swipe", !c.shown);
        layer->playSwipeArrow();
        EXPECT_EQ(layer->getNodeVisible("node_swipe"), c.shown);
        EXPECT_FALSE(state->swipeArrowPending);
    }
    CNUserDefault::setBoolForKey(kShowPrincesSwipeKey, true);
}

// A hint run again on the same screen (the home entered anew after a pushed scene) shows
// the arrows the first one hid when their timelines ended.
TEST_F(MyPagePrinceTest, ASecondSwipeHintShowsTheArrowsAgain) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    ASSERT_TRUE(layer->swipeEnabled);
    ASSERT_NE(layer->swipeRightPart, nullptr);
    ASSERT_NE(layer->swipeLeftPart, nullptr);
    CNUserDefault::setBoolForKey(kShowPrincesSwipeKey, true);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        layer->playSwipeArrow();
        EXPECT_TRUE(layer->swipeRightPart->isVisible());
        EXPECT_TRUE(layer->swipeLeftPart->isVisible());
        // As the end of each arrow's timeline leaves it.
        layer->swipeRightPart->setVisible(false);
        layer->swipeLeftPart->setVisible(false);
    }
}

// The all-prince mode stops the swipe hint; with the left column open it waits for the
// column to close, and leaving the mode goes back at once.
TEST_F(MyPagePrinceTest, TheAllPrinceModeWaitsForTheOpenLeftColumnToClose) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    ASSERT_NE(ui, nullptr);
    ui->setAnimationbackLeftTab(MyPageLeftButtons::Open);
    ASSERT_TRUE(pumpUntil([&] { return ui->checkOpenedTab(); }, 5s));
    layer->setNodeVisible("node_swipe", true);

    ui->getCallbackExpand()(ui);
    EXPECT_TRUE(layer->uiLocked);
    EXPECT_FALSE(layer->getObject("node_swipe")->isVisible());
    EXPECT_FALSE(layer->allPrinceMode); // the column is still closing
    ASSERT_TRUE(pumpUntil([&] { return layer->allPrinceMode; }, 5s));
    EXPECT_FALSE(ui->checkOpenedTab());
    layer->uiLocked = false; // as the HUD's own timeline end does

    ui->getCallbackConstract()(ui);
    EXPECT_FALSE(layer->allPrinceMode);
    EXPECT_FALSE(layer->multiTouchAllowed);
}

// The way into the all-prince mode and back, each step freed by the end of the HUD's own
// timeline: the hideout and story pair leaves the screen and comes back, notices are held
// off meanwhile, and the home takes the next press.
TEST_F(MyPagePrinceTest, TheAllPrinceModeAndBackEachEndWithTheHudsTimeline) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome());
    MyPageLayer* layer = home();
    MyPageUiManager* ui = layer->uiManager;
    ASSERT_NE(ui, nullptr);
    engine::Director* director = engine::Director::getInstance();
    const engine::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    auto storyShown = [&] { return screen.intersectsRect(ui->getButtonRectPrinceStoryButton()); };
    ASSERT_TRUE(storyShown());

    ASSERT_NE(layer->informationPopup, nullptr);
    EXPECT_TRUE(layer->informationPopup->enableDetail);

    ui->getCallbackExpand()(ui);
    EXPECT_TRUE(layer->allPrinceMode);
    EXPECT_TRUE(layer->uiLocked);
    EXPECT_FALSE(layer->informationPopup->enableDetail) << "no notice over the hidden HUD";
    ASSERT_TRUE(pumpUntil([&] { return !layer->uiLocked; }, 3s)) << "the HUD's timeline ends";
    EXPECT_FALSE(storyShown());

    ui->getCallbackConstract()(ui);
    EXPECT_FALSE(layer->allPrinceMode);
    EXPECT_TRUE(layer->informationPopup->enableDetail);
    EXPECT_TRUE(layer->uiLocked);
    ASSERT_TRUE(pumpUntil([&] { return !layer->uiLocked; }, 3s)) << "the HUD's timeline ends";
    EXPECT_TRUE(storyShown());
}

TEST_F(MyPagePrinceTest, WithOnePrinceTheSwipeIsOffAndItsHintHidden) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false)); // the road's deck holds one card
    MyPageLayer* layer = home();
    ASSERT_EQ(layer->shownUserCardIds.size(), 1u);
    EXPECT_FALSE(layer->swipeEnabled);
    EXPECT_FALSE(layer->getObject("node_swipe")->isVisible());
    swipe(120, 120);
    EXPECT_EQ(layer->shownIndex, 0);
    EXPECT_FALSE(layer->princeChanging);
}

TEST_F(MyPagePrinceTest, HomeActionsRunOneByOneAndLinksAreReportedOnce) {
    recordScreen(SCENE_FAVORITE_PRINCE);
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    auto link = [](const char* url, int id) {
        engine::ValueMap m;
        m["processType"] = engine::Value(0);
        m["actionUrl"] = engine::Value(url);
        m["actionParam"] = engine::Value("");
        m["mypageActionId"] = engine::Value(id);
        return engine::Value(m);
    };
    // A link without an action, then one that leaves for the favourite prince screen.
    ConfigMypageAction::getInstance()->setMypageActionList(
        {link("NO_SUCH_SCREEN", 7), link("SCENE_FAVORITE_PRINCE", 8)});
    EXPECT_TRUE(MyPageLayer::hasSceneChangeMypageAction() == false);
    server->clearRequests();
    layer->entrySteps.clear();
    EXPECT_FALSE(layer->checkMypageAction());
    ASSERT_EQ(layer->entrySteps.size(), 1u); // itself again, for the second
    EXPECT_TRUE(MyPageLayer::hasSceneChangeMypageAction());
    layer->executeNextAsyncFunction();
    EXPECT_TRUE(layer->uiLocked);
    EXPECT_FALSE(layer->isVisible());
    ASSERT_TRUE(reach(SCENE_FAVORITE_PRINCE));
    std::vector<std::string> ids;
    auto reported = [&] {
        ids.clear();
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == ConfigMypageAction::API_UPDATE)
                ids.push_back(r.paramValue("actionId").value_or("?"));
        return ids.size() >= 2;
    };
    EXPECT_TRUE(pumpUntil(reported, 5s));
    EXPECT_EQ(ids, (std::vector<std::string>{"7", "8"}));
    EXPECT_TRUE(ConfigMypageAction::getInstance()->getMypageActionList().empty());
}

TEST_F(MyPagePrinceTest, AMovieActionLeavesForTheMovieAndKeepsTheRestQueued) {
    recordScreen(SCENE_MOVIE);
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    engine::ValueMap movie;
    movie["processType"] = engine::Value(1);
    engine::ValueMap story;
    story["processType"] = engine::Value(0);
    story["actionUrl"] = engine::Value("SCENE_SCENARIO_SECOND_TOP");
    ConfigMypageAction::getInstance()->setMypageActionList({engine::Value(movie), engine::Value(story)});
    EXPECT_FALSE(MyPageLayer::hasSceneChangeMypageAction()); // a movie is not a link
    server->clearRequests();
    layer->entrySteps.clear();
    EXPECT_TRUE(layer->checkMypageAction());
    ASSERT_TRUE(reach(SCENE_MOVIE));
    EXPECT_EQ(ConfigMypageAction::getInstance()->getMypageActionList().size(), 1u);
    for (const fixture::RecordedRequest& r : server->requests())
        EXPECT_NE(r.apiPath, ConfigMypageAction::API_UPDATE);
}

TEST_F(MyPagePrinceTest, TheTopSalePollActsOnlyOnTheKeyAndEndsWithAnEndedSale) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    engine::ValueMap payment;
    payment["paymentItemId"] = engine::Value(3);
    engine::ValueMap sale;
    sale["flag"] = engine::Value(false);
    sale["sendPaymentDto"] = engine::Value(payment);
    // The home's UI takes the sale the request object holds and starts the poll, whichever
    // reply filled it.
    ConfigMyPageShopSale::getInstance()->setResultMap(sale);
    layer->uiManager->setResultMyPageTopShopSaleMap(engine::ValueMap{});
    layer->showMyPageUI();
    EXPECT_TRUE(layer->isScheduled("shopTopSaleUpdate"));
    EXPECT_FALSE(layer->uiManager->getResultMyPageTopShopSaleMap().empty());

    frames(framesFor(0.3f)); // key off: nothing
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    // The HUD's sale notice, shown.
    std::function<myPageShopSale*(engine::Node*)> findNotice =
        [&findNotice](engine::Node* node) -> myPageShopSale* {
        if (auto* notice = dynamic_cast<myPageShopSale*>(node)) return notice;
        for (engine::Node* child : node->getChildren())
            if (myPageShopSale* found = findNotice(child)) return found;
        return nullptr;
    };
    myPageShopSale* notice = findNotice(layer->uiManager);
    ASSERT_NE(notice, nullptr);
    layer->uiManager->setMyPageShopSaleVisible(true, false);
    engine::UserDefault::getInstance()->setBoolForKey(myPageShopSale::kSaleKey, true);
    frames(framesFor(0.3f));
    ASSERT_NE(layer->getParent(), nullptr);
    auto* ended =
        dynamic_cast<CommonSingleButtonPopup*>(layer->getParent()->getChildByName("CommonSingleButtonPopup"));
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(ended->getTitleLabel(), nullptr);
    EXPECT_EQ(ended->getTitleLabel()->getString(), "活动已经结束");
    EXPECT_FALSE(layer->isScheduled("shopTopSaleUpdate"));
    // Its OK hides the notice; the home stays.
    EXPECT_TRUE(notice->isVisible());
    ended->invokeClickOkButton();
    EXPECT_FALSE(notice->isVisible());
    frames(framesFor(0.5f));
    EXPECT_EQ(home(), layer);

    // A receipt retry asks the manager once, 1000 s later, and never once cancelled. The idle
    // manager answers each ask with its warning.
    int asks = 0;
    const int sink = engine::addLogSink([&asks](engine::LogLevel, const std::string& line) {
        asks += line.find("no registration to send now") != std::string::npos;
    });
    engine::Scheduler* clock = engine::Director::getInstance()->getScheduler();
    layer->sendPurchaseAgain("");
    EXPECT_TRUE(layer->isScheduled("sendDelayPurchase"));
    clock->update(999.0f);
    EXPECT_EQ(asks, 0);
    clock->update(2.0f);
    EXPECT_EQ(asks, 1);
    EXPECT_FALSE(layer->isScheduled("sendDelayPurchase"));
    clock->update(20000.0f);
    EXPECT_EQ(asks, 1);
    layer->sendPurchaseAgain("");
    layer->cancelSendPurchaseAgain("");
    EXPECT_FALSE(layer->isScheduled("sendDelayPurchase"));
    clock->update(2000.0f);
    EXPECT_EQ(asks, 1);
    engine::removeLogSink(sink);

    // A coin pack bought: its message, then the home built anew.
    layer->getParent()->removeChildByName("CommonSingleButtonPopup");
    layer->finishCoinPackBuy(nullptr);
    auto* bought =
        dynamic_cast<CommonSingleButtonPopup*>(layer->getParent()->getChildByName("CommonSingleButtonPopup"));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->getTitleLabel()->getString(), "购买成功");
    engine::RefPtr<MyPageLayer> old(layer);
    bought->invokeClickOkButton();
    ASSERT_TRUE(pumpUntil([&] { return home() && home() != layer && idle(); }, 10s));
    EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
}

// The sale handed to the purchase manager under a cover: the order's fields on the wire and in
// the manager; an unknown sale id clears an earlier sale; the key is spent. A failed order's
// message uncovers the home and builds it anew; a cancel uncovers it in place.
TEST_F(MyPagePrinceTest, TheTopSalePurchaseCoversTheHomeUntilItEnds) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    server->setReply("sales/purchase/start", R"({"status":0,"result":{}})"); // no order number
    MyPageLayer* layer = home();
    const long long account = PlatformUtils::getAccountId<long long>();
    TAccount row = TAccountDao::selectById(account);
    row.accountId = account;
    row.ageCheckStatus = 3;
    TAccountDao::updateEntity(row);
    MSale known;
    known.saleId = 41;
    MSaleDao::updateEntity(known);
    auto menuEnabled = [&layer](const char* button) {
        auto* b = dynamic_cast<engine::ControlButton*>(layer->getGlobalMenu()->getObject(button));
        return b && b->isEnabled();
    };
    auto barEnabled = [&layer] {
        auto* b = dynamic_cast<engine::ControlButton*>(layer->getStatusBar()->getObject("menuButton"));
        return b && b->isEnabled();
    };
    auto startSale = [&](std::optional<int> saleId) {
        engine::ValueMap payment{{"paymentItemId", engine::Value(3)},
                                 {"productId", engine::Value("sale_3")},
                                 {"amount", engine::Value(30)},
                                 {"platformType", engine::Value(2)},
                                 {"itemName", engine::Value("Sale Pack")},
                                 {"itemType", engine::Value(4)},
                                 {"num", engine::Value(60)},
                                 {"bonusNum", engine::Value(15)}};
        if (saleId) payment["saleId"] = engine::Value(*saleId);
        engine::ValueMap sale{{"flag", engine::Value(true)}, {"sendPaymentDto", engine::Value(payment)}};
        ConfigMyPageShopSale::getInstance()->setResultMap(sale);
        PelmoraPurchaseManager::getInstance()->setSaleId(7); // an earlier sale
        engine::UserDefault::getInstance()->setBoolForKey(myPageShopSale::kSaleKey, true);
        server->clearRequests();
        layer->shopTopSaleUpdate(0);
    };

    struct Case {
        std::optional<int> saleId;
        int expectedSale;
    };
    for (const Case& c : {Case{999, 0}, Case{std::nullopt, 0}, Case{41, 41}}) {
        SCOPED_TRACE(c.saleId ? std::to_string(*c.saleId) : "no saleId");
        startSale(c.saleId);
        PelmoraPurchaseManager* manager = PelmoraPurchaseManager::getInstance();
        EXPECT_EQ(testsupport::TestAccess::saleIdOf(*manager), c.expectedSale);
        EXPECT_NE(layer->getChildByTag(MyPageLayer::kCoverTag), nullptr);
        EXPECT_FALSE(menuEnabled("btn_top"));
        EXPECT_FALSE(menuEnabled("btn_shop"));
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(myPageShopSale::kSaleKey, true));
        const SendPayment sent = manager->getSendPayment();
        EXPECT_EQ(sent.paymentItemId, 3);
        EXPECT_EQ(sent.ageGroup, 3);
        EXPECT_EQ(sent.productId, "sale_3");
        EXPECT_EQ(sent.paymentMoney, 30);
        EXPECT_EQ(sent.platformType, 2);
        EXPECT_EQ(sent.itemName, "Sale Pack");
        EXPECT_EQ(sent.itemType, 4);
        EXPECT_EQ(manager->getSendItem().addCoin, 60);
        EXPECT_EQ(manager->getSendItem().addFCoin, 15);
        std::optional<fixture::RecordedRequest> start;
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (const fixture::RecordedRequest& r : server->requests())
                    if (r.apiPath == "sales/purchase/start") start = r;
                return start.has_value();
            },
            5s));
        const cJSON* body = cJSON_GetObjectItemCaseSensitive(start->param.get(), "payment");
        EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(body, "productId")), "sale_3");
        // A second poll while the order is out starts nothing more (the key is spent).
        layer->shopTopSaleUpdate(0);
        frames(framesFor(0.5f));
        int starts = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            starts += r.apiPath == "sales/purchase/start";
        EXPECT_EQ(starts, 1);
        // The order reply without its number ends the purchase with a message.
        CommonSingleButtonPopup* message = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                message = dynamic_cast<CommonSingleButtonPopup*>(
                    layer->getParent()->getChildByName(CommonSingleButtonPopup::kNodeName));
                return message != nullptr && !manager->isBusy();
            },
            5s));
        ASSERT_NE(message->getTitleLabel(), nullptr);
        EXPECT_EQ(message->getTitleLabel()->getString(),
                  CCINIParserManager::getInstance()->getCNLang("00213"));
        if (c.saleId == 41) {
            // The manager's cancel: the same home, uncovered, every button back.
            layer->cancelPurchase("");
            EXPECT_EQ(layer->getChildByTag(MyPageLayer::kCoverTag), nullptr);
            EXPECT_TRUE(menuEnabled("btn_top"));
            EXPECT_TRUE(barEnabled());
            frames(framesFor(0.5f));
            EXPECT_EQ(home(), layer);
            continue;
        }
        message->invokeClickOkButton();
        EXPECT_EQ(layer->getChildByTag(MyPageLayer::kCoverTag), nullptr);
        EXPECT_TRUE(menuEnabled("btn_top"));
        EXPECT_TRUE(menuEnabled("btn_shop"));
        // The home is built anew, the covered one gone from the history.
        engine::RefPtr<MyPageLayer> covered(layer); // the new home cannot take its address
        ASSERT_TRUE(pumpUntil([&] { return home() && home() != layer && idle(); }, 10s));
        EXPECT_EQ(currentType(), SCENE_TOP_PAGE);
        layer = home();
        ASSERT_TRUE(pumpUntil(
            [&] { return !layer->uiLocked && HttpRequestCommon::getInstance()->queueSize() == 0; }, 10s));
    }
}

TEST_F(MyPagePrinceTest, AnUnseenStyleOfAnOwnedPrinceIsAnnouncedOnceAndReportedSeen) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false)); // owns card 10001 as 5000001
    server->setReply("card/style/changeStatus", R"({"status":0,"result":{}})");
    MyPageLayer* layer = home();
    layer->entrySteps.clear();
    EXPECT_FALSE(layer->checkNewPriceStyle()); // no style rows

    MPrinceStyle style;
    style.princeStyleId = 70001;
    style.styleName = "Summer";
    style.baseCardId = 10001;
    MPrinceStyleDao::updateEntity(style);
    MPrinceStyle other = style;
    other.princeStyleId = 70002;
    other.baseCardId = 19999; // a prince the player does not own
    MPrinceStyleDao::updateEntity(other);
    TUserPrinceStyle row;
    row.accountId = 100001;
    row.princeStyleId = 70002;
    TUserPrinceStyleDao::updateEntity(row);
    EXPECT_FALSE(layer->checkNewPriceStyle());

    row.princeStyleId = 70001;
    TUserPrinceStyleDao::updateEntity(row);
    int resumed = 0;
    layer->entrySteps.push_back([&resumed] {
        ++resumed;
        return true;
    });
    server->clearRequests();
    ASSERT_TRUE(layer->checkNewPriceStyle());
    CommonDoubleButtonPopup* popup = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* p = dynamic_cast<CommonDoubleButtonPopup*>(child)) popup = p;
    ASSERT_NE(popup, nullptr);
    // The reply's handling, not only its sending, must be over before the table is read.
    ASSERT_TRUE(
        pumpUntil([&] { return idle() && TUserPrinceStyleDao::selectById(100001, 70001).status == 1; }, 10s));
    frames(framesFor(0.5f));
    std::optional<std::string> sent;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "card/style/changeStatus") sent = r.paramValue("princeStyleId");
    EXPECT_EQ(sent, std::optional<std::string>("70001"));
    EXPECT_EQ(TUserPrinceStyleDao::selectById(100001, 70001).status, 1);

    // One owned copy: closing goes on with the entry steps.
    popup->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(layer->checkNewPriceStyle()); // seen now

    // A style of the card the owned prince evolved from counts for that prince too.
    MCardEvolution evolution;
    evolution.cardId = 10000;
    evolution.evoAfterCardId = 10001;
    MCardEvolutionDao::updateEntity(evolution);
    MPrinceStyle earlier = style;
    earlier.princeStyleId = 70003;
    earlier.baseCardId = 10000;
    MPrinceStyleDao::updateEntity(earlier);
    row.princeStyleId = 70003;
    row.status = 0;
    TUserPrinceStyleDao::updateEntity(row);
    EXPECT_TRUE(layer->checkNewPriceStyle());
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

// An unseen style of prince 10001, the owned prince of the startup scenario.
void announceStyle70001() {
    MPrinceStyle style;
    style.princeStyleId = 70001;
    style.styleName = "Summer";
    style.baseCardId = 10001;
    MPrinceStyleDao::updateEntity(style);
    TUserPrinceStyle row;
    row.accountId = 100001;
    row.princeStyleId = 70001;
    TUserPrinceStyleDao::updateEntity(row);
}

CommonDoubleButtonPopup* stylePopupOf(MyPageLayer* layer) {
    CommonDoubleButtonPopup* popup = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* p = dynamic_cast<CommonDoubleButtonPopup*>(child); p && p->getParent()) popup = p;
    return popup;
}

// A second owned copy makes the close button look again: a style still unseen is announced
// anew and the entry steps wait. With every copy in a warehouse the notice leads to the house
// of the first copy.
TEST_F(MyPagePrinceTest, ASecondCopyAnnouncesTheStyleAgainAndTheNoticeLeadsToItsWarehouse) {
    std::unique_ptr<PrinceWarehouseLayerParameter> shown;
    recordScreen(SCENE_WAREHOUSE_TOP, [&shown](SceneParameter* p) {
        if (auto* w = dynamic_cast<PrinceWarehouseLayerParameter*>(p))
            shown.reset(new PrinceWarehouseLayerParameter(*w));
    });
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    server->setReply("card/style/changeStatus", R"({"status":0,"result":{}})");
    MyPageLayer* layer = home();
    TUserCard copy = TUserCardDao::selectById(5000001);
    copy.userCardId = 5000009;
    TUserCardDao::updateEntity(copy);
    for (auto [userCardId, house] : {std::pair<std::int64_t, int>{5000001, 3}, {5000009, 4}}) {
        TUserCardWarehouseStatus stored;
        stored.userCardId = userCardId;
        stored.houseId = house;
        TUserCardWarehouseStatusDao::updateEntity(stored);
    }
    announceStyle70001();
    int resumed = 0;
    layer->entrySteps = {[&resumed] {
        ++resumed;
        return true;
    }};
    ASSERT_TRUE(layer->checkNewPriceStyle());
    CommonDoubleButtonPopup* first = stylePopupOf(layer);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return idle() && TUserPrinceStyleDao::selectById(100001, 70001).status == 1; }, 10s));
    frames(framesFor(0.5f));
    // The seen mark did not come through: the style is still new at the close.
    TUserPrinceStyle unseen = TUserPrinceStyleDao::selectById(100001, 70001);
    unseen.status = 0;
    TUserPrinceStyleDao::updateEntity(unseen);
    engine::RefPtr<CommonDoubleButtonPopup> held(first); // the second cannot take its address
    first->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(resumed, 0);
    frames(framesFor(0.5f));
    CommonDoubleButtonPopup* second = stylePopupOf(layer);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    second->onClickedNextButton(nullptr, 32);
    ASSERT_TRUE(reach(SCENE_WAREHOUSE_TOP));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->houseId, 3);
    EXPECT_EQ(shown->cardId, 10001);
    TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(MyPagePrinceTest, ANoticeOfAPrinceOutsideTheWarehousesLeadsToHisFamilyInTheList) {
    std::unique_ptr<PrinceListAllLayerParameter> shown;
    recordScreen(SCENE_PRINCE_LIST_ALL, [&shown](SceneParameter* p) {
        if (auto* l = dynamic_cast<PrinceListAllLayerParameter*>(p))
            shown.reset(new PrinceListAllLayerParameter(*l));
    });
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    server->setReply("card/style/changeStatus", R"({"status":0,"result":{}})");
    MyPageLayer* layer = home();
    layer->entrySteps.clear();
    announceStyle70001();
    ASSERT_TRUE(layer->checkNewPriceStyle());
    CommonDoubleButtonPopup* popup = stylePopupOf(layer);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return idle() && TUserPrinceStyleDao::selectById(100001, 70001).status == 1; }, 10s));
    frames(framesFor(0.5f));
    popup->onClickedNextButton(nullptr, 32);
    ASSERT_TRUE(reach(SCENE_PRINCE_LIST_ALL));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cardId, 10001);
    EXPECT_TRUE(shown->isPrinceTabRequested);
    EXPECT_FALSE(shown->isBackedUp);
    EXPECT_TRUE(shown->savedIsPrinceTab);
}

TEST_F(MyPagePrinceTest, TheSavedMemorySetsAreReportedOnceAndNotWhileBothAreEmpty) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    auto reports = [&] {
        std::vector<std::string> params;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == "history/register/registerActionHistory")
                params.push_back(r.paramValue("param").value_or(""));
        return params;
    };
    CNUserDefault::setBoolForKey("pelmora:existence_user_action_send", false);
    MemopiModeLogic::saveNormalMemoryPieceData({0, 0, 0, 0, 0});
    server->clearRequests();
    layer->sendMemoryModeUserAction(); // both sets empty: still due
    frames(framesFor(0.5f));
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(MemopiModeLogic::checkUserActionSend());

    MemopiModeLogic::saveNormalMemoryPieceData({5, -5, 0, 0, 0}); // ids set, though they sum to 0
    layer->sendMemoryModeUserAction();
    layer->sendMemoryModeUserAction(); // once per device
    ASSERT_TRUE(pumpUntil([&] { return !reports().empty(); }, 5s));
    frames(framesFor(0.5f));
    EXPECT_EQ(reports(), std::vector<std::string>{"5、-5、0、0、0、0、0、0、0、0、"});
    EXPECT_TRUE(MemopiModeLogic::checkUserActionSend());
    MemopiModeLogic::saveNormalMemoryPieceData({0, 0, 0, 0, 0});
    CNUserDefault::setBoolForKey("pelmora:existence_user_action_send", false);
}

TEST_F(MyPagePrinceTest, CompensationsFollowOneAnotherBeforeTheNextStepAndOkActsOnce) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    CompensationDto first;
    first.presentTitle = "Sorry\\nagain";
    first.presentMessage = "short";
    first.objectType = 15;
    first.amount = 0;
    CompensationDto second;
    second.presentTitle = "Second";
    for (int i = 0; i < 30; ++i)
        second.presentMessage += "line\\n"; // taller than the view
    second.amount = 5;
    ConfigCompensation::getInstance()->compensationQueue = {first, second};
    int next = 0;
    countNextStep(layer, next);
    auto shown = [this] { return shownCompensation(); };
    layer->entrySteps.push_front([layer] { return layer->showCompensationPopup(); });
    layer->executeNextAsyncFunction();
    CompensationPopup* popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getText("txt_title"), "Sorry\nagain");
    EXPECT_FALSE(popup->getObject("txt_item")->isVisible());     // amount 0
    EXPECT_TRUE(popup->getObject("img_lab_style")->isVisible()); // a style
    EXPECT_TRUE(dynamic_cast<engine::ScrollView*>(popup->getObject("scroll_view"))->isScrollLock());
    EXPECT_EQ(popup->getScrollBar(), nullptr);

    // The back key leaves a compensation alone.
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);

    popup->close();
    popup->close(); // a second tap does nothing
    frames(framesFor(0.5f));
    EXPECT_EQ(next, 0); // the second compensation comes first
    popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getText("txt_title"), "Second");
    EXPECT_TRUE(popup->getObject("txt_item")->isVisible());
    // Taller than the view: it scrolls (and takes the scroll bar where its layout exists).
    EXPECT_FALSE(dynamic_cast<engine::ScrollView*>(popup->getObject("scroll_view"))->isScrollLock());
    popup->close();
    frames(framesFor(0.5f));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(next, 1);
}

// The item a story sent: the first entry of the list only, named by its object (an item
// outside its validity window shows as no item), in one popup whose button goes on once.
TEST_F(MyPagePrinceTest, TheSentItemShowsTheFirstEntryAndGoesOnOnce) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    MItem rose;
    rose.itemId = 501;
    rose.itemName = "Rose";
    rose.validStartDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - 3600);
    rose.validEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now + 3600);
    MItemDao::updateEntity(rose);
    MItem old = rose;
    old.itemId = 502;
    old.itemName = "Old";
    old.validEndDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - 60);
    MItemDao::updateEntity(old);
    MCard prince;
    prince.cardId = 90001;
    prince.name = "Sir Test";
    MCardDao::updateEntity(prince);
    struct Case {
        int objectType;
        std::int64_t objectId;
        const char* captionStart; // nullptr: no caption
    } cases[] = {{2, 501, "Rose:"}, {2, 502, ":"}, {1, 90001, "Sir Test:"}, {15, 7, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectId);
        ConfigReward::getInstance()->questSendItemList = {{c.objectId, c.objectType, 3}, {501, 2, 1}};
        int next = 0;
        countNextStep(layer, next);
        ASSERT_TRUE(layer->showStorySendItemPopup());
        EXPECT_TRUE(ConfigReward::getInstance()->questSendItemList.empty());
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), "StorySendItemPopup");
        int captions = 0;
        for (const std::string& line : popup->getTexts())
            captions += c.captionStart && line.rfind(c.captionStart, 0) == 0;
        EXPECT_EQ(captions, c.captionStart ? 1 : 0);
        frames(framesFor(0.5f));
        popup->pressButton(0);
        popup->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
        EXPECT_EQ(next, 1);
        EXPECT_FALSE(layer->showStorySendItemPopup()); // nothing left
    }
}

// The collaboration reward notice: the fixed present (item 95002991, no count shown) on top of
// the scene, offered again at each entry while its flag holds; closing it goes on.
TEST_F(MyPagePrinceTest, TheCollaborationRewardShowsOnTopAtEachEntryWhileFlagged) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    EXPECT_FALSE(layer->showCollaborationRewardPopup());
    ConfigMypage::getInstance()->serialCampaignViewFlg = true;
    int next = 0;
    countNextStep(layer, next);
    auto shown = [this] { return shownCompensation(); };
    ASSERT_TRUE(layer->showCollaborationRewardPopup());
    CompensationPopup* popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), INT_MAX);
    EXPECT_FALSE(popup->getObject("txt_item")->isVisible()); // amount 0
    popup->close();
    frames(framesFor(0.5f));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(layer->showCollaborationRewardPopup()) << "the flag holds: offered again";
    ASSERT_NE(shown(), nullptr);
    shown()->close();
    frames(framesFor(0.5f));
    ConfigMypage::getInstance()->serialCampaignViewFlg = false;
}

TEST_F(MyPagePrinceTest, FriendPointsShowOnceAndAreConsumed) {
    ASSERT_NO_FATAL_FAILURE(reachUnlockedHome(false));
    MyPageLayer* layer = home();
    EXPECT_FALSE(layer->openGetFriendCoinPopup()); // nobody used the supporter
    ConfigLogin::getInstance()->_supportCount = 5;
    ConfigLogin::getInstance()->_supportAmount = 50;
    ConfigLogin::getInstance()->_supportName = "fx";
    int next = 0;
    layer->entrySteps = {[&next] {
        ++next;
        return true;
    }};
    ASSERT_TRUE(layer->openGetFriendCoinPopup());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "GetFriendCoinPopup");
    EXPECT_EQ(ConfigLogin::getInstance()->_supportCount, 0);
    frames(framesFor(0.5f));
    layer->keyBackClicked(nullptr); // closes it as its button does
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(layer->openGetFriendCoinPopup());

    // One use and several have texts of their own, filled with the name, count and points.
    const struct {
        int count;
        const char* text;
    } cases[] = {{1, "fx used your supporter 1 time: 10 friend points for you."},
                 {5, "fx and others used your supporter 5 times: 10 friend points for you."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ConfigLogin::getInstance()->_supportCount = c.count;
        ConfigLogin::getInstance()->_supportAmount = 10;
        ConfigLogin::getInstance()->_supportName = "fx";
        ASSERT_TRUE(layer->openGetFriendCoinPopup());
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end());
        frames(framesFor(0.5f));
        layer->keyBackClicked(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    }
}

// The shown list from the tables alone.
class MyPageShownListTest : public EngineFixture {
protected:
    void TearDown() override {
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
    }
    static TUserDeck deck(int no, int main, std::vector<std::int64_t> ids) {
        TUserDeck d;
        d.accountId = 1;
        d.deckNo = no;
        d.mainDeckFlg = main;
        for (std::int64_t id : ids) {
            TUserDeckCard c;
            c.userCardId = id;
            d.deckCardList.push_back(c);
        }
        return d;
    }
};

TEST_F(MyPageShownListTest, TheFirstFavouriteSetWinsElseTheFirstMainDeck) {
    EXPECT_TRUE(MyPageLayer::findShownUserCardIdList().empty()); // neither

    TUserDeckDao::updateEntity(deck(1, 0, {1}));
    TUserDeckDao::updateEntity(deck(2, 1, {21, 22, 23, 24, 25}));
    TUserDeckDao::updateEntity(deck(3, 1, {31}));
    EXPECT_EQ(MyPageLayer::findShownUserCardIdList(), (std::vector<std::int64_t>{21, 22, 23, 24, 25}));

    TUserFavoritePrince favourite;
    favourite.accountId = 1;
    favourite.seqNo = 1;
    for (std::int64_t id : {9, 7, 8}) {
        TUserFavoritePrinceCard c;
        c.userCardId = id;
        favourite.cardJson.push_back(c);
    }
    TUserFavoritePrinceDao::updateEntity(favourite);
    EXPECT_EQ(MyPageLayer::findShownUserCardIdList(), (std::vector<std::int64_t>{9, 7, 8}));

    // A first set without cards shows nobody, whatever the deck holds.
    favourite.cardJson.clear();
    TUserFavoritePrinceDao::updateEntity(favourite);
    EXPECT_TRUE(MyPageLayer::findShownUserCardIdList().empty());
}

TEST_F(MyPageShownListTest, NextAndPreviousWrapAroundTheList) {
    MyPageLayer* layer = MyPageLayer::create();
    layer->retain();
    struct Case {
        std::size_t count;
        int index, next, prev;
    } cases[] = {{3, 2, 0, 1}, {3, 0, 1, 2}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        layer->shownUserCardIds.assign(c.count, 5);
        layer->shownIndex = c.index;
        EXPECT_EQ(layer->selectNextShownIndex(), c.next) << c.count << " " << c.index;
        EXPECT_EQ(layer->selectPrevShownIndex(), c.prev) << c.count << " " << c.index;
    }
    layer->release();
}

} // namespace
