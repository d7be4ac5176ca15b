/*
 * Drives PelmoraCoreLayer, the base of the game's screens, through scene changes, touches, popups,
 * network failures, captions and screen rotation. The first fixture puts a counting layer in a
 * scene, and a fake scene manager notes which scenes would have been built, while fake requests
 * note what was re-sent and through which delegate. A failure takes the path the network layer
 * uses: a retry notice first, then the error, then a popup whose buttons are pressed by index. The
 * second fixture adds a local game server and sends real requests, so that what the screen shows
 * can be compared with what the server received. Much of the state lives in process-wide
 * singletons, so setup and teardown reset it, and the order of those steps matters.
 */
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigMaintenance.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraHintPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeJava.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Stands in for a failed request: the result, the error and the three button flags are set
// directly, and a re-send is recorded instead of sent.
struct FakeRequest : ConfigBase {
    static FakeRequest* make(int result, int error, bool login = true, bool close = true, bool retry = true) {
        auto* r = new FakeRequest();
        r->init();
        // The list must take its reference before the release below, or the count would reach zero
        // and the object would be deleted. After both steps the list is the only owner.
        held().emplace_back(r);
        r->release(); // the holder keeps it, as the request layer keeps its requests
        r->m_resultCode = result;
        r->m_errorCode = error;
        r->m_loginAble = login;
        r->m_closeAble = close;
        r->m_retryAble = retry;
        return r;
    }
    // The list is shared by the tests of the process, and TearDown empties it. Until then a raw
    // pointer returned by make stays valid, even after the popup that used it is gone.
    static std::vector<engine::RefPtr<FakeRequest>>& held() {
        static std::vector<engine::RefPtr<FakeRequest>> requests;
        return requests;
    }
    std::string message;
    int retries = 0;
    // Taken at the moment of the re-send, since the layer may set the delegate and the retry flag
    // just before that call.
    INetworkManager* delegateAtRetry = nullptr;
    bool retryFlagAtRetry = false;
    std::string getErrorMSG() override { return message; }
    bool retryRequest() override {
        ++retries;
        delegateAtRetry = getDelegate();
        retryFlagAtRetry = m_retryFlg;
        return true;
    }
};

// Records each scene change and builds nothing real. All three ways to change a scene lead to the
// same record, so a test need not care which one the code took.
struct RecordingSceneManager : SceneManager {
    std::vector<int> built;
    std::vector<int> reloadsUserData;     // per title built: 1 reloads, 0 keeps the data, -1 no parameter
    std::vector<std::string> titleLogins; // per title built with a parameter: auto login, SDK check
    engine::Scene* changeScene(int sceneType, SceneParameter* parameter) override {
        built.push_back(sceneType);
        if (sceneType == SCENE_APP_TOP) {
            // The cast gives null for a missing parameter and also for one of another type, and
            // both are recorded as -1. The login text is then left out, so the two lists can
            // differ in length.
            auto* start = dynamic_cast<StartPelmoraLayerParameter*>(parameter);
            reloadsUserData.push_back(start ? static_cast<int>(start->isReloadUserData) : -1);
            if (start)
                titleLogins.push_back(std::string(start->isAutoLogin ? "auto" : "asks") +
                                      (start->isCheckSdkLoginOnEnter ? "+sdk" : ""));
        }
        return engine::Scene::create(); // not shown: the screen under test stays
    }
    engine::Scene* runWithScene(int t, SceneParameter* p) override { return changeScene(t, p); }
    engine::Scene* pushScene(int t, SceneParameter* p) override { return changeScene(t, p); }
};

// Does nothing when called; the tests only compare its address, to see whether a request kept its
// own delegate.
struct OtherDelegate : INetworkManager {
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string, engine::Ref*) override {}
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}
};

// Notes which fingers and back keys reach the screen itself, as opposed to those the base class or
// a popup takes first.
struct TouchCountingLayer : PelmoraCoreLayer {
    std::vector<int> began;
    int backKeys = 0;
    static TouchCountingLayer* create() { return engine::createAutoreleased<TouchCountingLayer>(); }
    bool onTouchBegan(engine::Touch* t, engine::Event*) override {
        began.push_back(t->getID());
        // Claims the touch, so that the finger is followed until it ends.
        return true;
    }
    void keyBackClicked(engine::Event*) override { ++backKeys; }
    using PelmoraCoreLayer::closeChildPopup;
    using PelmoraCoreLayer::onChangeDate; // a delivery of the date-change event
};

// Writes the row straight into the config table. It stays there for the rest of the test, and the
// fixture's reset removes it.
void setAppConfig(const std::string& name, const std::string& value) {
    MAppConfig row;
    row.name = name;
    row.val = value;
    MAppConfigDao::updateEntity(row);
}

} // namespace

// Holds one entered layer, a recording scene manager and clean singletons. A test that needs a
// layer that has not entered yet makes its own.
class PelmoraCoreLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Layouts and texts come from the fixture folder, which keeps the expected sizes and
        // strings independent of the game's own resources. Tests that need the real ones change
        // the path themselves.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigAllFileData::getInstance()->resetChangeLineTimes();
        app = ApplicationManager::getInstance();
        // The application manager outlives a test, so a history or a lock left by the one before
        // would change how the first scene change here behaves.
        app->clearSceneHistory();
        app->unLock();
        // Created with one reference that belongs to the fixture and is given back in TearDown,
        // once the application manager no longer points at it.
        sceneManager = new RecordingSceneManager();
        app->setSceneManager(sceneManager);
        PopupButton::set_DoNowDeleteCallBack(false);
        // Replaces the end of the process by a note of the reason; without it a test of the
        // integrity popup would stop the whole run.
        testsupport::TestAccess::setTerminateHook<PelmoraCoreLayer>(
            [this](const char* reason) { terminated = reason; });
        layer = TouchCountingLayer::create();
        scene->addChild(layer);
        // One frame after the layer is added, so that work waiting for the next frame is done
        // before the test begins.
        frames(1);
    }
    // The order matters: first the application manager lets go of the scene manager and the layer,
    // then the base fixture tears down, and only then do the requests and the scene manager go, so
    // whatever still points at them during the base teardown finds them alive.
    void TearDown() override {
        app->setSceneManager(nullptr);
        app->setWaitManager(nullptr);
        app->unLock();
        app->clearSceneHistory();
        EngineFixture::TearDown();
        FakeRequest::held().clear();
        sceneManager->release();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        root.reset();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    // Time is counted in frames at 30 a second and rounded to the nearest one, so 0.3 gives 9
    // frames. No real time passes.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
    PelmoraPopupBase* popup() const { return layer->currentPopup; }
    // Gives an empty list both for no popup and for a popup without buttons, so tests that expect
    // no buttons check first that the popup is there.
    std::vector<std::string> labels() const {
        return popup() ? popup()->getButtonLabels() : std::vector<std::string>{};
    }
    // Plays a failure as the request layer does: the notice that says whether this was already a
    // re-send comes first, because the error handling that follows depends on it. The wait at the
    // end lets the popup finish opening before a test presses or closes anything.
    void fail(FakeRequest* request, const std::string& apiPath = "home/top", bool wasRetry = false) {
        layer->eventConnectionRetryNotify(request, wasRetry);
        layer->eventConnectionError(apiPath, request);
        seconds(0.3f); // opening animation
    }

    std::unique_ptr<testsupport::TempFileRoot> root;
    ApplicationManager* app = nullptr;
    RecordingSceneManager* sceneManager = nullptr;
    TouchCountingLayer* layer = nullptr;
    std::string terminated;
};

// --- deferred scene changes ---

TEST_F(PelmoraCoreLayerTest, EnteringInstallsTheLayerAsWaitManager) {
    // The application manager must know a layer on which it can wait, since a scene change asked
    // for under a lock is deferred there.
    EXPECT_EQ(app->getWaitManager(), static_cast<IWaitManager*>(layer));
}

// A deferred change is tried again once a second, so after the unlock it can take up to a second
// more; the 1.05 seconds leave room for one full period.
TEST_F(PelmoraCoreLayerTest, LockedChangeHappensWithinASecondOfTheUnlock) {
    app->lock();
    app->changeSceneExec({5, nullptr});
    seconds(2.5f);
    EXPECT_TRUE(sceneManager->built.empty()); // still locked: deferred again each second
    app->unLock();
    seconds(1.05f);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{5}));
    // The history must gain the entry as well, not just the scene, because going back reads it.
    EXPECT_EQ(app->getSceneHistory().front().sceneType, 5);
}

TEST_F(PelmoraCoreLayerTest, OnlyTheLastDeferredChangeSurvivesAndScreenActionsStop) {
    auto* screenAction = layer->runAction(engine::DelayTime::create(10.f));
    // The tag makes it possible to ask later whether exactly this action is still on the layer.
    screenAction->setTag(77);
    app->lock();
    app->changeSceneExec({5, nullptr});
    EXPECT_EQ(layer->getActionByTag(77), nullptr); // the screen's own action on the layer is stopped
    // The one action left is the deferral itself. It has to start after the others are stopped, or
    // it would be stopped along with them.
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
    seconds(0.5f);
    // The second request arrives half a second into the first one's wait and replaces it, so scene
    // 5 is never built.
    app->changeSceneExec({6, nullptr});
    app->unLock();
    seconds(1.1f);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{6}));
}

// The wait is an action of the layer and ends when the layer leaves the scene. A change asked for
// by a screen that is gone must not happen later.
TEST_F(PelmoraCoreLayerTest, DeferralEndsWithTheLayer) {
    app->lock();
    app->changeSceneExec({5, nullptr});
    layer->removeFromParent();
    app->unLock();
    seconds(1.5f);
    EXPECT_TRUE(sceneManager->built.empty());
}

// --- one finger ---

TEST_F(PelmoraCoreLayerTest, SecondFingerIsSwallowedUnlessAllowed) {
    // Finger 0 is still down when finger 1 arrives, and that is what makes the second one a second
    // finger and not a new touch.
    engine::input::touchBegan(0, 100, 100);
    engine::input::touchBegan(1, 120, 120);
    frames(1);
    EXPECT_EQ(layer->began, (std::vector<int>{0}));
    engine::input::touchEnded(1, 120, 120);
    engine::input::touchEnded(0, 100, 100);
    frames(1);
    layer->multiTouchAllowed = true;
    engine::input::touchBegan(0, 100, 100);
    engine::input::touchBegan(1, 120, 120);
    frames(1);
    // The record runs on from the first half: one entry from there, then both fingers of the
    // second round.
    EXPECT_EQ(layer->began, (std::vector<int>{0, 0, 1}));
    engine::input::touchEnded(1, 120, 120);
    engine::input::touchEnded(0, 100, 100);
}

// --- error popups ---

struct ErrorRoad {
    const char* what;
    // The result is the status of the reply as a whole, the error the more detailed code inside
    // it. The first three rows of the table tell which of them decides.
    int result, error;
    bool wasRetry;
    std::vector<std::string> labels; // with all three flags set
    bool thirdResends;               // the button under "10076"
    // Whether the back key leads to the title or merely closes the popup.
    bool backToTitle;
};

// Shows that the cases are tried in order. Error 20001 wins even over a failed re-send, and in
// that case the third button does not send again, although it carries the same label as the
// others.
TEST_F(PelmoraCoreLayerTest, ErrorPopupRoadsByCase) {
    const ErrorRoad roads[] = {
        {"A: error 20001", 2, 20001, false, {"10075", "10077", "10076"}, false, true},
        {"B: error 21", 3, 21, false, {"10075", "10077", "10076"}, false, true},
        {"C: a re-send failed", 2, 7, true, {"10075", "10077", "10076"}, true, true},
        {"D: first failure", 2, 7, false, {"10075", "10077", "10076"}, true, false},
        {"A wins over a re-send", 2, 20001, true, {"10075", "10077", "10076"}, false, true},
    };
    for (const ErrorRoad& road : roads) {
        SCOPED_TRACE(road.what);
        FakeRequest* request = FakeRequest::make(road.result, road.error);
        request->message = "server says no";
        fail(request, "home/top", road.wasRetry);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getTexts().front(), "server says no");
        EXPECT_EQ(labels(), road.labels);
        EXPECT_EQ(layer->backKeyReturnsToTitle, road.backToTitle);
        EXPECT_EQ(layer->lastErrorCode, road.error);
        // Index 2 is the third button, "10076". It closes the popup in each row, and only rows C
        // and D also send the request again.
        popup()->pressButton(2);
        frames(1); // a popup button runs its action on the next frame
        EXPECT_EQ(request->retries, road.thirdResends ? 1 : 0);
        EXPECT_EQ(popup()->getState(), PelmoraPopupBase::kClosing);
        seconds(0.3f);
        EXPECT_EQ(popup(), nullptr);
        // The flag concerns the back key alone, so pressing the third button must not build the
        // title scene even where the flag is set.
        EXPECT_TRUE(sceneManager->built.empty());
    }
}

// Each flag brings its own button, and the order stays title, close, retry. The width follows from
// how many there are: 140 for one or two, 100 for three.
TEST_F(PelmoraCoreLayerTest, FlagsChooseTheButtons) {
    struct Flags {
        bool login, close, retry;
        std::vector<std::string> labels;
    } cases[] = {
        {true, false, false, {"10075"}},
        {false, true, false, {"10077"}},
        {false, false, true, {"10076"}},
        {true, false, true, {"10075", "10076"}},
        // No flag: an empty row, left by the back key.
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        FakeRequest* request = FakeRequest::make(2, 7, c.login, c.close, c.retry);
        fail(request);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(labels(), c.labels);
        const auto& row = popup()->getFirstButtonGroup() ? popup()->getFirstButtonGroup()->getButtonList()
                                                         : std::vector<PopupButton*>{};
        // The case with no flag has no first button to measure.
        if (!row.empty()) {
            EXPECT_EQ(row.front()->getButtonObj()->getPreferredSize().width, 140.f);
        }
        layer->hidePopup(false);
        seconds(0.3f);
    }
    fail(FakeRequest::make(2, 7));
    EXPECT_EQ(
        popup()->getFirstButtonGroup()->getButtonList().front()->getButtonObj()->getPreferredSize().width,
        100.f);
}

TEST_F(PelmoraCoreLayerTest, EmptyServerTextFallsBackToTheCodeText) {
    // With no text from the server the popup shows the text for the code "00139", which appears
    // here as the bare code.
    fail(FakeRequest::make(3, 7));
    EXPECT_EQ(popup()->getTexts().front(), "00139");
}

// There are two forms. The static one has only the status and the error to go by, while the member
// form also sees the request and may prefer the server's own text.
TEST_F(PelmoraCoreLayerTest, MessageTextsByStatus) {
    // Must run before the lookups, as the expected sentences come from the fixture's language
    // file. A code with no line there, such as "10074", comes back unchanged.
    CCINIParserManager::getInstance()->readLanguageFile();
    struct Case {
        int status, error;
        const char* server;
        const char* fallback; // three-argument form
        const char* screen;   // four-argument form
    } cases[] = {
        {4, 1, "server", "No reply.", "Network unavailable."},
        {2, 20001, "server", "Error (20001).", "Already done."},
        {2, 512, "Known server text", "Error (512).", "Failed with code 512."},
        {2, 100, "", "Error (100).", ""},
        {99, 0, "server", "Connection failed.", "server"},
        {99, 0, "", "Connection failed.", "Please try again."},
        {46, 0, "", "Connection failed.", "10074"},
        {901, 0, "", "Connection failed.", "10536"},
        {3, 0, "server", "00139", "Screen text three."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        FakeRequest* request = FakeRequest::make(c.status, c.error);
        request->message = c.server;
        EXPECT_EQ(PelmoraCoreLayer::getApiErrorMsg("any/path", c.status, c.error), c.fallback);
        // The server's text is used as it stands for status 99, but not for status 4 or for error
        // 20001, which have texts of their own. For status 2 with error 100 and no server text the
        // result is empty.
        EXPECT_EQ(layer->getApiErrorMsg("any/path", c.status, c.error, request), c.screen);
    }
    // A null request is treated like one with no message, so the general text appears.
    EXPECT_EQ(layer->getApiErrorMsg("any/path", 99, 0, nullptr), "Please try again.");
    // Both conditions are needed, the status 2 and the matching error code. Code 12047 under
    // status 3 is an ordinary failure, and so is a null request.
    EXPECT_TRUE(PelmoraCoreLayer::isResponseHashCheckError(FakeRequest::make(2, 12048)));
    EXPECT_FALSE(PelmoraCoreLayer::isResponseHashCheckError(FakeRequest::make(3, 12047)));
    EXPECT_FALSE(PelmoraCoreLayer::isResponseHashCheckError(nullptr));
}

// The status-2 text takes the error code through its one integer conversion, whatever its flags,
// width and length; any text printf would read a missing argument for is shown as it stands.
TEST_F(PelmoraCoreLayerTest, TheErrorCodeTextFillsItsOneIntegerConversion) {
    // The text is data from a file and so cannot be handed to a printf-like call unchecked. The
    // first rows are accepted and formatted, the later ones are returned unchanged.
    const struct {
        const char* text;
        int code;
        const char* shown;
    } cases[] = {
        {"Error (%d).", 512, "Error (512)."},
        {"Error (%i).", -7, "Error (-7)."},
        {"Error (%05d).", 42, "Error (00042)."},
        {"Error (%-4d).", 42, "Error (42  )."},
        {"Error (%+d).", 42, "Error (+42)."},
        {"Error (%.3d).", 7, "Error (007)."},
        {"Error (%ld).", 2147483647, "Error (2147483647)."},
        {"Error (%lld) 100%%.", -2147483647, "Error (-2147483647) 100%."},
        {"Error (%hd).", 12, "Error (12)."},
        {"Error (%zd).", 9, "Error (9)."},
        {"Error (%s).", 5, "Error (%s)."},
        {"Error (%d, %d).", 5, "Error (%d, %d)."},
        {"Error (%*d).", 5, "Error (%*d)."},
        {"Error (%1$d).", 5, "Error (%1$d)."},
        {"Error (%Ld).", 5, "Error (%Ld)."},
        {"Error (%#d).", 5, "Error (%#d)."},
        {"Error (%d) %", 5, "Error (%d) %"},
        {"Error (%99999d).", 5, "Error (%99999d)."},
        {"No code.", 5, "No code."},
    };
    testsupport::TempDir texts("pelmora-core-texts");
    // Kept so that the search paths can be put back at the end, after the temporary folder was
    // placed in front of them. The fixture folder stays behind it, and other files are still
    // found.
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    std::vector<std::string> withTexts{texts.path() + "/"};
    withTexts.insert(withTexts.end(), paths.begin(), paths.end());
    engine::FileUtils::getInstance()->setSearchPaths(withTexts);
    // Width and precision work as in printf: "%05d" with 42 gives "00042", and "%.3d" with 7 gives
    // "007". A second conversion, a star width, a positional argument or a huge width such as
    // 99999 makes the whole text stay as written, percent signs included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        texts.write(testsupport::kLanguageFile, std::string("00138=") + c.text + "\n");
        // The file changes on each pass under the same name, so cached entries have to go before
        // the language file is read again, or an earlier text could be used.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        CCINIParserManager::getInstance()->readLanguageFile();
        EXPECT_EQ(PelmoraCoreLayer::getApiErrorMsg("any/path", 2, c.code), c.shown);
    }
    engine::FileUtils::getInstance()->setSearchPaths(paths);
}

// Error 4 means that the way to the title goes by another server line. The switch belongs to the
// button and not to the popup, so closing with the back key changes neither line nor scene.
TEST_F(PelmoraCoreLayerTest, FirstFailureToTitleSwitchesLineOnErrorFourAndBackKeyOnlyCloses) {
    const int lineBefore = ConfigAllFileData::getInstance()->getSelectedServerListIndex();
    fail(FakeRequest::make(2, 4));
    layer->hidePopup(true); // back key: the first failure does not lead to the title
    seconds(0.3f);
    EXPECT_TRUE(sceneManager->built.empty());
    fail(FakeRequest::make(2, 4));
    // Index 0 is the title button, "10075".
    popup()->pressButton(0);
    frames(1); // a popup button runs its action on the next frame
    EXPECT_NE(ConfigAllFileData::getInstance()->getSelectedServerListIndex(), lineBefore);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
}

// The same error as a first failure would only close on the back key; it is the flag for a failed
// re-send that makes the key lead to the title. The scene is checked with no frame in between, so
// the move has to start inside the call.
TEST_F(PelmoraCoreLayerTest, FailedResendBackKeyLeadsToTitle) {
    fail(FakeRequest::make(2, 7), "home/top", true);
    layer->hidePopup(true);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
}

// The integrity codes replace the usual popup as a whole: the server's text is ignored, there is
// one button, and the three flags of the request have no effect.
TEST_F(PelmoraCoreLayerTest, IntegrityFailureShowsOnlyItsPopup) {
    FakeRequest* request = FakeRequest::make(2, 12047);
    request->message = "ignored";
    fail(request);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getName(), "PopupResponseHashCheckError");
    EXPECT_EQ(popup()->getTexts().front(), "00185");
    EXPECT_EQ(labels(), (std::vector<std::string>{"10001"}));
    // Starts listening after the popup has opened, so that only sounds caused by the key are
    // counted.
    SoundCues sound;
    layer->hidePopup(true); // the back key presses its button too
    // The text comes from the hook set in SetUp; here the key has the effect of the button, which
    // an ordinary popup does not give it.
    EXPECT_EQ(terminated, "ResponseHashCheckError");
    EXPECT_TRUE(sound.started().empty()); // the app ends at once, with no cue
}

// The status is looked at before the error code. With 20001 checked first, this reply would show
// the usual three buttons and the player would not reach the scene behind "00187".
TEST_F(PelmoraCoreLayerTest, ResultTenThousandOneWinsOverErrorCodes) {
    fail(FakeRequest::make(10001, 20001));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getName(), "pelmora-popup-20003");
    EXPECT_EQ(labels(), (std::vector<std::string>{"00187"}));
    popup()->pressButton(0);
    frames(1); // a popup button runs its action on the next frame
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_SCORE_MODE_ULTIMATE_MAIN}));
}

// --- no usable reply ---

TEST_F(PelmoraCoreLayerTest, ThreeSilentResendsThenThePopup) {
    // Status 4 with error -1 is a request without a usable reply. retryAble is false here to show
    // that the flag governs neither the silent re-sends nor the button after them.
    FakeRequest* request = FakeRequest::make(4, -1, true, true, false);
    for (int i = 1; i <= 3; ++i) {
        // The first call is an original send and the later ones are re-sends, hence the flag from
        // the second pass on.
        fail(request, "home/top", i > 1);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(request->retries, i);
        // The flag must be set before the request goes out again, since that is how the next
        // failure is known to be a re-send.
        EXPECT_TRUE(request->retryFlagAtRetry);
    }
    // The fourth failure ends the silent re-sends and leaves the choice to the player.
    fail(request, "home/top", true);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"10075", "10077", "10076"})); // retry shown whatever retryAble says
    // The count starts from zero again, so a retry by the button gets its own three silent
    // attempts.
    EXPECT_EQ(ConfigAllFileData::getInstance()->getChangeLineTimes(), 0);
    EXPECT_TRUE(layer->backKeyReturnsToTitle);
}

// A request may belong to a loader and not to the screen. The answer to a re-send has to reach
// that loader, so the layer puts itself in only when no delegate is set.
TEST_F(PelmoraCoreLayerTest, SilentResendKeepsTheRequestsOwnDelegate) {
    OtherDelegate loader;
    FakeRequest* request = FakeRequest::make(4, -1);
    request->setDelegate(&loader);
    fail(request);
    EXPECT_EQ(request->delegateAtRetry, &loader);
    FakeRequest* orphan = FakeRequest::make(4, -1);
    fail(orphan);
    EXPECT_EQ(orphan->delegateAtRetry, static_cast<INetworkManager*>(layer));
}

// The same rule as for the silent re-send, on the separate path through the popup's third button.
TEST_F(PelmoraCoreLayerTest, RetryButtonKeepsTheRequestsOwnDelegate) {
    OtherDelegate loader;
    FakeRequest* request = FakeRequest::make(2, 7);
    request->setDelegate(&loader);
    fail(request);
    popup()->pressButton(2);
    frames(1); // a popup button runs its action on the next frame
    EXPECT_EQ(request->retries, 1);
    EXPECT_EQ(request->delegateAtRetry, &loader);
}

// Without a usable reply and not re-sent by itself: the retry button and the server line. The
// gacha draw and the paying requests keep their line unless the server said 20001; the others
// move to the next line.
TEST_F(PelmoraCoreLayerTest, AutoRetryOffAndDoNotRetryList) {
    // Each row combines the global switch, the list of paths not to be re-sent and the request
    // path. The line column shows whether the failure also moved on to another server.
    struct Case {
        const char* autoRetry;
        const char* list;
        const char* path;
        int error;
        bool retryShown;
        bool lineSwitches;
    } cases[] = {
        {"0", "", "home/top", -1, true, true},
        {"false", "", "gacha/play/playGacha", -1, false, false},
        {"0", "", "gacha/play/playGacha", 20001, false, true},
        {"0", "", "exchange/object/multipleExchange", -1, false, false},
        {"1", "", "sales/shop/buy/item", -1, false, false}, // paying paths: never re-sent, no retry
        {"1", "", "quest/continue/index", -1, false, false},
        {"1", "quest/battle/finish,gacha/play/playGacha", "quest/battle/finish", -1, true, true},
        {"1", "quest/battle/finish,gacha/play/playGacha", "gacha/play/playGacha", -1, false, false},
        {"1", "gacha/play/playGacha", "gacha/play", -1, true, true}, // an entry containing the path matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.error);
        // Both settings are written for each row, because the table keeps the values of the row
        // before.
        setAppConfig("client_auto_retry", c.autoRetry);
        setAppConfig("do_not_retry_api", c.list);
        const int lineBefore = ConfigAllFileData::getInstance()->getSelectedServerListIndex();
        FakeRequest* request = FakeRequest::make(4, c.error);
        fail(request, c.path);
        ASSERT_NE(popup(), nullptr);
        // None of the rows may re-send silently, whatever the reason: switched off, listed or
        // paying.
        EXPECT_EQ(request->retries, 0);
        const auto l = labels();
        // Searched by label and not by index, as the place of the retry button depends on the
        // other flags.
        EXPECT_EQ(std::find(l.begin(), l.end(), "10076") != l.end(), c.retryShown);
        EXPECT_EQ(ConfigAllFileData::getInstance()->getSelectedServerListIndex() != lineBefore,
                  c.lineSwitches);
        layer->hidePopup(false);
        seconds(0.3f);
    }
    // These two still run under the settings of the last row. "gacha/play" lies inside the listed
    // "gacha/play/playGacha" and so may not be re-sent, while "home/top" is not part of any entry.
    EXPECT_FALSE(layer->isRequestRetriable("gacha/play"));
    EXPECT_TRUE(layer->isRequestRetriable("home/top"));
}

// The two lists compare in different ways: the paying list wants the whole path, while the
// configured one looks for the path inside its entries.
TEST_F(PelmoraCoreLayerTest, PayingPathsMatchWholeAndARequestMaySayItPays) {
    // The paying list compares whole paths; the receipt of a payment already made is not on it.
    EXPECT_FALSE(layer->isRequestRetriable("gacha/play/playGacha"));
    EXPECT_TRUE(layer->isRequestRetriable("gacha/play/playGacha/x"));
    // Allowed here, unlike at the end of the test before, because no list is configured now.
    EXPECT_TRUE(layer->isRequestRetriable("gacha/play"));
    EXPECT_TRUE(layer->isRequestRetriable("sales/purchase/putAndroid"));
    EXPECT_FALSE(PayingRequests::isPaying("sales/purchase/putAndroid", nullptr));

    // A request of a path not on the list that says it pays: not re-sent, no retry whatever
    // retryAble says; the title and the close follow loginAble and closeAble.
    const struct {
        bool login, close;
        std::vector<std::string> labels;
    } cases[] = {
        {true, false, {"10075"}}, // a lost reply's own flags: the title only
        {true, true, {"10075", "10077"}},
        {false, false, {}}, // no button left: the back key, to the title
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.login) + std::to_string(c.close));
        // retryAble is true in each of these, so a missing "10076" can only be the effect of the
        // paying mark.
        FakeRequest* marked = FakeRequest::make(4, -1, c.login, c.close, true);
        // The mark sits on the request and not on the path, and it must be set before the failure
        // is reported.
        PayingSend::setPaying(marked, true);
        fail(marked, "event/new/pay");
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(marked->retries, 0);
        EXPECT_EQ(labels(), c.labels);
        EXPECT_TRUE(layer->backKeyReturnsToTitle);
        // Closed as a button would close it. With true the popup would count as left by the back
        // key and lead to the title.
        layer->hidePopup(false);
        seconds(0.3f);
        // Checked again after the close, since a re-send could also be started by closing the
        // popup.
        EXPECT_EQ(marked->retries, 0);
    }

    // The title button of the lost reply leads to the title, nothing sent again.
    FakeRequest* lost = FakeRequest::make(4, -1, true, false, true);
    PayingSend::setPaying(lost, true);
    fail(lost, "event/new/pay");
    ASSERT_EQ(labels(), (std::vector<std::string>{"10075"}));
    popup()->pressButton(0);
    frames(1); // a popup button runs its action on the next frame
    seconds(0.3f);
    EXPECT_EQ(lost->retries, 0);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
}

// --- one popup at a time and the back key ---

TEST_F(PelmoraCoreLayerTest, OnePopupAtATime) {
    // The second popup is refused while the first is still opening, not only once it is open; no
    // frame has run between the two calls.
    layer->viewSingleButtonPopup("first", "ok", nullptr, "one");
    layer->viewSingleButtonPopup("second", "ok", nullptr, "two");
    EXPECT_EQ(popup()->getName(), "one");
    seconds(0.3f);
    layer->hidePopup(false);
    layer->viewSingleButtonPopup("third", "ok", nullptr, "three"); // replaces the closing one at once
    EXPECT_EQ(popup()->getName(), "three");
    int popups = 0;
    // Counts the children and does not rely on currentPopup, because a replaced popup left on the
    // layer would not show there.
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<PelmoraPopupBase*>(child)) ++popups;
    EXPECT_EQ(popups, 1);
}

// The hint window comes from the game's own layout, shares the one popup slot and runs
// its action once.
// --- the standard popups' contents and back-key rules ---

namespace {
// The file name of each button's picture in the popup's first button row.
std::vector<std::string> buttonImages(PelmoraPopupBase* popup) {
    std::vector<std::string> out;
    if (!popup || !popup->getFirstButtonGroup()) return out;
    for (PopupButton* b : popup->getFirstButtonGroup()->getButtonList()) {
        // A button built without its layout may lack the control, the background or the texture,
        // so every step is checked and a missing one gives an empty name. The list keeps one entry
        // per button that way.
        engine::Scale9Sprite* back = b->getButtonObj() ? b->getButtonObj()->getBackgroundSprite() : nullptr;
        const std::string path = back && back->getSprite() && back->getSprite()->getTexture()
                                     ? back->getSprite()->getTexture()->getPath()
                                     : "";
        // Keeps the part after the last slash. Without a slash find_last_of gives npos, and adding
        // 1 wraps to 0, which takes the whole path.
        out.push_back(path.substr(path.find_last_of('/') + 1));
    }
    return out;
}
// The font size of each text line, top to bottom.
std::vector<float> textSizes(PelmoraPopupBase* popup) {
    std::vector<float> out;
    // Items that are not text are passed over. A text without a label is listed as 0, so the
    // position of each line in the result stays right.
    for (PopupItemBase* item : popup->getItems())
        if (auto* line = dynamic_cast<PopupItemString*>(item))
            out.push_back(line->getLabelObj() ? line->getLabelObj()->getTTFConfig().fontSize : 0.f);
    return out;
}
} // namespace

// The picture follows the role and not the place: only the first button takes "btn_00004.png", so
// a row without it starts with the negative picture.
TEST_F(PelmoraCoreLayerTest, TrebleButtonsTakeThePositivePictureFirstAndTheNegativeAfter) {
    const struct {
        bool first, second, third;
        std::vector<std::string> images;
    } cases[] = {
        {true, true, true, {"btn_00004.png", "btn_00007.png", "btn_00007.png"}},
        {false, true, true, {"btn_00007.png", "btn_00007.png"}},
        {true, false, true, {"btn_00004.png", "btn_00007.png"}},
        {false, false, true, {"btn_00007.png"}},
        {true, false, false, {"btn_00004.png"}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second) + std::to_string(c.third));
        layer->viewTrebleButtonPopup("m", "a", nullptr, c.first, "b", nullptr, c.second, "c", nullptr,
                                     c.third, "treble", false);
        seconds(0.3f);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(buttonImages(popup()), c.images);
        layer->hidePopup(false);
        seconds(0.3f);
    }
}

// With none of its three buttons the popup keeps an empty button row; the back key leaves it
// whatever the screen does with the key, to the title when the popup asks for it.
TEST_F(PelmoraCoreLayerTest, ATrebleButtonPopupWithNoButtonIsLeftByTheBackKey) {
    // The first value asks for the title on the back key; the second leaves the key disabled from
    // an earlier popup, which must not lock the player into one that has no buttons.
    const struct {
        bool toTitle, keyDisabledBefore;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        const bool toTitle = c.toTitle;
        SCOPED_TRACE(std::to_string(toTitle) + std::to_string(c.keyDisabledBefore));
        if (c.keyDisabledBefore) {
            // A key-disabled popup closed without hidePopup.
            layer->viewSingleButtonPopup_SysBtnDisable2("d", "ok", nullptr, "disabled");
            seconds(0.3f);
            // This way of closing does not go through hidePopup, where the disabled key is
            // normally released.
            ASSERT_TRUE(layer->closeChildPopup("disabled"));
            seconds(0.5f);
            ASSERT_EQ(popup(), nullptr);
        }
        sceneManager->built.clear();
        layer->viewTrebleButtonPopup("m", "a", nullptr, false, "b", nullptr, false, "c", nullptr, false,
                                     "treble", toTitle);
        seconds(0.3f);
        ASSERT_NE(popup(), nullptr);
        ASSERT_TRUE(popup()->isOpen());
        // Looks for a row that exists and is empty. A popup with no row at all would give 0 and is
        // a different case.
        int emptyRows = 0;
        for (PopupItemBase* item : popup()->getItems())
            if (auto* row = dynamic_cast<PopupItemButtonGroup*>(item))
                emptyRows += row->getButtonList().empty();
        EXPECT_EQ(emptyRows, 1);
        // A tap must not close the popup, as a player could do that by accident; the back key is
        // the one way out.
        engine::input::tap(160, 224);
        seconds(0.3f);
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(popup()->isOpen()) << "a tap leaves it";
        // Read before the key so that the comparison shows whether the popup kept the key to
        // itself. Otherwise the screen would react to the same press.
        const int before = layer->backKeys;
        engine::input::keyBack();
        EXPECT_EQ(layer->backKeys, before) << "the key closed the popup; the screen did not hear it";
        seconds(0.5f);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(sceneManager->built, toTitle ? std::vector<int>{SCENE_APP_TOP} : std::vector<int>{});
    }
}

// List lines come under the message at size 10, left-aligned, 2 apart and 270 wide;
// an empty list leaves only the message and the button.
TEST_F(PelmoraCoreLayerTest, ListPopupLinesUnderTheMessage) {
    for (const std::vector<std::string>& lines : {std::vector<std::string>{}, {"one", "two"}}) {
        SCOPED_TRACE(lines.size());
        layer->viewSingleButtonPopupWithList("message", "ok", lines, nullptr, "list");
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getName(), "list");
        std::vector<float> sizes{12.f};
        sizes.insert(sizes.end(), lines.size(), 10.f);
        EXPECT_EQ(textSizes(popup()), sizes);
        EXPECT_EQ(labels(), (std::vector<std::string>{"ok"}));
        // Runs along with the list lines found. The comparison after the loop is needed because a
        // popup with no lines at all would pass every check inside it.
        std::size_t line = 0;
        for (PopupItemBase* item : popup()->getItems()) {
            auto* text = dynamic_cast<PopupItemString*>(item);
            if (!text || text->getString() == "message") continue;
            EXPECT_EQ(text->getString(), lines[line++]);
            EXPECT_EQ(text->getTopSpacing(), 2.f);
            EXPECT_EQ(text->getLabelObj()->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
            EXPECT_EQ(text->getLabelObj()->getDimensions().width, 270.f);
            // The line keeps the height its text had: one line at size 10.
            EXPECT_GT(text->getLabelObj()->getDimensions().height, 10.f);
            EXPECT_EQ(text->getLabelObj()->getDimensions().height, text->getItemContentSize().height);
        }
        EXPECT_EQ(line, lines.size());
        seconds(0.3f);
        layer->hidePopup(false);
        seconds(0.3f);
    }
}

// A caller's popup offered while another is open is not shown and stays the caller's.
TEST_F(PelmoraCoreLayerTest, CallersPopupRefusedWhileAnotherIsOpen) {
    layer->viewSingleButtonPopup("first", "ok", nullptr, "one");
    // The test keeps its own reference, so the popup survives the refusal and can be offered a
    // second time.
    engine::RefPtr<PelmoraPopupBase> own(PelmoraPopupBase::create());
    own->initPopup();
    layer->viewCustomPopup(own.get(), "mine");
    EXPECT_EQ(popup()->getName(), "one");
    // A refused popup must have no parent, or it could not be added when it is offered again.
    EXPECT_EQ(own->getParent(), nullptr);
    seconds(0.3f);
    layer->hidePopup(false); // closing: the caller's popup replaces it at once
    layer->viewCustomPopup(own.get(), "mine");
    EXPECT_EQ(popup(), own.get());
    EXPECT_EQ(own->getParent(), layer);
    EXPECT_EQ(own->getName(), "mine");
    // Open with no frame run since it was added, so the caller's popup does not pass through an
    // opening time here.
    EXPECT_TRUE(own->isOpen());
}

// Only the titled double-button popup turns a backslash and "n" into a break (and CR LF into LF).
TEST_F(PelmoraCoreLayerTest, OnlyTheTitledDoubleButtonPopupReadsEscapes) {
    // In the source "\\n" is a backslash followed by the letter n, two characters and not a line
    // break. The text also holds a real CR LF, so one string covers both conversions.
    const std::string message = "a\\nb\r\nc";
    layer->viewDoubleButtonPopup("title", message, "no", nullptr, "yes", nullptr, "titled",
                                 engine::Color3B(64, 38, 0));
    seconds(0.3f);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getTexts(), (std::vector<std::string>{"title", "a\nb\nc"}));
    layer->hidePopup(false);
    seconds(0.3f);
    layer->viewDoubleButtonPopup(message, "no", nullptr, "yes", nullptr, "plain");
    seconds(0.3f);
    ASSERT_NE(popup(), nullptr);
    // The form without a title must hand the message on unchanged, with the CR and the backslash
    // still in it.
    EXPECT_EQ(popup()->getTexts(), (std::vector<std::string>{message}));
}

// A popup that returns to the title on the back key does so only for the back key, and the
// flag goes with the popup it was set for.
TEST_F(PelmoraCoreLayerTest, ReturnTopPopupsGoToTheTitleOnlyByTheBackKey) {
    // The two forms that carry the flag, wrapped as functions so that one loop can show each of
    // them twice.
    const std::function<void()> shows[] = {
        [this] {
            layer->viewDoubleButtonPopup_SysBtnReturnTop("m", "no", nullptr, "yes", nullptr, "double");
        },
        [this] { layer->viewSingleButtonPopup_SysBtnReturnTop("m", "ok", nullptr, "single"); },
    };
    for (const auto& show : shows) {
        sceneManager->built.clear();
        show();
        seconds(0.3f);
        layer->hidePopup(false); // the way a button closes it
        seconds(0.3f);
        EXPECT_TRUE(sceneManager->built.empty());
        // An ordinary popup in between, closed by the back key. If the flag stayed on the layer
        // and not with its popup, this key press would build the title scene.
        layer->viewSingleButtonPopup("plain", "ok", nullptr, "plain");
        seconds(0.3f);
        layer->hidePopup(true);
        seconds(0.3f);
        EXPECT_TRUE(sceneManager->built.empty()) << "the flag outlived its popup";
        show();
        seconds(0.3f);
        layer->hidePopup(true);
        // Checked before a frame runs: the move starts with the key and does not wait for the
        // closing animation.
        EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
        seconds(0.3f);
    }
}

// The back key on the go-to-title popup runs its button's action first; on another popup none.
TEST_F(PelmoraCoreLayerTest, TheBackKeyRunsTheButtonOfTheGoToTitlePopupOnly) {
    // The popup's name alone makes the difference. Under "PopupGoTitle" the key has to do what the
    // button does, while elsewhere it is a way to leave without answering.
    for (const auto& [name, runs] : {std::pair{"PopupGoTitle", 1}, std::pair{"notice", 0}}) {
        SCOPED_TRACE(name);
        int ran = 0;
        layer->viewSingleButtonPopup("m", "ok", engine::CallFunc::create([&ran] { ++ran; }), name);
        seconds(0.3f);
        layer->hidePopup(true);
        // The first check comes before any frame, the second after the close, so the pair shows
        // that the action ran in time and also that it did not run twice.
        EXPECT_EQ(ran, runs) << "before the close starts";
        seconds(0.3f);
        EXPECT_EQ(ran, runs);
        EXPECT_EQ(popup(), nullptr);
    }
}

// Empty texts are left out entirely and leave no blank line, so a caller can pass "" for a part it
// does not need.
TEST_F(PelmoraCoreLayerTest, AttentionLinesAndTitlesTakeTheirVariantsSizes) {
    layer->viewSingleButtonPopupWithImageAddAttention("", "", "", "", "", "ok", nullptr, "empty", "");
    seconds(0.3f);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->getTexts().empty());
    EXPECT_EQ(labels().size(), 1u);
    layer->hidePopup(false);
    seconds(0.3f);

    layer->viewSingleButtonPopupWithImageAddAttention("t", "one", "", "", "", "ok", nullptr, "image", "att");
    seconds(0.3f);
    EXPECT_EQ(popup()->getTexts(), (std::vector<std::string>{"t", "one", "att"}));
    // Sizes differ by form: the image form uses 16 for the title and 12 for the attention line,
    // the other form 18 and 10. The body has 12 in both.
    EXPECT_EQ(textSizes(popup()), (std::vector<float>{16, 12, 12}));
    layer->hidePopup(false);
    seconds(0.3f);

    layer->viewSingleButtonPopupAddAttention("t", "body", "ok", nullptr, "single", engine::Color3B(0, 0, 0),
                                             "att", PelmoraCoreLayer::kPositiveButtonImage);
    seconds(0.3f);
    EXPECT_EQ(popup()->getTexts(), (std::vector<std::string>{"t", "body", "att"}));
    EXPECT_EQ(textSizes(popup()), (std::vector<float>{18, 12, 10}));
}

// The retry button after error 4 moves to the next server line before it sends again; after
// another code the line stays. Both send the request once.
TEST_F(PelmoraCoreLayerTest, RetryAfterErrorFourSwitchesTheLineFirst) {
    // The line is read again on each pass, because the first one moves it. Comparing with a fixed
    // index would make the second pass depend on the first.
    for (const auto& [code, switches] : {std::pair{4, true}, std::pair{7, false}}) {
        SCOPED_TRACE(code);
        const int lineBefore = ConfigAllFileData::getInstance()->getSelectedServerListIndex();
        FakeRequest* request = FakeRequest::make(2, code);
        fail(request);
        ASSERT_EQ(labels().size(), 3u);
        popup()->pressButton(2);
        frames(1); // a popup button runs its action on the next frame
        EXPECT_EQ(request->retries, 1);
        EXPECT_EQ(ConfigAllFileData::getInstance()->getSelectedServerListIndex() != lineBefore, switches);
        seconds(0.3f);
    }
}

TEST_F(PelmoraCoreLayerTest, HintPopupFromTheGamesLayoutRunsItsActionOnce) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The fixture folder is replaced by the game's resources, so a change to the real hint layout
    // can show up here.
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    int runs = 0;
    layer->viewHintPopup("Hint", "Evolve twice", "Centre", engine::CallFunc::create([&] {
                             ++runs;
                             // The caller's action closes the popup; the hint window is not
                             // expected to do so by itself.
                             layer->hidePopup(false);
                         }));
    auto* hint = dynamic_cast<PelmoraHintPopup*>(popup());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), layer);
    // The layout has to bind all three labels by name. A renamed node would leave one null, and
    // the reads below would crash.
    ASSERT_TRUE(hint->title && hint->hint && hint->centre);
    EXPECT_EQ(hint->title->getString(), "Hint");
    EXPECT_EQ(hint->hint->getString(), "Evolve twice");
    EXPECT_EQ(hint->centre->getString(), "Centre");
    layer->viewSingleButtonPopup("other", "ok", nullptr, "other"); // refused: the hint is open
    EXPECT_EQ(popup(), hint);
    seconds(0.3f);
    // Two taps with no frame between them, as from a quick finger. The second must not run the
    // action again, although the popup is still on the screen.
    engine::input::tap(160, 224);
    engine::input::tap(160, 224);
    seconds(0.3f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(popup(), nullptr);
}

// A popup on its way out has had its answer: a back key then would run the screen's
// follow-up for it a second time.
TEST_F(PelmoraCoreLayerTest, TheBackKeyReachesTheScreenUnlessItsPopupIsClosing) {
    // Gives the number of key presses that reached the screen, 1 or 0, so each state of the popup
    // can be checked by itself.
    auto key = [&] {
        const int before = layer->backKeys;
        engine::input::keyBack();
        return layer->backKeys - before;
    };
    EXPECT_EQ(key(), 1) << "no popup";
    layer->viewSingleButtonPopup("notice", "ok", nullptr, "notice");
    // An opening or open popup does not hold the key back; the screen hears it and decides. Only
    // the closing state swallows it.
    EXPECT_EQ(key(), 1) << "opening";
    seconds(0.3f);
    EXPECT_EQ(key(), 1) << "open";
    layer->hidePopup(true);
    ASSERT_EQ(popup()->getState(), PelmoraPopupBase::kClosing);
    EXPECT_EQ(key(), 0) << "closing";
    // Pressed a second time because the first press must not end the blocking while the popup is
    // still closing.
    EXPECT_EQ(key(), 0) << "still closing";
    seconds(0.5f);
    ASSERT_EQ(popup(), nullptr);
    EXPECT_EQ(key(), 1) << "closed";
}

// The update notice must be answered, so hidePopup ignores a call that comes from the back key. A
// call from code still closes it and gives the key back to the screen, or later popups would stay
// locked as well.
TEST_F(PelmoraCoreLayerTest, BackKeyDisabledPopupStaysOpen) {
    layer->eventConnectionUpdateApplication();
    seconds(0.3f);
    EXPECT_EQ(popup()->getName(), "ApplicationUpdate");
    layer->hidePopup(true);
    EXPECT_TRUE(popup()->isOpen());
    layer->hidePopup(false);
    EXPECT_EQ(popup()->getState(), PelmoraPopupBase::kClosing);
    EXPECT_FALSE(layer->backKeyDisabled);
}

TEST_F(PelmoraCoreLayerTest, DateChangeNoticeLeadsToTitleWhenClosed) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ConfigBase_EventChangeDate");
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getName(), "ChangeDate");
    // The listener is removed when the notice appears, so a second event cannot stack another
    // notice over it.
    EXPECT_EQ(layer->changeDateListener, nullptr);
    seconds(0.3f);
    // Even an ordinary close leads to the title here, unlike the popups that go there only by the
    // back key.
    layer->hidePopup(false);
    seconds(0.3f);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
    // The notice comes once per layer, also for a delivery made before the listener went.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ConfigBase_EventChangeDate");
    EXPECT_EQ(popup(), nullptr);
    // Calls the handler directly, as a delivery already under way would. With the listener gone,
    // only a flag kept by the layer can stop this one.
    layer->onChangeDate();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(PelmoraCoreLayerTest, MasterUpdateReturnsToTheTitleKeepingOrReloadingThePlayersData) {
    for (bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "reload" : "keep");
        sceneManager->built.clear();
        // These lists grow over the whole test, so they are emptied for the second pass to compare
        // exactly one entry.
        sceneManager->reloadsUserData.clear();
        sceneManager->titleLogins.clear();
        layer->eventConnectionUpdateMaster(reload);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->getName(), "MasterDataUpdate");
        seconds(0.3f);
        layer->hidePopup(true); // the back key presses its button
        // Short of the delay of a tenth of a second, so the move must not have happened yet.
        seconds(0.05f);
        EXPECT_TRUE(sceneManager->built.empty()); // a tenth of a second later
        seconds(0.3f);
        EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
        EXPECT_EQ(sceneManager->reloadsUserData, (std::vector<int>{reload ? 1 : 0}));
        // The title must log in by itself but without the SDK check, otherwise the entry would
        // read "auto+sdk".
        EXPECT_EQ(sceneManager->titleLogins, (std::vector<std::string>{"auto"}));
        app->clearSceneHistory();
    }
}

TEST_F(PelmoraCoreLayerTest, UpdateButtonOpensTheUpdatePageAndStays) {
    // Catches the calls into Java, so that opening the page becomes a recorded address instead of
    // a window.
    testsupport::FakeJava java;
    std::vector<std::string> opened;
    java.on("com/kolvex/pelmora/android/ReviewInterface", "openWebView", "(Ljava/lang/String;)V",
            [&opened](const engine::JniCall& call) {
                opened.push_back(call.arg(0).asString());
                return engine::JniValue();
            });
    layer->eventConnectionUpdateApplication();
    seconds(0.3f);
    ASSERT_NE(popup(), nullptr);
    SoundCues sound;
    // Pressed twice because the button has to keep working: the player may come back from the page
    // without having updated.
    for (int press = 1; press <= 2; ++press) {
        popup()->pressButton(0);
        seconds(0.05f);
        ASSERT_EQ(opened.size(), static_cast<std::size_t>(press));
        EXPECT_EQ(sound.started(), std::vector<std::string>{}) << "the update goes on without a cue";
        const std::string& url = opened.back();
        // Searching backwards from position 0 can only match at the very start, so this tests the
        // prefix of the address.
        EXPECT_EQ(url.rfind("https://update.kolvex.com/app/update/android/6.0.9/?v=970&channel_id=", 0), 0u)
            << url;
        const std::size_t t = url.find("&platform=");
        ASSERT_NE(t, std::string::npos) << url;
        // Searched from the platform part on, which also fixes the order of the two parameters.
        const std::size_t time = url.find("&t=", t);
        ASSERT_NE(time, std::string::npos) << url;
        // "&t=" is 3 characters long, and what follows it up to the end of the address must be 14,
        // so no further parameter may come after the time.
        EXPECT_EQ(url.size() - (time + 3), 14u) << url;
        ASSERT_NE(popup(), nullptr) << "the update popup stays";
        EXPECT_EQ(popup()->getName(), "ApplicationUpdate");
    }
}

TEST_F(PelmoraCoreLayerTest, MaintenanceBeforeTheEnterTransitionFinishedWaits) {
    engine::ValueMap reply;
    reply["result"] = engine::Value(engine::ValueMap{{"maintenance_title", engine::Value("Down")},
                                                     {"maintenance_msg", engine::Value("Back at ten")},
                                                     {"maintenance_site_url", engine::Value("https://x/m")}});
    // Not in the scene yet. A scene change started before the transition has ended would interfere
    // with it, so the layer keeps the request until then.
    auto* fresh = PelmoraCoreLayer::create();
    fresh->eventConnectionMaintenance(reply);
    // The texts must be stored before the wait begins, because the maintenance scene that follows
    // needs them.
    EXPECT_EQ(ConfigMaintenance::getInstance()->getMaintenanceTitle(), "Down") << "stored at once";
    EXPECT_EQ(ConfigMaintenance::getInstance()->getMaintenanceMsg(), "Back at ten");
    EXPECT_EQ(ConfigMaintenance::getInstance()->getMaintenanceSiteUrl(), "https://x/m");
    EXPECT_TRUE(fresh->maintenancePending);
    scene->addChild(fresh); // enters and finishes its transition
    EXPECT_FALSE(fresh->maintenancePending);
    EXPECT_TRUE(sceneManager->built.empty());
    seconds(0.15f);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_MAINTENANCE}));
    // Had that move been dropped, the next reply still moves at once instead of waiting again.
    fresh->eventConnectionMaintenance(reply);
    EXPECT_FALSE(fresh->maintenancePending);
    // Counted with no frame in between: for a layer that has finished entering, the move happens
    // inside the call.
    EXPECT_EQ(sceneManager->built.size(), 2u);
    // A reply without a result must still lead to the maintenance scene; there are simply no texts
    // to take from it.
    layer->eventConnectionMaintenance({});
    EXPECT_EQ(sceneManager->built.size(), 3u);
}

TEST_F(PelmoraCoreLayerTest, ResourceUpdateMovesAfterATenthOfASecond) {
    // The short delay lets the layer finish what it is doing before the scene goes away, so
    // nothing may be built within the call itself.
    layer->eventConnectionUpdateResource();
    EXPECT_TRUE(sceneManager->built.empty());
    seconds(0.15f);
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_RESOURCE_DOWNLOAD}));
}

// --- caption ---

namespace {
// Keeps the order of the calls in one list, which shows a missing notice as well as a doubled one.
struct RecordingCaptionDelegate : CaptionDelegate {
    std::vector<std::string> calls;
    void pressedBack(Caption*) override { calls.push_back("back"); }
    void notifyCaptionStartComplete(Caption*) override { calls.push_back("start"); }
    void notifyCaptionEndComplete(Caption*) override { calls.push_back("end"); }
};
} // namespace

TEST_F(PelmoraCoreLayerTest, CaptionTitlesFromTheSceneTypeTable) {
    struct Case {
        int sceneType;
        std::string title;
        bool back;
    } cases[] = {
        {186, "00116", true}, {188, "00117", true},  {79, "", true},
        {39, "00043", false}, {255, "02923", false},
    };
    RecordingCaptionDelegate delegate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneType);
        // The second argument is false for scene type 188 alone, and the table still gives that
        // one a back button, so the button follows the table and not the argument. The argument
        // matters for the place, which the first call has already fixed at 568 - 39 = 529.
        layer->setCaption(c.sceneType, c.sceneType != 188, &delegate);
        ASSERT_NE(layer->caption, nullptr);
        EXPECT_EQ(testsupport::TestAccess::captionNameLabelOf(*layer->caption)->getString(), c.title);
        EXPECT_EQ(layer->caption->getBackButton()->isVisible(), c.back);
        EXPECT_EQ(testsupport::TestAccess::backButtonTxtOf(*layer->caption)->isVisible(), c.back);
        EXPECT_FALSE(layer->caption->isVisible());
        // The caption begins hidden with its button off, so it cannot take a tap before
        // showCaption and setCaptionEnable have been called.
        EXPECT_FALSE(layer->caption->getBackButton()->isEnabled());
        // Made once, under the status bar: later calls do not move it.
        EXPECT_FLOAT_EQ(layer->caption->getPosition().y, 568 - 39);
    }
    EXPECT_TRUE(testsupport::TestAccess::hasCaptionEntryOf<PelmoraCoreLayer>(270));
    EXPECT_FALSE(testsupport::TestAccess::hasCaptionEntryOf<PelmoraCoreLayer>(1));
    // The delegate is a local of the test while the layer lives on until TearDown, so the caption
    // must let go of it here. The other caption tests end the same way.
    layer->caption->setDelegate(nullptr);
}

// Scene type 1 has no entry in the table, so the title and the button from the layout stay.
// Without a status bar the caption sits at 568 - 10 = 558.
TEST_F(PelmoraCoreLayerTest, CaptionWithoutEntryKeepsItsLayout) {
    RecordingCaptionDelegate delegate;
    layer->setCaption(1, false, &delegate);
    ASSERT_NE(layer->caption, nullptr);
    EXPECT_EQ(testsupport::TestAccess::captionNameLabelOf(*layer->caption)->getString(), "Layout title");
    EXPECT_TRUE(layer->caption->getBackButton()->isVisible());
    EXPECT_FLOAT_EQ(layer->caption->getPosition().y, 568 - 10);
    EXPECT_EQ(layer->caption->getLocalZOrder(), 999); // no status bar
    layer->caption->setDelegate(nullptr);
}

TEST_F(PelmoraCoreLayerTest, CaptionSitsJustBelowTheStatusBar) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
    // The status bar layout uses custom node classes, and their loaders have to be registered
    // before it is read. They are purged right after, so later tests start without them.
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    layer->showStatusBar(true, 0, 0, {}, true);
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    ASSERT_NE(layer->getStatusBar(), nullptr);
    RecordingCaptionDelegate delegate;
    layer->setCaption(186, true, &delegate);
    ASSERT_NE(layer->caption, nullptr);
    // With a bar the caption's order is 2147483637 - 1 = 2147483636 and not 999, which keeps it
    // just below the bar and above the screen's own content.
    EXPECT_EQ(layer->caption->getLocalZOrder(), 2147483637 - 1);
    layer->caption->setDelegate(nullptr);
}

TEST_F(PelmoraCoreLayerTest, CaptionShowsAndTellsItsDelegate) {
    RecordingCaptionDelegate delegate;
    layer->setCaption(186, true, &delegate);
    layer->showCaption();
    EXPECT_TRUE(layer->caption->isVisible());
    seconds(0.2f);
    // Called in the middle of the animation. The delegate must still hear "start" once and within
    // the first 0.35 seconds, which a restart would delay or repeat.
    layer->showCaption(); // running: not restarted
    seconds(0.15f);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start"}));
    layer->setCaptionEnable(true);
    // A tap takes world coordinates, while the button's position is relative to its parent, so the
    // parent has to convert it.
    const engine::Vec2 button = layer->caption->getBackButton()->getParent()->convertToWorldSpace(
        layer->caption->getBackButton()->getPosition());
    engine::input::tap(button.x, button.y);
    frames(1);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start", "back"}));
    layer->hideCaption();
    seconds(0.4f);
    EXPECT_EQ(delegate.calls.back(), "end");
    layer->hideCaptionTitle();
    EXPECT_FALSE(testsupport::TestAccess::titleImageOf(*layer->caption)->isVisible());
    layer->caption->setDelegate(nullptr);
}

// A purchase may ask for the cover more than once, and one hide call has to clear it completely. A
// second cover would stay behind and block the screen.
TEST_F(PelmoraCoreLayerTest, PurchaseCoverIsShownOnce) {
    layer->hidePurchaseLoading(); // none: nothing
    layer->showPurchaseLoading();
    layer->showPurchaseLoading();
    int covers = 0;
    for (engine::Node* child : layer->getChildren())
        if (child->getTag() == 1000) ++covers;
    EXPECT_EQ(covers, 1);
    // Three below the largest 32-bit int and above the caption's order, so the cover lies over the
    // caption too.
    EXPECT_EQ(layer->getChildByTag(1000)->getLocalZOrder(), 2147483644);
    layer->hidePurchaseLoading();
    EXPECT_EQ(layer->getChildByTag(1000), nullptr);
}

// Only ASCII letters count: the full-width A is a letter to the eye, but its three bytes lie
// outside that range.
TEST(PelmoraCoreLayerNameTest, LatinLetters) {
    EXPECT_FALSE(PelmoraCoreLayer::IsContainABC("\xEF\xBC\xA1")); // a full-width A only
    // Split for the same reason as any hex escape followed by a hex digit: the B would otherwise
    // become part of \x8B.
    EXPECT_TRUE(PelmoraCoreLayer::IsContainABC("\xE7\x8E\x8B"
                                               "B")); // a Chinese name ending in B
    EXPECT_FALSE(PelmoraCoreLayer::IsContainABC("12345"));
    EXPECT_TRUE(PelmoraCoreLayer::IsContainOne("abc", "b"));
    EXPECT_FALSE(PelmoraCoreLayer::IsContainOne("abc", "d"));
}

TEST_F(PelmoraCoreLayerTest, GameDataProgressWithoutALoadIsZero) {
    // Before a load has begun there is no total to divide by, so the progress has to be a plain 0.
    EXPECT_FLOAT_EQ(layer->getGameDataProgress(), 0.f);
}

TEST_F(PelmoraCoreLayerTest, LandscapeMoveWaitsForTheRotation) {
    // Wider than high, so the title, a portrait scene, first needs a turn.
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(1136, 640);
    layer->toAppTopPage(0);
    // The layer hides at once, so it is not seen in the wrong orientation while the device turns.
    EXPECT_FALSE(layer->isVisible());
    seconds(0.2f);
    // In these tests 1 is the portrait orientation and 3 the landscape one. The new scene is still
    // held back, since only the "ROTATED" event says that the turn is complete.
    EXPECT_TRUE(Screen::isPermittedOrientation(1));
    EXPECT_FALSE(Screen::isPermittedOrientation(3));
    EXPECT_TRUE(sceneManager->built.empty());
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
    // The permitted orientation is static state and would carry over into the next test.
    Screen::resetForTests();
}

// The layer's actions stopped within the delay (a deferred change, a silent re-send) still
// let the turn be asked for, so the hidden screen moves on.
TEST_F(PelmoraCoreLayerTest, LandscapeMoveSurvivesTheLayersActionsBeingStopped) {
    testsupport::FakeJava java;
    std::vector<int> requested;
    java.on("com/kolvex/zelklib/Screen", "setRequestedOrientation", "(I)V",
            [&requested](const engine::JniCall& call) {
                requested.push_back(call.arg(0).asInt());
                return engine::JniValue();
            });
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(1136, 640);
    layer->toAppTopPage(0);
    frames(1);
    // Falls inside the delay. If the request for the turn were an action of the layer, it would be
    // lost here, no "ROTATED" event would follow and the screen would stay hidden.
    layer->stopAllActions();
    seconds(0.2f);
    EXPECT_EQ(requested, (std::vector<int>{1, 1})) << "the turn to portrait was asked for";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    EXPECT_EQ(sceneManager->built, (std::vector<int>{SCENE_APP_TOP}));
    Screen::resetForTests();
}

// Each move turns the screen only from the other orientation; a square frame is neither, so
// both moves run at once on it.
TEST_F(PelmoraCoreLayerTest, MovesTurnOnlyFromTheOtherOrientation) {
    struct Case {
        float width, height;
        bool toLandscape; // changeSceneWithRotation, else changeSceneWithRotationCheck
        // True when the frame lies the other way, so that the move has to wait for the rotation
        // event.
        bool waits;
    };
    const Case cases[] = {
        {640, 1136, true, true},  {1136, 640, true, false},  {800, 800, true, false},
        {1136, 640, false, true}, {640, 1136, false, false}, {800, 800, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << (c.toLandscape ? " landscape" : " portrait"));
        engine::Director::getInstance()->getOpenGLView()->setFrameSize(c.width, c.height);
        // A waiting move hides the layer, so it has to be shown again before the next case can
        // judge the visibility.
        layer->setVisible(true);
        int ran = 0;
        if (c.toLandscape)
            layer->changeSceneWithRotation([&ran] { ++ran; });
        else
            layer->changeSceneWithRotationCheck([&ran] { ++ran; });
        // Without a turn the callback runs inside the call and the layer stays visible; with one
        // neither has happened yet.
        EXPECT_EQ(ran, c.waits ? 0 : 1);
        EXPECT_EQ(layer->isVisible(), !c.waits);
        seconds(0.2f);
        if (c.waits) {
            EXPECT_TRUE(Screen::isPermittedOrientation(c.toLandscape ? 3 : 1));
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
        }
        // Exactly once in both kinds: a move that ran at once must not be run again by a later
        // event.
        EXPECT_EQ(ran, 1);
        Screen::resetForTests();
    }
}

TEST_F(PelmoraCoreLayerTest, ALogoutByThePublisherIsAnsweredByTheNextScreen) {
    // Set while no screen is there to answer, as when the logout arrives between two scenes.
    LoginManager::GetInstance()->_bLogoutPending = true;
    auto* next = PelmoraCoreLayer::create();
    scene->addChild(next);
    ASSERT_NE(next->currentPopup, nullptr);
    EXPECT_EQ(next->currentPopup->getName(), "");
    EXPECT_TRUE(next->backKeyDisabled);
    // The flag is cleared by the screen that shows the popup. The second screen below proves it:
    // it enters under the same conditions and shows none.
    EXPECT_FALSE(LoginManager::GetInstance()->_bLogoutPending);
    auto* calm = PelmoraCoreLayer::create();
    scene->addChild(calm);
    EXPECT_EQ(calm->currentPopup, nullptr);
}

// --- paying requests against the fixture game server ---

namespace {

using namespace std::chrono_literals;

// On the list of paying paths, so the path alone decides that a request sent there must not be
// repeated. The same request class serves the plain path too.
constexpr const char* kPaying = "sales/shop/buy/item";
constexpr const char* kPlain = "home/top";
constexpr const char* kStatus = "sales/shop/status";

struct PlainRequest : ConfigBase {
    engine::ValueMap putBack() override { return {{"itemId", engine::Value(7)}}; }
};

// The RefPtr adds its own reference and the one from new is given back, so the object dies with
// the last holder. The release must come after the RefPtr has taken hold.
template <class T> engine::RefPtr<T> made() {
    T* object = new T();
    engine::RefPtr<T> held(object);
    object->release();
    return held;
}

// A shop-like screen: after a paying request's error popup it asks for its status again.
struct ShopScreen : PelmoraCoreLayer {
    static ShopScreen* create() { return engine::createAutoreleased<ShopScreen>(); }
    // Kept as a member so that the request stays alive until its answer has come, after the
    // handler that sent it has returned.
    engine::RefPtr<PlainRequest> status = made<PlainRequest>();
    std::vector<std::string> closed;
    void onEnter() override {
        PelmoraCoreLayer::onEnter();
        auto* listener = engine::EventListenerCustom::create(
            PayingRequests::kErrorClosedEvent, [this](engine::EventCustom* e) {
                auto* info = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
                // The event goes to every listener, and the fixture has a second layer in the same
                // scene, so a screen must answer only for popups of its own.
                if (info->layer != this) return;
                closed.push_back(info->apiPath);
                status->setDelegate(this);
                status->sendTo(kStatus);
            });
        // Bound to this node, so the listener and the pointer it holds go away together with the
        // screen.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
};

} // namespace

// Real requests against a local server, with the layer's own handling in between. The shop is the
// delegate under test, and the plain layer of the base fixture stays in the scene beside it.
class PelmoraCoreLayerServerTest : public PelmoraCoreLayerTest {
protected:
    void SetUp() override {
        PelmoraCoreLayerTest::SetUp();
        // A transport left busy by an earlier test in the process would hold every send.
        HttpRequestCommon::destroyInstance();
        engine::HttpClient::destroyInstance();
        server = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerOptions{});
        // Started before the settings below, because its address is known only from then on.
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", "test"});
        // Three lines, all this server: a switch to the next line reaches it too.
        const std::string line = R"({"ser":")" + server->baseUrl() + R"(","cdn":")" + server->baseUrl() +
                                 R"(cdn/","app":"pelmora"})";
        // Error handling may move to another line, and with a real second address the re-send
        // would leave the test server.
        testsupport::TestAccess::readNetworkConfigOf(*ConfigAllFileData::getInstance(),
                                                     R"({"list":[)" + line + "," + line + "," + line + "]}");
        HttpRequestCommon::getInstance()->setClientName("Orvanel");
        engine::JniRegistry::getInstance()->registerStaticMethod(
            "com.kolvex.zelklib.BuildInfo", "getVersionName", "()Ljava/lang/String;",
            [](const engine::JniCall&) { return engine::JniValue(std::string("1.2.3")); });
        PlatformUtils::resetForTests();
        // The account values must follow the reset above, which would clear them again. Requests
        // need them to be built as for a logged-in player.
        PlatformUtils::set64AccoutId("100001");
        PlatformUtils::_loginKey = "LOGINKEY-SECRET";
        ConfigLogin::getInstance()->_gameServerId = 1;
        TimeSyncLogic::getInstance()->resetForTesting();
        // By default each path succeeds, so a fault set by a test is the one thing that makes a
        // request fail.
        answerAll();
        shop = ShopScreen::create();
        scene->addChild(shop);
        frames(1);
        sink = engine::addLogSink([this](engine::LogLevel, const std::string& line) {
            // Log lines may come from the transport's threads while the test reads the text, hence
            // the lock here and in capturedLog.
            std::lock_guard<std::mutex> lock(logMutex);
            logText += line + "\n";
        });
    }
    void TearDown() override {
        // Removed first, because the sink writes into members of this fixture.
        engine::removeLogSink(sink);
        if (shop) shop->removeFromParent();
        shop = nullptr;
        // Waits until nothing is on its way, so that no answer arrives while the server, the
        // transport and the settings are taken down.
        idle();
        server->stop();
        HttpRequestCommon::destroyInstance();
        engine::HttpClient::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::JniRegistry::getInstance()->clear();
        PlatformUtils::resetForTests();
        // Drops the three lines that point at this server; later tests would otherwise try to
        // reach one that has stopped.
        ConfigAllFileData::destroyInstance();
        PelmoraCoreLayerTest::TearDown();
    }
    void answerAll() {
        for (const char* path : {kPaying, kPlain, kStatus})
            server->setReply(path, R"({"status":0,"result":{}})");
    }
    // Frames alone take almost no real time, and the server answers on its own threads, so each
    // round also sleeps a millisecond. The condition is tested before the deadline, so one that
    // already holds returns true without a frame. False means that the bound has passed.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Both numbers are needed: a request leaves the queue when it is sent, and counts as in flight
    // until its answer has been handled.
    static bool transportIdle() {
        return HttpRequestCommon::getInstance()->queueSize() == 0 &&
               HttpRequestCommon::getInstance()->getInFlightCount() == 0;
    }
    bool idle() { return pumpUntil(transportIdle, 10s); }
    PelmoraPopupBase* shopPopup() const { return shop ? shop->currentPopup : nullptr; }
    std::vector<std::string> shopLabels() const {
        return shopPopup() ? shopPopup()->getButtonLabels() : std::vector<std::string>{};
    }
    // Finds the button by its label, because its index changes with the flags of the reply. An
    // absent label fails the test and returns here, before anything is pressed.
    void pressShop(const std::string& label) {
        const auto shown = shopLabels();
        const auto at = std::find(shown.begin(), shown.end(), label);
        ASSERT_NE(at, shown.end()) << label;
        seconds(0.3f); // opening animation
        shopPopup()->pressButton(static_cast<std::size_t>(at - shown.begin()));
        frames(1); // a popup button runs its action on the next frame
    }
    std::string capturedLog() {
        std::lock_guard<std::mutex> lock(logMutex);
        return logText;
    }

    std::unique_ptr<fixture::FixtureServer> server;
    ShopScreen* shop = nullptr;
    int sink = 0;
    std::mutex logMutex;
    std::string logText;
};

namespace {

// A count of 1 uses the fault up on the first request, so a re-send of the same path gets the
// normal answer.
fixture::Fault once(fixture::FaultKind kind) {
    fixture::Fault fault;
    fault.kind = kind;
    fault.count = 1;
    return fault;
}

struct FailureKind {
    const char* what;
    fixture::Fault fault;
    bool timeOut; // the client gives up reading before the reply comes
};

// What the screen shows and the server gets, for a paying and for a plain request.
struct FailureRoad {
    std::vector<std::string> labels; // the error popup's buttons; none: no popup
    // Null when nothing is pressed, either because there is no popup or because the popup itself
    // is all the row is about.
    const char* press;               // the button then pressed, or none
    std::vector<std::string> posts;  // every request the server got, in order
};

} // namespace

TEST_F(PelmoraCoreLayerServerTest, FailureKindsByPayingAndPlainRequests) {
    fixture::Fault slow;
    // Longer than the read limit of 1 second that the loop sets for this kind alone, so the client
    // gives up while the server is still waiting.
    slow.delay = 2500ms;
    slow.count = 1;
    fixture::Fault http500;
    http500.httpStatus = 500;
    http500.count = 1;
    fixture::Fault busy; // the server answered, and asks for the retry itself
    busy.replyStatus = 2;
    busy.result = R"({"errorCode":7,"errorMsg":"busy","retryAble":true,"closeAble":true})";
    busy.count = 1;
    fixture::Fault refused; // the server answered no, and lets the player close
    refused.replyStatus = 2;
    refused.result = R"({"errorCode":7,"errorMsg":"no","closeAble":true})";
    refused.count = 1;
    fixture::Fault status4; // the server's own "no usable reply"
    status4.replyStatus = 4;
    status4.result = R"({"errorCode":7,"errorMsg":"again"})";
    status4.count = 1;
    const FailureKind kinds[] = {
        {"drop", once(fixture::FaultKind::Drop), false},
        {"time-out", slow, true},
        {"cut-off", once(fixture::FaultKind::CutOff), false},
        {"malformed", once(fixture::FaultKind::Malformed), false},
        {"truncated", once(fixture::FaultKind::TruncatedBody), false},
        {"HTTP 500", http500, false},
        {"status 2 with retryAble", busy, false},
        {"status 2 with closeAble", refused, false},
        {"status 4", status4, false},
    };
    // Rows follow kinds; for a paying request a lost reply is never sent again and its popup
    // offers the title only (a lost reply's flags), for a plain one the layer sends it again on
    // the next line. Closing a paying request's refusal asks for the status.
    const std::vector<std::string> title = {"10075"};
    const std::vector<std::string> titleClose = {"10075", "10077"};
    const std::vector<std::string> all = {"10075", "10077", "10076"};
    // Read together with the kinds by index, so a new kind needs a row in both tables at the same
    // place. One path in the list means that the request was not repeated.
    const FailureRoad paying[] = {
        {title, "10075", {kPaying}},        {title, "10075", {kPaying}},
        {title, "10075", {kPaying}},        {title, "10075", {kPaying}},
        {title, "10075", {kPaying}},        {title, "10075", {kPaying}},
        {all, "10076", {kPaying, kPaying}}, {titleClose, "10077", {kPaying, kStatus}},
        {{}, nullptr, {kPaying}}, // the shop reads its refusals itself
    };
    // Losing a plain request costs the player nothing, so most rows show no popup and the path
    // twice: the failed send and the silent one after it.
    const FailureRoad plain[] = {
        {{}, nullptr, {kPlain, kPlain}},  {{}, nullptr, {kPlain, kPlain}},
        {{}, nullptr, {kPlain, kPlain}},  {{}, nullptr, {kPlain, kPlain}},
        {{}, nullptr, {kPlain, kPlain}},  {{"10075"}, nullptr, {kPlain}}, // the reply's own flags
        {all, "10076", {kPlain, kPlain}}, {titleClose, "10077", {kPlain}},
        {{}, nullptr, {kPlain, kPlain}},
    };
    // Nine kinds for two sorts of request make 18 runs on the same shop screen, so each run has to
    // clear what the one before has left.
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        for (bool pays : {true, false}) {
            const FailureKind& kind = kinds[k];
            const FailureRoad& road = pays ? paying[k] : plain[k];
            const char* path = pays ? kPaying : kPlain;
            SCOPED_TRACE(std::string(kind.what) + (pays ? ", paying" : ", plain"));
            server->clearRequests();
            server->setFault(path, kind.fault);
            // A plain failure uses up one of the silent attempts. Without the reset later runs
            // would show the popup instead of sending again.
            ConfigAllFileData::getInstance()->resetChangeLineTimes();
            shop->closed.clear();
            sceneManager->built.clear();
            engine::HttpClient::getInstance()->setTimeoutForRead(kind.timeOut ? 1 : 50);

            auto request = made<PlainRequest>();
            request->setDelegate(shop);
            ASSERT_TRUE(request->sendTo(path));
            if (!road.labels.empty()) {
                // A popup is the sign that handling is over. Where none is expected, the number of
                // requests the server has received has to serve instead.
                ASSERT_TRUE(pumpUntil([this] { return shopPopup() != nullptr; }, 10s));
            } else {
                ASSERT_TRUE(pumpUntil(
                    [&] { return transportIdle() && server->apiPaths().size() >= road.posts.size(); }, 10s));
            }
            ASSERT_TRUE(idle());
            seconds(0.3f); // a late re-send would have left by now
            EXPECT_EQ(shopLabels(), road.labels);
            if (road.press) pressShop(road.press);
            // The button may send something itself, a retry or the status request, so the server's
            // list is complete only after another wait.
            ASSERT_TRUE(pumpUntil(
                [&] { return transportIdle() && server->apiPaths().size() >= road.posts.size(); }, 10s));
            seconds(0.3f);
            // The whole list is compared in order, which also catches a payment that was sent a
            // second time without any sign on the screen.
            EXPECT_EQ(server->apiPaths(), road.posts);
            const std::string pressed = road.press ? road.press : "";
            // The event belongs to closing a paying request's popup with the close button. The
            // title button leaves the screen, and a plain request has no status to ask for.
            EXPECT_EQ(shop->closed.size(), pays && pressed == "10077" ? 1u : 0u);
            EXPECT_EQ(sceneManager->built,
                      pressed == "10075" ? std::vector<int>{SCENE_APP_TOP} : std::vector<int>{});

            // The row for HTTP 500 on a plain request presses nothing and leaves its popup open,
            // which would make the next run refuse its own.
            if (shopPopup()) shop->hidePopup(false);
            seconds(0.3f);
            server->clearFault(path);
            idle();
        }
    }
    // The client is shared, so a short limit must not remain for requests that follow.
    engine::HttpClient::getInstance()->setTimeoutForRead(50);
    EXPECT_NE(capturedLog().find("request sales/shop/buy/item: no usable reply, not sent again: it pays"),
              std::string::npos);
}

// A double tap on a buy button: the paying request refuses the second send while the first is
// open, the plain one queues it.
TEST_F(PelmoraCoreLayerServerTest, TwoSendsInOneFrameChargeOnce) {
    for (bool pays : {true, false}) {
        SCOPED_TRACE(pays ? "paying" : "plain");
        server->clearRequests();
        const char* path = pays ? kPaying : kPlain;
        auto request = made<PlainRequest>();
        request->setDelegate(shop);
        EXPECT_TRUE(request->sendTo(path));
        EXPECT_EQ(request->sendTo(path), !pays); // the second tap
        if (pays) {
            // The refusal has to cover both ways to send, since a retry at this moment would
            // charge just as a second tap would.
            EXPECT_FALSE(request->retryRequest()); // nor a re-send racing the reply
            EXPECT_TRUE(PayingSend::isInFlight(request.get()));
        }
        ASSERT_TRUE(pumpUntil([&] { return transportIdle() && !server->apiPaths().empty(); }, 10s));
        seconds(1.0f); // the plain second send waits for the first one, then leaves
        ASSERT_TRUE(idle());
        // The server's count is what matters: one charge for the paying request, two arrivals for
        // the plain one.
        EXPECT_EQ(server->apiPaths().size(), pays ? 1u : 2u);
        EXPECT_FALSE(PayingSend::isInFlight(request.get()));
        // Once the answer is in, the player may pay again.
        if (pays) {
            // The block lasts only as long as the request is in flight; if it stayed, the player
            // could buy once per screen.
            EXPECT_TRUE(request->sendTo(path));
            ASSERT_TRUE(pumpUntil([&] { return transportIdle() && server->apiPaths().size() == 2; }, 10s));
        }
    }
    EXPECT_NE(capturedLog().find("request sales/shop/buy/item: a second send refused"), std::string::npos);
}

TEST_F(PelmoraCoreLayerServerTest, AutoRetryOffAndTheListStopSilentResendsAndSayWhy) {
    struct Case {
        const char* autoRetry;
        const char* list;
        const char* why;
    } cases[] = {
        {"0", "", "client_auto_retry is off"},
        {"1", "x,home/top/", "listed in do_not_retry_api"}, // an entry containing the path
    };
    // Each row switches the silent re-send off in its own way, and the log must name that reason,
    // so the two cannot be mixed up when a failure is looked into.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setAppConfig("client_auto_retry", c.autoRetry);
        setAppConfig("do_not_retry_api", c.list);
        server->clearRequests();
        server->setFault(kPlain, once(fixture::FaultKind::Drop));
        auto request = made<PlainRequest>();
        request->setDelegate(shop);
        request->sendTo(kPlain);
        ASSERT_TRUE(pumpUntil([this] { return shopPopup() != nullptr; }, 10s));
        // The close button is missing because a lost reply sets just the title flag; the retry is
        // added by the layer, as this path does not pay.
        EXPECT_EQ(shopLabels(), (std::vector<std::string>{"10075", "10076"}));
        // One arrival proves that nothing was repeated silently, which the popup alone would not
        // show.
        EXPECT_EQ(server->apiPaths().size(), 1u);
        EXPECT_NE(capturedLog().find(
                      std::string("request home/top: no usable reply, not sent again by itself: ") + c.why),
                  std::string::npos);
        shop->hidePopup(false);
        seconds(0.3f);
    }
}

// A popup layout that cannot be read still leaves the player a popup with its texts and working
// buttons: the base, its buttons, or both are built without their layout.
TEST_F(PelmoraCoreLayerTest, PopupsWithoutTheirLayoutsStillShowTextsAndButtons) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string fixtures = std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/";
    // True keeps a layout file whole. The three rows break the base, the button and then both,
    // because each is built by its own fallback.
    const struct {
        const char* what;
        bool popupBase;
        bool popupButton;
    } cases[] = {{"no popup base", false, true}, {"no popup button", true, false}, {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir copy("popup-layouts");
        for (const auto& [name, kept] : {std::pair<const char*, bool>{"PelmoraPopupBase.ccbi", c.popupBase},
                                         {"PopupButton.ccbi", c.popupButton}}) {
            std::ifstream in(fixtures + "ccbi/parts/common/" + name, std::ios::binary);
            // The extra parentheses keep this line from being read as the declaration of a
            // function.
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // If the fixture could not be read, every copy would be empty, and the rows meant to
            // keep a layout would quietly test the wrong thing.
            ASSERT_FALSE(bytes.empty());
            // A cut file stands for a damaged download, a missing one for a lost file.
            if (kept)
                copy.write(std::string("ccbi/parts/common/") + name, bytes);
            else
                copy.write(std::string("ccbi/parts/common/") + name, bytes.substr(0, bytes.size() / 2));
        }
        // Only the copy is searched. With the fixture folder still in the list, an intact layout
        // could be found there.
        engine::FileUtils::getInstance()->setSearchPaths({copy.path() + "/"});
        engine::FileUtils::getInstance()->purgeCachedEntries();
        int left = 0;
        int right = 0;
        layer->viewDoubleButtonPopup("Download the new data?", "Later",
                                     engine::CallFunc::create([&] { ++left; }), "Now",
                                     engine::CallFunc::create([&] { ++right; }), "ask");
        ASSERT_NE(popup(), nullptr);
        // The texts and labels must be there at once, before any frame, since they come from the
        // call and not from the layout.
        EXPECT_EQ(popup()->getTexts(), std::vector<std::string>{"Download the new data?"});
        EXPECT_EQ(labels(), (std::vector<std::string>{"Later", "Now"}));
        seconds(0.3f);
        // Index 1 is the right button, "Now". Counting both sides shows that the fallback buttons
        // keep their order and their own actions.
        popup()->pressButton(1);
        frames(1);
        EXPECT_EQ(right, 1);
        EXPECT_EQ(left, 0);
        layer->hidePopup(false);
        seconds(0.3f);
        EXPECT_EQ(popup(), nullptr);
    }
}
