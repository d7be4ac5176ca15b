#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

class SchedulerTest : public EngineFixture {
protected:
    // Frames (1-based) on which a callback ran, for a timer scheduled before frame 1.
    std::vector<int> firingFrames(float interval, unsigned repeat, float delay, int totalFrames) {
        Node* n = Node::create();
        scene->addChild(n);
        std::vector<int> fired;
        int frame = 0;
        n->schedule([&](float) { fired.push_back(frame); }, interval, repeat, delay, "t");
        for (frame = 1; frame <= totalFrames; ++frame)
            frames(1);
        n->removeFromParent();
        return fired;
    }
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayFireOnExactFrames) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<int> expected;
    };
    const float f = 1.f / 30.f;
    const Case cases[] = {
        {"every frame", 0, kRepeatForever, 0, 4, {1, 2, 3, 4}},
        {"once after a delay of 10 frames", 0, 0, 10 * f, 15, {10}},
        {"1 s interval, forever", 1.f, kRepeatForever, 0, 95, {30, 60, 90}},
        {"0.1 s interval, 2 repeats = 3 calls", 0.1f, 2, 0, 30, {3, 6, 9}},
        {"delay 0.5 s then every 0.5 s, 1 repeat", 0.5f, 1, 0.5f, 60, {15, 30}},
        {"interval 0 with repeat 2", 0, 2, 0, 10, {1, 2, 3}},
        {"delay 0 once fires on the next tick", 0, 0, 0, 3, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firingFrames(c.interval, c.repeat, c.delay, c.frames), c.expected);
    }
}

TEST_F(SchedulerTest, UnscheduleFromInsideCallbackStopsAtOnce) {
    Node* n = Node::create();
    scene->addChild(n);
    int a = 0, b = 0;
    n->schedule(
        [&](float) {
            if (++a == 2) {
                n->unschedule("a");
                n->unschedule("b"); // another timer, later in the same pass
            }
        },
        "a");
    n->schedule([&](float) { ++b; }, "b");
    frames(5);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(n->isScheduled("a"));
}

TEST_F(SchedulerTest, PauseResumeAndTimeScale) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.1f, "t");
    frames(3);
    EXPECT_EQ(calls, 1);
    n->pause();
    frames(30);
    EXPECT_EQ(calls, 1);
    n->resume();
    frames(3);
    EXPECT_EQ(calls, 2);
    Director::getInstance()->getScheduler()->setTimeScale(2.f);
    frames(3); // 0.2 s of game time
    EXPECT_EQ(calls, 4);
    Director::getInstance()->getScheduler()->setTimeScale(1.f);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderBeforeTimers) {
    Scheduler* s = Director::getInstance()->getScheduler();
    std::vector<int> order;
    int t1, t2, t3, t4;
    s->schedule([&](float) { order.push_back(4); }, &t4, 0, false, "timer");
    s->scheduleUpdate(&t1, 5, false, [&](float) { order.push_back(1); });
    s->scheduleUpdate(&t2, -5, false, [&](float) { order.push_back(2); });
    s->scheduleUpdate(&t3, 5, false, [&](float) { order.push_back(3); });
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4}));
    s->unscheduleAllForTarget(&t1);
    s->unscheduleAllForTarget(&t2);
    s->unscheduleAllForTarget(&t3);
    s->unscheduleAllForTarget(&t4);
    s->removeTarget(&t1);
}

TEST_F(SchedulerTest, SelectorTimerOnRefTarget) {
    struct Target : Node {
        int hits = 0;
        void tick(float) { ++hits; }
    };
    auto* t = new Target();
    t->autorelease();
    scene->addChild(t);
    t->schedule(schedule_selector(Target::tick), 0.f, 0, 0.5f);
    EXPECT_TRUE(t->isScheduled(schedule_selector(Target::tick)));
    frames(14);
    EXPECT_EQ(t->hits, 0);
    frames(1);
    EXPECT_EQ(t->hits, 1);
    EXPECT_FALSE(t->isScheduled(schedule_selector(Target::tick)));
}

TEST_F(SchedulerTest, MainThreadQueueFromWorkersRunsInOrderOnMainThread) {
    Director* d = Director::getInstance();
    const int kThreads = 4, kPerThread = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                d->performFunctionInMainThread([&, t, i] {
                    if (!d->isMainThread()) ++offMain;
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(d->getScheduler()->pendingMainThreadFunctions(),
              static_cast<std::size_t>(kThreads * kPerThread));
    frames(1);
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_EQ(seen[t][i], i); // per-thread order kept
    }
}

TEST_F(SchedulerTest, FunctionQueuedDuringDrainWaitsForNextFrame) {
    Director* d = Director::getInstance();
    int stage = 0;
    d->performFunctionInMainThread([&] {
        stage = 1;
        d->performFunctionInMainThread([&] { stage = 2; });
    });
    frames(1);
    EXPECT_EQ(stage, 1);
    frames(1);
    EXPECT_EQ(stage, 2);
}

// An update callback that drops or replaces itself keeps its captures until it
// returns; a replacement runs from the next frame on.
TEST_F(SchedulerTest, UpdateCallbackReplacingOrDroppingItselfWhileRunning) {
    Scheduler* s = Director::getInstance()->getScheduler();
    int target = 0;
    const std::string tag(64, 'x'); // on the heap inside the closure
    std::vector<std::string> seen;
    s->scheduleUpdate(&target, 0, false, [&, tag](float) {
        s->scheduleUpdate(&target, 0, false, [&](float) {
            seen.push_back("second");
            s->unscheduleUpdate(&target);
            seen.push_back("second still here");
        });
        seen.push_back(tag.substr(0, 3));
    });
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"xxx"}));
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"xxx", "second", "second still here"}));
    EXPECT_FALSE(s->isUpdateScheduled(&target));
    // Dropped and scheduled again within its own call: the new one wins, and runs
    // once a frame.
    s->scheduleUpdate(&target, 0, false, [&, tag](float) {
        s->unscheduleAllForTarget(&target);
        s->scheduleUpdate(&target, 0, false, [&](float) { seen.push_back("third"); });
        seen.push_back(tag.substr(0, 1));
    });
    seen.clear();
    frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "third"}));
    s->removeTarget(&target);
}

// A node taken off the stage and put back inside a frame's callback drops its
// update and schedules it again: it still updates once a frame.
TEST_F(SchedulerTest, NodeLeavingAndReenteringInACallbackUpdatesOncePerFrame) {
    struct Counting : Node {
        int updates = 0;
        void onEnter() override {
            Node::onEnter();
            scheduleUpdate();
        }
        void onExit() override {
            unscheduleUpdate();
            Node::onExit();
        }
        void update(float) override { ++updates; }
    };
    auto* c = new Counting();
    c->init();
    c->autorelease();
    scene->addChild(c);
    Node* other = Node::create();
    scene->addChild(other);
    frames(1);
    other->scheduleOnce(
        [&](float) {
            c->retain();
            c->removeFromParent();
            other->addChild(c);
            c->release();
        },
        0.f, "move");
    frames(1);
    const int before = c->updates;
    frames(3);
    EXPECT_EQ(c->updates - before, 3);
}

// A pause given to a target that has nothing scheduled holds for what it schedules
// next, until it is resumed or the target is removed.
TEST(SchedulerPause, PauseOfATargetWithNothingScheduledHoldsForLaterSchedules) {
    struct Case {
        const char* name;
        std::vector<std::string> before; // steps before the timer is scheduled
        bool scheduledPaused;
        bool expectRuns;
    };
    const Case cases[] = {
        {"paused, then scheduled unpaused", {"pause"}, false, false},
        {"paused and resumed", {"pause", "resume"}, false, true},
        {"resumed stays resumed for a paused schedule", {"pause", "resume"}, true, true},
        {"removal forgets the pause", {"pause", "remove"}, false, true},
        {"removal with a timer left forgets the pause", {"pause", "timer", "remove"}, false, true},
        {"a dropped timer leaves the pause", {"pause", "timer", "unscheduleAll"}, false, false},
        {"a dropped update leaves the pause", {"pause", "update", "unscheduleUpdate"}, false, false},
        {"never paused, scheduled paused", {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = new Scheduler();
        int target = 0;
        for (const std::string& step : c.before) {
            if (step == "pause") s->pauseTarget(&target);
            if (step == "resume") s->resumeTarget(&target);
            if (step == "remove") s->removeTarget(&target);
            if (step == "timer") s->schedule([](float) {}, &target, 0.f, false, "other");
            if (step == "unscheduleAll") s->unscheduleAllForTarget(&target);
            if (step == "update") s->scheduleUpdate(&target, 0, false, [](float) {});
            if (step == "unscheduleUpdate") s->unscheduleUpdate(&target);
        }
        int calls = 0;
        s->schedule([&](float) { ++calls; }, &target, 0.f, c.scheduledPaused, "t");
        EXPECT_EQ(s->isTargetPaused(&target), !c.expectRuns);
        s->update(1.f / 30);
        EXPECT_EQ(calls > 0, c.expectRuns);
        s->resumeTarget(&target);
        s->update(1.f / 30);
        EXPECT_GT(calls, 0) << "resuming always lets it run";
        s->removeTarget(&target);
        s->release();
    }
}

// Many targets paused, resumed, given timers, unscheduled and removed in a seeded order
// keep the pause states a plain map of them gives, and a timer each then runs exactly
// where the target is not paused; also when it all happens inside a frame's callback,
// where a removed target's pause goes at once and the others' slots move up.
TEST(SchedulerPause, PauseStatesOfManyTargetsMatchAPlainMap) {
    for (const bool insideAFrame : {false, true}) {
        SCOPED_TRACE(insideAFrame ? "inside a frame" : "between frames");
        auto* s = new Scheduler();
        std::vector<int> targets(3000);
        std::map<int*, bool> model; // present: the scheduler knows a pause state
        auto shuffle = [&] {
            std::mt19937 rng(7);
            for (int round = 0; round < 40000; ++round) {
                int* t = &targets[rng() % targets.size()];
                switch (rng() % 6) {
                case 0:
                case 1:
                    s->pauseTarget(t);
                    model[t] = true;
                    break;
                case 2:
                    s->resumeTarget(t);
                    if (auto it = model.find(t); it != model.end()) it->second = false;
                    break;
                case 3:
                    // A timer takes the pause the target has; dropping it leaves that pause.
                    s->schedule([](float) {}, t, 0.f, false, "other");
                    break;
                case 4:
                    s->unscheduleAllForTarget(t);
                    break;
                default:
                    s->removeTarget(t);
                    model.erase(t);
                    break;
                }
            }
        };
        if (insideAFrame) {
            int driver = 0;
            s->schedule([&](float) { shuffle(); }, &driver, 0.f, 0, 0.f, false, "shuffle");
            s->update(1.f / 30);
            s->removeTarget(&driver);
        } else {
            shuffle();
        }
        std::vector<int> calls(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            int* t = &targets[i];
            auto it = model.find(t);
            const bool paused = it != model.end() && it->second;
            ASSERT_EQ(s->isTargetPaused(t), paused) << "target " << i;
            s->schedule([&calls, i](float) { ++calls[i]; }, t, 0.f, false, "t");
        }
        s->update(1.f / 30);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            auto it = model.find(&targets[i]);
            EXPECT_EQ(calls[i] == 0, it != model.end() && it->second) << "target " << i;
            s->removeTarget(&targets[i]);
        }
        s->release();
    }
}

// Code that schedules on a node as a plain target (not through the node) while the
// node is off the stage gets a paused timer, as the node's own schedules do.
TEST_F(SchedulerTest, PlainTargetScheduleOnANodeOffStageWaitsForItToEnter) {
    Node* n = Node::create();
    n->retain();
    scene->addChild(n);
    frames(1);
    n->removeFromParentAndCleanup(false);
    int calls = 0;
    Director::getInstance()->getScheduler()->schedule([&](float) { ++calls; }, n, 0.f, false, "plain");
    frames(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(calls, 2);
    n->removeFromParent();
    n->release();
}
