// Sequencing, repeats, call-functions, removal from callbacks, pause and reverse.
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Easing.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace {

using testing::ActionSceneTest;

// Adds a log of named, frame-stamped calls to the action scene. Tests put mark(...) among other
// actions, run some frames and compare the whole log, which checks the order and the frame of each
// call at once. The expected positions start from the fixture's node at (10, 20), and a frame is
// 1/30 s unless a test sets another interval.
class ActionBehaviourTest : public ActionSceneTest {
protected:
    // Appends "name@frame" to the log; the frame being run counts from 1 after
    // the set-up (the frame counter moves on at the end of a frame).
    CallFunc* mark(const std::string& name) {
        // Copied into the closure, so a mark counts from the start known when it was made. In the
        // first frame the total still equals base, and the + 1 turns that into frame 1.
        std::uint64_t base = start;
        return CallFunc::create([this, name, base] {
            log.push_back(name + "@" + std::to_string(Director::getInstance()->getTotalFrames() - base + 1));
        });
    }
    void SetUp() override {
        ActionSceneTest::SetUp();
        // Read after the base set-up, so that frames counted by then do not shift the numbers in
        // the log.
        start = Director::getInstance()->getTotalFrames();
    }
    std::vector<std::string> log;
    std::uint64_t start = 0;
};

// Frame numbers count from the first frame after runAction, which is frame 1.
TEST_F(ActionBehaviourTest, InstantsInASequenceFireInOrderWhereTheirTimeFalls) {
    // The delay of 0.1 s ends on frame 3 and the next 0.5 s on frame 18, as 0.6 * 30 = 18.
    // Instants next to each other share a frame: a and b take no time, nor do d and e.
    node->runAction(Sequence::create(mark("a"), mark("b"), DelayTime::create(0.1f), mark("c"),
                                     DelayTime::create(0.5f), mark("d"), mark("e"), nullptr));
    frames(40);
    const std::vector<std::string> want{"a@1", "b@1", "c@3", "d@18", "e@18"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(running(), 0u);
}

// The vector, two-action and braced forms run side by side on one node. Marks that fall on the
// same frame are logged in the order their sequences were added, so v1 comes before init and v2
// before two.
TEST_F(ActionBehaviourTest, SequenceCreateFormsAgree) {
    std::vector<FiniteTimeAction*> list{mark("v1"), DelayTime::create(0.5f), mark("v2")};
    node->runAction(Sequence::create(list));
    node->runAction(Sequence::createWithTwoActions(DelayTime::create(0.5f), mark("two")));
    node->runAction(Sequence::create({mark("init"), DelayTime::create(0.5f)}));
    frames(20);
    const std::vector<std::string> want{"v1@1", "init@1", "v2@15", "two@15"};
    EXPECT_EQ(log, want);
}

// More actions than a sequence keeps inside itself: the same order, and every action
// is let go at the end, also the ones a second list replaced.
TEST_F(ActionBehaviourTest, LongSequencesRunInOrderAndLetTheirActionsGo) {
    // held is kept by this RefPtr as well as by the sequences, so its reference count shows when
    // they let go.
    RefPtr<DelayTime> held = DelayTime::create(0.1f);
    node->setPosition(0.f, 0.f);
    node->runAction(Sequence::create(mark("a"), held.get(), mark("b"), MoveBy::create(0.2f, {10.f, 0.f}),
                                     mark("c"), DelayTime::create(0.1f), mark("d"), nullptr));
    // After six frames the move has had three of its own six, from frame 3 to frame 9, so x is
    // half of 10.
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@3"}));
    EXPECT_NEAR(node->getPositionX(), 5.f, 1e-4);
    frames(9);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@3", "c@9", "d@12"}));
    EXPECT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(running(), 0u);
    // Only the RefPtr is left once the finished sequence is gone.
    EXPECT_EQ(held->getReferenceCount(), 1u);

    // The same delay stands in the list three times and each place takes its own reference: three,
    // plus the RefPtr, make 4.
    RefPtr<Sequence> seq =
        Sequence::create(held.get(), mark("x"), held.get(), mark("y"), held.get(), nullptr);
    EXPECT_EQ(held->getReferenceCount(), 4u);
    FiniteTimeAction* shorter[] = {mark("short"), DelayTime::create(0.1f)};
    // Initialising again must release the five old entries before or while it takes the two new
    // ones. A leftover would show as a count above 1, or as a duration other than 0.1 s.
    seq->initWithActions(shorter, 2);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.1f);
    node->runAction(seq.get());
    frames(5);
    // Fifteen frames ran before this sequence was started, so its first one is frame 16.
    EXPECT_EQ(log.back(), "short@16");
    EXPECT_EQ(running(), 0u);
}

// A plain delay is left alone between its start and its end; a kind of delay that
// does something on its steps still gets every one of them.
TEST_F(ActionBehaviourTest, DelayKindsWithStepsOfTheirOwnAreStepped) {
    // Overrides update alone and writes down each time it is given. seen has to be set before the
    // action runs, because update uses the pointer without a check.
    struct CountingDelay : DelayTime {
        std::vector<float>* seen = nullptr;
        void update(float t) override { seen->push_back(t); }
    };
    std::vector<float> seen;
    auto* delay = new CountingDelay();
    delay->initWithDuration(0.1f);
    delay->seen = &seen;
    delay->autorelease();
    node->runAction(Sequence::create(MoveBy::create(0.1f, {3.f, 0.f}), delay, mark("end"), nullptr));
    frames(7);
    // From the frame the move ends on: 0, a third, two thirds, the end.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 0.f, 1e-5);
    EXPECT_NEAR(seen[1], 1.f / 3.f, 1e-5);
    EXPECT_NEAR(seen[2], 2.f / 3.f, 1e-5);
    EXPECT_EQ(seen[3], 1.f);
    EXPECT_EQ(log, std::vector<std::string>{"end@6"});
}

TEST_F(ActionBehaviourTest, HandOverAtHalfASecondIsExactAndNotEarly) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, {30.f, 0.f}), mark("handover"), nullptr));
    // 0.5 s is 15 frames. After 14 the node is at 10 + 30 * 14 / 15 = 38, so a hand-over that came
    // a frame early would show both in the log and in the position.
    frames(14);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(node->getPositionX(), 40.f);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"handover@15"});
    EXPECT_EQ(node->getPositionX(), 40.f);
}

TEST_F(ActionBehaviourTest, LongFrameAppliesEveryEndValueOnTheWay) {
    Vec2 seenBetween;
    node->runAction(Sequence::create(MoveBy::create(0.5f, {30.f, 0.f}),
                                     CallFunc::create([&] { seenBetween = node->getPosition(); }),
                                     MoveBy::create(0.5f, {0.f, 60.f}), nullptr));
    // One frame of 0.75 s covers the first move, the call and half of the second move. The call
    // must see the first move's exact end, (40, 20), although no frame stops there; y is then 20 +
    // 60 * 0.25 / 0.5 = 50.
    Director::getInstance()->setAnimationInterval(0.75);
    frames(1);
    EXPECT_EQ(seenBetween, Vec2(40.f, 20.f));
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(40.f, 80.f));
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionBehaviourTest, OneSecondEndsOnFrameThirtyAtBothFrameRates) {
    for (double interval : {1.0 / 30.0, 1.0 / 60.0}) {
        Director::getInstance()->setAnimationInterval(interval);
        // Without this the second round would start at 100, where the first one ended, and the
        // check for less than 100 would fail.
        node->setPosition(0.f, 0.f);
        node->runAction(MoveTo::create(1.f, {100.f, 0.f}));
        // Adding 0.5 before the cast rounds to the nearest whole number, so a quotient just under
        // 30 or 60 does not lose a frame. n is 30 in the first round and 60 in the second.
        int n = static_cast<int>(1.0 / interval + 0.5);
        frames(n - 1);
        EXPECT_LT(node->getPositionX(), 100.f) << interval;
        EXPECT_EQ(running(), 1u);
        frames(1);
        EXPECT_EQ(node->getPositionX(), 100.f) << interval;
        EXPECT_EQ(running(), 0u) << interval;
    }
}

// A delay ends on the first frame that reaches its time. 0.02 s at 30 frames a second is 0.6 of a
// frame and ends on frame 1; 0.017 s at 60 is 1.02 frames and needs frame 2. 0.46666667 s is 14
// frames at 30 a second, and rounding in the sums must not push it to 15.
TEST_F(ActionBehaviourTest, DelaysEndOnTheFrameTheirTimeIsReached) {
    struct Row {
        float delay;
        double interval;
        int frame;
    };
    const Row rows[] = {{0.46666667f, 1.0 / 30.0, 14}, {0.46666667f, 1.0 / 60.0, 28}, {0.2f, 1.0 / 30.0, 6},
                        {1.5f, 1.0 / 30.0, 45},        {6.5f, 1.0 / 30.0, 195},       {0.02f, 1.0 / 30.0, 1},
                        {0.017f, 1.0 / 60.0, 2},       {0.3f, 1.0 / 60.0, 18}};
    for (const Row& r : rows) {
        Director::getInstance()->setAnimationInterval(r.interval);
        int firedOn = 0, frame = 0;
        node->runAction(Sequence::create(DelayTime::create(r.delay),
                                         CallFunc::create([&] { firedOn = frame; }), nullptr));
        // frame is raised before the frame is run, so the callback stores the number of the frame
        // under way. firedOn stays 0 until then, and the limit of 1000 turns a call that never
        // comes into a failed check instead of an endless loop.
        while (firedOn == 0 && frame < 1000) {
            ++frame;
            frames(1);
        }
        EXPECT_EQ(firedOn, r.frame) << r.delay << " s at " << r.interval;
    }
}

// The manager steps a sequence waiting out a delay without its update; a spawn around the
// same timeline updates it every frame. Both hand over on the same frame, and finish on it,
// with a delay that ends on a frame's boundary, a long one, and one that ends the sequence.
TEST_F(ActionBehaviourTest, DelaysUnderWayEndOnTheSameFrameStepOrUpdate) {
    struct Row {
        float move, delay;
        double interval;
        bool delayLast;
    };
    // The longest row takes 0.5 + 60 = 60.5 s, which is 3630 frames at 60 a second and stays below
    // the limit of 5000 in the loop.
    const Row rows[] = {{0.1f, 0.46666667f, 1.0 / 30.0, false},
                        {0.2f, 6.5f, 1.0 / 30.0, false},
                        {0.05f, 0.3f, 1.0 / 60.0, true},
                        {0.5f, 60.f, 1.0 / 60.0, true},
                        {0.0333333f, 1.f / 3.f, 1.0 / 30.0, false}};
    for (const Row& r : rows) {
        Director::getInstance()->setAnimationInterval(r.interval);
        // Builds the same steps afresh for each node. The callback's captures refer to the
        // caller's ints, not to the reference parameters, so they remain valid after the lambda
        // has returned.
        auto timeline = [&](int& firedOn, int& frame) {
            std::vector<FiniteTimeAction*> steps = {MoveBy::create(r.move, {1.f, 0.f}),
                                                    DelayTime::create(r.delay)};
            // With delayLast the order is move, call, delay, so the delay itself ends the
            // sequence. Otherwise it is move, delay, call, and a second move follows.
            steps.insert(r.delayLast ? steps.begin() + 1 : steps.end(),
                         CallFunc::create([&] { firedOn = frame; }));
            if (!r.delayLast) steps.push_back(MoveBy::create(r.move, {1.f, 0.f}));
            return Sequence::create(steps);
        };
        int alone = 0, wrapped = 0, frame = 0;
        Node* other = Node::create();
        scene->addChild(other);
        node->runAction(timeline(alone, frame));
        other->runAction(Spawn::create(timeline(wrapped, frame), nullptr));
        int aloneEnd = 0, wrappedEnd = 0;
        while ((!aloneEnd || !wrappedEnd) && frame < 5000) {
            ++frame;
            frames(1);
            // Each end is noted once, on the first frame that leaves the node without actions; 0
            // means it is still running.
            if (!aloneEnd && running() == 0) aloneEnd = frame;
            if (!wrappedEnd && other->getNumberOfRunningActions() == 0) wrappedEnd = frame;
        }
        // Every row adds a new node, so the old one leaves before the next row starts.
        other->removeFromParent();
        // Equality alone would also hold if neither call had come and both were still 0.
        EXPECT_GT(alone, 0) << r.delay;
        EXPECT_EQ(alone, wrapped) << r.delay << " s at " << r.interval;
        EXPECT_EQ(aloneEnd, wrappedEnd) << r.delay << " s at " << r.interval;
    }
}

TEST_F(ActionBehaviourTest, RepeatRunsExactlyNTimes) {
    int count = 0;
    auto tick = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++count; }), nullptr);
    node->runAction(Repeat::create(tick, 4));
    // Four rounds of three frames make twelve: the third call comes on frame 9 and the fourth on
    // frame 12.
    frames(11);
    EXPECT_EQ(count, 3);
    frames(1);
    EXPECT_EQ(count, 4);
    frames(60);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionBehaviourTest, RepeatOfInstantsAndOverLongFrames) {
    int count = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++count; }), 3));
    node->runAction(Repeat::create(MoveBy::create(0.1f, {1.f, 0.f}), 5));
    // One frame of 1 s is longer than both repeats, so all rounds have to fit into it: three
    // instant calls, and five moves of 1 that take x from 10 to 15.
    Director::getInstance()->setAnimationInterval(1.0);
    frames(1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(node->getPositionX(), 15.f);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionBehaviourTest, RepeatForeverNeverFinishes) {
    int count = 0;
    auto tick = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++count; }), nullptr);
    node->runAction(RepeatForever::create(tick));
    frames(30);
    EXPECT_EQ(count, 10);
    frames(270);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(running(), 1u);
    // A frame longer than the inner action runs it to its end each time.
    Director::getInstance()->setAnimationInterval(0.35);
    // 0.35 s holds three full rounds of 0.1 s and part of a fourth, so the count goes from 100 to
    // 103.
    frames(1);
    EXPECT_EQ(count, 103);
}

TEST_F(ActionBehaviourTest, BlinkRepeatedForeverLeavesVisibilityAlone) {
    node->runAction(RepeatForever::create(Blink::create(6.5f, 10)));
    int shown = 0;
    // 6.5 s are 195 frames, so the loop spans two rounds of the blink. The node should be visible
    // for about half of the 390 frames; the bounds are wide because only a rough balance is asked
    // for.
    for (int i = 0; i < 195 * 2; ++i) {
        frames(1);
        shown += node->isVisible() ? 1 : 0;
    }
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 240);
    node->stopAllActions();
    node->setVisible(true);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionBehaviourTest, CallFuncWithSelectorRetainsItsTarget) {
    struct Counter : Ref {
        int calls = 0;
        void hit() { ++calls; }
        void hitNode(Node* n) { last = n; }
        Node* last = nullptr;
    };
    auto* counter = new Counter();
    CallFunc* cf = CallFunc::create(counter, callfunc_selector(Counter::hit));
    // One reference comes from new and one from the action, which keeps its target alive until the
    // call.
    EXPECT_EQ(counter->getReferenceCount(), 2u);
    node->runAction(cf);
    node->runAction(CallFuncN::create(counter, callfuncN_selector(Counter::hitNode)));
    frames(1);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->last, node);
    frames(1);
    EXPECT_EQ(counter->calls, 1);
    // By the second frame's end neither the manager nor the autorelease pool holds the call
    // actions, and destroying them has released the counter.
    EXPECT_EQ(counter->getReferenceCount(), 1u); // both call actions are gone
    // Gives up the reference from new, the last one, so the counter must not be used after this.
    counter->release();
}

TEST_F(ActionBehaviourTest, CallFuncExecutesOutsideAnyNode) {
    int calls = 0;
    // Starts as a real node, so the null checked below can only have come from the call.
    Node* seen = node;
    RefPtr<CallFunc> cf = CallFunc::create([&] { ++calls; });
    RefPtr<CallFuncN> cfn = CallFuncN::create([&](Node* n) { seen = n; });
    frames(1); // the holders keep them past the end-of-frame release
    cf->execute();
    cf->execute();
    cfn->execute();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, nullptr);

    // A clone runs the same function; a selector call with no target does nothing.
    RefPtr<CallFunc> copy = cf->clone();
    copy->execute();
    EXPECT_EQ(calls, 3);
    RefPtr<CallFunc> empty = CallFunc::create(nullptr, nullptr);
    empty->execute();
}

TEST_F(ActionBehaviourTest, CallFuncMayDropItsLastReferenceWhileRunning) {
    RefPtr<CallFunc> holder;
    std::string text = "kept";
    std::string seen;
    // text is captured by copy and so lives inside the closure. Reading it after holder.reset()
    // works only if execute keeps the action and its function alive until the call is over.
    holder = CallFunc::create([&holder, &seen, text] {
        holder.reset(); // the action and this closure must survive until the call returns
        seen = text;
    });
    // Lets the autorelease pool drain, which leaves holder as the only owner; without this frame
    // the reset inside the call would not drop the last reference.
    frames(1);
    // holder is null once the call has reset it, so the call goes through a plain pointer, which
    // must not be used afterwards.
    CallFunc* raw = holder.get();
    raw->execute();
    EXPECT_EQ(seen, "kept");
    EXPECT_FALSE(holder);
}

// A call may give its action a new function: the running closure and what it holds stay
// until the call returns, then go; the next call runs the new one.
TEST_F(ActionBehaviourTest, CallFuncReplacedWhileRunningFinishesTheRunningClosure) {
    std::vector<std::string> seen;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    // Both first closures capture held by copy, and the local pointer is reset before they run.
    // watch therefore expires only when both closures have been destroyed.
    auto heldNow = [&watch] { return watch.expired() ? "gone" : "held"; };
    RefPtr<CallFunc> cf;
    RefPtr<CallFuncN> cfn;
    cf = CallFunc::create([&, held] {
        cf->initWithFunction([&seen] { seen.push_back("second"); });
        seen.push_back(heldNow());
    });
    cfn = CallFuncN::create([&, held](Node*) {
        cfn->initWithFunction([&seen](Node*) { seen.push_back("second n"); });
        // Another action's call inside this one: the closure it replaced outlives it too.
        cf->execute();
        seen.push_back(std::string(heldNow()) + " n");
    });
    held.reset();
    frames(1);
    // cfn replaces its own function, then runs cf, which replaces its own and logs "held"; back in
    // cfn, "held n" follows. When the outer call returns, both first closures must be gone.
    cfn->execute();
    EXPECT_TRUE(watch.expired());
    cf->execute();
    cfn->execute();
    const std::vector<std::string> want{"held", "held n", "second", "second n"};
    EXPECT_EQ(seen, want);
}

// A node that sets the caller's flag when it is destroyed. The flag is not owned and has to
// outlive the node; with a null pointer nothing is reported.
struct Tracked : Node {
    static Tracked* create(bool* destroyed) {
        auto* t = new Tracked();
        t->init();
        t->_destroyed = destroyed;
        t->autorelease();
        return t;
    }
    ~Tracked() override {
        if (_destroyed) *_destroyed = true;
    }
    bool* _destroyed = nullptr;
};

TEST_F(ActionBehaviourTest, RemovingTheNodeInsideItsCallbackIsSafe) {
    bool destroyed = false;
    Tracked* t = Tracked::create(&destroyed);
    scene->addChild(t);
    int after = 0;
    // The first call takes the node out of the scene while its own sequence is being stepped. Both
    // of its actions have to be dropped without touching the node once it is gone.
    t->runAction(Sequence::create(CallFunc::create([t] { t->removeFromParent(); }),
                                  CallFunc::create([&] { ++after; }), MoveBy::create(1.f, {5.f, 0.f}),
                                  nullptr));
    t->runAction(MoveBy::create(1.f, {1.f, 0.f}));
    frames(1);
    EXPECT_TRUE(destroyed);
    frames(5);
    // Whether the second call still runs in the same frame is left open, so 0 and 1 both pass; it
    // must not run on later frames.
    EXPECT_LE(after, 1);
    // Counts the whole manager, so an entry left behind for the destroyed node would show here.
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionBehaviourTest, RemoveSelfAndRemovalByCallFuncN) {
    bool goneA = false, goneB = false;
    Tracked* a = Tracked::create(&goneA);
    Tracked* b = Tracked::create(&goneB);
    scene->addChild(a);
    scene->addChild(b);
    // RemoveSelf comes up on frame 3, after 0.1 s, while b is taken out on frame 1. Two frames
    // therefore find a alive and b gone, and the third ends a. The cleanup also drops the fade
    // that was still to come in b's sequence.
    a->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), nullptr));
    b->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                  FadeOut::create(0.5f), nullptr));
    frames(2);
    EXPECT_FALSE(goneA);
    EXPECT_TRUE(goneB);
    frames(1);
    EXPECT_TRUE(goneA);
    EXPECT_EQ(scene->getChildrenCount(), 1u); // the fixture's node
}

TEST_F(ActionBehaviourTest, CallbackStoppingAndRestartingActionsOfItsNode) {
    // stopAllActions ends the very sequence that is making this call, and the rotation added after
    // it, which has not been stepped yet. Only the new move is left, so neither the 100 to the
    // right nor any rotation may show up.
    node->runAction(Sequence::create(CallFunc::create([this] {
                                         node->stopAllActions();
                                         node->runAction(MoveTo::create(0.1f, {0.f, 0.f}));
                                     }),
                                     MoveBy::create(1.f, {100.f, 0.f}), nullptr));
    node->runAction(RotateBy::create(1.f, 90.f));
    frames(1);
    EXPECT_EQ(running(), 1u);
    // An action added during a step starts on the next frame, so its three frames are 2, 3 and 4.
    frames(3);
    EXPECT_EQ(node->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(node->getRotation(), 0.f);
}

TEST_F(ActionBehaviourTest, StoppingMidwayLeavesTheNodeWhereItIs) {
    Action* a = node->runAction(MoveTo::create(1.f, {40.f, 80.f}));
    node->runAction(Blink::create(1.f, 5));
    frames(15);
    node->stopAction(a);
    Vec2 where = node->getPosition();
    frames(30);
    EXPECT_EQ(node->getPosition(), where);
    // Half of the second has passed, so x is halfway from 10 to 40. The blink goes on after the
    // stop but does not touch the position.
    EXPECT_NEAR(where.x, 25.f, 1e-3);
    node->stopAllActions();
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionBehaviourTest, PausedNodeHoldsItsActions) {
    node->runAction(MoveBy::create(1.f, {30.f, 0.f}));
    frames(10);
    node->pause();
    frames(10);
    // The ten paused frames do not count: x is 10 + 30 * 10 / 30 = 20, and the 20 frames after
    // resume complete the move.
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3);
    node->resume();
    frames(20);
    EXPECT_EQ(node->getPositionX(), 40.f);
}

TEST_F(ActionBehaviourTest, ActionOnANodeOffStageWaitsUntilItEnters) {
    Node* off = Node::create();
    scene->addChild(off); // keep it alive across frames
    // Taken out again without cleanup, the node is off stage. The retain that follows keeps it
    // alive over the frames until the scene owns it again, and the release gives that reference
    // back.
    off->removeFromParentAndCleanup(false);
    off->retain();
    off->runAction(MoveBy::create(1.f, {30.f, 0.f}));
    frames(10);
    EXPECT_EQ(off->getPositionX(), 0.f);
    scene->addChild(off);
    off->release();
    // The ten frames off stage were not counted, so fifteen frames make half of the move.
    frames(15);
    EXPECT_NEAR(off->getPositionX(), 15.f, 1e-3);
    scene->removeChild(off, false); // leaving the stage pauses it again
    frames(5);
    EXPECT_NEAR(off->getPositionX(), 15.f, 1e-3);
    // The manager still holds the paused action and, through it, the node. Stopping the action can
    // destroy the node, so off is not used after this line.
    off->stopAllActions(); // nothing else owns it now: let it go
}

// Once all its actions have ended the node holds nothing in the action manager; the
// actions it runs after that still pause with it and answer lookups.
TEST_F(ActionBehaviourTest, ActionsRunAfterEarlierOnesEndedPauseWithTheNode) {
    node->runAction(MoveBy::create(0.1f, {10.f, 0.f}));
    frames(5);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    Action* again = MoveBy::create(1.f, {30.f, 0.f});
    again->setTag(7);
    node->runAction(again);
    EXPECT_EQ(node->getActionByTag(7), again);
    frames(10);
    // The test takes its own reference before the scene lets go, and returns it once the node has
    // been added again.
    node->retain();
    scene->removeChild(node, false);
    frames(10);
    // The first move left x at 20 and ten frames of the second added 10. The ten frames off stage
    // add nothing, and five more after the return bring it to 35.
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3);
    scene->addChild(node);
    node->release();
    frames(5);
    EXPECT_NEAR(node->getPositionX(), 35.f, 1e-3);
    node->stopActionByTag(7);
    EXPECT_EQ(running(), 0u);
    frames(5);
    EXPECT_NEAR(node->getPositionX(), 35.f, 1e-3);
}

TEST_F(ActionBehaviourTest, PauseAllRunningActionsAndResumeTargets) {
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(MoveBy::create(1.f, {30.f, 0.f}));
    other->runAction(MoveBy::create(1.f, {30.f, 0.f}));
    other->pause();
    ActionManager* am = Director::getInstance()->getActionManager();
    std::vector<Node*> paused = am->pauseAllRunningActions();
    // other was paused before, so it is not in the list. resumeTargets with this list then wakes
    // only node, and other stays at 0 to the end.
    EXPECT_EQ(paused, std::vector<Node*>{node});
    frames(10);
    EXPECT_EQ(node->getPositionX(), 10.f);
    am->resumeTargets(paused);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 40.f);
    EXPECT_EQ(other->getPositionX(), 0.f);
}

// A target whose actions have all ended is forgotten; the next targets start with
// lists of their own, whatever storage they reuse.
TEST_F(ActionBehaviourTest, TargetsComingAfterFinishedOnesRunOnlyTheirOwnActions) {
    node->runAction(Sequence::create(DelayTime::create(0.1f), mark("first"), nullptr));
    node->runAction(MoveBy::create(0.1f, {30.f, 0.f}));
    frames(5);
    EXPECT_EQ(running(), 0u);
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(DelayTime::create(0.1f), mark("second"), nullptr));
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(running(), 0u);
    frames(5);
    // The second sequence starts after five frames, so its delay of three frames ends on frame 8.
    EXPECT_EQ(log, (std::vector<std::string>{"first@3", "second@8"}));
    EXPECT_EQ(node->getPositionX(), 40.f);
    // other was given only a delay and a mark; any movement would mean it had taken over the
    // finished move of node.
    EXPECT_EQ(other->getPositionX(), 0.f);
    node->runAction(MoveBy::create(0.1f, {30.f, 0.f}));
    EXPECT_EQ(running(), 1u);
    frames(5);
    EXPECT_EQ(node->getPositionX(), 70.f);
}

// A target's actions step in order of addition, however many it holds; those an action
// adds while it steps wait for the next frame, and removals inside a step leave the rest.
TEST_F(ActionBehaviourTest, ManyActionsOfOneTargetStepInOrderOfAddition) {
    // A delay of one frame followed by a mark, repeated, logs the name once in each frame the
    // action is stepped.
    auto every = [this](const std::string& name) {
        return RepeatForever::create(Sequence::create(DelayTime::create(1.f / 30.f), mark(name), nullptr));
    };
    Action* second = nullptr;
    // This action was added first, so it runs before a and b in frame 1. It adds three actions and
    // stops b before b has had its turn, which is why b never appears in the log.
    node->runAction(CallFunc::create([&] {
        log.push_back("adds");
        for (const char* name : {"c", "d", "e"})
            node->runAction(every(name));
        node->stopAction(second);
    }));
    node->runAction(every("a"));
    second = node->runAction(every("b"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"adds", "a@1"}));
    log.clear();
    frames(1);
    // The finished call has left the list, and the three new actions come after a in the order
    // they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"a@2", "c@2", "d@2", "e@2"}));
    EXPECT_EQ(running(), 4u);
    node->stopAllActions();
    EXPECT_EQ(running(), 0u);
}

// Many targets coming and going in mixed order: each one's actions, pause and lookups
// stay its own, whatever the others did before it.
TEST_F(ActionBehaviourTest, ManyTargetsKeepTheirOwnActionsAsOthersGo) {
    ActionManager* am = Director::getInstance()->getActionManager();
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 300; ++i) {
        nodes.emplace_back(Node::create());
        Action* a = MoveBy::create(1.f, {1.f, 0.f});
        a->setTag(i);
        // Every fifth target is added paused, and the tag equals the index so that a lookup can
        // tell the targets apart.
        am->addAction(a, nodes.back().get(), i % 5 == 0);
    }
    for (int i = 0; i < 300; i += 3)
        am->removeAllActionsFromTarget(nodes[i].get());
    // Some indexes were emptied by the loop above, such as 15, so removing by tag must also cope
    // with a target that holds nothing.
    for (int i = 1; i < 300; i += 7)
        am->removeActionByTag(i, nodes[i].get());
    // States the two removal loops as one condition: 15 falls to both, 8 only to the second, and 2
    // is kept.
    auto kept = [](int i) { return i % 3 != 0 && (i - 1) % 7 != 0; };
    frames(1);
    for (int i = 0; i < 300; ++i) {
        Node* n = nodes[i].get();
        EXPECT_EQ(am->getNumberOfRunningActionsInTarget(n), kept(i) ? 1u : 0u) << i;
        EXPECT_EQ(am->getActionByTag(i, n) != nullptr, kept(i)) << i;
        // A target that was removed no longer counts as paused, even if it was added that way, as
        // 0 and 15 were.
        EXPECT_EQ(am->isTargetPaused(n), kept(i) && i % 5 == 0) << i;
        // Kept targets that are not paused have moved one frame's share of 1; for example 2 has
        // moved and 5, which is paused, has not.
        const float moved = kept(i) && i % 5 != 0 ? 1.f / 30.f : 0.f;
        EXPECT_NEAR(n->getPositionX(), moved, 1e-6) << i;
    }
    am->removeAllActions();
    EXPECT_EQ(am->getNumberOfRunningActions(), 0u);
    for (RefPtr<Node>& n : nodes)
        EXPECT_EQ(n->getReferenceCount(), 1u);
}

namespace {
// Notes its number at every step and never ends.
class NoteStep : public FiniteTimeAction {
public:
    NoteStep(std::vector<int>* log, int id) : _log(log), _id(id) {}
    NoteStep* clone() const override { return new NoteStep(_log, _id); }
    NoteStep* reverse() const override { return clone(); }
    bool isDone() const override { return false; }
    // Overrides step itself, so a note is made for each step the manager gives. isDone is always
    // false, which leaves stopping as the only way out of the manager.
    void step(float) override { _log->push_back(_id); }

private:
    std::vector<int>* _log;
    int _id;
};
// Notes its tag when it is destroyed.
class NoteGone : public Node {
public:
    explicit NoteGone(std::vector<int>* log) : _log(log) {}
    // getTag still works here, because the Node part is destroyed only after this body has run.
    ~NoteGone() override { _log->push_back(getTag()); }

private:
    std::vector<int>* _log;
};
} // namespace

// Targets stopped one by one with no frame between, as a tree's cleanup stops them: each
// node the manager alone held goes at once, in the order stopped; the others step in their
// order of arrival, pausing all leaves the stopped ones out, and one that runs again steps
// last. Stopping more than half of them on the way changes none of that.
TEST_F(ActionBehaviourTest, TargetsStoppedOneByOneLeaveTheRestInOrder) {
    ActionManager* am = Director::getInstance()->getActionManager();
    std::vector<int> steps, gone;
    std::vector<Node*> nodes;
    for (int i = 0; i < 12; ++i) {
        auto* n = new NoteGone(&gone);
        n->autorelease();
        n->setTag(i);
        auto* a = new NoteStep(&steps, i);
        a->autorelease();
        am->addAction(a, n, false);
        // Plain pointers that keep nothing alive. Once a node is listed in gone, its entry here
        // must not be used again.
        nodes.push_back(n);
    }
    // The extra reference keeps node 5 alive when its action is stopped, so 5 is missing from gone
    // and can be added again later.
    RefPtr<Node> kept(nodes[5]);
    frames(1); // the manager now holds the others alone
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    for (int i : {3, 7, 1, 5})
        am->removeAllActionsFromTarget(nodes[i]);
    EXPECT_EQ(gone, (std::vector<int>{3, 7, 1}));
    std::vector<Node*> paused = am->pauseAllRunningActions();
    EXPECT_EQ(paused, (std::vector<Node*>{nodes[0], nodes[2], nodes[4], nodes[6], nodes[8], nodes[9],
                                          nodes[10], nodes[11]}));
    // Pausing was only a way to list the targets in order; without the resume none of them would
    // step in the next frame.
    am->resumeTargets(paused);
    auto* again = new NoteStep(&steps, 5);
    again->autorelease();
    am->addAction(again, kept.get(), false);
    // Twelve targets less the four stopped ones, plus node 5 again, make nine.
    EXPECT_EQ(am->getNumberOfRunningActions(), 9u);
    steps.clear();
    frames(1);
    EXPECT_EQ(steps, (std::vector<int>{0, 2, 4, 6, 8, 9, 10, 11, 5}));
    // Stops six of the nine targets, more than half, so 2, 6 and the returned 5 have to keep their
    // order through it.
    for (int i : {10, 0, 8, 4, 11, 9})
        am->removeAllActionsFromTarget(nodes[i]);
    EXPECT_EQ(gone, (std::vector<int>{3, 7, 1, 10, 0, 8, 4, 11, 9}));
    EXPECT_EQ(am->pauseAllRunningActions(), (std::vector<Node*>{nodes[2], nodes[6], kept.get()}));
    am->resumeTargets({nodes[2], nodes[6], kept.get()});
    steps.clear();
    frames(1);
    EXPECT_EQ(steps, (std::vector<int>{2, 6, 5}));
    am->removeAllActions();
    // 2 and 6 go with their actions, in that order, while 5 survives because kept still holds it.
    EXPECT_EQ(gone, (std::vector<int>{3, 7, 1, 10, 0, 8, 4, 11, 9, 2, 6}));
}

TEST_F(ActionBehaviourTest, TargetedActionMovesTheOtherNode) {
    Node* other = Node::create();
    scene->addChild(other);
    // The wrapped move acts on other but takes up time in node's sequence, so node stays at (10,
    // 20) for the first 15 frames and only then starts its own move.
    node->runAction(Sequence::create(TargetedAction::create(other, MoveTo::create(0.5f, {5.f, 5.f})),
                                     MoveTo::create(0.5f, {0.f, 0.f}), nullptr));
    frames(15);
    EXPECT_EQ(other->getPosition(), Vec2(5.f, 5.f));
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 20.f));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(0.f, 0.f));
}

TEST_F(ActionBehaviourTest, RelativeMovesAddUp) {
    // Three relative actions change one position in the same frames. Each has to add its own part
    // and not write a position worked out from its start, or the last would wipe out the others.
    // The two jumps end at height 0, leaving 10 + 30 = 40 and 20 + 60 = 80.
    node->runAction(Spawn::create(MoveBy::create(1.f, {30.f, 0.f}), MoveBy::create(0.5f, {0.f, 60.f}),
                                  JumpBy::create(1.f, {0.f, 0.f}, 10.f, 2), nullptr));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 80.f, 1e-4);
}

TEST_F(ActionBehaviourTest, ReverseWalksBack) {
    auto forth = Sequence::create(MoveBy::create(0.5f, {30.f, 60.f}), ScaleBy::create(0.5f, 2.f), nullptr);
    // Reversing turns the order round as well as each part: the scale by 1/2 comes first, then the
    // move by (-30, -60). After 15 frames the position is therefore still untouched.
    node->runAction(forth->reverse());
    frames(15);
    EXPECT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 20.f));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(-20.f, -40.f));

    node->setPosition(0.f, 0.f);
    ccBezierConfig c{{30.f, 0.f}, {0.f, 30.f}, {30.f, 30.f}};
    BezierBy* there = BezierBy::create(1.f, c);
    node->runAction(Sequence::create(there, there->reverse(), nullptr));
    // 45 frames are 1.5 s: the whole way there and half of the way back. The middle of the curve
    // is x = (3 * 30 + 30) / 8 = 15 and y = (3 * 30 + 3 * 30) / 8 = 22.5.
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 15.f, 1e-3); // the curve's middle, walked back
    EXPECT_NEAR(node->getPositionY(), 22.5f, 1e-3);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-4);
}

TEST_F(ActionBehaviourTest, ReverseOfAbsoluteActionsIsNone) {
    EXPECT_EQ(MoveTo::create(1.f, {0.f, 0.f})->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(1.f, 3)->reverse(), nullptr);
    // A sequence with one part that cannot be reversed has no reverse either, even though the
    // delay alone could be.
    EXPECT_EQ(Sequence::create(DelayTime::create(1.f), ScaleTo::create(1.f, 2.f), nullptr)->reverse(),
              nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1.f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    // The ease is swapped for its opposite while the rate is kept as it was.
    auto* eased = dynamic_cast<EaseOut*>(EaseIn::create(MoveBy::create(1.f, {1.f, 0.f}), 0.2f)->reverse());
    ASSERT_NE(eased, nullptr);
    EXPECT_EQ(eased->getRate(), 0.2f);
    EXPECT_NE(dynamic_cast<EaseQuadraticActionOut*>(
                  EaseQuadraticActionIn::create(MoveBy::create(1.f, {1.f, 0.f}))->reverse()),
              nullptr);
}

TEST_F(ActionBehaviourTest, CloneRunsAfreshFromTheCloneTarget) {
    Node* other = Node::create();
    scene->addChild(other);
    auto* seq = Sequence::create(MoveBy::create(0.5f, {10.f, 0.f}), mark("end"), nullptr);
    node->runAction(seq);
    frames(10);
    // Cloned while the original is ten frames under way. The copy must carry none of that
    // progress: it starts from other's own position and ends 15 frames later, on frame 25.
    other->runAction(seq->clone());
    frames(15);
    EXPECT_EQ(node->getPositionX(), 20.f);
    EXPECT_EQ(other->getPositionX(), 10.f);
    const std::vector<std::string> want{"end@15", "end@25"};
    EXPECT_EQ(log, want);
}

TEST_F(ActionBehaviourTest, ZeroDurationsNeverDivideByZero) {
    node->runAction(Sequence::create(MoveBy::create(0.f, {5.f, 0.f}),
                                     Repeat::create(ScaleTo::create(0.f, 2.f), 3),
                                     Spawn::create(FadeTo::create(0.f, 9), DelayTime::create(0.f), nullptr),
                                     EaseSineInOut::create(RotateTo::create(0.f, 30.f)), mark("z"), nullptr));
    // A round of no length never uses up the frame's time, so the repeat must leave the step by
    // itself and still be running afterwards.
    node->runAction(RepeatForever::create(DelayTime::create(0.f)));
    frames(1);
    EXPECT_EQ(node->getPositionX(), 15.f);
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(node->getOpacity(), 9);
    EXPECT_EQ(node->getRotation(), 30.f);
    EXPECT_EQ(log, std::vector<std::string>{"z@1"});
    EXPECT_EQ(running(), 1u); // only the endless one
}

TEST_F(ActionBehaviourTest, PopupOpenScalesWithEaseInOfRateZeroPointTwo) {
    node->setScale(0.f);
    node->setOpacity(0);
    node->runAction(
        Spawn::create(EaseIn::create(ScaleTo::create(0.2f, 1.f), 0.2f), FadeIn::create(0.2f), nullptr));
    frames(3);
    // Three of six frames give t = 0.5, and the ease raises t to the rate: 0.5 to the power of 0.2
    // is about 0.87. A rate below 1 makes the start fast.
    EXPECT_NEAR(node->getScale(), std::pow(0.5f, 0.2f), 1e-5);
    frames(3);
    EXPECT_EQ(node->getScale(), 1.f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionBehaviourTest, OvershootingEasesCarryThroughContainers) {
    // Back-out passes 1 on the way (1.0641 at t = 0.75) and lands on exactly 1.
    node->setPosition(0.f, 0.f);
    node->runAction(EaseBackOut::create(Sequence::create(MoveTo::create(0.5f, {10.f, 0.f}), mark("mid"),
                                                         MoveTo::create(0.5f, {20.f, 0.f}), nullptr)));
    node->runAction(
        EaseBackOut::create(Spawn::create(ScaleTo::create(1.f, 2.f), FadeTo::create(0.5f, 0), nullptr)));
    frames(23); // t = 23/30: past the end of the curve's overshoot start
    const float over = easing::backOut(23.f / 30.f);
    ASSERT_GT(over, 1.f);
    // The second move covers the last half of the sequence, so its own time is (over - 0.5) / 0.5.
    // With over about 1.058 that is about 1.117, which puts x near 21.2, past the target of 20.
    EXPECT_NEAR(node->getPositionX(), 10.f + 10.f * (over - 0.5f) / 0.5f, 1e-3);
    EXPECT_NEAR(node->getScale(), 1.f + over, 1e-4);
    // The fade ends halfway through the spawn, so it is held at its end value while the scale
    // overshoots.
    EXPECT_EQ(node->getOpacity(), 0);
    // The eased time is about 0.41 on frame 3 and 0.52 on frame 4, so the middle at 0.5 is passed
    // on frame 4. The frames that follow must not log it again.
    EXPECT_EQ(log, std::vector<std::string>{"mid@4"});
    frames(7);
    EXPECT_EQ(node->getPositionX(), 20.f);
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(log, std::vector<std::string>{"mid@4"});
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionBehaviourTest, EaseRunningBackIntoAnEarlierActionTakesItUpAgain) {
    // Elastic-out swings around 1: time crosses the hand-over at 0.9 s back and
    // forth, and past the end; the sequence follows and still ends where it should.
    node->setPosition(0.f, 0.f);
    int calls = 0;
    node->runAction(EaseElasticOut::create(Sequence::create(MoveBy::create(0.9f, {10.f, 0.f}),
                                                            CallFunc::create([&] { ++calls; }),
                                                            MoveBy::create(0.1f, {0.f, 10.f}), nullptr),
                                           0.3f));
    bool crossedBack = false;
    float previous = 0.f;
    for (int k = 1; k < 30; ++k) {
        frames(1);
        // The sequence lasts 1 s, so the eased value is also its time in seconds. It is 1.25 on
        // frame 3, where y reaches 100 * 0.35 = 35, and about 0.88 on frame 8, back inside the
        // first move.
        const float now = easing::elasticOut(k / 30.f, 0.3f); // seconds into the 1 s sequence
        if (previous >= 0.9f && now < 0.9f) crossedBack = true;
        previous = now;
        EXPECT_NEAR(node->getPositionX(), now < 0.9f ? 10.f * now / 0.9f : 10.f, 1e-3) << k;
        EXPECT_NEAR(node->getPositionY(), now < 0.9f ? 0.f : 100.f * (now - 0.9f), 1e-3) << k;
    }
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 10.f));
    // Makes sure the curve really ran back over 0.9 s; otherwise the checks in the loop would
    // prove less than they seem to.
    EXPECT_TRUE(crossedBack);
    EXPECT_EQ(calls, 1); // crossing the call's time again does not call again
}

// Times given by hand, as a container above would: inside the action under way, inside a
// delay, on its end, and back over a delay into the move before it.
TEST_F(ActionBehaviourTest, SequenceFollowsTimesThatJumpAndRunBackOverADelay) {
    node->setPosition(0.f, 0.f);
    int calls = 0;
    RefPtr<Sequence> seq =
        Sequence::create(MoveTo::create(0.5f, {10.f, 0.f}), DelayTime::create(0.25f),
                         MoveTo::create(0.25f, {10.f, 20.f}), CallFunc::create([&] { ++calls; }), nullptr);
    // No manager is involved: the test starts the sequence, gives it times through update and
    // stops it. The parts add up to 1 s, so t is also the time in seconds.
    seq->startWithTarget(node);
    struct Row {
        float t;
        Vec2 at;
        int calls;
    };
    // The last move runs from 0.75 to 1, so 0.875 is its middle, y = 10, and 0.8 is a fifth of it,
    // y = 4. Going back to 0.6, inside the delay, must take y back to 0, not leave it at 4. The
    // call comes only with the last row.
    const Row rows[] = {
        {0.1f, {2.f, 0.f}, 0},  {0.3f, {6.f, 0.f}, 0},     {0.6f, {10.f, 0.f}, 0},    {0.7f, {10.f, 0.f}, 0},
        {0.25f, {5.f, 0.f}, 0}, {0.74f, {10.f, 0.f}, 0},   {0.875f, {10.f, 10.f}, 0}, {0.8f, {10.f, 4.f}, 0},
        {0.6f, {10.f, 0.f}, 0}, {0.875f, {10.f, 10.f}, 0}, {1.f, {10.f, 20.f}, 1},
    };
    for (const Row& r : rows) {
        seq->update(r.t);
        EXPECT_NEAR(node->getPositionX(), r.at.x, 1e-4) << r.t;
        EXPECT_NEAR(node->getPositionY(), r.at.y, 1e-4) << r.t;
        EXPECT_EQ(calls, r.calls) << r.t;
    }
    seq->stop();
}

} // namespace
} // namespace engine
