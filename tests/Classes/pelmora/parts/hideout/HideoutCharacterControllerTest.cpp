// The prince in a small room, driven by frames and touches: he walks from node to node facing
// his way, reacts to a tap, falls back into the room, speaks his promise, ends what a popup cut
// short, hides while asleep, and is not made without his skeleton.
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "engine/anim/AnimationState.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/hideout/HideoutRoomFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using S = HideoutCharacterState;

// The view's child of that kind (its skeleton, its alert icon), or null.
template <class T> T* childOf(engine::Node* view) {
    for (engine::Node* child : view->getChildren())
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
    return nullptr;
}

class CharacterControllerTest : public hideouttest::HideoutRoomTest {
protected:
    void SetUp() override {
        HideoutRoomTest::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", false);
        scene = startTestScene();
        scene->addChild(room.get());
        action(1, ActionType::IDLE, "idle");
        action(2, static_cast<ActionType>(40), "walk");
        action(3, static_cast<ActionType>(41), "tap1");
        princeAction("idle", ActionTriger::FREE, 1);
        princeAction("walk", ActionTriger::WALK, 2);
        princeAction("tap", ActionTriger::TAP, 3);
        weights("0", "100", "0");
        // He starts at A, which leads somewhere (C leads nowhere).
        for (auto [name, value] : {std::pair{"start_intersection_probability_furniture_front", "100"},
                                   std::pair{"start_intersection_probability_normal", "0"}}) {
            MHideoutConfig row;
            row.name = name;
            row.val = value;
            MHideoutConfigDao::updateEntity(row);
        }
        for (const char* name :
             {"WalkEnd", "Tapped", "TapActionEnd", "FreeActionEnd", "LongTapStart", "LongTapEnd", "FellStart",
              "FallEnd", "WaitingTap", "FallOutsideMotionStart", "FallOutsideEnd", "PromiseActionStart",
              "PromiseActionEnd", "DateEndActionStart", "DateEndActionEnd", "PrinceChangedActionEnd",
              "IntersectionFurnitureActionEnd"}) {
            auto* l =
                engine::EventListenerCustom::create(std::string(HideoutCharacterView::kEventPrefix) + name,
                                                    [this, name](engine::EventCustom*) { ++events[name]; });
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 2);
            listeners.push_back(l);
        }
    }
    void TearDown() override {
        for (auto* l : listeners)
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
        controller.reset();
        HideoutRoomTest::TearDown();
    }
    static void action(std::int64_t id, ActionType type, const char* motion) {
        MHideoutAction row;
        row.hideoutActionId = id;
        row.actionType = type;
        row.executeAnimation = motion;
        MHideoutActionDao::updateEntity(row);
    }
    static void princeAction(const char* id, ActionTriger triger, std::int64_t actionId) {
        MHideoutPrinceAction row;
        row.hideoutPrinceActionId = id;
        row.characterId = "c001";
        row.actionTriger = triger;
        row.hideoutActionId = actionId;
        row.probability = 10;
        row.hideoutSeasonId = 1;
        MHideoutPrinceActionDao::updateEntity(row);
    }
    static void weights(const char* furniture, const char* move, const char* free) {
        for (auto [name, value] :
             {std::pair{"action_probability_furniture_front", furniture},
              std::pair{"action_probability_move", move}, std::pair{"action_probability_free", free}}) {
            MHideoutConfig row;
            row.name = name;
            row.val = value;
            MHideoutConfigDao::updateEntity(row);
        }
    }
    bool make(const char* prince = "c001") {
        auto* model =
            HideoutCharacterModel::create(prince, routeNode, objectNode, room->getContentSize(), false);
        if (!model) return false;
        controller.reset(HideoutCharacterController::create(std::shared_ptr<HideoutCharacterModel>(model)));
        if (!controller) return false;
        room->addChild(controller->getView());
        return true;
    }
    void frames(int n) { engine::Director::getInstance()->stepFrames(n); }
    // Frames for at least `seconds` of the director's time.
    static int framesFor(double seconds) {
        return static_cast<int>(std::ceil(seconds / engine::Director::getInstance()->getAnimationInterval()));
    }
    bool framesUntil(const std::function<bool()>& done, int bound = 300) {
        for (int i = 0; i < bound && !done(); ++i)
            frames(1);
        return done();
    }
    void send(engine::EventTouch::EventCode code, engine::Vec2 at, int id = 0) {
        touch.setTouchInfo(id, at);
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    engine::Vec2 princeCentre() const {
        HideoutCharacterView* view = controller->getView();
        const engine::Rect r = view->getCharacterRect();
        return view->convertToWorldSpace(engine::Vec2(r.getMidX(), r.getMidY()));
    }
    std::string playing() const {
        engine::TrackEntry* e = childOf<CustomSkeletonAnimation>(controller->getView())->getCurrent(0);
        return e ? e->getAnimationName() : "";
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<HideoutCharacterController> controller;
    std::vector<engine::EventListenerCustom*> listeners;
    std::map<std::string, int> events;
    engine::Touch touch;
};

TEST_F(CharacterControllerTest, HeWalksFromNodeToNode) {
    ASSERT_TRUE(make());
    controller->startAction();
    EXPECT_EQ(controller->getModel()->getState(), S::WALK);
    EXPECT_EQ(playing(), "walk");
    std::set<std::pair<int, int>> stops;
    for (int i = 0; i < 60 && events["WalkEnd"] < 3; ++i) {
        frames(30);
        const engine::Vec2 at = controller->getView()->getPosition();
        stops.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    EXPECT_GE(events["WalkEnd"], 3);
    EXPECT_GE(stops.size(), 2u);
    // Lower in the room is further in front.
    EXPECT_EQ(controller->getView()->getLocalZOrder(),
              static_cast<int>(room->getContentSize().height - controller->getView()->getPositionY()));
}

TEST_F(CharacterControllerTest, ATapPlaysAReactionAndASuspendedOneStillEnds) {
    weights("0", "0", "100");                   // he stands and idles
    princeAction("tap2", ActionTriger::TAP, 3); // the second tap's, the first being excluded then
    ASSERT_TRUE(make());
    controller->startAction();
    frames(2);
    send(engine::EventTouch::EventCode::BEGAN, princeCentre());
    send(engine::EventTouch::EventCode::ENDED, princeCentre());
    EXPECT_EQ(events["Tapped"], 1);
    EXPECT_EQ(controller->getModel()->getState(), S::TAP);
    EXPECT_EQ(playing(), "tap1");
    EXPECT_FALSE(testsupport::TestAccess::touchEnabledOf(*controller->getView()));
    frames(30);
    EXPECT_EQ(events["TapActionEnd"], 1);
    EXPECT_NE(controller->getModel()->getState(), S::TAP);
    EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*controller->getView()));

    // A popup over a tap reaction: the resume reports the reaction ended.
    send(engine::EventTouch::EventCode::BEGAN, princeCentre());
    send(engine::EventTouch::EventCode::ENDED, princeCentre());
    EXPECT_EQ(controller->getModel()->getState(), S::TAP);
    controller->suspend();
    EXPECT_EQ(controller->getModel()->getState(), S::SUSPEND);
    controller->resume();
    EXPECT_EQ(events["TapActionEnd"], 2);
    EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*controller->getView()));
    EXPECT_NE(controller->getModel()->getState(), S::TAP);
}

// No reaction weighs anything: the empty reaction plays, its missing motion ends it a frame
// later, and he does not stay in the tap.
TEST_F(CharacterControllerTest, ATapWithNothingToPlayEndsOnTheNextFrame) {
    weights("0", "0", "100");
    MHideoutPrinceAction row = MHideoutPrinceActionDao::selectById("tap");
    row.probability = 0;
    MHideoutPrinceActionDao::updateEntity(row);
    ASSERT_TRUE(make());
    controller->startAction();
    frames(2);
    send(engine::EventTouch::EventCode::BEGAN, princeCentre());
    send(engine::EventTouch::EventCode::ENDED, princeCentre());
    EXPECT_EQ(events["Tapped"], 1);
    EXPECT_EQ(events["TapActionEnd"], 0);
    frames(2);
    // On the empty reaction's end, not on that of whatever motion he played before.
    EXPECT_EQ(events["TapActionEnd"], 1);
    EXPECT_NE(controller->getModel()->getState(), S::TAP);
    EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*controller->getView()));
}

// Listeners set up a second time replace the first ones: each view event is handled once, so
// the end of a tap pops one state, not two.
TEST_F(CharacterControllerTest, ListenersSetUpAgainHandleEachEventOnce) {
    ASSERT_TRUE(make());
    controller->registerEventListeners();
    const auto model = controller->getModel();
    model->setState(S::WALK);
    model->pushState(S::TAP);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        std::string(HideoutCharacterView::kEventPrefix) + "TapActionEnd");
    EXPECT_EQ(events["TapActionEnd"], 1);
    EXPECT_EQ(model->getState(), S::WALK);
}

TEST_F(CharacterControllerTest, ALongTapPicksHimUpAndADropLandsOnTheRouteBelow) {
    weights("0", "0", "100");
    ASSERT_TRUE(make());
    controller->startAction();
    frames(2);
    const engine::Vec2 start = princeCentre();
    send(engine::EventTouch::EventCode::BEGAN, start);
    frames(8); // past 0.2 s without moving
    EXPECT_EQ(events["LongTapStart"], 1);
    EXPECT_EQ(controller->getModel()->getState(), S::GRAB);
    EXPECT_TRUE(testsupport::TestAccess::grabbedOf(*controller->getView()));
    // Held above the A-B route (y 200), between its nodes.
    const engine::Vec2 above =
        controller->getView()->getParent()->convertToWorldSpace(engine::Vec2(300, 350));
    send(engine::EventTouch::EventCode::MOVED, above);
    send(engine::EventTouch::EventCode::ENDED, above);
    EXPECT_EQ(events["LongTapEnd"], 1);
    EXPECT_EQ(controller->getModel()->getState(), S::FALL);
    EXPECT_FALSE(testsupport::TestAccess::touchEnabledOf(*controller->getView()));
    frames(60);
    EXPECT_EQ(events["FellStart"], 1);
    EXPECT_EQ(events["FallEnd"], 1);
    EXPECT_FALSE(testsupport::TestAccess::grabbedOf(*controller->getView()));
    EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*controller->getView()));
    EXPECT_EQ(controller->getModel()->getState(), S::WALK); // on along the route he landed on
}

// Dropped where no route lies below, he falls out of the room and comes back at the node
// nearest the drop: shrunk to nothing, grown back after 0.4 s within 0.2 s, touchable again
// once his return has played.
TEST_F(CharacterControllerTest, ADropOutsideTheRoutesBringsHimBackGrowingFromNothing) {
    weights("0", "0", "100");
    action(4, ActionType::PRINCE_CHANGED, "tap1");
    princeAction("changed", ActionTriger::PRINCE_CHANGED, 4);
    ASSERT_TRUE(make());
    controller->startAction();
    frames(2);
    send(engine::EventTouch::EventCode::BEGAN, princeCentre());
    frames(framesFor(0.25));
    ASSERT_EQ(events["LongTapStart"], 1);
    // Right of every route, which all end at x 500.
    const engine::Vec2 outside =
        controller->getView()->getParent()->convertToWorldSpace(engine::Vec2(800, 350));
    send(engine::EventTouch::EventCode::MOVED, outside);
    send(engine::EventTouch::EventCode::ENDED, outside);
    HideoutCharacterView* view = controller->getView();
    ASSERT_TRUE(framesUntil([&] { return events["FallOutsideMotionStart"] > 0; }));
    EXPECT_EQ(events["FellStart"], 0);
    EXPECT_EQ(view->getPosition(), controller->getModel()->getFromPosition());
    EXPECT_FLOAT_EQ(view->getScale(), 0.f);
    EXPECT_FALSE(testsupport::TestAccess::touchEnabledOf(*view));
    frames(framesFor(0.4) - 1);
    EXPECT_FLOAT_EQ(view->getScale(), 0.f) << "still hidden before 0.4 s";
    frames(framesFor(0.2) + 1);
    EXPECT_FLOAT_EQ(view->getScale(), 1.f);
    ASSERT_TRUE(framesUntil([&] { return events["FallOutsideEnd"] > 0; }));
    EXPECT_EQ(events["FallOutsideEnd"], 1);
    EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*view));
    EXPECT_NE(controller->getModel()->getState(), S::FALL);
}

TEST_F(CharacterControllerTest, AWaitingPrinceShowsHisAlertAndATapAnswersIt) {
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.presentReceiveFlg = 1;
    TAccountHideoutDao::updateEntity(hideout);
    ASSERT_TRUE(make());
    controller->startAction();
    EXPECT_EQ(controller->getModel()->getState(), S::TAP_WAIT);
    frames(2);
    ASSERT_NE(childOf<HideoutCharacterActionAlertIcon>(controller->getView()), nullptr);
    EXPECT_TRUE(childOf<HideoutCharacterActionAlertIcon>(controller->getView())->isVisible());
    // A popup over the waiting prince hides his alert; closing it shows the alert again.
    controller->suspend();
    EXPECT_FALSE(childOf<HideoutCharacterActionAlertIcon>(controller->getView())->isVisible());
    controller->resume();
    EXPECT_EQ(controller->getModel()->getState(), S::TAP_WAIT);
    frames(2);
    ASSERT_NE(childOf<HideoutCharacterActionAlertIcon>(controller->getView()), nullptr);
    EXPECT_TRUE(childOf<HideoutCharacterActionAlertIcon>(controller->getView())->isVisible());
    send(engine::EventTouch::EventCode::BEGAN, princeCentre());
    frames(8); // no long tap while he waits
    EXPECT_EQ(events["LongTapStart"], 0);
    send(engine::EventTouch::EventCode::ENDED, princeCentre());
    EXPECT_EQ(events["WaitingTap"], 1);
    EXPECT_EQ(events["Tapped"], 0);
    EXPECT_FALSE(childOf<HideoutCharacterActionAlertIcon>(controller->getView())->isVisible());
}

TEST_F(CharacterControllerTest, AsleepHeIsHiddenAndWithoutASkeletonThereIsNoPrince) {
    EXPECT_FALSE(make("c009"));
    ASSERT_TRUE(make());
    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(hideout);
    controller->startAction();
    EXPECT_FALSE(controller->getView()->isVisible());
    EXPECT_EQ(controller->getModel()->getState(), S::NONE);
}

// What the visit brought comes first, one at a time: a changed prince, then the date promise,
// each end clearing only its own mark; an unfinished first-visit lesson keeps him still even
// with a present waiting.
TEST_F(CharacterControllerTest, TheVisitsOwnActionsComeFirstOneAtATime) {
    ASSERT_TRUE(make());
    HideoutCharacterModel& model = *controller->getModel();
    auto end = [](const char* name) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            std::string(HideoutCharacterView::kEventPrefix) + name);
    };
    model._isPrinceChanged = true;
    model._isDateAskEnd = true;
    controller->startAction();
    EXPECT_EQ(model.getState(), S::PRINCE_CHANGED);
    end("PrinceChangedActionEnd");
    EXPECT_FALSE(model._isPrinceChanged);
    EXPECT_TRUE(model._isDateAskEnd);
    EXPECT_EQ(model.getState(), S::PROMISE);
    end("PromiseActionEnd");
    EXPECT_FALSE(model._isDateAskEnd);
    EXPECT_NE(model.getState(), S::PROMISE);

    model._isDateEnd = true;
    controller->startAction();
    EXPECT_EQ(model.getState(), S::DATE_END);
    end("DateEndActionEnd");
    EXPECT_FALSE(model._isDateEnd);
    EXPECT_NE(model.getState(), S::DATE_END);

    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.presentReceiveFlg = 1;
    TAccountHideoutDao::updateEntity(hideout);
    MTutorial lesson;
    lesson.tutorialId = 144;
    MTutorialDao::updateEntity(lesson);
    controller->startAction();
    EXPECT_EQ(model.getState(), S::SUSPEND);
}

// The promise and the date's end are spoken: the balloon shows a frame after the speech
// begins and goes when its motion ends, and touches stay off until the end has been told.
TEST_F(CharacterControllerTest, APromiseOrADateEndIsSpokenWithTouchesOff) {
    action(5, ActionType::PROMISE, "tap1");
    action(6, ActionType::DATE_END, "tap1");
    princeAction("promise", ActionTriger::PROMISE, 5);
    princeAction("dateEnd", ActionTriger::DATE_END, 6);
    weights("0", "0", "100");
    ASSERT_TRUE(make());
    HideoutCharacterView* view = controller->getView();
    bool touchableAtEnd = true;
    std::vector<engine::EventListenerCustom*> own;
    for (const char* name : {"PromiseActionEnd", "DateEndActionEnd"}) {
        auto* l = engine::EventListenerCustom::create(
            std::string(HideoutCharacterView::kEventPrefix) + name,
            [&](engine::EventCustom*) { touchableAtEnd = testsupport::TestAccess::touchEnabledOf(*view); });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
        own.push_back(l);
    }
    auto balloon = [&]() -> HideoutCharacterMessageBalloon* {
        for (engine::Node* child : view->getChildren())
            if (auto* b = dynamic_cast<HideoutCharacterMessageBalloon*>(child)) return b;
        return nullptr;
    };
    struct Case {
        bool* flag;
        const char *start, *end;
    };
    HideoutCharacterModel& model = *controller->getModel();
    const Case cases[] = {{&model._isDateAskEnd, "PromiseActionStart", "PromiseActionEnd"},
                          {&model._isDateEnd, "DateEndActionStart", "DateEndActionEnd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        events.clear();
        *c.flag = true;
        controller->startAction();
        EXPECT_EQ(events[c.start], 1);
        EXPECT_FALSE(testsupport::TestAccess::touchEnabledOf(*view));
        EXPECT_FALSE(balloon() && balloon()->isVisible()) << "not before the next frame";
        frames(1);
        ASSERT_NE(balloon(), nullptr);
        EXPECT_TRUE(balloon()->isVisible());
        ASSERT_TRUE(framesUntil([&] { return events[c.end] > 0; }));
        EXPECT_EQ(events[c.end], 1);
        EXPECT_FALSE(touchableAtEnd) << "the end's listeners see touches still off";
        EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*view));
        EXPECT_FALSE(balloon()->isVisible());
        EXPECT_FALSE(*c.flag);
        frames(60);
        EXPECT_EQ(events[c.end], 1) << "told once";
    }
    for (auto* l : own)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
}

// Without a balloon to speak in, a promise ends at once: no line, no motion left waiting, and
// touches are back on.
TEST_F(CharacterControllerTest, WithoutItsBalloonAPromiseEndsAtOnce) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(
        std::string(src ? src : ".") + "/tests/fixtures/Classes/hideout/without-balloon/", true);
    action(5, ActionType::PROMISE, "tap1");
    princeAction("promise", ActionTriger::PROMISE, 5);
    weights("0", "0", "100");
    ASSERT_TRUE(make());
    HideoutCharacterView* view = controller->getView();
    events.clear();
    controller->getModel()->_isDateAskEnd = true;
    controller->startAction();
    EXPECT_EQ(events["PromiseActionStart"], 1);
    EXPECT_EQ(events["PromiseActionEnd"], 1) << "ended before the call returns";
    EXPECT_TRUE(testsupport::TestAccess::touchEnabledOf(*view));
    EXPECT_FALSE(controller->getModel()->_isDateAskEnd);
    frames(60);
    EXPECT_EQ(events["PromiseActionEnd"], 1);
    for (engine::Node* child : view->getChildren())
        EXPECT_EQ(dynamic_cast<HideoutCharacterMessageBalloon*>(child), nullptr);
}

// Back from a popup: a walk goes on towards the same target from where he stood; an action
// cut short reports its own end, so the controller moves on.
TEST_F(CharacterControllerTest, AResumeEndsWhatTheSuspensionCutShort) {
    ASSERT_TRUE(make());
    HideoutCharacterModel& model = *controller->getModel();
    const std::pair<S, const char*> cases[] = {
        {S::FREE_ACTION, "FreeActionEnd"},
        {S::PRINCE_CHANGED, "PrinceChangedActionEnd"},
        {S::FURNITURE_ACTION, "IntersectionFurnitureActionEnd"},
        {S::PROMISE, "PromiseActionEnd"},
        {S::DATE_END, "DateEndActionEnd"},
    };
    weights("0", "0", "100");
    for (const auto& [state, end] : cases) {
        SCOPED_TRACE(end);
        model.setState(state);
        controller->suspend();
        EXPECT_EQ(model.getState(), S::SUSPEND);
        events.clear();
        controller->resume();
        EXPECT_EQ(events[end], 1);
        frames(2);
    }

    weights("0", "100", "0");
    controller->startAction();
    ASSERT_EQ(model.getState(), S::WALK);
    frames(5);
    const engine::Vec2 target = model.getToPosition();
    controller->suspend();
    const engine::Vec2 stood = controller->getView()->getPosition();
    frames(20);
    EXPECT_EQ(controller->getView()->getPosition(), stood) << "still while suspended";
    controller->resume();
    EXPECT_EQ(model.getState(), S::WALK);
    frames(5);
    EXPECT_NE(controller->getView()->getPosition(), stood);
    EXPECT_EQ(model.getToPosition(), target);
    EXPECT_LT(controller->getView()->getPosition().distance(target), stood.distance(target));
}

// Weights that give him nothing to do: he chooses again once a frame, never inside the report
// (which would recurse without end); a suspend in between drops the pending report.
TEST_F(CharacterControllerTest, NothingToDoIsChosenAgainEachFrame) {
    weights("0", "0", "0");
    ASSERT_TRUE(make());
    controller->startAction();
    EXPECT_EQ(controller->getModel()->getState(), S::NONE);
    EXPECT_EQ(events["FreeActionEnd"], 0);
    frames(5);
    EXPECT_GE(events["FreeActionEnd"], 4);
    EXPECT_LE(events["FreeActionEnd"], 5);
    controller->suspend();
    events.clear();
    frames(5);
    EXPECT_EQ(events["FreeActionEnd"], 0);
    EXPECT_EQ(controller->getModel()->getState(), S::SUSPEND);
}

// A walk to the right mirrors him; to the left or straight up he is drawn as he is.
TEST_F(CharacterControllerTest, HeFacesTheWayHeWalks) {
    weights("0", "100", "0");
    ASSERT_TRUE(make());
    controller->startAction();
    HideoutCharacterView* view = controller->getView();
    const engine::Vec2 target = controller->getModel()->getToPosition();
    const struct {
        engine::Vec2 from;
        bool mirrored;
    } cases[] = {{target - engine::Vec2(100, 0), true},
                 {target + engine::Vec2(100, 0), false},
                 {target - engine::Vec2(0, 80), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mirrored);
        view->setPosition(c.from);
        view->walk();
        EXPECT_EQ(childOf<CustomSkeletonAnimation>(view)->getScaleX() < 0, c.mirrored);
        EXPECT_EQ(view->getDirection(), !c.mirrored);
    }
}

// A prince placed far out of the room (or at NaN) gets the nearest depth an int holds.
TEST_F(CharacterControllerTest, HisDepthOutOfTheIntRangeIsClamped) {
    ASSERT_TRUE(make());
    HideoutCharacterView* view = controller->getView();
    const float height = room->getContentSize().height;
    const struct {
        float y;
        int depth;
    } cases[] = {
        {1e30f, std::numeric_limits<int>::min()},
        {-1e30f, std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {height - 250.5f, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        view->setPosition(engine::Vec2(0, c.y));
        view->update(0);
        EXPECT_EQ(view->getLocalZOrder(), c.depth);
    }
}

// A motion asked for by a screen: a looping one never ends, a single one ends once.
TEST_F(CharacterControllerTest, AScreensLoopingMotionNeverEnds) {
    weights("0", "0", "100");
    ASSERT_TRUE(make());
    HideoutCharacterView* view = controller->getView();
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        int ended = 0;
        view->playMotionByUI({{"animation", engine::Value("tap1")}, {"loop", engine::Value(loop)}},
                             [&] { ++ended; });
        frames(framesFor(3));
        EXPECT_EQ(ended, loop ? 0 : 1);
        if (loop) {
            EXPECT_EQ(playing(), "tap1");
        }
    }
}

// A good night the player turned down is not offered again this visit; what else he waits
// for still is.
TEST_F(CharacterControllerTest, AGoodNightTurnedDownIsNotOfferedAgain) {
    using K = HideoutCharacterTapWaitKind;
    struct Case {
        bool present, refused;
        S state;
        K kind;
    };
    const Case cases[] = {
        {false, false, S::TAP_WAIT, K::SLEEP},
        {false, true, S::NONE, K::NONE},
        {true, true, S::TAP_WAIT, K::PRESENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.present) + std::to_string(c.refused));
        TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
        hideout.goodNightFlg = 1;
        hideout.presentReceiveFlg = c.present ? 1 : 0;
        TAccountHideoutDao::updateEntity(hideout);
        weights("0", "0", "0"); // nothing else to do: he stands, choosing again each frame
        ASSERT_TRUE(make());
        if (c.refused) controller->setGoodNightRefuse();
        controller->startAction();
        frames(5);
        EXPECT_EQ(controller->getModel()->getEnableActionAlert(), c.kind);
        EXPECT_EQ(controller->getModel()->getState() == S::TAP_WAIT, c.state == S::TAP_WAIT);
        if (controller->getView()->getParent()) controller->getView()->removeFromParent();
        controller.reset();
    }
}

// Touches he does not take, and touches that end another way: a second finger, a sleeping
// prince, a move past 1 % of the window; a cancel ends a long tap but is no tap.
TEST_F(CharacterControllerTest, TouchesHeRefusesAndTouchesThatAreCancelled) {
    using Code = engine::EventTouch::EventCode;
    weights("0", "0", "100");
    ASSERT_TRUE(make());
    controller->startAction();
    frames(2);
    const engine::Vec2 at = princeCentre();
    struct Case {
        const char* what;
        int id;
        engine::Vec2 moveBy; // before the 0.2 s of a long tap
        bool held;           // past 0.2 s before the end
        Code endedBy;
        int tapped, longTapStart, longTapEnd;
    };
    const Case cases[] = {
        {"a second finger", 1, {0, 0}, true, Code::ENDED, 0, 0, 0},
        {"a move past the threshold", 0, {20, 0}, true, Code::ENDED, 0, 0, 0},
        {"a move within it", 0, {1, 0}, false, Code::ENDED, 1, 0, 0},
        {"a plain tap cancelled", 0, {0, 0}, false, Code::CANCELLED, 0, 0, 0},
        {"a long tap cancelled", 0, {0, 0}, true, Code::CANCELLED, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        send(Code::BEGAN, at, c.id);
        if (c.moveBy != engine::Vec2(0, 0)) send(Code::MOVED, at + c.moveBy, c.id);
        if (c.held) frames(8);
        send(c.endedBy, at + c.moveBy, c.id);
        EXPECT_EQ(events["Tapped"], c.tapped);
        EXPECT_EQ(events["LongTapStart"], c.longTapStart);
        EXPECT_EQ(events["LongTapEnd"], c.longTapEnd);
        frames(60); // whatever began settles
    }

    TAccountHideout hideout = TAccountHideoutDao::selectById(100001);
    hideout.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(hideout);
    events.clear();
    send(Code::BEGAN, at);
    frames(8);
    send(Code::ENDED, at);
    EXPECT_EQ(events["Tapped"] + events["LongTapStart"], 0) << "asleep he takes no touch";
}

} // namespace
