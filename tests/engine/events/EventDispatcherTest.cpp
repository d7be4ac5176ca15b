/*
 * Raises custom, keyboard, acceleration and app lifecycle events through the input functions or
 * the dispatcher and checks which listeners hear them. Callbacks append to a vector local to the
 * test, and comparing that vector in full catches a missing, extra or misordered call at once. The
 * fixture supplies the running scene and the dispatcher. Where lifetime matters, the main loop is
 * run first, so that the dispatcher or the scene is the sole holder of an object and removing it
 * really destroys it.
 */
#include <memory>

#include "engine/events/Event.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Application.h"
#include "engine/scene/GLView.h"
#include "tests/engine/events/EventsFixture.h"

namespace engine::testing {
namespace {

// Sets a flag when the callback that holds it is destroyed.
struct FreedProbe {
    explicit FreedProbe(bool* flag) : _flag(flag) {}
    ~FreedProbe() { *_flag = true; }
    // Must outlive the probe, since the destructor writes through it unchecked.
    bool* _flag;
};

TEST_F(EventsTest, CustomEventCarriesNameAndUserData) {
    std::vector<std::pair<std::string, int>> seen;
    dispatcher()->addCustomEventListener("APP_STATE_CHANGE", [&seen](EventCustom* e) {
        int* data = static_cast<int*>(e->getUserData());
        // Missing user data is logged as -1, which tells the second dispatch apart from the one
        // that carries 1002.
        seen.emplace_back(e->getEventName(), data ? *data : -1);
    });
    int background = 1002;
    input::customEvent("APP_STATE_CHANGE", &background);
    dispatcher()->dispatchCustomEvent("APP_STATE_CHANGE");
    dispatcher()->dispatchCustomEvent("OTHER", &background);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"APP_STATE_CHANGE", 1002},
                                                              {"APP_STATE_CHANGE", -1}}));
    EXPECT_TRUE(dispatcher()->hasEventListener("APP_STATE_CHANGE"));
    EXPECT_FALSE(dispatcher()->hasEventListener("OTHER"));
}

TEST_F(EventsTest, RemovingCustomListeners) {
    std::vector<std::string> got;
    auto add = [&](const std::string& event, const std::string& tag) {
        return dispatcher()->addCustomEventListener(event, [&got, tag](EventCustom*) { got.push_back(tag); });
    };
    add("ROTATED", "r1");
    EventListenerCustom* r2 = add("ROTATED", "r2");
    add("ROTATED", "r3");
    add("MailEvent", "m");

    // Removal by pointer takes out one listener of the name; r1 and r3 keep their order of
    // registration.
    dispatcher()->removeEventListener(r2);
    input::customEvent("ROTATED");
    EXPECT_EQ(got, (std::vector<std::string>{"r1", "r3"}));

    got.clear();
    dispatcher()->removeCustomEventListeners("ROTATED");
    input::customEvent("ROTATED");
    input::customEvent("MailEvent");
    EXPECT_EQ(got, (std::vector<std::string>{"m"}));
    EXPECT_FALSE(dispatcher()->hasEventListener("ROTATED"));

    // By kind, and everything.
    add("ROTATED", "r4");
    Node* n = makeNode("n");
    scene->addChild(n);
    addTouchListener(n, {.claims = true});
    dispatcher()->removeEventListenersForType(EventListener::Type::CUSTOM);
    EXPECT_FALSE(dispatcher()->hasEventListener("MailEvent"));
    EXPECT_TRUE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
    dispatcher()->removeAllEventListeners();
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
    got.clear();
    input::customEvent("ROTATED");
    input::tap(10, 10);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventsTest, CustomListenersChangedDuringDispatch) {
    Director::getInstance()->mainLoop();
    std::vector<std::string> got;
    bool secondFreed = false;
    EventListenerCustom* second = nullptr;
    EventListenerCustom* added = nullptr;
    // Starts as true so that the later check fails unless the callback ran and overwrote it.
    bool secondFreedDuringDispatch = true;

    EventListenerCustom* first = dispatcher()->addCustomEventListener("E", [&](EventCustom*) {
        got.push_back("first");
        if (second) {
            // second has not had its turn yet, so it must be skipped in this very dispatch.
            // Reading the flag straight after the removal shows whether its callback was destroyed
            // while the dispatch was still going on.
            dispatcher()->removeEventListener(second);
            second = nullptr;
            secondFreedDuringDispatch = secondFreed;
        }
        // The pointer doubles as a once-only guard; without it another dispatch of E would
        // register one more listener.
        if (!added) {
            added =
                dispatcher()->addCustomEventListener("E", [&got](EventCustom*) { got.push_back("added"); });
        }
    });
    // The callback's copy of the shared pointer becomes the last one after the reset below, so the
    // flag turns true exactly when the listener's callback is destroyed.
    auto probe = std::make_shared<FreedProbe>(&secondFreed);
    second =
        dispatcher()->addCustomEventListener("E", [&got, probe](EventCustom*) { got.push_back("second"); });
    probe.reset();
    // The dispatcher holds the only reference to the listeners from here on.
    Director::getInstance()->mainLoop();
    ASSERT_FALSE(secondFreed);

    input::customEvent("E");
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(secondFreedDuringDispatch) << "a removed listener is freed only after the dispatch";
    EXPECT_TRUE(secondFreed);

    got.clear();
    input::customEvent("E");
    // The listener added during the previous dispatch was left out of that one and gets its first
    // call here.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));

    // A listener that removes itself, and one that dispatches again from inside.
    got.clear();
    dispatcher()->removeEventListener(first);
    EventListenerCustom* once = nullptr;
    // once is captured by reference because it receives its value after the callback is built. The
    // callback goes on using its captures after removing its own listener, so it must stay alive
    // until it returns. The first F logs "once" and "still running", then the nested E logs
    // "added"; the second F finds no listener.
    once = dispatcher()->addCustomEventListener("F", [&](EventCustom*) {
        got.push_back("once");
        dispatcher()->removeEventListener(once);
        got.push_back("still running");
        input::customEvent("E");
    });
    Director::getInstance()->mainLoop();
    input::customEvent("F");
    input::customEvent("F");
    EXPECT_EQ(got, (std::vector<std::string>{"once", "still running", "added"}));
}

TEST_F(EventsTest, CustomListenerRemovesAllOfItsNameMidDispatch) {
    std::vector<std::string> got;
    // Removal by name inside a takes out a itself and b, which is still waiting, so b is never
    // called and the second dispatch logs nothing.
    dispatcher()->addCustomEventListener("ConfigBase_EventChangeDate", [&](EventCustom*) {
        got.push_back("a");
        dispatcher()->removeCustomEventListeners("ConfigBase_EventChangeDate");
    });
    dispatcher()->addCustomEventListener("ConfigBase_EventChangeDate",
                                         [&](EventCustom*) { got.push_back("b"); });
    input::customEvent("ConfigBase_EventChangeDate");
    input::customEvent("ConfigBase_EventChangeDate");
    EXPECT_EQ(got, (std::vector<std::string>{"a"}));
}

TEST_F(EventsTest, BackKeyReachesKeyboardListenersFrontFirst) {
    Node* back = makeNode("back");
    Node* popup = makeNode("popup");
    scene->addChild(back, 0);
    scene->addChild(popup, 10);
    std::vector<std::string> got;
    auto listen = [&](Node* node, bool stops) {
        auto* l = EventListenerKeyboard::create();
        std::string name = node->getName();
        l->onKeyPressed = [&got, name](EventKeyboard::KeyCode code, Event*) {
            got.push_back(name + " pressed " + std::to_string(static_cast<int>(code)));
        };
        l->onKeyReleased = [&got, name, stops, node](EventKeyboard::KeyCode code, Event* e) {
            got.push_back(name + " released " + std::to_string(static_cast<int>(code)));
            EXPECT_EQ(e->getCurrentTarget(), node);
            // Stops the release, not the press: back hears the key go down but not come up.
            if (stops) e->stopPropagation();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    };
    listen(back, false);
    EventListenerKeyboard* popupListener = listen(popup, true);
    // Keeps the listener object alive after the popup is destroyed, so that its registration can
    // still be queried.
    RefPtr<EventListenerKeyboard> keepListener = popupListener;
    Director::getInstance()->mainLoop(); // the scene holds the nodes alone

    input::keyBack();
    EXPECT_EQ(got, (std::vector<std::string>{"popup pressed 6", "back pressed 6", "popup released 6"}));

    got.clear();
    popup->removeFromParent();
    EXPECT_FALSE(popupListener->isRegistered());
    input::keyBack();
    EXPECT_EQ(got, (std::vector<std::string>{"back pressed 6", "back released 6"}));
}

TEST_F(EventsTest, AccelerationArrivesWhileTheAccelerometerIsOn) {
    Node* layer = makeNode("layer");
    scene->addChild(layer);
    std::vector<Acceleration> samples;
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&samples](Acceleration* a, Event*) { samples.push_back(*a); }),
        layer);

    input::injectAcceleration(0.1, 0.2, 0.3);
    EXPECT_TRUE(samples.empty()) << "accelerometer off";

    input::setAccelerometerEnabled(true);
    input::setAccelerometerInterval(0.1);
    EXPECT_DOUBLE_EQ(input::getAccelerometerInterval(), 0.1);
    input::setAccelerometerInterval(0); // refused
    EXPECT_DOUBLE_EQ(input::getAccelerometerInterval(), 0.1);
    input::injectAcceleration(0.5, -0.5, -1.0);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_DOUBLE_EQ(samples[0].x, 0.5);
    EXPECT_DOUBLE_EQ(samples[0].y, -0.5);
    EXPECT_DOUBLE_EQ(samples[0].z, -1.0);

    // Off the stage, the layer's listener is paused.
    RefPtr<Node> keep = layer;
    // The extra reference keeps the layer from being destroyed, so the silence comes from pausing
    // and not from the listener's removal.
    layer->removeFromParent();
    input::injectAcceleration(0, 0, -1);
    EXPECT_EQ(samples.size(), 1u);
}

class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { got->push_back("app background"); }
    void applicationWillEnterForeground() override { got->push_back("app foreground"); }
    // Must be set before an app event arrives, since both overrides write through it without a
    // check.
    std::vector<std::string>* got = nullptr;
};

TEST_F(EventsTest, AppLifecyclePostsEngineEventsAfterTheHandlers) {
    std::vector<std::string> got;
    // The app is not handed to the input functions; constructing it is enough for the lifecycle
    // calls to reach it.
    RecordingApp app;
    app.got = &got;
    Director::getInstance()->setOpenGLView(GLView::create("test"));
    // Writing to the same vector as the app's handlers makes the relative order visible: handler
    // first, then the event, in both directions.
    dispatcher()->addCustomEventListener(EVENT_COME_TO_BACKGROUND,
                                         [&got](EventCustom*) { got.push_back("event background"); });
    dispatcher()->addCustomEventListener(EVENT_COME_TO_FOREGROUND,
                                         [&got](EventCustom*) { got.push_back("event foreground"); });
    input::appBackground();
    input::appForeground();
    EXPECT_EQ(got, (std::vector<std::string>{"app background", "event background", "app foreground",
                                             "event foreground"}));
}

} // namespace
} // namespace engine::testing
