// The chains after a battle: which screens open and which requests go, in order, for the
// kinds of quest, supporter and drops; a failed quest-finish request that holds the chain
// until its retry succeeds.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "tests/Classes/pelmora/Scene/quest/QuestResultFixture.h"

namespace {

using namespace std::chrono_literals;

// Drives the real after-battle chain frame by frame against the fixture's server and compares the
// recorded screens and requests with fixed lists. The fixture's recording fills opened and
// lastBuilt, runChain resumes the chain whenever a new screen has settled, and calls() tells what
// reached the server. The chain manager, the quest config and the draw config are singletons, and
// the DAO rows are shared too, so state has to be reset between cases. The result screen must be
// running before a chain starts, because it is the listener handed to the manager and the scene
// the chain leaves.
class QuestResultSequenceManagerTest : public QuestResultFixture {
protected:
    void SetUp() override {
        QuestResultFixture::SetUp();
        for (int type : {SCENE_QUEST_RESULT, SCENE_QUEST_RESULT_TREASURE, SCENE_EVENT_ANIM,
                         SCENE_QUEST_FRIEND, SCENE_PUZZLE_MISSION_RESULT, SCENE_SCENARIO_PLAY_TOP,
                         SCENE_TUTORIAL_BASE, SCENE_QUEST_LIST, SCENE_TOP_PAGE})
            recordScreen(type);
        app->runWithSceneExec(SceneBuildInfo(SCENE_QUEST_RESULT, nullptr));
        // Waiting for idle as well as the type lets the scene change finish first. The result
        // screen records itself here, which is why the list is emptied straight after.
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_QUEST_RESULT && idle(); }, 10s));
        opened.clear();
    }
    // Runs the chain, letting every screen it opens hand control back, until it rests on
    // a screen that ends it (or nothing more opens).
    std::vector<int> runChain(const std::function<void(INetworkManager*)>& start) {
        auto* manager = QuestResultSequenceManager::getInstance();
        // Taken before start, so a screen built inside that call still counts as new. Reading it
        // afterwards would make the first wait time out.
        std::size_t handled = opened.size();
        start(lastBuilt);
        // The cap ends the test even if a chain keeps reopening screens. A stranger with a drop
        // takes three rounds: treasure, friend, then the quest list, which breaks out.
        for (int round = 0; round < 12; ++round) {
            // A screen may be built within the call that opens it.
            if (!pumpUntil([&] { return opened.size() > handled && idle(); }, 5s)) break;
            handled = opened.size();
            const int type = opened.back();
            // These screens are not resumed, so whatever the chain still has queued behind them
            // does not run and does not show in the result.
            if (type == SCENE_QUEST_LIST || type == SCENE_TOP_PAGE || type == SCENE_TUTORIAL_BASE ||
                type == SCENE_SCENARIO_PLAY_TOP)
                break;
            manager->resumeSequence(lastBuilt);
        }
        // Returns all that was recorded, including entries from before start, so callers empty the
        // list first.
        return opened;
    }
};

struct ChainCase {
    const char* name;
    // Runs after the defaults of the loop below are set, so a case states only how it differs from
    // a finished quest with a friend's support.
    std::function<void(ConfigQuest&)> arrange;
    std::vector<int> screens;
    std::vector<std::string> requests;
};

TEST_F(QuestResultSequenceManagerTest, EachKindOfQuestOpensItsScreensInOrder) {
    const engine::ValueVector oneDrop{
        engine::Value(engine::ValueMap{{"o", engine::Value(2)}, {"i", engine::Value(5)}})};
    const std::vector<ChainCase> cases = {
        {"friend, no drops", [](ConfigQuest&) {}, {SCENE_QUEST_LIST}, {"quest/play/finish"}},
        {"home as return scene",
         [](ConfigQuest& q) { q.returnSceneId = SCENE_LAST; },
         {SCENE_TOP_PAGE},
         {"quest/play/finish"}},
        {"stranger with a drop",
         [&](ConfigQuest& q) {
             // The two settings open separate screens: the drop brings the treasure screen and the
             // stranger brings the friend screen after it.
             q.configSupporter.isFriend = false;
             q.dropList = oneDrop;
         },
         {SCENE_QUEST_RESULT_TREASURE, SCENE_QUEST_FRIEND, SCENE_QUEST_LIST},
         {"quest/play/finish"}},
        {"NPC supporter",
         [](ConfigQuest& q) {
             // Not a friend, yet no friend screen is expected, because the NPC flag rules it out.
             q.configSupporter.isFriend = false;
             q.configSupporter.isNpc = true;
         },
         {SCENE_QUEST_LIST},
         {"quest/play/finish"}},
        {"given up with a stranger",
         [](ConfigQuest& q) {
             // Giving up drops the friend screen a stranger would otherwise bring, while the
             // finish request is still sent.
             q.configSupporter.isFriend = false;
             q.isGiveUp = true;
         },
         {SCENE_QUEST_LIST},
         {"quest/play/finish"}},
        {"ranking event with points",
         [](ConfigQuest& q) {
             q.isRankingEvent = true;
             q.point = 30;
         },
         {SCENE_EVENT_ANIM, SCENE_QUEST_LIST},
         {"quest/play/finish"}},
        {"puzzle mission",
         [](ConfigQuest& q) { q.isPuzzleMission = true; },
         {SCENE_PUZZLE_MISSION_RESULT, SCENE_QUEST_LIST},
         {}},
        {"new clear with an after story",
         [](ConfigQuest& q) {
             // runChain stops at the story without resuming, so the empty request list means that
             // nothing was sent before the story opened.
             MQuest row = MQuestDao::selectById(1001);
             row.questAfterStoryId = 77;
             MQuestDao::updateEntity(row);
             q.questNewClear = true;
         },
         {SCENE_SCENARIO_PLAY_TOP},
         {}},
        {"forced tutorial with a drop",
         [&](ConfigQuest& q) {
             // Status 0 puts the account in the tutorial, so the chain ends on the tutorial screen
             // instead of the quest list and sends no finish request.
             TAccount a = TAccountDao::selectById(kAccount);
             a.registerStatus = 0;
             TAccountDao::updateEntity(a);
             q.dropList = oneDrop;
         },
         {SCENE_QUEST_RESULT_TREASURE, SCENE_TUTORIAL_BASE},
         {}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags set by the previous case go with the old instance. The fixture's quest pointer
        // must be fetched again at once, since it would otherwise point at the destroyed object.
        ConfigQuest::destroyInstance();
        quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->returnSceneId = SCENE_QUEST_LIST;
        quest->configSupporter.isFriend = true;
        // A fresh row rather than the stored one, so the story id 77 set by one case does not
        // reach the next.
        MQuest row;
        row.questId = 1001;
        row.questGroupId = 101;
        MQuestDao::updateEntity(row);
        // Puts back the status that the tutorial case sets to 0, keeping the account's other
        // fields.
        TAccount a = TAccountDao::selectById(kAccount);
        a.registerStatus = 1;
        TAccountDao::updateEntity(a);
        c.arrange(*quest);
        server->clearRequests();
        opened.clear();
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_RESULT, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return opened.size() == 1 && idle(); }, 10s));
        opened.clear();
        // Read before the chain runs, because the chain clears the flag, as checked below.
        const bool gaveUp = quest->isGiveUp;
        EXPECT_EQ(
            runChain([](INetworkManager* l) { QuestResultSequenceManager::getInstance()->startSequence(l); }),
            c.screens);
        EXPECT_EQ(calls(), c.requests);
        if (gaveUp) {
            EXPECT_FALSE(quest->isGiveUp);
            // The steps behind the give-up check stay queued and never ran.
            EXPECT_EQ(QuestResultSequenceManager::getInstance()->sequenceList.size(), 3u);
        }
    }
}

TEST_F(QuestResultSequenceManagerTest, TheGiveUpChainShowsTheEventThenReturns) {
    quest->isRankingEvent = true;
    quest->point = 12;
    quest->isGiveUp = true;
    EXPECT_EQ(runChain([](INetworkManager* l) {
                  QuestResultSequenceManager::getInstance()->startPointEventGiveupSequence(l);
              }),
              (std::vector<int>{SCENE_EVENT_ANIM, SCENE_QUEST_LIST}));
    // Unlike the give-up case of startSequence, this chain sends no finish request.
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(quest->isGiveUp);
    EXPECT_EQ(QuestResultSequenceManager::getInstance()->sequenceList.size(), 1u);
}

TEST_F(QuestResultSequenceManagerTest, TheStoryOnlyChainReturnsToTheListItStartedFrom) {
    auto* manager = QuestResultSequenceManager::getInstance();
    manager->startAfterStoryOnlySequence(lastBuilt);
    ASSERT_TRUE(pumpUntil([&] { return opened.size() == 1 && idle(); }, 5s));
    EXPECT_EQ(opened.back(), SCENE_SCENARIO_PLAY_TOP);
    // The manager remembers the scene that was current at the start, here the result screen, and
    // the resume below goes back to it.
    EXPECT_EQ(manager->questListSceneType, SCENE_QUEST_RESULT);
    manager->resumeSequence(lastBuilt);
    ASSERT_TRUE(pumpUntil([&] { return opened.size() == 2 && idle(); }, 5s));
    EXPECT_EQ(opened.back(), SCENE_QUEST_RESULT);
}

TEST_F(QuestResultSequenceManagerTest, ThePartyAnimationAndTheStoryOpenWithWhatTheyNeedToHandBack) {
    // Stays -1 if the callback never runs or its cast fails, as an ASSERT inside a lambda leaves
    // just the lambda. The check after the chain then fails too.
    int partyNext = -1;
    ScenarioLayerParameter story;
    recordScreen(SCENE_PARTY_ANIM, [&](SceneParameter* p) {
        auto* party = dynamic_cast<PartyAnimLayerParameter*>(p);
        ASSERT_NE(party, nullptr);
        partyNext = party->nextSceneType;
    });
    recordScreen(SCENE_SCENARIO_PLAY_TOP, [&](SceneParameter* p) {
        auto* s = dynamic_cast<ScenarioLayerParameter*>(p);
        ASSERT_NE(s, nullptr);
        // Copied by value, so the checks after the chain do not depend on how long the parameter
        // lives.
        story = *s;
    });
    MQuest row = MQuestDao::selectById(1001);
    // Above the signed 32-bit limit of 2147483647: passing through an int would turn it into
    // -294967173.
    row.questAfterStoryId = 4000000123LL;
    MQuestDao::updateEntity(row);
    quest->questNewClear = true;
    // Too large even for unsigned 32 bits, where it would be cut to 705032711.
    quest->userCardId = 5000000007LL;
    // One welcome party opened by the drops.
    ConfigGacha::getInstance()->createPartyData(engine::ValueMap{
        {"cardStoryPartyResultDto",
         engine::Value(engine::ValueMap{
             {"welcomePartyRewardDto", engine::Value(engine::ValueMap{{"rewardId", engine::Value(1)}})}})}});
    EXPECT_EQ(
        runChain([](INetworkManager* l) { QuestResultSequenceManager::getInstance()->startSequence(l); }),
        (std::vector<int>{SCENE_PARTY_ANIM, SCENE_SCENARIO_PLAY_TOP}));
    EXPECT_EQ(partyNext, 22);
    EXPECT_EQ(story.userCardId, 5000000007LL);
    EXPECT_EQ(story.nextSceneType, quest->getRetiredSceneId());
    EXPECT_EQ(story.storyId, 4000000123LL);
    EXPECT_EQ(story.questId, 1001);
    EXPECT_TRUE(story.storyIds.empty());
    // Drops the welcome party with the singleton, so that later tests do not open its animation.
    ConfigGacha::destroyInstance();
}

TEST_F(QuestResultSequenceManagerTest, TheDrawAnimationStartsAtItsFirstCardInTheQuestMode) {
    recordScreen(SCENE_GACHA_ANIM);
    // A start value other than 0 makes the reset to the first card visible.
    ConfigGacha::getInstance()->setGachaAnimeIndex(3);
    quest->dropList = engine::ValueVector{engine::Value(engine::ValueMap{{"i", engine::Value(5)}}),
                                          engine::Value(engine::ValueMap{{"o", engine::Value(1)}})};
    QuestResultSequenceManager::getInstance()->startGachaAnim();
    ASSERT_TRUE(pumpUntil([&] { return !opened.empty() && idle(); }, 5s));
    EXPECT_EQ(opened.back(), SCENE_GACHA_ANIM);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimeIndex(), 0);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), ConfigGacha::GACHA_ANIM_MODE_QUEST_RESULT);
    ConfigGacha::destroyInstance();
}

// What the current screen hears while the chain waits for the finish reply.
struct Heard : INetworkManager {
    // The prefix keeps a success and a failure of the same request apart.
    std::vector<std::string> events;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string p, engine::Ref*) override { events.push_back("end " + p); }
    void eventConnectionError(std::string p, engine::Ref*) override { events.push_back("error " + p); }
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
};

TEST_F(QuestResultSequenceManagerTest, AFailedFinishHoldsTheChainUntilItsRetrySucceeds) {
    // 2: an error status; 99: a status the request layer lets through as a success.
    for (int status : {2, 99}) {
        SCOPED_TRACE(status);
        server->clearRequests();
        opened.clear();
        fixture::Fault fault;
        fault.replyStatus = status;
        // The fault applies to one request, so the retry gets a normal reply.
        fault.count = 1;
        server->setFault("quest/play/finish", fault);
        Heard screen;
        QuestResultSequenceManager::getInstance()->startSequence(&screen);
        ASSERT_TRUE(pumpUntil([&] { return !screen.events.empty(); }, 5s));
        EXPECT_EQ(screen.events, std::vector<std::string>{"error quest/play/finish"});
        // Gives a chain that wrongly went on time to open a screen before the check that none did.
        frames(30);
        EXPECT_TRUE(opened.empty());

        // Sent through the quest, not the manager, yet its success still releases the waiting
        // chain.
        quest->sendApi(ConfigQuest::PLAY_FINISH); // the screen's retry
        ASSERT_TRUE(pumpUntil([&] { return !opened.empty() && idle(); }, 5s));
        EXPECT_EQ(opened, std::vector<int>{SCENE_QUEST_LIST});
        EXPECT_EQ(calls(), (std::vector<std::string>{"quest/play/finish", "quest/play/finish"}));
        // The listener heard only the failure: the success belongs to the chain.
        EXPECT_EQ(screen.events.size(), 1u);
        // The listener is local to this pass of the loop, so the quest must not keep a pointer to
        // it.
        quest->setDelegate(nullptr);
    }
}

} // namespace
