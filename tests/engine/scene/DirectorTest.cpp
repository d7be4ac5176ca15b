/*
 * Steps the Director through whole frames and checks the scene stack, the lifecycle calls, fade
 * transitions, the clear hook, time steps, a stopped loop and the fitted viewport. A test asks for
 * a scene change and then runs frames before it looks at the result. LoggingScene appends each
 * lifecycle call to a vector owned by the fixture, so one comparison of that vector checks both
 * which calls came and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Logs its id and the event before passing the call on to Scene. The base call must stay in each
// override, or the scene would miss the work Scene does there.
class LoggingScene : public Scene {
public:
    // The log is set before init and before any lifecycle call, since the overrides use the
    // pointer unchecked. The scene is autoreleased, so the caller gets no reference of its own.
    static LoggingScene* create(std::vector<std::string>* log, const std::string& id) {
        auto* s = new LoggingScene();
        s->_log = log;
        s->_id = id;
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        _log->push_back(_id + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(_id + ".enterDone");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _log->push_back(_id + ".exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        _log->push_back(_id + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        _log->push_back(_id + ".cleanup");
        Scene::cleanup();
    }

private:
    std::vector<std::string>* _log = nullptr;
    std::string _id;
};
} // namespace

class DirectorTest : public EngineFixture {
protected:
    std::vector<std::string> log; // outlives the scenes, which log until teardown
};

TEST_F(DirectorTest, PushPopReplaceKeepTheStackAndLifecycle) {
    Director* d = Director::getInstance();
    auto* a = LoggingScene::create(&log, "a");
    d->replaceScene(a);
    frames(1);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(d->getSceneCount(), 1u);

    auto* b = LoggingScene::create(&log, "b");
    // Drops what a logged on entering, so that only the effects of the push are compared.
    log.clear();
    d->pushScene(b);
    frames(1);
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_EQ(d->getSceneCount(), 2u);
    // The old scene leaves completely before the new one enters. There is no a.cleanup, because a
    // stays on the stack.
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "a.exit", "b.enter", "b.enterDone"}));

    log.clear();
    d->popScene();
    frames(1);
    EXPECT_EQ(d->getRunningScene(), a);
    // Unlike a scene that is pushed over, a popped one is cleaned up, and that happens before the
    // scene below enters again.
    EXPECT_EQ(log,
              (std::vector<std::string>{"b.exitStart", "b.exit", "b.cleanup", "a.enter", "a.enterDone"}));
}

TEST_F(DirectorTest, FadeTransitionTakesItsDurationAndDisablesEvents) {
    Director* d = Director::getInstance();
    auto* next = LoggingScene::create(&log, "n");
    d->replaceScene(TransitionFade::create(0.4f, next));
    frames(1); // the transition becomes the running scene
    ASSERT_NE(dynamic_cast<TransitionFade*>(d->getRunningScene()), nullptr);
    EXPECT_FALSE(d->getEventDispatcher()->isEnabled());
    // The new scene enters when the fade starts, but its enterDone waits until the fade is over.
    EXPECT_EQ(log, (std::vector<std::string>{"n.enter"}));
    frames(11); // 12 frames = 0.4 s in all
    EXPECT_NE(d->getRunningScene(), next);
    // The 12 frames use up the duration, and the wrapped scene takes over as the running scene in
    // the 13th.
    frames(1);
    EXPECT_EQ(d->getRunningScene(), next);
    EXPECT_TRUE(d->getEventDispatcher()->isEnabled());
    EXPECT_EQ(log, (std::vector<std::string>{"n.enter", "n.enterDone"}));
}

TEST_F(DirectorTest, PushedTransitionKeepsTheOutgoingScenesSchedules) {
    Director* d = Director::getInstance();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    frames(1);
    EXPECT_EQ(ticks, 1);
    d->pushScene(TransitionFade::create(0.1f, Scene::create()));
    // At 30 frames a second the 0.1 s fade takes 3 frames, so six leave it finished and the plain
    // scene on top.
    frames(6);
    int before = ticks;
    d->popScene();
    frames(2);
    EXPECT_GT(ticks, before) << "the scene below came back with its schedule";
}

TEST_F(DirectorTest, FrameClearFunctionReplacesTheDefaultClear) {
    Director* d = Director::getInstance();
    // The counter may already stand above 0, so the test compares differences only.
    std::uint64_t cleared = d->getDefaultClearCount();
    frames(2);
    EXPECT_EQ(d->getDefaultClearCount(), cleared + 2);
    int fills = 0;
    d->setFrameClearFunction([&] { ++fills; });
    frames(3);
    EXPECT_EQ(fills, 3);
    // Three frames ran the custom function three times and added nothing to the default count.
    EXPECT_EQ(d->getDefaultClearCount(), cleared + 2);
}

TEST_F(DirectorTest, AZeroStepIsTakenByTheNextFrameOnly) {
    Director* d = Director::getInstance();
    std::vector<float> steps;
    scene->schedule([&](float dt) { steps.push_back(dt); }, "tick");
    d->setNextDeltaTimeZero(true);
    // A frame with a zero step still calls the schedules: the two frames give two steps, 0 and
    // then the normal interval.
    frames(2);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], 0.f);
    EXPECT_FLOAT_EQ(steps[1], static_cast<float>(d->getAnimationInterval()));
}

TEST_F(DirectorTest, StoppedLoopRunsNoFrameButDrainsTheQueue) {
    Director* d = Director::getInstance();
    int ticks = 0, queued = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    d->stopAnimation();
    d->performFunctionInMainThread([&] { ++queued; });
    frames(3);
    EXPECT_EQ(ticks, 0);
    // The queued function runs once over the three frames, not once in each.
    EXPECT_EQ(queued, 1);
    d->startAnimation();
    frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, ShowAllViewportLeavesBorders) {
    GLView* v = Director::getInstance()->getOpenGLView();
    v->setFrameSize(1536, 2048);
    v->setDesignResolutionSize(320, 568, ResolutionPolicy::SHOW_ALL);
    // scale = min(1536/320, 2048/568) = 3.6056...
    float s = 2048.f / 568.f;
    // The height ratio 3.6056 is below the width ratio 4.8, so the height fills the frame. The
    // width becomes 320 * 3.6056 = 1153.8, which leaves about 191 pixels on each side.
    EXPECT_NEAR(v->getViewPortRect().size.width, 320 * s, 1e-2);
    EXPECT_NEAR(v->getViewPortRect().size.height, 2048, 1e-2);
    EXPECT_NEAR(v->getViewPortRect().origin.x, (1536 - 320 * s) / 2, 1e-2);
    // The window size is given in design units, not in the pixels of the frame.
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(320, 568));
}
