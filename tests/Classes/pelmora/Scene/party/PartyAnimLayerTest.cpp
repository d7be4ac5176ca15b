// The welcome party animation: the prince of the highest rarity (the first of them), the
// reward popup for one party and the message for several, the present-box word, and where
// it moves on to by what the opener named (a missing parameter: home), a due tutorial that
// never comes, a tap during the entrance, and the music on leaving.
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/party/WelcomePartyScreens.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;

engine::ValueMap prince(long long userCardId, long long cardId, int rewards) {
    engine::ValueVector list;
    for (int i = 0; i < rewards; ++i)
        list.push_back(
            engine::Value(engine::ValueMap{{"objectType", engine::Value(9)}, {"count", engine::Value(5)}}));
    engine::ValueMap reward{{"partyRewardList", engine::Value(list)}};
    engine::ValueMap party{{"welcomePartyRewardDto", engine::Value(reward)}};
    engine::ValueMap card{{"userCardId", engine::Value(std::to_string(userCardId))},
                          {"cardId", engine::Value(std::to_string(cardId))}};
    return {{"tUserCard", engine::Value(card)}, {"cardStoryPartyResultDto", engine::Value(party)}};
}

class PartyAnimLayerTest : public screenrecord::RecordedScreenTest<GachaResultLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        for (auto [id, rare] : {std::pair{10, 3}, std::pair{20, 5}, std::pair{30, 5}}) {
            MCard c;
            c.cardId = id;
            c.rare = rare;
            MCardDao::updateEntity(c);
        }
        ConfigGacha::getInstance()->clearPartyData();
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
    }
    PartyAnimLayer* open(PartyAnimLayerParameter* p) {
        layer = dynamic_cast<PartyAnimLayer*>(PartsBase::loadUI(PartyAnimLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(p);
        layer->startPreloadResource();
        addToScene(layer);
        frames(5);
        layer->endAnimation();
        return layer;
    }
    PartyPopupItem* rewardPopup() {
        return dynamic_cast<PartyPopupItem*>(
            engine::Director::getInstance()->getRunningScene()->getChildByName("PartyPopupItem"));
    }
    PartyAnimLayer* layer = nullptr;
};

TEST_F(PartyAnimLayerTest, ShowsTheFirstOfTheHighestRarity) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->createPartyData(prince(1, 10, 1));
    gacha->createPartyData(prince(2, 20, 1));
    gacha->createPartyData(prince(3, 30, 1));
    EXPECT_EQ(testsupport::TestAccess::choosePartyIndexFor<PartyAnimLayer>(gacha->getPartyList()), 1);
    PartyAnimLayerParameter p(SCENE_GACHA_RESULT);
    ASSERT_NE(open(&p), nullptr);
    EXPECT_EQ(PartsBaseReader::getDataLL(testsupport::TestAccess::partyDataOf(*layer), "cardId"), 20);
    layer->dispResultPopup();
    PartyPopupItem* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getObject("node_item")->isVisible()); // the message form for three parties
    layer->dispResultPopup();                                 // a second tap opens no second popup
    int rewards = 0;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        rewards += dynamic_cast<PartyPopupItem*>(child) != nullptr;
    EXPECT_EQ(rewards, 1);
    layer->keyBackClicked(nullptr); // the back key answers it and moves on
    frames(2);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_GACHA_RESULT}));
    EXPECT_EQ(manager->last.returnSceneType, SCENE_GACHA_TOP);
    layer->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(manager->types.size(), 1u); // moved on once
}

TEST_F(PartyAnimLayerTest, OnePartyShowsItsRewardsThenThePresentBox) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->createPartyData(prince(1, 10, 2));
    gacha->setIsPresentBox(true);
    gacha->setNumPresentBox(3);
    PartyAnimLayerParameter p(SCENE_PRINCE_DETAIL);
    ASSERT_NE(open(&p), nullptr);
    layer->dispResultPopup();
    PartyPopupItem* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getObject("node_item")->isVisible());
    EXPECT_FALSE(popup->getObject("node_item3")->isVisible()); // two rewards
    layer->callbackPartyPopupItem();
    EXPECT_NE(engine::Director::getInstance()->getRunningScene()->getChildByName("GachaPopupBase"), nullptr);
    EXPECT_TRUE(manager->types.empty());
    layer->moveNextScene();
    frames(2);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
}

// The party list is shared: one that shrank to a single party after the screen was prepared
// shows that party's rewards, not a party past the list's end.
TEST_F(PartyAnimLayerTest, AListThatShrankShowsTheRewardsOfThePartyLeft) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->createPartyData(prince(1, 10, 1));
    gacha->createPartyData(prince(2, 20, 1));
    gacha->createPartyData(prince(3, 30, 1));
    PartyAnimLayerParameter p(SCENE_PRINCE_DETAIL);
    ASSERT_NE(open(&p), nullptr);
    gacha->clearPartyData();
    gacha->createPartyData(prince(4, 10, 2));
    layer->dispResultPopup();
    PartyPopupItem* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getObject("node_item")->isVisible());
    EXPECT_TRUE(popup->getObject("node_item2")->isVisible());
    EXPECT_FALSE(popup->getObject("node_item3")->isVisible()); // the two rewards of the party left
}

// The tap that shows a due tutorial marks the screen as moving; the tutorial's end, answered
// or failed, still opens the rewards.
TEST_F(PartyAnimLayerTest, TheTutorialsEndOpensTheRewardsAfterTheTapThatShowedIt) {
    ConfigGacha::getInstance()->createPartyData(prince(1, 10, 1));
    PartyAnimLayerParameter p(SCENE_PRINCE_DETAIL);
    ASSERT_NE(open(&p), nullptr);
    layer->setIsMovePage(true); // as the tap that laid the tutorial
    layer->eventConnectionError(ConfigSectionTutorial::kFinishPath, nullptr);
    EXPECT_NE(rewardPopup(), nullptr);
}

// The welcome-party tutorial is due but never comes: its start met an error whose popup was
// closed, or the screen is shown under a type with no tutorial of its own. Either way the
// screen's button opens the rewards.
TEST_F(PartyAnimLayerTest, ATutorialThatNeverComesLeavesTheButtonToTheRewards) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({114});
    struct Case {
        const char* name;
        int shownType;
        int starts;
    } cases[] = {
        // First: no screen has been shown yet, so the current type is none.
        {"a type with no tutorial", 0, 0},
        {"a start that met an error", SCENE_PARTY_ANIM, 1},
    };
    TAccount account;
    account.accountId = 100001;
    account.registerStatus = 1; // the first-run tutorial is over
    TAccountDao::updateEntity(account);
    TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    registerWelcomePartyScreens();
    server->setReply("tutorial/exec/start",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    for (const Case& c : cases) {
        ConfigGacha::getInstance()->clearPartyData();
        ConfigGacha::getInstance()->createPartyData(prince(1, 10, 1));
        PartyAnimLayerParameter p(SCENE_GACHA_RESULT);
        // Builds a screen of that type (dropped unshown), which makes it the current type.
        if (c.shownType) manager->PelmoraSceneManager::createTopLayer(c.shownType, &p);
        const int before = count("tutorial/exec/start");
        ASSERT_NE(open(&p), nullptr) << c.name;
        if (c.starts) {
            ASSERT_TRUE(pumpUntil(
                [&] {
                    return layer->getCurrentPopup() &&
                           layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
                },
                5s))
                << c.name;
            const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
            const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
            ASSERT_NE(closeAt, labels.end()) << c.name;
            layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
        }
        frames(20);
        waitIdle();
        EXPECT_EQ(count("tutorial/exec/start") - before, c.starts) << c.name;
        engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
        layer->btnEvent(button.get(), PartsBase::kTouchUpInside);
        EXPECT_NE(rewardPopup(), nullptr) << c.name;
        if (PartyPopupItem* popup = rewardPopup()) popup->removeFromParent();
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The screen's button while the entrance transition runs (the animation has begun) opens
// nothing; once the transition is over it opens the rewards.
TEST_F(PartyAnimLayerTest, ATapDuringTheEntranceOpensNothing) {
    ConfigGacha::getInstance()->createPartyData(prince(1, 10, 1));
    PartyAnimLayerParameter p(SCENE_PRINCE_DETAIL);
    layer = dynamic_cast<PartyAnimLayer*>(PartsBase::loadUI(PartyAnimLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(&p);
    layer->startPreloadResource();
    engine::RefPtr<engine::Scene> incoming(engine::Scene::create());
    incoming->addChild(layer);
    incoming->onEnter(); // the transition has begun and not ended
    EXPECT_TRUE(layer->isAnimating());
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    layer->btnEvent(button.get(), PartsBase::kTouchUpInside);
    EXPECT_EQ(incoming->getChildByName("PartyPopupItem"), nullptr);
    incoming->onEnterTransitionDidFinish();
    layer->btnEvent(button.get(), PartsBase::kTouchUpInside);
    EXPECT_NE(incoming->getChildByName("PartyPopupItem"), nullptr);
    EXPECT_TRUE(manager->types.empty());
    incoming->onExitTransitionDidStart();
    incoming->onExit();
    incoming->removeAllChildren();
    layer = nullptr;
}

// Entered with no music playing, the screen leaves the next screen's music as it is.
TEST_F(PartyAnimLayerTest, WithNoMusicBeforeItLeavingKeepsTheNextScreensMusic) {
    SoundCues sound({{1, "00002", 5000, true, 0, 0}, {2, "17001", 500, false, 1, 0}});
    ConfigGacha::getInstance()->createPartyData(prince(1, 10, 1));
    PartyAnimLayerParameter p(SCENE_PRINCE_DETAIL);
    ASSERT_NE(open(&p), nullptr);
    PelmoraSoundManager* music = PelmoraSoundManager::getInstance();
    ASSERT_EQ(music->getCurrentBgmCueName(), "");
    music->playBGM("00002", true); // the next screen's, begun before this one has gone
    sound.started();
    layer->removeFromParent();
    layer = nullptr;
    EXPECT_EQ(music->getCurrentBgmCueName(), "00002");
    EXPECT_TRUE(sound.started().empty());
}

TEST_F(PartyAnimLayerTest, WhereItMovesOn) {
    struct Case {
        int mode;
        int scene;
    } cases[] = {{9, SCENE_GACHA_TOP},
                 {13, SCENE_PUZZLE_MISSION_EXCHANGE},
                 {5, SCENE_GACHA_EXCHANGE},
                 {7, SCENE_QUEST_MAP_DETAIL},
                 {11, SCENE_JEWEL_EXCHANGE}};
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::gachaResultReturnSceneFor<PartyAnimLayer>(c.mode), c.scene)
            << c.mode;
    ConfigGacha::getInstance()->createPartyData(prince(1, 10, 1));
    ASSERT_NE(open(nullptr), nullptr); // opened without a parameter: home
    layer->moveNextScene();
    frames(2);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_TOP_PAGE}));
}

// The reward popup answered by its button opens the present popup while it closes: a back key
// then answers the present popup (moving on once) and opens no second one; a tap on a popup
// the back key answered does nothing more.
TEST_F(PartyAnimLayerTest, TheBackKeyFindsOnlyThePopupStillWaitingForAnAnswer) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->createPartyData(prince(1, 10, 2));
    gacha->setIsPresentBox(true);
    gacha->setNumPresentBox(3);
    PartyAnimLayerParameter p(SCENE_PRINCE_DETAIL);
    ASSERT_NE(open(&p), nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto presents = [scene] {
        int n = 0;
        for (engine::Node* child : scene->getChildren())
            n += dynamic_cast<GachaPopupBase*>(child) != nullptr;
        return n;
    };
    layer->dispResultPopup();
    frames(30);
    PartyPopupItem* item = rewardPopup();
    ASSERT_NE(item, nullptr);
    auto* ok = dynamic_cast<engine::ControlButton*>(item->getObject("btn_ok"));
    ASSERT_NE(ok, nullptr);
    engine::RefPtr<PartyPopupItem> keepItem(item);
    item->btnEvent(ok, PartsBase::kTouchUpInside);
    EXPECT_EQ(presents(), 1);
    auto* present = dynamic_cast<GachaPopupBase*>(scene->getChildByName("GachaPopupBase"));
    ASSERT_NE(present, nullptr);
    engine::RefPtr<GachaPopupBase> keepPresent(present);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(presents(), 1) << "the closing reward popup is answered already";
    frames(2);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
    item->btnEvent(ok, PartsBase::kTouchUpInside);
    EXPECT_EQ(presents(), 1);
    layer->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(manager->types.size(), 1u);
}

} // namespace
