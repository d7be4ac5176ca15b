// The battle controller's start-up chain and resume decision, driven with a stub view
// that answers every phase at once by posting the next view event, as a battle with
// nothing to show does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/Scene/quest/QuestBattleModel.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Each phase override goes through step(), which logs the phase's name and posts the number of the
// event that leads on. Dispatch is synchronous, so the phases nest inside one another and a single
// post(1) returns after the last of them has run. The calls list is therefore complete without
// running a frame. resumeQuestBattle() and execReady() post nothing and end the chain.
class StubView : public PelmoraCoreLayer, public QuestBattleView {
public:
    // The stub is handed to the autorelease pool, so the controller that receives it must take its
    // own reference; the test holds a plain pointer.
    static StubView* make() {
        auto* v = new StubView();
        v->init();
        v->autorelease();
        return v;
    }
    mutable std::vector<std::string> calls; // the music cue is asked of a const view too
    std::shared_ptr<ConfigQuestBattle> config;
    // Monsters still to make their first attack. It chooses the branch in
    // beginEnemiesPreemptiveAttack() and is counted down in endEnemyPreemptiveAttack().
    int preemptiveMonsters = 0;
    int restored = 0;
    std::vector<std::string> errors;

    // Event numbers start at 1 and the name table at 0, so post(1) sends kViewEventNames[0]. A
    // number of 0 would index before the table, which is why step() filters it out.
    void post(int number) {
        getEventDispatcher()->dispatchCustomEvent(QuestBattleController::kViewEventNames[number - 1]);
    }
    // The name is logged before the event is posted. The post runs the following phases inside
    // this call, so logging afterwards would list the chain backwards. A next of 0 means the phase
    // posts nothing.
    void step(const char* name, int next) {
        calls.emplace_back(name);
        if (next) post(next);
    }
    void setConfig(std::shared_ptr<ConfigQuestBattle> c) override { config = std::move(c); }
    void restoreSetting() override { ++restored; }
    // Posts no event: the controller itself goes on from the music to the entry or the resume
    // within the same event 1.
    void playStageBgm() const override { calls.emplace_back("playStageBgm"); }
    void resumeQuestBattle() override { step("resume", 0); }
    void entryPartyBeforeQuestStartPhase() override { step("entryPartyBefore", 2); }
    void entryEnemyBeforeQuestStartPhase() override { step("entryEnemyBefore", 3); }
    void playStageEventBeforeTransformStart() override { step("eventBeforeTransform", 4); }
    void beforeTransformEffectPhase() override { step("beforeTransformEffect", 5); }
    void transformEnemyBeforeQuestStartPhase() override { step("transformEnemy", 6); }
    void playStageEventBeforeStageStart() override { step("eventBeforeStageStart", 7); }
    void playQuestStartCutIn() override { step("questStartCutIn", 8); }
    void entryPartyAfterQuestStartPhase() override { step("entryPartyAfter", 9); }
    void playStageStepCutIn() override { step("stageStepCutIn", 10); }
    void playLeaderAndFriendSkillCutIn() override { step("leaderFriendCutIn", 11); }
    void beginLeaderSkillEffect() override { step("leaderSkill", 12); }
    void beginFriendSkillEffect() override { step("friendSkill", 13); }
    void playMemoryPieceSkillCutIn() override { step("memopiCutIn", 14); }
    void beginMemoryPieceSkillEffectAll() override { step("memopiSkill", 15); }
    void playStageEventStageStart() override { step("eventStageStart", 16); }
    void beginRecoveryByStage() override { step("recoveryByStage", 17); }
    // 20 starts the first monster's turn, 25 jumps over the attacks to the stage-start skills.
    void beginEnemiesPreemptiveAttack() override {
        if (preemptiveMonsters > 0)
            step("preemptive", 20);
        else
            step("preemptive", 25);
    }
    // The previous entry in calls tells the two visits of one monster apart. After "preemptive" or
    // "endPreemptive" this is the first visit and 21 brings the controller back here; after
    // "enemySkill" it is the second, and 22 moves on to the tutorial step. At least one phase must
    // have been logged before, since back() needs a non-empty list.
    void beginEnemySkillEffect() override {
        // One effect per monster, then the monster has none left.
        const bool first = calls.back() != "enemySkill";
        step("enemySkill", first ? 21 : 22);
    }
    void beginEnemySkillEffectTutorial() override { step("enemySkillTutorial", 24); }
    // The count drops before it is tested. With two monsters the first end leaves 1 and posts 20
    // for the next one, the second leaves 0 and posts 25.
    void endEnemyPreemptiveAttack() override {
        --preemptiveMonsters;
        step("endPreemptive", preemptiveMonsters > 0 ? 20 : 25);
    }
    void beginPlayerStageStartSkillEffectAll() override { step("stageSkillAll", 27); }
    void beginPlayerStageStartSkillEffect() override { step("stageSkillOne", 27); }
    void beginPlayerStageStartSkillEffectAllAtOnce() override { step("stageSkillAtOnce", 28); }
    // Event numbers do not follow the order of play: 28 leads here, and the lower 18 and 19 then
    // lead to the tutorial step and the ready phase.
    void playBoostItemCutIn() override { step("boostItemCutIn", 18); }
    void playBattleStartSectionTutorial() override { step("sectionTutorial", 19); }
    // The ready phase is where a chain comes to rest, so nothing is posted.
    void execReady() override { step("execReady", 0); }
    // Reached by event 29, the move to the next stage. Its 30 joins the normal chain at the
    // stage-start events.
    void playRingPieceAppearAnimation() override { step("ringPiece", 30); }
    void eventConnectionError(std::string apiPath, engine::Ref*) override { errors.push_back(apiPath); }
};

// Gives each case its own writable directory, account id and fresh singletons, and replaces the
// controller's layout reading with a hook that hands out a StubView.
class QuestBattleControllerTest : public EngineFixture {
protected:
    // The path and the account id are set before the save manager is dropped, so the instance a
    // case then asks for is created under them and leaves the real save data alone.
    void SetUp() override {
        EngineFixture::SetUp();
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-battle-ctl");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        files->setWritablePath(_tmp->path() + "/");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
        // The hook notes which layout was asked for and keeps the newest stub in view. It captures
        // this, so TearDown() has to take it out before the fixture is destroyed.
        testsupport::TestAccess::setViewReader<QuestBattleController>(
            [this](const char* layout) -> engine::Node* {
                layouts.emplace_back(layout);
                view = StubView::make();
                return view;
            });
    }
    // The hook goes first, then the singletons, then the writable path is put back. The temporary
    // directory is deleted last, when nothing points to it any longer.
    void TearDown() override {
        testsupport::TestAccess::setViewReader<QuestBattleController>(nullptr);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
        _tmp.reset();
    }
    // Joining the scene keeps the controller alive after this call. The result is null when
    // create() refuses the scene type or gets no view, so callers check it before use.
    QuestBattleController* open(int sceneType) {
        QuestBattleController* c = QuestBattleController::create(sceneType);
        if (c) scene->addChild(c);
        return c;
    }

    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string oldWritable;
    // Layout names in the order they were asked for, one for each view read.
    std::vector<std::string> layouts;
    // Not owned, and overwritten by the next view read. It must not be used once its controller
    // has gone, unless a reference was taken as in the teardown case.
    StubView* view = nullptr;
};

// The full order for a battle with no preemptive attack. Other cases cut it by position: the first
// 18 entries end with "preemptive", and entry 15 is "eventStageStart". A phase added or moved here
// shifts those offsets.
const std::vector<std::string> kNewBattleChain = {
    "playStageBgm",
    "entryPartyBefore",
    "entryEnemyBefore",
    "eventBeforeTransform",
    "beforeTransformEffect",
    "transformEnemy",
    "eventBeforeStageStart",
    "questStartCutIn",
    "entryPartyAfter",
    "stageStepCutIn",
    "leaderFriendCutIn",
    "leaderSkill",
    "friendSkill",
    "memopiCutIn",
    "memopiSkill",
    "eventStageStart",
    "recoveryByStage",
    "preemptive",
    "stageSkillAll",
    "stageSkillAtOnce",
    "boostItemCutIn",
    "sectionTutorial",
    "execReady",
};

// The battle's card resources are fetched only for a registered player; with nothing started
// the scene change is not held.
TEST_F(QuestBattleControllerTest, PreloadOnlyForARegisteredPlayer) {
    // No account row, a row with status 0, and a row with status 1; the last alone starts the
    // preload.
    struct Case {
        bool row;
        int registerStatus;
        bool started;
    } cases[] = {{false, 0, false}, {true, 0, false}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "/" << c.registerStatus);
        // The rows live in a singleton, so the previous pass's account would otherwise still be
        // there.
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.row) {
            TAccount account;
            account.registerStatus = c.registerStatus;
            TAccountDao::updateEntity(account);
        }
        QuestBattleController* controller = open(SCENE_QUEST_BATTLE);
        ASSERT_NE(controller, nullptr);
        controller->startPreloadResource();
        EXPECT_EQ(!controller->getResourcePreloader()->isInitial(), c.started);
        // Gives a started preload a few frames to finish. For the other two cases the check below
        // shows that a preload not started also counts as finished.
        frames(3);
        EXPECT_TRUE(controller->isFinishedPreloadResource());
        controller->removeFromParent();
    }
    // The fixture's TearDown() does not touch the account rows, so the registered player is
    // removed here.
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(QuestBattleControllerTest, NewBattleRunsTheWholeChainWithinOneEvent) {
    QuestBattleController* c = open(SCENE_QUEST_BATTLE);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(layouts, std::vector<std::string>{QuestBattle::kLayout});
    ASSERT_EQ(c->getView(), view);
    // Comparing shared pointers compares addresses: the view must hold the model's own config
    // object, not an equal copy.
    EXPECT_EQ(view->config, c->getModel()->getConfig());
    // No frame is run between this post and the comparison, so a phase put off to a later frame
    // would be missing from the list.
    view->post(1);
    EXPECT_EQ(view->calls, kNewBattleChain);
}

TEST_F(QuestBattleControllerTest, PreemptiveMonstersAndNextStage) {
    open(SCENE_QUEST_TOP);
    ASSERT_NE(view, nullptr);
    view->preemptiveMonsters = 2;
    view->post(1);
    // The 18 entries up to and including "preemptive". Two monsters then add four names each and
    // the last five entries follow, 31 calls in all.
    std::vector<std::string> expected(kNewBattleChain.begin(), kNewBattleChain.begin() + 18);
    for (int i = 0; i < 2; ++i)
        for (const char* s : {"enemySkill", "enemySkill", "enemySkillTutorial", "endPreemptive"})
            expected.emplace_back(s);
    expected.insert(expected.end(), kNewBattleChain.begin() + 18, kNewBattleChain.end());
    EXPECT_EQ(view->calls, expected);

    // The move to the next stage re-enters at the ring piece and the stage-start events.
    view->calls.clear();
    view->preemptiveMonsters = 0;
    // 29 asks for the next stage. The music, the party's entry and the start cut-ins are not
    // repeated: "ringPiece" and the eight entries from position 15 on make nine calls.
    view->post(29);
    std::vector<std::string> next = {"ringPiece"};
    next.insert(next.end(), kNewBattleChain.begin() + 15, kNewBattleChain.end());
    EXPECT_EQ(view->calls, next);
}

TEST_F(QuestBattleControllerTest, ResumeDecisionAtSceneSetup) {
    // Phases 1 to 6 resume and phase 0 starts anew. The last case keeps phase 2 but has no file,
    // which shows that the phase alone is not enough.
    const struct {
        bool file;
        int phase;
        bool resumes;
    } cases[] = {{true, 2, true}, {true, 1, true}, {true, 3, true},  {true, 4, true},
                 {true, 5, true}, {true, 6, true}, {true, 0, false}, {false, 2, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.file) + "/" + std::to_string(k.phase));
        if (k.file)
            ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(
                          {{"restorePhase", engine::Value(k.phase)}}),
                      PelmoraSaveDataManager::RESULT_SUCCESS);
        else
            PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        QuestBattleController* c = open(SCENE_QUEST_BATTLE);
        ASSERT_NE(c, nullptr);
        // The stub does not read the save file, so the phase is written into the shared config by
        // hand before event 1 triggers the decision.
        view->config->restorePhase =
            static_cast<RestorePhase>(k.phase); // the view reads it from the file on entry
        view->post(1);
        // Stops the case before the list is indexed if too little was logged. Two is the length of
        // the resume path, the shorter one.
        ASSERT_GE(view->calls.size(), 2u);
        EXPECT_EQ(view->calls[0], "playStageBgm");
        if (k.resumes) {
            // The resume phase posts nothing, so the list must end right after it with no entry
            // phase mixed in.
            EXPECT_EQ(view->calls, (std::vector<std::string>{"playStageBgm", "resume"}));
        } else {
            EXPECT_EQ(view->calls, kNewBattleChain);
        }
        // Events go through the shared dispatcher to whoever listens. A controller left in the
        // scene would answer the next case's event 1 as well and its stub would post events of its
        // own.
        c->removeFromParent();
    }
}

// A view that builds none of the phases still reaches the ready phase through the
// phases' own defaults.
class BareView : public engine::Node, public QuestBattleView {
public:
    static BareView* make() {
        auto* v = new BareView();
        v->init();
        v->autorelease();
        return v;
    }
    // Counts arrivals at the ready phase, so a chain that ends there twice can be told from one
    // that ends once.
    int ready = 0;
    void setConfig(std::shared_ptr<ConfigQuestBattle>) override {}
    void restoreSetting() override {}
    void execReady() override { ++ready; }
    void resumeQuestBattle() override {}
};

TEST_F(QuestBattleControllerTest, DefaultPhasesReachTheReadyPhase) {
    BareView* bare = nullptr;
    testsupport::TestAccess::setViewReader<QuestBattleController>(
        [&bare](const char*) -> engine::Node* { return bare = BareView::make(); });
    ASSERT_NE(open(SCENE_QUEST_BATTLE), nullptr);
    // Posts by number without a view at hand, with the same count from 1 as StubView::post().
    QuestBattleView::postViewEventNumber(1);
    EXPECT_EQ(bare->ready, 1);
    QuestBattleView::postViewEventNumber(29); // next stage: ring piece, stage start, same tail
    EXPECT_EQ(bare->ready, 2);
}

TEST_F(QuestBattleControllerTest, RefusedScenesAndMissingView) {
    EXPECT_EQ(QuestBattleController::create(SCENE_TOP_PAGE), nullptr);
    // An empty list shows that the scene type is refused before a layout is read.
    EXPECT_TRUE(layouts.empty());
    // With an accepted scene type but no view, create() has to give null rather than a controller
    // without a view.
    testsupport::TestAccess::setViewReader<QuestBattleController>(
        [](const char*) -> engine::Node* { return nullptr; });
    EXPECT_EQ(QuestBattleController::create(SCENE_QUEST_BATTLE), nullptr);
}

TEST_F(QuestBattleControllerTest, TheLayoutFollowsTheSceneAndTheGatheringDreamQuest) {
    struct Case {
        int sceneType;
        bool dreamQuest;
        const char* layout;
    };
    // The dream layout needs both the quest and an ordinary battle scene. The two tutorial scenes
    // keep the standard layout even with the dream quest's id set.
    const Case cases[] = {
        {SCENE_QUEST_TOP, true, GatheringDreamQuestBattle::kLayout},
        {SCENE_QUEST_BATTLE, true, GatheringDreamQuestBattle::kLayout},
        {SCENE_TUTORIAL_QUEST_BATTLE, true, QuestBattle::kLayout},
        {SCENE_TUTORIAL_SECOND_QUEST_BATTLE, true, QuestBattle::kLayout},
        {SCENE_QUEST_BATTLE, false, QuestBattle::kLayout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneType);
        // The choice is read from the quest config singleton: 212271 selects the dream layout
        // here, 1 does not. It is set before open() because the layout is chosen during creation.
        ConfigQuest::getInstance()->questId = c.dreamQuest ? 212271 : 1;
        // Earlier controllers stay in the scene, so the list is emptied to compare this case's
        // request alone.
        layouts.clear();
        ASSERT_NE(open(c.sceneType), nullptr);
        EXPECT_EQ(layouts, std::vector<std::string>{c.layout});
    }
}

TEST_F(QuestBattleControllerTest, EventsReachTheViewAndLeavingRestoresIt) {
    QuestBattleController* c = open(SCENE_TUTORIAL_SECOND_QUEST_BATTLE);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(layouts, std::vector<std::string>{QuestBattle::kLayout});
    c->eventConnectionError("quest/battle/finish", nullptr);
    EXPECT_EQ(view->errors, std::vector<std::string>{"quest/battle/finish"});
    // Called directly instead of through a scene change; the view's restoreSetting() must run
    // exactly once.
    c->onExitTransitionDidStart();
    EXPECT_EQ(view->restored, 1);
    // The tutorial battle has its fixed party.
    EXPECT_EQ(c->getModel()->getConfig()->getPlayerList().size(), 1u);
}

// The host's exit tears the battle down without an exit step: every listener of the node goes,
// and the layer base's own touch and key listeners are not removed a second time.
TEST_F(QuestBattleControllerTest, TornDownWithoutExitEveryListenerOfTheNodeLeaves) {
    // Created without open(): the controller never joins the scene, so no exit step precedes its
    // destruction.
    QuestBattleController* c = QuestBattleController::create(SCENE_QUEST_BATTLE);
    ASSERT_NE(c, nullptr);
    c->retain();
    c->start();
    ASSERT_TRUE(c->hasTouchListener());
    ASSERT_TRUE(c->hasKeyboardListener());
    // The extra reference keeps the stub readable after the release below. If a view-event
    // listener were left behind, event 1 would add at least the music cue to its calls.
    engine::RefPtr<StubView> kept(view); // outlives its parent, to see what reaches it
    const std::size_t before = kept->calls.size();
    c->release();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        QuestBattleController::kViewEventNames[0]);
    EXPECT_EQ(kept->calls.size(), before);
}

// Unregistering on a live controller removes every listener whose target is its node: the view
// events, the layer base's touch and key listeners and one added by anyone else.
TEST_F(QuestBattleControllerTest, UnregisteringRemovesEveryListenerOfTheNode) {
    QuestBattleController* c = open(SCENE_QUEST_BATTLE);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->hasTouchListener());
    ASSERT_TRUE(c->hasKeyboardListener());
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    int probed = 0;
    // Tied to the controller's node like its own listeners, but registered from outside the class.
    dispatcher->addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create("probe", [&probed](engine::EventCustom*) { ++probed; }), c);
    dispatcher->dispatchCustomEvent("probe");
    // The probe has to fire once first, or its silence after the unregistering would prove
    // nothing.
    ASSERT_EQ(probed, 1);
    const std::size_t before = view->calls.size();

    c->unregisterEventListeners();
    EXPECT_FALSE(c->hasTouchListener());
    EXPECT_FALSE(c->hasKeyboardListener());
    dispatcher->dispatchCustomEvent("probe");
    // Event 1 would start the whole chain if the controller still listened, so an unchanged call
    // count shows its view events are gone too.
    dispatcher->dispatchCustomEvent(QuestBattleController::kViewEventNames[0]);
    EXPECT_EQ(probed, 1);
    EXPECT_EQ(view->calls.size(), before);
    c->removeFromParent(); // the base's teardown finds nothing left to remove
}

} // namespace
