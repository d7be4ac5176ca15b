// The result sequence's coin, story-reward and score-attack screens from their layouts: each
// hands control back once, the coin screen's rate at rest without a bonus, the story screen
// built from its type offers the first story reward and plays it, the score-attack result
// waits for its opening and for its badges.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/event/EventAnimCoinLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimStoryRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventScoreAttackResultLayer.h"
#include "Classes/pelmora/Scene/event/EventScreens.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/quest/AreaScoreBadgePopup.h"
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/TestAccess.h"

namespace {

// Fixture for the result screens. A test fills the shared config objects, opens a screen with open
// or openStoryScreen, drives it by back key or button events, and then reads getIsMovePage and the
// scene types recorded in manager->types.
class EventResultStepsTest : public screenfixture::ScreenRequestTest {
protected:
    // The screen goes first and two frames run without it, while the base fixture is still up; the
    // base is torn down last.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // Stores the layer in screen before the caller checks it, so a test that stops at a failed
    // ASSERT still has its layer removed by TearDown. A failed open stores null, which TearDown
    // skips. One screen is remembered at a time, so a test that opens several removes each itself.
    template <class T> T* open(const char* layout) {
        T* layer = openScreen<T>(layout);
        screen = layer;
        return layer;
    }
    // The reply's battle result taken, then the story screen opened: its story popup.
    EventRewardPopup* openStoryScreen(const std::string& reply, EventAnimStoryRewardLayer*& layer) {
        // The reply goes into ConfigEvent before the layer opens, because the story reward is
        // looked up from there and not handed to the layer.
        ConfigEvent::getInstance()->setupRankingBattleResult(
            CCJSONConverter::getInstance()->dictionaryFrom(reply.c_str()));
        layer = open<EventAnimStoryRewardLayer>(EventAnimStoryRewardLayer::kLayout);
        if (!layer) return nullptr;
        // The popup is looked up after ten frames. The result is null both when the layer failed
        // to open and when no EventRewardPopup has that name; the layer parameter tells the two
        // apart.
        frames(10);
        return dynamic_cast<EventRewardPopup*>(layer->getChildByName(EventAnimStoryRewardLayer::kRewardName));
    }
    // Must be null or a node still in the scene. A test that removes its layer early sets this
    // back to null, or TearDown would use a node that may be gone.
    engine::Node* screen = nullptr;
};

TEST_F(EventResultStepsTest, TheCoinScreenRestsItsRateAndGoesOnOnce) {
    ConfigQuest::getInstance()->setEventCoinTotal(0);
    auto* layer = open<EventAnimCoinLayer>(EventAnimCoinLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    // The texts are read after 70 frames, so the check is on what the screen settles on and not on
    // a value passing through.
    frames(70);
    auto* detail = dynamic_cast<PartsBase*>(layer->getChildByName(EventAnimCoinLayer::kDetailName));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getText("txt_numUpEffect"), "--");
    EXPECT_EQ(detail->getText("txt_num"), "0");
    // No stage coins is no single stage: the list area shows, with an empty list.
    EXPECT_TRUE(detail->getNodeVisible("node_base_point_area"));
    EXPECT_FALSE(detail->getNodeVisible("_basePointNode"));
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->getIsMovePage());
    // Taken after the first back key has left the screen. The second back key and the centre
    // button must add no scene change, however many the first one asked for.
    const std::size_t changes = manager->types.size();
    layer->keyBackClicked(nullptr);
    detail->invokeButtonEvent("btn_center");
    EXPECT_EQ(manager->types.size(), changes);
}

// The skill coin bonus as "× r.rr" of its percentage, "--" without one; a single stage shows its
// coins in the base line instead of a list.
TEST_F(EventResultStepsTest, TheCoinScreenWritesItsRateAndASingleStagesCoins) {
    // The drops below name item 7001, so its row has to exist with the event coin type before the
    // screen opens.
    MItem coin;
    coin.itemId = 7001;
    coin.itemType = 6; // an event coin
    MItemDao::updateEntity(coin);
    // A null base means the base line is not checked, which is the case with several stages, where
    // the list shows instead.
    struct Case {
        int bonus; // the reply's skillCoinBonus
        const char* rate;
        std::vector<int> stageCoins;
        bool listShown;
        const char* base;
    };
    // The rate is 1 + bonus / 100 with two decimals: 20 gives 1.20 and 5 gives 1.05. A bonus of 0
    // gives "--" and not 1.00. One stage hides the list, two show it.
    const Case cases[] = {
        {20, "\xC3\x97 1.20", {12345}, false, "12,345"},
        {5, "\xC3\x97 1.05", {100, 200}, true, nullptr},
        {0, "--", {7}, false, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->skillCoinBonusRate = c.bonus;
        quest->setEventCoinTotal(0);
        // Both lists live on the shared quest object and are emptied together, since the second
        // holds indexes into the first. Left over drops would add stages to the next case.
        quest->dropList.clear();
        quest->dropIndexListByPlayIndex.clear();
        for (int coins : c.stageCoins) {
            // The index is pushed before its drop, so the list's current size is the position the
            // drop is about to take. Coins {100, 200} give the index lists {0} and {1}, one for
            // each stage.
            quest->dropIndexListByPlayIndex.push_back({static_cast<int>(quest->dropList.size())});
            quest->dropList.push_back(engine::Value(engine::ValueMap{
                {"o", engine::Value(2)}, {"i", engine::Value(7001)}, {"c", engine::Value(coins)}}));
        }
        auto* layer = open<EventAnimCoinLayer>(EventAnimCoinLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        frames(5);
        auto* detail = dynamic_cast<PartsBase*>(layer->getChildByName(EventAnimCoinLayer::kDetailName));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getText("txt_numUpEffect"), c.rate);
        EXPECT_EQ(detail->getNodeVisible("node_base_point_area"), c.listShown);
        if (c.base) {
            EXPECT_EQ(detail->getText("txt_numBase"), c.base);
        }
        // Each case removes its own layer and clears screen, because the next open overwrites the
        // pointer and TearDown would then miss the earlier layer.
        layer->removeFromParent();
        screen = nullptr;
        frames(2);
    }
    // The rate stays on the shared quest object. TheCoinScreenRestsItsRateAndGoesOnOnce expects
    // "--" without setting a rate itself, so it depends on 0 here.
    ConfigQuest::getInstance()->skillCoinBonusRate = 0;
}

TEST_F(EventResultStepsTest, TheFirstStoryRewardIsOfferedAndReadOnce) {
    // Three point rewards, of which the first has another object type and the next two are stories
    // (type 14). The search has to pass over the first and stop at 801, not 802. The ids arrive as
    // strings and are compared as numbers.
    const std::string reply =
        R"({"status":0,"result":{"eventQuestBattleResDto":{"isEventOpen":1,"pointRewardList":[)"
        R"({"pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]},)"
        R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"801","count":1}]},)"
        R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"802","count":1}]}],"guildPointRewardList":[]}}})";
    EventAnimStoryRewardLayer* layer = nullptr;
    ASSERT_NE(openStoryScreen(reply, layer), nullptr);
    EXPECT_EQ(
        EventAnimStoryRewardLayer::getStoryRewardGameObjectId(EventAnimStoryRewardLayer::getStoryReward()),
        801);
    manager->types.clear();
    // The first call leaves for the story. The repeat and the call for the next scene must then do
    // nothing, so the recorded list holds exactly one scene.
    layer->goToScenarioScene();
    layer->goToScenarioScene();
    layer->goToNextScene();
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    auto* story = dynamic_cast<ScenarioSecondLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->storyId, 801);
    // Compared with the screen's own rule and not a fixed scene, since the answer depends on the
    // quest and party state. TheStoryReturnsToThePartyThenTheAfterStoryThenTheQuestsScene checks
    // the rule itself.
    EXPECT_EQ(story->nextSceneType, testsupport::TestAccess::storyReturnSceneOf<EventAnimStoryRewardLayer>());
}

// The result sequence asks for the story screen by its type, and the type builds it from its
// layout with the story popup up.
TEST_F(EventResultStepsTest, ADueStoryRewardIsAskedForByTypeAndThatTypeBuildsItsScreen) {
    ConfigEvent::getInstance()->setupRankingBattleResult(CCJSONConverter::getInstance()->dictionaryFrom(
        R"({"status":0,"result":{"eventQuestBattleResDto":{"isEventOpen":1,"pointRewardList":[)"
        R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"801","count":1}]}],)"
        R"("guildPointRewardList":[]}}})"));
    ConfigQuest* quest = ConfigQuest::getInstance();
    // The flag belongs to the shared quest object. It is put back right after the sequence call
    // and before the ASSERT, so a failure here cannot leave it set for other tests.
    const bool wasRanking = quest->isRankingEvent;
    quest->isRankingEvent = true;
    manager->types.clear();
    QuestResultSequenceManager::getInstance()->startStoryReward();
    quest->isRankingEvent = wasRanking;
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_EVENT_ANIM_STORY_REWARD});

    registerEventScreens();
    ASSERT_TRUE(PelmoraSceneFactory::hasScreen(SCENE_EVENT_ANIM_STORY_REWARD));
    // The factory is called directly, so the layer comes back outside any scene. The screens are
    // unregistered before the result is checked, which keeps a failed check from leaving them
    // registered.
    engine::Layer* built = PelmoraSceneFactory::build(*manager, SCENE_EVENT_ANIM_STORY_REWARD, nullptr);
    auto* layer = dynamic_cast<EventAnimStoryRewardLayer*>(built);
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
    ASSERT_NE(layer, nullptr);
    // Adding the layer to the running scene lets the frames below drive it, and setting screen
    // hands its removal to TearDown.
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    screen = layer;
    frames(12);
    EXPECT_NE(dynamic_cast<EventRewardPopup*>(layer->getChildByName(EventAnimStoryRewardLayer::kRewardName)),
              nullptr);
}

// Without a story in the point list the guild's is offered; read later goes through the guidance
// popup, which the back key reaches too, and the sequence resumes once.
TEST_F(EventResultStepsTest, TheGuildStoryIsOfferedAndReadLaterResumesTheSequenceOnce) {
    const std::string reply =
        R"({"status":0,"result":{"eventQuestBattleResDto":{"isEventOpen":1,"pointRewardList":[)"
        R"({"pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]}],"guildPointRewardList":[)"
        R"({"pointRewardResultDtoList":[{"objectType":14,"objectId":"901","count":1}]}]}}})";
    int resumed = 0;
    // This queued step shows when the screen hands control back: resumed rises each time it is
    // run. It refers to a local variable, so it must not stay in the shared list after the test,
    // which empties the list at its end.
    QuestResultSequenceManager::getInstance()->sequenceList.push_back([&resumed] { ++resumed; });
    EventAnimStoryRewardLayer* layer = nullptr;
    EventRewardPopup* popup = openStoryScreen(reply, layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(
        EventAnimStoryRewardLayer::getStoryRewardGameObjectId(EventAnimStoryRewardLayer::getStoryReward()),
        901);
    // The expected subtitle is read from the language table, so a change of wording there does not
    // break the test.
    EXPECT_EQ(popup->getText("txt_sub_title"), CCINIParserManager::getInstance()->getCNLang("00397"));

    manager->types.clear();
    // Read later does not resume the sequence by itself. It brings up the guidance popup, and
    // resumed stays 0 until that popup is answered with the second back key.
    layer->keyBackClicked(nullptr); // the story popup's read later
    frames(10);
    ASSERT_NE(layer->getChildByName("EventStoryPlayablePopup"), nullptr);
    EXPECT_EQ(resumed, 0);
    layer->keyBackClicked(nullptr); // the guidance popup's button
    EXPECT_EQ(resumed, 1);
    // Once the sequence has resumed, neither the story nor another back key may act. resumed stays
    // at 1 and no scene is asked for.
    layer->goToScenarioScene();
    layer->keyBackClicked(nullptr);
    frames(5);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(manager->types.empty());
    QuestResultSequenceManager::getInstance()->sequenceList.clear();
}

// Where the story returns to: the party animation first, then an after-battle story, then the
// quest's own way back.
TEST_F(EventResultStepsTest, TheStoryReturnsToThePartyThenTheAfterStoryThenTheQuestsScene) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // The row's id has to match the quest id set below, or its after-battle story would not be
    // found.
    MQuest row;
    row.questId = 7001;
    row.questAfterStoryId = 55;
    MQuestDao::updateEntity(row);
    quest->questId = 7001;
    quest->setReturnSceneId(32);
    // The row already has an after-battle story here, yet the quest's own scene 32 is the answer.
    // The story counts only for a newly cleared quest, as the next step shows by changing that
    // flag alone.
    quest->setQuestNewClear(false);
    EXPECT_EQ(testsupport::TestAccess::storyReturnSceneOf<EventAnimStoryRewardLayer>(), 32);
    quest->setQuestNewClear(true);
    EXPECT_EQ(testsupport::TestAccess::storyReturnSceneOf<EventAnimStoryRewardLayer>(),
              SCENE_SCENARIO_PLAY_TOP);
    ConfigGacha::getInstance()->createPartyData(engine::ValueMap{
        {"tUserCard", engine::Value(engine::ValueMap{{"userCardId", engine::Value("5")}})},
        {"cardStoryPartyResultDto",
         engine::Value(engine::ValueMap{
             {"welcomePartyRewardDto", engine::Value(engine::ValueMap{{"gold", engine::Value(1)}})}})}});
    // Makes sure the reply really produced a party. Without one, the next check would fail for a
    // reason unrelated to the order. The quest is still newly cleared, so the party has to win
    // over the after-battle story.
    ASSERT_FALSE(ConfigGacha::getInstance()->getPartyList().empty());
    EXPECT_EQ(testsupport::TestAccess::storyReturnSceneOf<EventAnimStoryRewardLayer>(), SCENE_PARTY_ANIM);
    // The party data, clear flag and return scene sit on shared objects, so they are changed back
    // before other tests run.
    ConfigGacha::getInstance()->clearPartyData();
    quest->setQuestNewClear(false);
    quest->setReturnSceneId(271);
    MQuestDao::getInstance()->resetEntities(nullptr, false, false);
}

// Both rules are called without opening a screen, so this needs no fixture. An area badge's number
// is the owned count less the new rewards, plus its place from one: 5 - 3 + 1 = 3 for the first.
TEST(EventScoreAttackResultRules, WhereTheBadgePopupsStart) {
    auto badges = [](std::vector<int> statuses) {
        std::vector<QuestBadgeRewardDto> out;
        for (int s : statuses) {
            QuestBadgeRewardDto d;
            d.status = s;
            out.push_back(d);
        }
        return out;
    };
    // The start is the index of the first badge with status 1. {0, 1} gives 1. With none due the
    // result is the list's size, so {0, 0} gives 2 and an empty list gives 0, both just past the
    // end.
    const struct {
        std::vector<int> statuses;
        int first;
    } cases[] = {{{}, 0}, {{1}, 0}, {{0, 1}, 1}, {{0, 0}, 2} /* none due */};
    for (const auto& c : cases)
        EXPECT_EQ(
            testsupport::TestAccess::firstQuestBadgeIndexOf<EventScoreAttackResultLayer>(badges(c.statuses)),
            c.first)
            << c.statuses.size();
    // Three area rewards, five of nine owned after the play: 3, 4 and 5 of 9.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(testsupport::TestAccess::areaBadgeCountOf<EventScoreAttackResultLayer>(5, 3, i), 3 + i);
}

TEST_F(EventResultStepsTest, TheScoreResultWaitsForItsOpeningAndGoesOnOnce) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setTotalScore(0);
    // The damage is what the base score line shows, written with a thousands separator: 1234
    // becomes "1,234".
    quest->setTotalDamage(1234);
    auto* layer = open<EventScoreAttackResultLayer>(EventScoreAttackResultLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    engine::Node* next = layer->getObject("btn_next");
    ASSERT_NE(next, nullptr);
    manager->types.clear();
    layer->btnEvent(next, PartsBase::kTouchUpInside); // the opening still runs
    EXPECT_FALSE(layer->getIsMovePage());
    frames(30);
    EXPECT_EQ(layer->getText("txt_base_score"), "1,234");
    EXPECT_EQ(layer->getText("txt_score"), "0"); // a score of 0 is not counted
    // No skip was pressed. A score of 0 has nothing to count, so the screen already treats its
    // count as over and next is free to leave.
    EXPECT_TRUE(layer->isSkipped());
    // A release outside the button counts as a press as well, and this one leaves the screen.
    layer->btnEvent(next, PartsBase::kTouchUpOutside);
    EXPECT_TRUE(layer->getIsMovePage());
    const std::size_t changes = manager->types.size();
    layer->btnEvent(next, PartsBase::kTouchUpInside);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(manager->types.size(), changes);
}

TEST_F(EventResultStepsTest, ASkippedCountWithANewBestOpensTheBadgesInTurnBeforeNext) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // The destructor also runs when an ASSERT returns early, so the score, flag and badge lists
    // are cleared on each way out.
    struct Reset { // the result stays with the shared quest object otherwise
        ConfigQuest* q;
        ~Reset() {
            q->setTotalScore(0);
            q->isHighScore = false;
            q->questBadgeRewardDtoList.clear();
            q->areaBagdeRewardList.clear();
        }
    } reset{quest};
    quest->setTotalScore(5000);
    quest->isHighScore = true;
    // Status 2 is not due and status 1 is, so the quest popup has something to show, beginning at
    // index 1 of this list.
    QuestBadgeRewardDto earlier, earned;
    earlier.status = 2;
    earned.status = 1;
    quest->questBadgeRewardDtoList = {earlier, earned};
    quest->areaBagdeRewardList = {AreaBagdeReward{}};
    auto* layer = open<EventScoreAttackResultLayer>(EventScoreAttackResultLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    engine::Node* next = layer->getObject("btn_next");
    engine::Node* skip = layer->getObject("btn_dummy");
    ASSERT_TRUE(next && skip);
    // The score becomes visible when the count starts. The check below confirms that it is still
    // running, as otherwise the skip would test nothing.
    ASSERT_TRUE(pumpUntil([&] { return layer->getNodeVisible("txt_score"); }, std::chrono::seconds(5)));
    EXPECT_FALSE(layer->isSkipped()) << "counting";
    layer->btnEvent(skip, PartsBase::kTouchUpInside);
    frames(1); // the count's next step takes the skip
    EXPECT_EQ(layer->getText("txt_score"), "5,000") << "the total at once";
    // Both popups are looked up by tag on each call, 101 for quests and 102 for areas. They are
    // removed when closed, so a pointer kept from earlier could refer to a node that is gone.
    auto quests = [&] { return dynamic_cast<QuestScoreBadgePopup*>(layer->getChildByTag(101)); };
    auto areas = [&] { return dynamic_cast<AreaScoreBadgePopup*>(layer->getChildByTag(102)); };
    ASSERT_NE(quests(), nullptr) << "a skipped new best opens the first popup at once";
    engine::Node* icon = layer->getObject("node_highScoreIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getChildrenCount(), 1u);
    manager->types.clear();
    layer->btnEvent(next, PartsBase::kTouchUpInside); // a popup is open
    EXPECT_FALSE(layer->getIsMovePage());
    layer->keyBackClicked(nullptr); // closes the quest popup
    // Closing the first popup and opening the second takes some frames, so the wait is for both:
    // the quest popup gone and the area popup there.
    ASSERT_TRUE(
        pumpUntil([&] { return quests() == nullptr && areas() != nullptr; }, std::chrono::seconds(5)));
    layer->btnEvent(next, PartsBase::kTouchUpInside);
    EXPECT_FALSE(layer->getIsMovePage());
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return areas() == nullptr; }, std::chrono::seconds(5)));
    frames(2);
    EXPECT_EQ(quests(), nullptr) << "each popup once";
    layer->keyBackClicked(nullptr); // nothing due: the back key is next
    EXPECT_TRUE(layer->getIsMovePage());
}

// The skip is pressed, and the very next step is long enough to finish the count anyway. Both
// reasons to end fall in one step, and the ending, with its icon and popup, must still happen
// once.
TEST_F(EventResultStepsTest, ASkipWhoseStepReachesTheCountsEndEndsItOnce) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    struct Reset {
        ConfigQuest* q;
        ~Reset() {
            q->setTotalScore(0);
            q->isHighScore = false;
            q->questBadgeRewardDtoList.clear();
            // The frame interval is set on the shared Director, so it is restored here too in case
            // the test stops while the long step is in force.
            engine::Director::getInstance()->setAnimationInterval(1.0 / 30.0);
        }
    } reset{quest};
    quest->setTotalScore(5000);
    quest->isHighScore = true;
    QuestBadgeRewardDto earned;
    earned.status = 1;
    quest->questBadgeRewardDtoList = {earned};
    auto* layer = open<EventScoreAttackResultLayer>(EventScoreAttackResultLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    engine::Node* skip = layer->getObject("btn_dummy");
    engine::Node* icon = layer->getObject("node_highScoreIcon");
    ASSERT_TRUE(skip && icon);
    ASSERT_TRUE(pumpUntil([&] { return layer->getNodeVisible("txt_score"); }, std::chrono::seconds(5)));
    layer->btnEvent(skip, PartsBase::kTouchUpInside);
    engine::Director::getInstance()->setAnimationInterval(1.0); // one step covers the rest of the count
    frames(1);
    // Set back at once, so that the two frames that follow are of normal length. They give a
    // second icon or popup time to appear if the count ended twice.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 30.0);
    frames(2);
    EXPECT_EQ(layer->getText("txt_score"), "5,000");
    EXPECT_EQ(icon->getChildrenCount(), 1u) << "one icon";
    // Counts the children with the tag, because getChildByTag returns a single node and would hide
    // a second popup.
    int popups = 0;
    for (engine::Node* child : layer->getChildren())
        popups += child->getTag() == 101 ? 1 : 0;
    EXPECT_EQ(popups, 1) << "one badge popup";
}

TEST_F(EventResultStepsTest, LeavingWaitsForTheSkippedCountToEnd) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    struct Reset {
        ConfigQuest* q;
        ~Reset() { q->setTotalScore(0); }
    } reset{quest};
    quest->setTotalScore(5000);
    struct Case {
        const char* name;
        bool backKey;
    };
    // The button and the back key are separate ways out, so each gets a fresh screen and has to
    // respect the same wait.
    for (const Case& c : {Case{"btn_next", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        auto* layer = open<EventScoreAttackResultLayer>(EventScoreAttackResultLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        engine::Node* next = layer->getObject("btn_next");
        engine::Node* skip = layer->getObject("btn_dummy");
        ASSERT_TRUE(next && skip);
        auto leave = [&] {
            if (c.backKey)
                layer->keyBackClicked(nullptr);
            else
                layer->btnEvent(next, PartsBase::kTouchUpInside);
        };
        ASSERT_TRUE(pumpUntil([&] { return layer->getNodeVisible("txt_score"); }, std::chrono::seconds(5)));
        layer->btnEvent(skip, PartsBase::kTouchUpInside);
        leave(); // the count ends only in its next step
        EXPECT_FALSE(layer->getIsMovePage());
        // One frame lets the count take the skip and write the full total. The same leave call
        // that was refused before it is accepted after it.
        frames(1);
        EXPECT_EQ(layer->getText("txt_score"), "5,000");
        leave();
        EXPECT_TRUE(layer->getIsMovePage());
        layer->removeFromParent();
        screen = nullptr;
        frames(2);
    }
}

TEST_F(EventResultStepsTest, ANewBestWithoutItsIconHolderStillOpensTheBadgesAndLetsNextGoOn) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    struct Reset {
        ConfigQuest* q;
        ~Reset() {
            q->setTotalScore(0);
            q->isHighScore = false;
            q->questBadgeRewardDtoList.clear();
        }
    } reset{quest};
    // The edited layout is made before the screen opens and stays in scope until the test ends.
    // Its only change is that the holder for the new best icon is missing.
    testsupport::EditedLayout older(EventScoreAttackResultLayer::kLayout,
                                    testsupport::EditedLayout::withoutMember("node_highScoreIcon"));
    ASSERT_TRUE(older.ok());
    quest->setTotalScore(700);
    quest->isHighScore = true;
    QuestBadgeRewardDto earned;
    earned.status = 1;
    quest->questBadgeRewardDtoList = {earned};
    auto* layer = open<EventScoreAttackResultLayer>(EventScoreAttackResultLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    // Confirms that the screen was built from the edited layout; with the holder present the test
    // would pass without proving anything.
    ASSERT_EQ(layer->getObject("node_highScoreIcon"), nullptr);
    engine::Node* next = layer->getObject("btn_next");
    ASSERT_NE(next, nullptr);
    auto popup = [&] { return dynamic_cast<QuestScoreBadgePopup*>(layer->getChildByTag(101)); };
    // No skip is pressed here, so the count of 700 runs to its own end. The missing holder must
    // cost no more than the icon, and the badge popup still has to open.
    ASSERT_TRUE(pumpUntil([&] { return popup() != nullptr; }, std::chrono::seconds(5)))
        << "the counted total goes on to the badges";
    EXPECT_EQ(layer->getText("txt_score"), "700");
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popup() == nullptr; }, std::chrono::seconds(5)));
    manager->types.clear();
    // This test sets no area reward, so the quest popup is the last one and next leaves as soon as
    // it has closed.
    layer->btnEvent(next, PartsBase::kTouchUpInside);
    EXPECT_TRUE(layer->getIsMovePage());
}

} // namespace
