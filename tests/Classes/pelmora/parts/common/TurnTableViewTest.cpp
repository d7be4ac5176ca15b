// The turntable: the perspective layout of its slots, the swipe that turns to the next
// filled slot (empty ones skipped), the jump one step after the release, taps and long taps.
#include "Classes/pelmora/parts/common/TurnTableView.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PrinceListView.h"
#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Clock.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"

namespace {

class TurnTableViewTest : public EngineFixture {
protected:
    void SetUp() override {
        engine::clock::useSteppedTime(1000);
        EngineFixture::SetUp();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::clock::useWallTime();
    }
    // Five slots; a filled one holds a body, the others stay empty places.
    TurnTableView* make(const std::vector<bool>& filled) {
        view = TurnTableView::create();
        for (bool f : filled)
            view->addTurningNode(f ? TurnTableShadingObject::create(engine::Node::create()) : nullptr);
        view->relocate();
        view->setCallbackOnSwipeBegan([this](TurnTableView*) { events.push_back("began"); });
        view->setCallbackOnSwipeEnded([this](TurnTableView*) { events.push_back("ended"); });
        view->setCallbackOnTapped([this](TurnTableView*) { events.push_back("tap"); });
        view->setCallbackOnLongTapped([this](TurnTableView*) { events.push_back("long"); });
        scene->addChild(view);
        frames(1);
        return view;
    }
    // A finger down at x, moved to each point a frame apart, lifted on the last.
    void drag(const std::vector<float>& xs) {
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(xs.front(), 200));
        view->onTouchBegan(&touch, nullptr);
        for (std::size_t i = 1; i < xs.size(); ++i) {
            touch.setTouchInfo(0, engine::Vec2(xs[i], 200));
            view->onTouchMoved(&touch, nullptr);
            frames(1);
        }
        view->onTouchEnded(&touch, nullptr);
    }
    TurnTableView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(TurnTableViewTest, FiveSlotsStandOnThePerspectiveTable) {
    make({true, true, true, true, true});
    struct Row {
        int slot;
        float x, y, scale;
        int z;
        unsigned char grey;
    };
    const std::vector<Row> rows = {{0, 0, 0, 1.0f, 0, 255},
                                   {1, 140.40f, 56.20f, 0.8684f, -117, 208},
                                   {2, 71.54f, 121.30f, 0.7159f, -308, 156},
                                   {3, -71.54f, 121.30f, 0.7159f, -308, 156},
                                   {4, -140.40f, 56.20f, 0.8684f, -117, 208}};
    for (const Row& row : rows) {
        engine::Node* container = view->getTurningNode(row.slot)->getParent();
        EXPECT_NEAR(container->getPositionX(), row.x, 0.01f) << row.slot;
        EXPECT_NEAR(container->getPositionY(), row.y, 0.01f) << row.slot;
        EXPECT_NEAR(container->getScale(), row.scale, 0.0001f) << row.slot;
        EXPECT_EQ(container->getLocalZOrder(), row.z) << row.slot;
        EXPECT_EQ(view->getTurningNode(row.slot)->getBodyObject()->getColor().r, row.grey) << row.slot;
    }
}

TEST_F(TurnTableViewTest, ASwipeTurnsToTheNextFilledSlotOneStepAfterTheRelease) {
    struct Case {
        std::vector<bool> filled;
        int start;
        std::vector<float> xs;
        int front;
    };
    const std::vector<Case> cases = {
        {{true, true, false, true, false}, 0, {100, 120, 140, 160}, 3}, // right: slot 5 empty, slot 4
        {{true, true, false, true, false}, 0, {160, 140, 120, 100}, 1}, // left: slot 2
        {{true, true, true, true, true}, 3, {100, 120, 140, 160}, 2},
        {{false, false, true, false, false}, 2, {100, 120, 140, 160}, 2}, // a full turn to itself
    };
    for (const Case& c : cases) {
        events.clear();
        if (view) view->removeFromParent();
        make(c.filled);
        view->adjustAt(c.start);
        ASSERT_EQ(view->getCurrentIndex(), c.start);
        drag(c.xs);
        EXPECT_EQ(view->getCurrentIndex(), c.start) << "the table does not follow the finger";
        frames(6); // 0.2 s at 30 fps
        EXPECT_EQ(view->getCurrentIndex(), c.start) << "not before the step time";
        frames(6);
        EXPECT_EQ(view->getCurrentIndex(), c.front);
        EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
    }
}

// A finger put down while a swipe's turn is still pending stops the step, yet neither long-taps
// nor starts a second swipe; lifted without a move it finishes the pending turn, which ends the
// interrupted swipe once.
TEST_F(TurnTableViewTest, ATouchDuringAPendingTurnFinishesThatTurn) {
    make({true, true, true, true, true});
    view->adjustAt(3);
    drag({100, 120, 140, 160});
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(160, 200));
    view->onTouchBegan(&touch, nullptr);
    frames(20); // past the long tap's half second and the step time
    EXPECT_EQ(view->getCurrentIndex(), 3) << "the step is stopped while the finger is down";
    view->onTouchEnded(&touch, nullptr);
    frames(30);
    EXPECT_EQ(view->getCurrentIndex(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(TurnTableViewTest, TouchesThatDoNotSwipe) {
    make({true, true, true, true, true});
    // A finger that pauses before it is lifted turns nothing; the swipe still ends.
    drag({100, 120, 140, 160, 160, 160, 160, 160, 160});
    frames(30);
    EXPECT_EQ(view->getCurrentIndex(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));

    events.clear();
    drag({100, 101});
    EXPECT_EQ(events, (std::vector<std::string>{"tap"}));

    // Held for half a second: the long tap, then the tap when lifted.
    events.clear();
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(100, 200));
    view->onTouchBegan(&touch, nullptr);
    frames(20);
    view->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"long", "tap"}));

    // With swiping off a drag is a tap.
    events.clear();
    view->setEnableSwipe(false);
    drag({100, 140, 180});
    frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"tap"}));
    EXPECT_EQ(view->getCurrentIndex(), 0);
}

// A tuning mode turns a drag into the projection's parameters: the table keeps its angle and
// reports no swipe or tap; the normal mode gives the touches back to the table.
TEST_F(TurnTableViewTest, TheTuningModesDragTheProjectionInsteadOfTheTable) {
    make({true, true, true, true, true});
    struct Case {
        const char* mode;
        void (TurnTableRing::*set)();
        float radius, viewPointHeight, viewPointDistance, lightDistance;
    };
    // The drag goes 30 across and 20 up: from (100, 200) to (130, 220).
    const std::vector<Case> cases = {
        {"view point", &TurnTableRing::setTouchFunctionToViewPoint, 170, 447, 805, 1100},
        {"radius", &TurnTableRing::setTouchFunctionToRadius, 200, 427, 775, 1100},
        {"light", &TurnTableRing::setTouchFunctionToLight, 170, 427, 775, 1120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        view->radius = 170;
        view->viewPointHeight = 427;
        view->viewPointDistance = 775;
        view->lightDistance = 1100;
        view->updateTableAngle(0);
        const float frontScale = view->getTurningNode(1)->getParent()->getScale();
        (view->*c.set)();
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(100, 200));
        EXPECT_TRUE(view->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, engine::Vec2(130, 220));
        view->onTouchMoved(&touch, nullptr);
        view->onTouchEnded(&touch, nullptr);
        frames(60);
        EXPECT_FLOAT_EQ(view->radius, c.radius);
        EXPECT_FLOAT_EQ(view->viewPointHeight, c.viewPointHeight);
        EXPECT_FLOAT_EQ(view->viewPointDistance, c.viewPointDistance);
        EXPECT_FLOAT_EQ(view->lightDistance, c.lightDistance);
        EXPECT_FLOAT_EQ(view->tableAngle, 0.0f);
        EXPECT_TRUE(events.empty());
        if (c.set != &TurnTableRing::setTouchFunctionToLight) {
            EXPECT_NE(view->getTurningNode(1)->getParent()->getScale(), frontScale) << "laid out again";
        }
    }
    view->setTouchFunctionToNormal();
    drag({200, 160, 120, 80});
    frames(60);
    EXPECT_FALSE(events.empty()) << "the table turns again";
}

// The view is a window-sized layer of its own: its touches come through the layer's listener,
// which is there only once the enter transition has finished, and it takes every touch that
// reaches it, also on a hidden screen.
TEST_F(TurnTableViewTest, TouchesComeThroughTheLayersListenerOnceTheEnterTransitionHasFinished) {
    engine::Node* holder = engine::Node::create();
    view = TurnTableView::create();
    view->setViewSize(engine::Size(160, 100));
    EXPECT_EQ(view->getContentSize(), engine::Director::getInstance()->getWinSize());
    EXPECT_FLOAT_EQ(view->viewScale, 0.5f);
    holder->addChild(view);
    view->onEnter();
    EXPECT_FALSE(view->hasTouchListener()) << "not while the screen comes in";
    view->onEnterTransitionDidFinish();
    EXPECT_TRUE(view->hasTouchListener());
    view->onExit();
    holder->removeAllChildren();

    make({true, true, true, true, true});
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    view->retain();
    view->removeFromParent();
    hidden->addChild(view);
    view->release();
    engine::Touch touch;
    std::vector<engine::Touch*> touches{&touch};
    engine::EventTouch event;
    event.setTouches(touches);
    auto send = [&](engine::EventTouch::EventCode code, float x) {
        touch.setTouchInfo(0, engine::Vec2(x, 200));
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    };
    send(engine::EventTouch::EventCode::BEGAN, 300);
    send(engine::EventTouch::EventCode::ENDED, 300);
    EXPECT_EQ(events, std::vector<std::string>{"tap"});
    events.clear();
    for (float x : {100.f, 120.f, 140.f, 160.f}) {
        send(x == 100.f ? engine::EventTouch::EventCode::BEGAN : engine::EventTouch::EventCode::MOVED, x);
        frames(1);
    }
    send(engine::EventTouch::EventCode::ENDED, 160);
    frames(12);
    EXPECT_EQ(view->getCurrentIndex(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
}

// A view built after its screen came in leaves the screen the wait manager of deferred scene
// changes and the pending logout notice to the screen: a view holding either would be freed
// with it, or could not show the notice.
TEST_F(TurnTableViewTest, AViewAddedToARunningScreenLeavesTheScreenItsDuties) {
    struct Case {
        const char* what;
        std::function<PelmoraCoreLayer*()> make;
        bool popups;
    };
    const Case cases[] = {
        {"turntable", [] { return TurnTableView::create(); }, false},
        {"prince list",
         [] {
             auto* view = new PrinceListView(); // made as its screens make it
             view->init();
             view->autorelease();
             return view;
         },
         true},
    };
    // The notice's popup is read from its layout.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PelmoraCoreLayer* screen = PelmoraCoreLayer::create();
        scene->addChild(screen);
        frames(1);
        ASSERT_EQ(ApplicationManager::getInstance()->getWaitManager(), screen);
        LoginManager::GetInstance()->_bLogoutPending = true;
        PelmoraCoreLayer* table = c.make();
        screen->addChild(table);
        EXPECT_EQ(ApplicationManager::getInstance()->getWaitManager(), screen);
        // The turntable leaves every popup to its screen (a date change, say, shows one, not two),
        // the logout notice too; the prince list shows that notice itself.
        EXPECT_EQ(LoginManager::GetInstance()->_bLogoutPending, !c.popups);
        EXPECT_EQ(table->getCurrentPopup() != nullptr, c.popups);
        if (!c.popups) {
            EXPECT_EQ(table->createPopup(), nullptr);
        }
        LoginManager::GetInstance()->_bLogoutPending = false;
        table->removeFromParent();
        frames(1);
        EXPECT_EQ(ApplicationManager::getInstance()->getWaitManager(), screen);
        screen->removeFromParent();
        ApplicationManager::getInstance()->setWaitManager(nullptr);
        frames(1);
    }
}

} // namespace
