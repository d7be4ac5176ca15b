// Events and results from the Java side reach the game on the main thread; the
// platform bridges call the desktop Java side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/zelklib/platform/Audio.h"
#include "Classes/zelklib/platform/MailView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/platform/StoreUtil.h"
#include "Classes/zelklib/platform/StoreUtilAndroid.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/jni/JniEntryPoints.h"
#include "engine/platform/jni/JniHelper.h"
#include "tests/host/java/JavaSideTestSupport.h"

namespace {

// Connects the desktop Java side to the game's real JNI functions, so a report runs the full path:
// Java thread, native entry, queue, then the listener on a frame. Tests check both halves, that
// nothing has arrived before frames are pumped and that the callback then runs on mainThread.
class JavaEventsTest : public hosttest::JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        host::NativeEntries e = host::currentNativeEntries();
        e.dispatchEvent = &Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchEvent;
        e.dispatchApplicationEvent = &Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchApplicationEvent;
        e.notifyAdIdUpdated = &Java_com_kolvex_zelklib_AdIdUtil_nativeNotifyAdIdUpdated;
        e.mailPressedSend = &Java_com_kolvex_zelklib_MailNativeListener_pressedSend;
        e.mailPressedCancel = &Java_com_kolvex_zelklib_MailNativeListener_pressedCancel;
        e.getNativeUserId = &Java_com_kolvex_zelklib_AppBillingUtil_getNativeUserId;
        e.nativeStoreCallback = &Java_com_kolvex_zelklib_AppBillingUtil_nativeStoreCallback;
        e.notifyNativeError = &Java_com_kolvex_zelklib_AppBillingUtil_notifyNativeError;
        host::setNativeEntries(e);
        // The test body runs on this thread and pumps the frames on it, so this is what callbacks
        // are compared with.
        mainThread = std::this_thread::get_id();
        // Screen and PlatformUtils keep static state, which would otherwise carry over from an
        // earlier test.
        Screen::resetForTests();
        PlatformUtils::resetForTests();
    }
    void TearDown() override {
        // Listeners capture locals of the test body by reference, and those are gone by now. They
        // have to leave the dispatcher before another frame can call them, and before the base
        // class takes its part down.
        for (auto* l : listeners)
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
        // Ending the relay sends state 0 to its handler. Tests with a local handler therefore end
        // the relay in their own body, while the handler still exists.
        StoreUtilAndroid::destroyInstance();
        Screen::resetForTests();
        JavaSideTest::TearDown();
    }
    // Keeps the returned listener so that TearDown can remove it; a listener added directly to the
    // dispatcher would stay behind.
    void listen(const std::string& name, std::function<void(engine::EventCustom*)> cb) {
        auto* l = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, std::move(cb));
        listeners.push_back(l);
    }
    host::DesktopJavaSide* java() { return host::DesktopJavaSide::getInstance(); }
    std::thread::id mainThread;
    std::vector<engine::EventListenerCustom*> listeners;
};

TEST_F(JavaEventsTest, EventsArriveOnTheMainThreadInOrder) {
    std::vector<std::string> seen;
    for (const char* name : {"TOOK_PHOTO", "PERMISSION_GRANTED"}) {
        // name is captured by copy because it is the loop variable; the other captures outlive the
        // loop.
        listen(name, [&, name](engine::EventCustom*) {
            EXPECT_EQ(mainThread, std::this_thread::get_id());
            seen.push_back(name);
        });
    }
    java()->dispatchEvent("TOOK_PHOTO");
    java()->dispatchEvent("PERMISSION_GRANTED");
    java()->dispatchEvent("NOBODY_LISTENS");
    // Once the Java thread is idle, each entry has run, so an empty list shows that the events are
    // queued and not delivered.
    engine::JavaThread::waitUntilIdle();
    EXPECT_TRUE(seen.empty()); // nothing before a frame runs
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"TOOK_PHOTO", "PERMISSION_GRANTED"}), seen);
}

// The studio's camera: each call is answered by its event after the call, on a frame.
TEST_F(JavaEventsTest, TheCameraAnswersEachCallWithItsEvent) {
    std::vector<std::string> seen;
    for (const char* name : {"cameraPreviewStart", "waitingForSurfaceDestroyed", "TOOK_PHOTO"})
        listen(name, [&, name](engine::EventCustom*) { seen.push_back(name); });
    struct Case {
        std::function<void()> call;
        const char* event;
    };
    const Case cases[] = {{[] { EXPECT_TRUE(CameraUtil::startBGCamera()); }, "cameraPreviewStart"},
                          {[] { CameraUtil::takePhoto(); }, "TOOK_PHOTO"},
                          {[] { CameraUtil::stopBGCamera(); }, "waitingForSurfaceDestroyed"}};
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison below proves that the call caused its own event
        // and no other.
        seen.clear();
        c.call();
        EXPECT_TRUE(seen.empty()) << c.event << " inside the call";
        ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); })) << c.event;
        EXPECT_EQ(seen, std::vector<std::string>{c.event});
    }
    CameraUtil::resumePreview();
    // seen still holds the event of stopBGCamera, so only a second element would come from the
    // restart. Here pumpUntil is expected to give up and return false.
    EXPECT_FALSE(pumpUntil([&] { return seen.size() > 1; }, 5)) << "a restarted preview sends nothing";
    EXPECT_EQ(CameraUtil::getPhotoPath(), "") << "no picture file";
}

TEST_F(JavaEventsTest, ApplicationEventsRunOnTheMainThread) {
    int runs = 0;
    ApplicationManager::getInstance()->addApplicationEventListener(
        "APP_UNLOCK", [&](ApplicationEventListener*) {
            EXPECT_EQ(mainThread, std::this_thread::get_id());
            ++runs;
        });
    java()->dispatchApplicationEvent("APP_UNLOCK");
    java()->dispatchApplicationEvent("NO_CALLBACKS");
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ(0, runs);
    ASSERT_TRUE(pumpUntil([&] { return runs == 1; }));
    // The condition never holds, so frames go on being pumped. A callback that was queued twice
    // would raise runs to 2 here.
    pumpUntil([] { return false; }, 3);
    EXPECT_EQ(1, runs);
}

TEST_F(JavaEventsTest, AdIdCallbackRunsOnTheMainThread) {
    int runs = 0;
    PlatformUtils::initAdId([&] {
        EXPECT_EQ(mainThread, std::this_thread::get_id());
        ++runs;
    });
    java()->notifyAdIdUpdated();
    ASSERT_TRUE(pumpUntil([&] { return runs == 1; }));
}

TEST_F(JavaEventsTest, MailSentAndCancelled) {
    std::vector<std::string> got;
    listen(MailView::MAIL_EVENT, [&](engine::EventCustom* e) {
        // Sending and cancelling use the same event; null user data is what marks a cancel.
        got.push_back(e->getUserData() ? static_cast<const char*>(e->getUserData()) : "(cancel)");
    });
    std::string before = "x";
    // getText overwrites its argument, so "x" has to become empty when no mail has been sent.
    MailView::getText(before);
    EXPECT_EQ("", before);
    java()->mailPressedSend("hello");
    java()->mailPressedCancel();
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"hello", "(cancel)"}), got);
    std::string text;
    MailView::getText(text);
    // The cancel came after the send and did not erase the text: getText still gives the last mail
    // sent.
    EXPECT_EQ("hello", text);
}

TEST_F(JavaEventsTest, MailViewOpensTheComposer) {
    MailView* view = MailView::create();
    EXPECT_FALSE(view->isOpen());
    EXPECT_TRUE(view->open("body text"));
    EXPECT_TRUE(view->isOpen());
    ASSERT_EQ(1u, java()->actions("mailOpen").size());
    view->close();
    EXPECT_FALSE(view->isOpen());
    // create() leaves the view to the autorelease pool, so the pool is cleared last, after the
    // final use of view.
    engine::AutoreleasePool::getInstance()->clear();
}

// Collects states in the order they come. No frame has to be pumped for them: tests wait for the
// Java thread and then read the list.
class RecordingStore : public StoreUtil {
public:
    void callbackFunc(int state) override { states.push_back(state); }
    std::vector<int> states;
};

TEST_F(JavaEventsTest, StoreResultsAreRelayedAsStates) {
    RecordingStore store;
    // The handler is attached to the current relay by pointer, so it has to exist as long as that
    // relay can still report.
    StoreUtil::setCallback(&store);
    // Traced in order: -1 becomes 1, 0 becomes 3 and 9 stays 9, while 5, 10 and -2 all end as 4.
    for (int index : {-1, 0, 5, 9, 10, -2})
        java()->storeResult(index);
    // An error text adds no state, which is why the list below has six elements for seven reports.
    java()->storeError("ignored");
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ((std::vector<int>{1, 3, 4, 9, 4, 4}), store.states);
    StoreUtilAndroid::destroyInstance();
    // Ending the relay adds a final 0 to the states already received.
    EXPECT_EQ((std::vector<int>{1, 3, 4, 9, 4, 4, 0}), store.states);
}

// A relay ended another way than destroyInstance (deleted as the instance) takes the instance
// pointer with it: the handler hears state 0 once, and the next store result from the Java
// thread reaches a fresh relay, not the freed one.
TEST_F(JavaEventsTest, ARelayDeletedDirectlyLeavesNoInstanceBehind) {
    RecordingStore store;
    StoreUtil::setCallback(&store);
    delete StoreUtilAndroid::getInstance();
    EXPECT_EQ(std::vector<int>{0}, store.states);
    java()->storeResult(5);
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ(std::vector<int>{0}, store.states) << "the fresh relay has no handler";
    RecordingStore second;
    // Attaches to the fresh relay that the previous result brought into being. The first store is
    // no longer connected and keeps its single 0.
    StoreUtil::setCallback(&second);
    java()->storeResult(5);
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ(std::vector<int>{4}, second.states);
    StoreUtilAndroid::destroyInstance();
    EXPECT_EQ((std::vector<int>{4, 0}), second.states);
}

// While destroyInstance ends the relay its handler hears state 0 from a relay that is no longer
// the instance: asked for then, the relay is a fresh one, never the one being freed.
TEST_F(JavaEventsTest, TheRelayBeingDestroyedIsNoLongerTheInstance) {
    // Asks for the instance in the middle of the relay's end, when state 0 arrives. Had the old
    // pointer still been in place, asked would be the relay that is about to be freed.
    struct AsksAtTheEnd : StoreUtil {
        StoreUtilAndroid* asked = nullptr;
        void callbackFunc(int state) override {
            if (state == 0) asked = StoreUtilAndroid::getInstance();
        }
    } store;
    StoreUtil::setCallback(&store);
    StoreUtilAndroid* ending = StoreUtilAndroid::getInstance();
    StoreUtilAndroid::destroyInstance();
    ASSERT_NE(store.asked, nullptr);
    // The new relay was made while the old one still occupied its memory, so the two addresses
    // cannot coincide by reuse. The new one has no handler and is left to TearDown.
    EXPECT_NE(store.asked, ending);
}

TEST_F(JavaEventsTest, NativeUserIdIsEmptyBeforeLogin) {
    // The starting text tells an empty answer from a callback that never ran.
    std::string answer = "(none)";
    java()->fetchNativeUserId([&](const std::string& id) { answer = id; });
    engine::JavaThread::waitUntilIdle();
    EXPECT_EQ("", answer);
}

// Entries called with a null text post nothing; the store key, joined anew on each call, is
// the same text every time (empty in a build without it, which says so at most once).
TEST_F(JavaEventsTest, NullTextsPostNothingAndTheStoreKeyIsJoinedOnEachCall) {
    int mails = 0;
    listen(MailView::MAIL_EVENT, [&](engine::EventCustom*) { ++mails; });
    int marks = 0;
    listen("mark", [&](engine::EventCustom*) { ++marks; });
    int unlocks = 0;
    ApplicationManager::getInstance()->addApplicationEventListener(
        "APP_UNLOCK", [&](ApplicationEventListener*) { ++unlocks; });
    JNIEnv* env = engine::JniHelper::getEnv();
    // These entries are called directly with a null text on the main thread, not through the
    // desktop Java side, so no earlier check can filter the null out.
    Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchEvent(env, nullptr, nullptr);
    Java_com_kolvex_zelklib_EventDispatcherUtil_dispatchApplicationEvent(env, nullptr, nullptr);
    Java_com_kolvex_zelklib_MailNativeListener_pressedSend(env, nullptr, nullptr);
    Java_com_kolvex_zelklib_AppBillingUtil_notifyNativeError(env, nullptr, nullptr);
    java()->dispatchEvent("mark"); // posted after them: once it arrives, they would have too
    ASSERT_TRUE(pumpUntil([&] { return marks == 1; }));
    EXPECT_EQ(mails, 0);
    EXPECT_EQ(unlocks, 0);

    // Starts only now, so messages from the null calls above are not counted with those of the
    // key.
    hosttest::LogCapture log;
    const std::string first = engine::JniHelper::jstring2string(
        Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising(env, nullptr));
    const std::string second = engine::JniHelper::jstring2string(
        Java_com_kolvex_zelklib_AppBillingUtil_getNativeAdvertising(env, nullptr));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, "");
    EXPECT_LE(log.countAtLeast(engine::LogLevel::Warn), 1u);
}

TEST_F(JavaEventsTest, ScreenRequestsOrientations) {
    // After the reset in SetUp, the starting mask permits orientation 1 but not 3.
    EXPECT_TRUE(Screen::isPermittedOrientation(1));
    EXPECT_FALSE(Screen::isPermittedOrientation(3));
    // Orientation n is bit n of the mask: 2 is bit 1, 8 is bit 3 and 10 is both. Bit 1 alone
    // requests 1, bit 3 alone requests 2, and both or neither request 0.
    const std::pair<int, int> masks[] = {{2, 1}, {8, 2}, {10, 0}, {0, 0}};
    for (auto [mask, request] : masks) {
        Screen::setPermitOrientationMask(mask);
        EXPECT_EQ(request, java()->requestedOrientation()) << mask;
    }
    // The top bit is an orientation too; a count outside 0-31 is refused, not shifted.
    Screen::setPermitOrientationMask(static_cast<int>(0x80000002u));
    // The mask 0x80000002 has bits 31 and 1 set, so just those two are permitted. Shifting a
    // 32-bit value by a negative count or by 32 and more is undefined, so such numbers have to be
    // turned away before the shift.
    const std::pair<int, bool> permitted[] = {{31, true}, {1, true}, {-1, false}, {32, false}, {40, false}};
    for (auto [o, yes] : permitted)
        EXPECT_EQ(yes, Screen::isPermittedOrientation(o)) << o;
    Screen::setPermitOrientationMask(0);
    // Setting an orientation requests a fixed direction even with an empty mask: 1 and 2 request
    // 1, while 3, 4 and also 0 request 2.
    const std::pair<int, int> orientations[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {0, 2}};
    for (auto [o, request] : orientations) {
        Screen::setOrientation(o);
        EXPECT_EQ(request, java()->requestedOrientation()) << o;
    }
    Screen::keepScreen(true);
    // The flag is checked on both sides: the one Screen reports and the one that reached the Java
    // side.
    EXPECT_TRUE(Screen::isKeepScreen());
    EXPECT_TRUE(java()->isKeepScreenOn());
}

TEST_F(JavaEventsTest, OtherAudioComesFromTheJavaSide) {
    EXPECT_FALSE(Audio::isOtherAudioPlaying());
    host::HostSettings s;
    s.otherAudioPlaying = true;
    // Registering again swaps the settings during the test, so the second answer has to be asked
    // for anew and cannot be the earlier false.
    reRegister(s);
    EXPECT_TRUE(Audio::isOtherAudioPlaying());
}

} // namespace
