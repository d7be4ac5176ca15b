#include "Classes/zelklib/scene/ApplicationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CoreLayer.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

int g_deleted = 0;
struct CountedParameter : SceneParameter {
    ~CountedParameter() override { ++g_deleted; }
};

struct TestSceneManager : SceneManager {
    bool makeScenes = true;
    std::vector<int> built;
    int pops = 0;
    std::function<void()> whileBuilding; // what the screen being built does
    engine::Layer* createTopLayer(int sceneType, SceneParameter*) override {
        if (!makeScenes) return nullptr;
        built.push_back(sceneType);
        if (whileBuilding) whileBuilding();
        return CoreLayer::create();
    }
    void popScene() override { ++pops; }
};

struct RecordingWaitManager : IWaitManager {
    std::vector<std::string> calls;
    void waitrunWithScene(const SceneBuildInfo& i) override {
        calls.push_back("run " + std::to_string(i.sceneType));
    }
    void waitchangeScene(const SceneBuildInfo& i) override {
        calls.push_back("change " + std::to_string(i.sceneType));
    }
    void waitPushScene(const SceneBuildInfo& i) override {
        calls.push_back("push " + std::to_string(i.sceneType));
    }
    void waitPopScene() override { calls.push_back("pop"); }
    void waitChangePreviousScene() override { calls.push_back("previous"); }
};

} // namespace

class ApplicationManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app = ApplicationManager::getInstance();
        app->clearSceneHistory();
        app->unLock();
        app->setWaitManager(nullptr);
        sceneManager = new TestSceneManager();
        app->setSceneManager(sceneManager);
        frames(2); // let earlier removed parameters go
        g_deleted = 0;
    }
    void TearDown() override {
        app->clearSceneHistory();
        app->setSceneManager(nullptr);
        app->setWaitManager(nullptr);
        app->unLock();
        EngineFixture::TearDown();
        sceneManager->release();
    }
    std::vector<int> history() const {
        std::vector<int> types;
        for (const auto& e : app->getSceneHistory())
            types.push_back(e.sceneType);
        return types;
    }
    // Fills the history newest first without running scenes.
    void seed(std::vector<int> newestFirst) {
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
            app->pushSceneExec({*it, nullptr});
        sceneManager->built.clear();
    }

    ApplicationManager* app = nullptr;
    TestSceneManager* sceneManager = nullptr;
};

TEST_F(ApplicationManagerTest, EmptyHistoryQueriesAndPreviousChange) {
    EXPECT_EQ(app->getPreviousSceneId(), 0);
    EXPECT_FALSE(app->hasPreviousScene());
    app->changePreviousScene();
    RecordingWaitManager wait;
    app->setWaitManager(&wait);
    app->lock();
    app->changePreviousScene();
    EXPECT_TRUE(wait.calls.empty());
    EXPECT_TRUE(sceneManager->built.empty());
}

TEST_F(ApplicationManagerTest, PreviousAndUnrepeatedPrevious) {
    seed({5, 5, 7});
    EXPECT_EQ(app->getPreviousSceneId(), 5);
    EXPECT_EQ(app->getUnrepeatedPreviousSceneId(), 7);
    app->clearSceneHistory();
    seed({5, 7});
    EXPECT_EQ(app->getPreviousSceneId(), 7);
    EXPECT_EQ(app->getUnrepeatedPreviousSceneId(), 0);
    EXPECT_EQ(app->getSceneInfoStackById(7).sceneType, 7);
    EXPECT_EQ(app->getSceneInfoStackById(9).sceneType, 0);
}

TEST_F(ApplicationManagerTest, BackToParentRemovesUpToTheMatch) {
    seed({3, 2, 1}); // C, B, A
    app->backToParentSceneExec({2, nullptr});
    EXPECT_EQ(history(), (std::vector<int>{2, 1}));
    app->backToParentSceneExec({9, nullptr});
    EXPECT_EQ(history(), (std::vector<int>{9, 2, 1}));
}

TEST_F(ApplicationManagerTest, DeleteBackSceneDropsTheEntryBehindTheCurrentOne) {
    seed({3, 2, 1}); // C, B, A
    app->deleteBackScene();
    EXPECT_EQ(history(), (std::vector<int>{3, 1}));
    app->deleteBackScene();
    app->deleteBackScene(); // only the current scene is left: nothing
    EXPECT_EQ(history(), (std::vector<int>{3}));
}

TEST_F(ApplicationManagerTest, PushAndPopKeepThePushedEntry) {
    app->runWithSceneExec({1, nullptr});
    app->pushSceneExec({2, nullptr});
    app->popSceneExec();
    EXPECT_EQ(sceneManager->pops, 1);
    EXPECT_EQ(history(), (std::vector<int>{2, 1}));
}

// A change the scene manager cannot make leaves the history as it was; the parameter stays
// the scene manager's to free (the game's frees it, this one leaves it to the test).
TEST_F(ApplicationManagerTest, NoSceneMadeLeavesHistory) {
    auto* held = new CountedParameter();
    app->pushSceneExec({1, held});
    sceneManager->makeScenes = false;
    auto* p = new CountedParameter();
    app->changeSceneExec({2, p});
    EXPECT_EQ(history(), (std::vector<int>{1}));
    EXPECT_EQ(g_deleted, 0);
    EXPECT_FALSE(app->holdsParameter(p));
    EXPECT_TRUE(app->holdsParameter(held));
    delete p; // never taken by the history
}

// Without a scene manager nothing builds the screen: each road frees the parameter it was given,
// but never one the history still holds.
TEST_F(ApplicationManagerTest, WithoutASceneManagerAGivenParameterIsFreed) {
    auto* held = new CountedParameter();
    app->pushSceneExec({1, held});
    app->setSceneManager(nullptr);
    EXPECT_FALSE(app->changeSceneExec({2, new CountedParameter()}));
    app->pushSceneExec({3, new CountedParameter()});
    app->runWithSceneExec({4, new CountedParameter()});
    EXPECT_EQ(g_deleted, 3);
    EXPECT_FALSE(app->changeSceneExec({5, held}));
    EXPECT_EQ(g_deleted, 3);
    EXPECT_TRUE(app->holdsParameter(held));
    EXPECT_EQ(history(), (std::vector<int>{1}));

    // One held for a wait manager and asked again once the manager is gone.
    RecordingWaitManager wait;
    app->setSceneManager(sceneManager);
    app->setWaitManager(&wait);
    app->lock();
    const SceneBuildInfo later(6, new CountedParameter());
    app->changeSceneExec(later);
    app->unLock();
    app->setSceneManager(nullptr);
    EXPECT_FALSE(app->changeSceneExec(later));
    EXPECT_EQ(testsupport::TestAccess::waitingParameterCount(*app), 0u);
    EXPECT_EQ(g_deleted, 4);
    app->setSceneManager(sceneManager);
}

TEST_F(ApplicationManagerTest, LockedChangesGoToTheWaitManager) {
    seed({1, 2});
    RecordingWaitManager wait;
    app->lock();
    // Without a wait manager a locked change still happens.
    app->changeSceneExec({3, nullptr});
    EXPECT_EQ(history(), (std::vector<int>{3, 1, 2}));
    app->setWaitManager(&wait);
    app->runWithSceneExec({4, nullptr});
    app->pushSceneExec({5, nullptr});
    app->popSceneExec();
    app->changeSceneExec({6, nullptr});
    app->changePreviousScene();
    EXPECT_EQ(wait.calls, (std::vector<std::string>{"run 4", "push 5", "pop", "change 6", "previous"}));
    EXPECT_EQ(history(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(sceneManager->built, (std::vector<int>{3}));
    app->unLock();
    app->changePreviousScene();
    EXPECT_EQ(history(), (std::vector<int>{1, 2}));
}

// A locked change's parameter stays the manager's until the change runs: a waiter that drops the
// change (or goes first) leaves it to be freed with the manager, never lost.
TEST_F(ApplicationManagerTest, AWaitingChangeKeepsItsParameterUntilItRuns) {
    RecordingWaitManager wait;
    app->setWaitManager(&wait);
    app->lock();
    auto* ran = new CountedParameter();
    const SceneBuildInfo later(7, ran);
    app->changeSceneExec(later);
    app->changeSceneExec(later); // asked again while still locked: held once
    app->pushSceneExec({8, new CountedParameter()});
    app->runWithSceneExec({9, new CountedParameter()});
    EXPECT_EQ(testsupport::TestAccess::waitingParameterCount(*app), 3u);
    app->unLock();
    app->changeSceneExec(later); // the waiter runs it: the history owns it now
    EXPECT_EQ(testsupport::TestAccess::waitingParameterCount(*app), 2u);
    EXPECT_EQ(history(), (std::vector<int>{7}));
    app->clearSceneHistory();
    frames(2);
    g_deleted = 0;
    app->setSceneManager(nullptr);
    app->setWaitManager(nullptr);
    EXPECT_EQ(testsupport::TestAccess::removedParameterCount(*app),
              1u);                                          // the run one, left for the next change
    testsupport::TestAccess::destroy<ApplicationManager>(); // the two dropped ones go with it
    EXPECT_EQ(g_deleted, 3);
    app = ApplicationManager::getInstance();
    app->setSceneManager(sceneManager);
}

TEST_F(ApplicationManagerTest, RemovedParametersLiveUntilTheNextChangedSceneEnters) {
    auto* pa = new CountedParameter();
    auto* pb = new CountedParameter();
    app->changeSceneExec({1, pa});
    frames(3);
    app->changeSceneExec({2, pb});
    frames(3);
    app->deletePreviousScene(); // drops B from the history: its parameter is still alive
    app->deletePreviousScene(); // only one entry left: nothing
    EXPECT_EQ(testsupport::TestAccess::removedParameterCount(*app), 1u);
    EXPECT_EQ(g_deleted, 0);
    app->pushSceneExec({3, nullptr}); // a push arms nothing
    frames(20);
    EXPECT_EQ(g_deleted, 0);
    app->changeSceneExec({4, nullptr});
    app->changeSceneExec({5, nullptr}); // both scenes hold the snapshot
    frames(30);
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(testsupport::TestAccess::removedParameterCount(*app), 0u);
    app->clearSceneHistory();
    frames(2);
    EXPECT_EQ(g_deleted, 1); // pa waits for a later change
    app->changeSceneExec({6, nullptr});
    frames(30);
    EXPECT_EQ(g_deleted, 2);
}

// A node armed by a manager that is dropped before the node enters leaves the next manager
// alone: the callback finds no manager of its own instead of reaching a freed one.
TEST_F(ApplicationManagerTest, ANodeArmedByADroppedManagerDoesNothingOnEnter) {
    app->changeSceneExec({1, new CountedParameter()});
    frames(3);
    app->changeSceneExec({2, new CountedParameter()});
    frames(3);
    app->deletePreviousScene();
    ASSERT_EQ(testsupport::TestAccess::removedParameterCount(*app), 1u);
    engine::Node* node = engine::Node::create();
    node->retain();
    app->deleteRemovedSceneWhenNodeEnter(node);
    app->setSceneManager(nullptr);
    testsupport::TestAccess::destroy<ApplicationManager>(); // deletes what it held
    const int deleted = g_deleted;
    app = ApplicationManager::getInstance();
    app->setSceneManager(sceneManager);
    app->changeSceneExec({3, nullptr});
    frames(3);
    app->changeSceneExec({4, new CountedParameter()});
    frames(3);
    app->deletePreviousScene(); // the new manager's own removal, for its next change
    ASSERT_EQ(testsupport::TestAccess::removedParameterCount(*app), 1u);
    engine::Director::getInstance()->getRunningScene()->addChild(node);
    frames(1);
    node->release();
    EXPECT_EQ(g_deleted, deleted);
    EXPECT_EQ(testsupport::TestAccess::removedParameterCount(*app), 1u);
}

TEST_F(ApplicationManagerTest, ChangePreviousRemovesTheFront) {
    auto* p = new CountedParameter();
    app->changeSceneExec({1, nullptr});
    app->changeSceneExec({2, p});
    frames(30);
    app->changePreviousScene();
    EXPECT_EQ(history(), (std::vector<int>{1}));
    EXPECT_EQ(g_deleted, 0);
    frames(30);
    EXPECT_EQ(g_deleted, 1);
}

// Going back to a screen that edits the history while it is built: only the entry that was in
// front goes, never the one the new screen left in front, and the screen built is the one that
// was behind.
TEST_F(ApplicationManagerTest, GoingBackToAScreenThatEditsTheHistoryRemovesOnlyTheLeftEntry) {
    const struct {
        const char* name;
        std::function<void(ApplicationManager*)> edit;
        std::vector<int> expected;
    } cases[] = {
        {"nothing", [](ApplicationManager*) {}, {2, 1}},
        {"drops the front", [](ApplicationManager* a) { a->deletePreviousScene(); }, {2, 1}},
        {"clears it", [](ApplicationManager* a) { a->clearSceneHistory(); }, {}},
        {"adds in front",
         [](ApplicationManager* a) {
             a->pushSceneExec({7, nullptr});
         },
         {7, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app->clearSceneHistory();
        seed({3, 2, 1});
        sceneManager->whileBuilding = [&] {
            sceneManager->whileBuilding = nullptr;
            c.edit(app);
        };
        app->changePreviousScene();
        sceneManager->whileBuilding = nullptr;
        EXPECT_EQ(history(), c.expected);
        ASSERT_FALSE(sceneManager->built.empty());
        EXPECT_EQ(sceneManager->built.front(), 2);
    }
}

TEST_F(ApplicationManagerTest, ApplicationEvents) {
    std::vector<std::string> seen;
    app->addApplicationEventListener(
        "APP_TEST_A", [&](ApplicationEventListener* l) { seen.push_back(l->eventName + "1"); });
    app->addApplicationEventListener(
        "APP_TEST_A", [&](ApplicationEventListener* l) { seen.push_back(l->eventName + "2"); });
    app->addApplicationEventListener("APP_TEST_B", ApplicationEventListener::Callback());
    app->dispatchApplicationEvent("APP_TEST_A");
    app->dispatchApplicationEvent("APP_TEST_B");
    app->dispatchApplicationEvent("APP_TEST_NOBODY");
    EXPECT_EQ(seen, (std::vector<std::string>{"APP_TEST_A1", "APP_TEST_A2"}));
}

// A listener that adds another under its own name while it is told has the new one told too.
TEST_F(ApplicationManagerTest, AListenerMayAddListenersOfItsNameWhileTold) {
    std::vector<std::string> seen;
    app->addApplicationEventListener("APP_TEST_D", [&](ApplicationEventListener*) {
        seen.push_back("adds");
        if (seen.size() == 1)
            app->addApplicationEventListener("APP_TEST_D",
                                             [&](ApplicationEventListener*) { seen.push_back("added"); });
    });
    app->dispatchApplicationEvent("APP_TEST_D");
    EXPECT_EQ(seen, (std::vector<std::string>{"adds", "added"}));
}

namespace {
struct PauseLayer : CoreLayer {
    int paused = 0, resumed = 0;
    static PauseLayer* create() { return engine::createAutoreleased<PauseLayer>(); }
    void onGamePause() override { ++paused; }
    void onGameResume() override { ++resumed; }
};
} // namespace

TEST_F(ApplicationManagerTest, PauseAndResumeReachTheFirstChildOnly) {
    auto* first = PauseLayer::create();
    auto* second = PauseLayer::create();
    scene->addChild(first);
    scene->addChild(second);
    app->pause();
    app->resume();
    EXPECT_EQ(first->paused, 1);
    EXPECT_EQ(first->resumed, 1);
    EXPECT_EQ(second->paused, 0);
}

TEST_F(ApplicationManagerTest, CommandsWithoutManagerAnswerZero) {
    app->setCommandManager(nullptr);
    EXPECT_EQ(app->executeCommand(101, nullptr), 0);
}
