// The title's login road against the fixture server: the requests in order, the screen
// it ends on, and what the failures of each call lead to.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/navigation/ResourceDownloadLayerParameter.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/jni/JniRegistry.h"
#include "file-magic-pro/MD5.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FakeJava.h"
#include "tests/support/ListedMainArchive.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

#include <cjson/cJSON.h>

namespace {

using namespace std::chrono_literals;

// The test of an existing account compares this list whole, so a request that is added, missing,
// repeated or moved fails it. The first two entries are the ones in kBeforeTheTap, and a change to
// the road's start has to be made in both. The asset list file, fetched from a path of its own
// after "download/assets", has no entry here.
const std::vector<std::string> kExistingAccountRoad = {"freedata/status/result",
                                                       "version/check/appVersionCheck",
                                                       "account/login",
                                                       "load/static/master/stable",
                                                       "load/data/user/account",
                                                       "load/data/user/card",
                                                       "load/data/user/event",
                                                       "load/data/user/guild",
                                                       "load/data/user/quest",
                                                       "load/data/user/sales",
                                                       "load/data/user/story",
                                                       "load/data/user/raid",
                                                       "guild/organize/inclusive",
                                                       "download/assets",
                                                       "account/change-device/status",
                                                       "account/birthday-check/exec",
                                                       "campaign/login-bonus",
                                                       "event/campaign-top/get",
                                                       "event/mypage-interupt/get",
                                                       "loginjack/show"};

// What the title sends before it takes the tap.
const std::vector<std::string> kBeforeTheTap = {"freedata/status/result", "version/check/appVersionCheck"};

// Drops the empty entries of apiPaths(), so that the result can be compared directly with the road
// lists. Each call returns a new vector: iterators from two calls must not be mixed, and a
// predicate that waits for a request has to call this again on each check.
std::vector<std::string> apiCalls(const fixture::FixtureServer& server) {
    std::vector<std::string> out;
    for (const std::string& p : server.apiPaths())
        if (!p.empty()) out.push_back(p);
    return out;
}

// The popup's buttons, in the order they were added.
void collectButtons(engine::Node* node, std::vector<PopupButton*>& out) {
    // A node is taken before its children, which fixes the indexes the tests press: in the
    // download confirmation [0] is back and [1] is download. `node` is dereferenced without a
    // check, so callers first wait until a popup is there. Matches are appended and `out` is not
    // cleared.
    if (auto* b = dynamic_cast<PopupButton*>(node)) out.push_back(b);
    for (engine::Node* child : node->getChildren())
        collectButtons(child, out);
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class StartupRoadTest : public StartupRoadFixture {};

// Walks the whole road once with a tap, then looks at the bodies of the recorded requests for what
// each may and must not carry.
TEST_F(StartupRoadTest, ExistingAccountReachesHomeInRoadOrder) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    // Checked between opening and tap: an exact match shows that the title sends these two and
    // then waits for the player.
    EXPECT_EQ(apiCalls(*server), kBeforeTheTap);
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(apiCalls(*server), kExistingAccountRoad);
    // Equality with a one-element vector also proves that home was opened once and not twice.
    EXPECT_EQ(opened, std::vector<int>{SCENE_TOP_PAGE});

    // The asset list came from the cache server, after "download/assets".
    bool listFetched = false;
    // Searched by raw path among all requests, because the API road has no entry for this file.
    for (const fixture::RecordedRequest& r : server->requests())
        listFetched = listFetched || r.path == "/json/json_6009_uo.json";
    EXPECT_TRUE(listFetched);
    // Secrets of the SDK stay out of the bodies that do not need them.
    for (const fixture::RecordedRequest& r : server->requests()) {
        // The login is the one call allowed to carry the access key. With value_or(""), a missing
        // parameter shows up as an ordinary mismatch instead of reading an empty optional.
        if (r.apiPath == "account/login") {
            EXPECT_EQ(r.paramValue("openId").value_or(""), "u100001");
            EXPECT_EQ(r.paramValue("accessKey").value_or(""), "tok");
        } else {
            // Tests for presence, not for content, so even an empty accessKey field in another
            // body fails.
            EXPECT_FALSE(r.paramValue("accessKey").has_value()) << r.apiPath;
        }
        // Stands outside the branch, so it holds for the login body as well.
        EXPECT_FALSE(r.paramValue("_sdkToken").has_value()) << r.apiPath;
    }
    // The version check adds nothing of its own: its body holds the common fields that the
    // free-data request (no fields of its own either) holds.
    auto keysOf = [&](const std::string& apiPath) {
        // Gathers the field names of all requests to one path. Duplicates stay in, so a path
        // requested twice would give each common name twice and no longer equal a path requested
        // once.
        std::vector<std::string> keys;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == apiPath && r.param)
                for (const cJSON* item = r.param->child; item; item = item->next)
                    keys.push_back(item->string);
        // The order of fields in a JSON object carries no meaning, so the names are sorted before
        // they are compared.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Without this check two empty lists would be equal, and the next line would pass even if
    // neither request had a body.
    EXPECT_FALSE(keysOf("version/check/appVersionCheck").empty());
    EXPECT_EQ(keysOf("version/check/appVersionCheck"), keysOf("freedata/status/result"));
}

// A version check answered "under review" selects the review entry of the environment file,
// and the title goes on to the tap and the login there.
TEST_F(StartupRoadTest, AReviewAnswerToTheVersionCheckSelectsTheReviewEnvironment) {
    startServer("startup-review");
    // Both settings are static and would outlast this test. Doing the reset in a destructor makes
    // it run on every way out, including the early return of a failed ASSERT.
    struct Restore {
        ~Restore() {
            ConfigEnvironment::setLocalServerBaseUrl("");
            ConfigEnvironment::destroyInstance();
        }
    } restore;
    // The app's environment file, its addresses on the fixture server.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // Without the variable the path is taken relative to the working directory.
    std::ifstream in(std::string(src ? src : ".") + "/resources/networkConfig.plist", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that could not be opened yields an empty string through the iterators and no error,
    // so a wrong directory is caught here and not as a puzzling failure later.
    ASSERT_FALSE(file.empty());
    writeFile("networkConfig.plist", file);
    // Set before the title opens, because the title's first requests already need the fixture
    // server's address.
    ConfigEnvironment::setLocalServerBaseUrl(server->baseUrl());
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    EXPECT_EQ(apiCalls(*server), kBeforeTheTap);
    // The switch is complete before any tap: the version answer alone brings it about.
    EXPECT_EQ(ConfigEnvironment::getInstance()->getEnvironment(), "4");
    EXPECT_EQ(ConfigEnvironment::getInstance()->getConnectedEnvironmentName(), "REVIEW");
    // The HTTP client is shared, so this reads the timeout as the requests before the tap left it.
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(),
              StartPelmoraLayer::kVersionCheckReadTimeout);
    tapAndLogIn();
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// The road of a new account ends with the data load, and the tutorial takes the place of home.
TEST_F(StartupRoadTest, NewAccountGoesToTheTutorialWithoutGuildOrAssetList) {
    startServer("startup-new");
    recordScreen(SCENE_TUTORIAL_BASE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TUTORIAL_BASE));
    const std::vector<std::string> calls = apiCalls(*server);
    // In the existing account's road this is the twelfth of twenty requests and the guild request
    // follows it. As the last entry here it shows that nothing at all comes after the data load;
    // the two counts below name the calls that matter most.
    EXPECT_EQ(calls.back(), "load/data/user/raid");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "guild/organize/inclusive"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "download/assets"), 0);
    // The flag stays false because the guild request that would finish that step is never made.
    EXPECT_FALSE(LoginManager::GetInstance()->_bGuildFinished);
}

// A player who left the tutorial at a check point resumes at the step that carries it.
TEST_F(StartupRoadTest, NewAccountResumesTheTutorialAtItsCheckPoint) {
    // The singleton would otherwise bring an index from an earlier test into this one; the same
    // reset at the end keeps this test's index from the next.
    testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
    startServer("startup-new");
    // "result" is a JSON text inside a JSON string, hence the escaped quotes. Columns are matched
    // by position: "meta" names accountId, registerStatus and tutorial, and the record
    // ["100001","0",4] therefore gives an account with registerStatus "0" at check point 4.
    server->setReply(
        "load/data/user/account",
        R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"registerStatus\",\"tutorial\"],\"records\":[[\"100001\",\"0\",4]]}}}"})");
    recordScreen(SCENE_TUTORIAL_BASE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TUTORIAL_BASE));
    // Check point 4 is reached on the quest result and resumes on the step after it.
    EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), 9);
    EXPECT_TRUE(ConfigTutorialInfo::getInstance()->isResumedFromCheckPoint());

    // Check points and step indexes are two different numberings: 1 leads to step 2, 3 to step 5
    // and 10 to step 24. The values 0, 11 and -1 all lead to step 0, and the call still returns
    // true for them.
    const struct {
        int checkPoint;
        int index;
    } cases[] = {{0, 0}, {1, 2}, {3, 5}, {10, 24}, {11, 0}, {-1, 0}};
    // One instance serves all rows, so each must overwrite the index of the row before: after
    // check point 10 has set 24, check point 11 has to bring it back to 0.
    for (const auto& c : cases) {
        EXPECT_TRUE(ConfigTutorialInfo::getInstance()->setNextTutorialIndexByState(c.checkPoint));
        EXPECT_EQ(ConfigTutorialInfo::getInstance()->getTutorialIndex(), c.index) << c.checkPoint;
    }
    testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
}

// Player data of another account than the one logged in: the road stops under its popup,
// whose button opens the title afresh, waiting for a tap.
TEST_F(StartupRoadTest, AnotherAccountsDataLeadsBackToAFreshTitle) {
    startServer("startup");
    // The record holds accountId 100002, which is not the account of this login, while
    // registerStatus "1" keeps it from being taken for a new account.
    server->setReply(
        "load/data/user/account",
        R"({"status":0,"result":"{\"user\":{\"TAccount\":{\"meta\":[\"accountId\",\"registerStatus\"],\"records\":[[\"100002\",\"1\"]]}}}"})");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    // The popup is recognised by its node name and not by its text. title() is tested first
    // because there may be no title layer at that moment.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return title() && title()->getCurrentPopup() &&
                   title()->getCurrentPopup()->getName() == "invalid-user-account";
        },
        15s));
    // Gives a request that wrongly followed the popup the time to be sent and recorded.
    frames(30);
    EXPECT_EQ(apiCalls(*server).back(), "load/data/user/raid") << "nothing after the data load";
    // Holding the first layer keeps its address in use. If it were freed, the fresh title could be
    // allocated at the same place and `title() != first.get()` would never become true.
    engine::RefPtr<StartPelmoraLayer> first(title());
    std::vector<PopupButton*> buttons;
    collectButtons(first->getCurrentPopup(), buttons);
    ASSERT_EQ(buttons.size(), 1u);
    // Cleared before the press, so that the comparison below sees the new title's requests alone.
    server->clearRequests();
    buttons[0]->pressedButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return title() && title() != first.get() && idle(); }, 10s));
    // A login that started by itself would show up within these frames.
    frames(60);
    EXPECT_EQ(apiCalls(*server), kBeforeTheTap) << "no login without a tap";
    EXPECT_TRUE(opened.empty());
}

// Uses one tap position twice, before and after the free data arrive, so that only the state of
// the title can explain the different outcome.
TEST_F(StartupRoadTest, TapBeforeFreeDataStartsNoLogin) {
    startServer("startup");
    fixture::Fault slow;
    // The delay leaves a window in which the title already stands but its first answer is still
    // out.
    slow.delay = 1500ms;
    slow.count = 1;
    server->setFault("freedata/status/result", slow);
    app->runWithSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
    // Waits only for the layer and for the scene to settle, not for the answers to its requests.
    ASSERT_TRUE(pumpUntil([&] { return title() && idle(); }, 10s));
    // True while taps are refused. This is an ASSERT because, with the answer already in, the rest
    // would say nothing about an early tap.
    ASSERT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched); // free data not in yet
    engine::input::tap(160, 284);
    frames(2);
    // Two frames are enough to judge by: at the end of the test an accepted tap sets this flag
    // within the same two.
    EXPECT_FALSE(LoginManager::GetInstance()->_bLoginPending);
    EXPECT_FALSE(title()->isCheckingSDKLoginTime());
    // Once free data is in, the tap is taken.
    ASSERT_TRUE(pumpUntil([] { return !StartPelmoraLayer::s_IsAlreadyTouched; }, 10s));
    engine::input::tap(160, 284);
    frames(2);
    EXPECT_TRUE(LoginManager::GetInstance()->_bLoginPending);
}

// A device with a push token registers it right after the login; the data load comes after
// its answer.
TEST_F(StartupRoadTest, ADeviceTokenIsRegisteredAfterTheLoginBeforeTheDataLoad) {
    testsupport::FakeJava java;
    // The stubbed answer is keyed by class, method and JNI signature; here a method without
    // arguments that returns a String. It has to be in place before the road reaches the login.
    java.answer("com/kolvex/pelmora/android/PelmoraReceiverService", "getToken", "()Ljava/lang/String;",
                engine::JniValue(std::string("push-token-1")));
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    const std::vector<std::string> calls = apiCalls(*server);
    // Searches the one copy in `calls`. Iterators can be compared only within the same vector, so
    // calling apiCalls() inside the lambda would make the comparisons below meaningless.
    const auto at = [&](const std::string& path) { return std::find(calls.begin(), calls.end(), path); };
    // Asserted first, because adding 1 to end() in the lines below is undefined.
    ASSERT_NE(at("account/device-token/register"), calls.end());
    // `+ 1` asks for direct neighbours: another request between the login and the registration
    // fails, not just a reversed order.
    EXPECT_EQ(at("account/login") + 1, at("account/device-token/register"));
    EXPECT_EQ(at("account/device-token/register") + 1, at("load/static/master/stable"));
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "account/device-token/register") {
            EXPECT_EQ(r.paramValue("deviceToken").value_or(""), "push-token-1");
        }
}

// The back key on the title closes an open popup; with none open it asks the SDK to exit.
TEST_F(StartupRoadTest, TheBackKeyClosesAPopupOrAsksTheSdkToExit) {
    startServer("startup");
    openTitle();
    auto* jni = engine::JniRegistry::getInstance();
    // The popup case has to run first: it ends with the popup closed, which is the starting state
    // of the second case on the same title.
    for (const bool withPopup : {true, false}) {
        SCOPED_TRACE(withPopup ? "a popup open" : "no popup");
        if (withPopup) {
            title()->viewSingleButtonPopup("notice", "OK", nullptr, "notice");
            frames(30);
            ASSERT_TRUE(title()->getCurrentPopup());
        }
        // Emptied and switched on only around the key press, so that bridge calls made while the
        // title or the popup opened are not counted.
        jni->clearRecordedCalls();
        jni->setRecording(true);
        title()->keyBackClicked(nullptr);
        // The key is handled at once, but the popup needs some frames to close.
        frames(30);
        jni->setRecording(false);
        // With a popup open the key is used up by closing it, so no exit call may be recorded;
        // without one there must be exactly one.
        EXPECT_EQ(jni->recordedCalls("com/kolvex/pelmora/android/CommonSDK", "exit").size(),
                  withPopup ? 0u : 1u);
        EXPECT_FALSE(title()->getCurrentPopup());
    }
}

// The title waits for a voice still playing before the login sequence begins.
TEST_F(StartupRoadTest, TheLoginSequenceWaitsForTheTitleVoice) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    fixture::Fault slow;
    slow.delay = 800ms; // time to start a voice before the road's end
    // Only the delay is set. The call still succeeds, as the road's later arrival at home shows.
    server->setFault("download/assets", slow);
    openTitle();
    tapAndLogIn();
    auto called = [&](const char* path) {
        const std::vector<std::string> calls = apiCalls(*server);
        return std::find(calls.begin(), calls.end(), path) != calls.end();
    };
    // The server has recorded the request while its answer is still held back for 800 ms. The
    // voice has to start within that window, before the sequence looks for one.
    ASSERT_TRUE(pumpUntil([&] { return called("download/assets"); }, 10s));
    SoundCues cues({{1, "v001", 60000, false, 2, 0}}); // a long voice
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->playVOICE("v001");
    ASSERT_TRUE(sound->isPlayingVOICE());
    // Here running out of time is the expected result, so a passing test spends the full 3 s. The
    // call watched for is the first one of the login sequence.
    EXPECT_FALSE(pumpUntil([&] { return called("account/change-device/status"); }, 3s))
        << "the voice is still playing";
    EXPECT_TRUE(opened.empty());
    // Nothing else changes at this point, so it is the end of the voice that lets the road go on.
    sound->stopVOICE();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_TRUE(called("account/change-device/status"));
}

// The downloaded archives are bound when the title opens (timing 1), right before it leaves
// for home (2), or not at all (0); once either way.
TEST_F(StartupRoadTest, TheTitleBindsTheArchivesOnOpeningOrBeforeLeavingByItsTiming) {
    // atHome tells whether the archive is bound by the time home is reached, not whether it was
    // bound at that moment; timing 1 is therefore true in both columns.
    struct Case {
        int timing;
        bool onOpening, atHome;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}}) {
        SCOPED_TRACE(c.timing);
        // Each case needs a fixture of its own. The framework has called SetUp() before the first
        // case and calls TearDown() after the last, so tearing down first and setting up second
        // keeps the calls in pairs.
        TearDown();
        SetUp();
        startServer("startup");
        recordScreen(SCENE_TOP_PAGE);
        // The archive has to lie on disk before the title opens, or timing 1 would find nothing to
        // bind.
        const std::string archive = testsupport::listedMainArchive(*server, dir);
        ASSERT_FALSE(archive.empty());
        auto* parameter = new StartPelmoraLayerParameter();
        parameter->bindResourcesTiming = c.timing;
        openTitle(parameter);
        // An id of 0 means that the archive is not bound.
        const unsigned long long opening = testsupport::bindIdOf(archive);
        EXPECT_EQ(opening != 0, c.onOpening);
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        const unsigned long long home = testsupport::bindIdOf(archive);
        EXPECT_EQ(home != 0, c.atHome);
        if (c.onOpening) {
            // A second bind would give a new id, so equal ids show that the first one was kept.
            EXPECT_EQ(home, opening) << "not bound again on leaving";
        }
    }
}

// Samples the progress on each check of the wait and compares it with the sample before, so a
// short dip in the middle counts as well as a wrong end.
TEST_F(StartupRoadTest, ProgressNeverFallsAlongTheRoad) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    StartPelmoraLayer* layer = title();
    EXPECT_FLOAT_EQ(layer->loginSequenceProgress(), 0.f);
    tapAndLogIn();
    float last = 0.f;
    bool fell = false;
    std::vector<int> steps;
    ASSERT_TRUE(pumpUntil(
        [&] {
            // These two tests come before any use of `layer`, which is a plain pointer and must
            // not be touched once the title has been replaced.
            if (currentType() == SCENE_TOP_PAGE) return true;
            if (title() != layer) return false;
            const float p = layer->loginSequenceProgress();
            // The margin forgives float rounding: from 0.5 to 0.4999995 is no fall, from 0.5 to
            // 0.49 is one. The flag latches, so a later rise does not hide an earlier fall.
            fell = fell || p + 1e-6f < last;
            last = p;
            // Keeps one entry for each run of equal steps, since a step lasts over many samples.
            if (steps.empty() || steps.back() != layer->getLoginSequence())
                steps.push_back(layer->getLoginSequence());
            return false;
        },
        15s));
    EXPECT_FALSE(fell);
    // The last sample was taken while the title was still showing: the bar is full before the
    // screen changes.
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(steps.back(), StartPelmoraLayer::LOGIN_SEQUENCE);
}

// What a failure of each call of the road leads to.
TEST_F(StartupRoadTest, FailuresPerRoadCall) {
    // The first six rows are calls the road can do without; at the last four it stops and waits
    // for the player.
    struct Case {
        const char* path;
        int replyStatus;
        bool reachesHome; // the road goes on without the player
    } cases[] = {
        {"freedata/status/result", 2, true},        // optional: goes on like its success
        {"version/check/appVersionCheck", 2, true}, // the same
        {"account/change-device/status", 2, true},  // the sequence skips it silently
        {"event/campaign-top/get", 2, true},
        {"event/mypage-interupt/get", 2, true},
        {"loginjack/show", 2, true},
        {"account/birthday-check/exec", 2, false}, // the title's error popup
        {"campaign/login-bonus", 2, false},
        {"guild/organize/inclusive", 2, false},
        {"account/login", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TearDown();
        SetUp();
        opened.clear();
        startServer("startup");
        recordScreen(SCENE_TOP_PAGE);
        fixture::Fault fault;
        // The failure lies in the status of the reply body, not in the HTTP status, so the request
        // itself completes.
        fault.replyStatus = c.replyStatus;
        // Retry, close and login are all allowed by this error; even so, a row with reachesHome
        // false must not move on by itself.
        fault.result =
            R"({"errorCode":105,"errorMsg":"x","retryAble":true,"closeAble":true,"loginAble":true})";
        server->setFault(c.path, fault);
        openTitle();
        tapAndLogIn();
        // A road that stops waits under its popup; a few seconds after the failed call
        // show it does not go on (on a busy machine the call itself can take a while).
        if (!c.reachesHome) {
            ASSERT_TRUE(pumpUntil(
                [&] {
                    const std::vector<std::string> sent = apiCalls(*server);
                    return std::find(sent.begin(), sent.end(), c.path) != sent.end();
                },
                15s));
        }
        // When home is not expected the whole 3 s pass, so the four stopping rows cost at least 12
        // s together.
        const bool home = reach(SCENE_TOP_PAGE, c.reachesHome ? 15s : 3s);
        EXPECT_EQ(home, c.reachesHome);
        if (!c.reachesHome) {
            // Has to stop the test when there is no title, because the next line dereferences it.
            ASSERT_NE(title(), nullptr);
            EXPECT_NE(title()->getCurrentPopup(), nullptr);
        }
    }
}

// Four ways to end up without a usable list: an error status, a list of the wrong JSON type, a
// missing file and a maintenance answer. The last may lead to the maintenance screen instead of a
// popup.
TEST_F(StartupRoadTest, AFailingAssetListShowsTheBrokenResourcePopup) {
    struct Case {
        const char* what;
        // Run after startServer(), since it changes the server that the case has just started.
        std::function<void(fixture::FixtureServer&)> setUp;
    } cases[] = {
        {"download/assets fails",
         [](fixture::FixtureServer& s) {
             fixture::Fault f;
             f.replyStatus = 2;
             s.setFault("download/assets", f);
         }},
        {"list not an object",
         [](fixture::FixtureServer& s) { s.setReply("/json/json_6009_uo.json", "[1,2]"); }},
        {"list missing",
         [](fixture::FixtureServer& s) {
             fixture::Fault f;
             f.httpStatus = 404;
             s.setFault("/json/json_6009_uo.json", f);
         }},
        {"maintenance of download/assets",
         [](fixture::FixtureServer& s) {
             fixture::Fault f;
             f.replyStatus = 1;
             f.result = R"({"maintenance_title":"t","maintenance_msg":"m","maintenance_site_url":"u"})";
             s.setFault("download/assets", f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startServer("startup");
        recordScreen(SCENE_TOP_PAGE);
        recordScreen(SCENE_MAINTENANCE);
        c.setUp(*server);
        openTitle();
        tapAndLogIn();
        // FAILED alone is not enough, as the popup or the maintenance screen can follow some
        // frames later. With the maintenance screen showing there may be no title, hence the check
        // before its popup is read.
        ASSERT_TRUE(pumpUntil(
            [&] {
                return ResourceDownloader::getInstance()->getState() == ResourceDownloader::FAILED &&
                       ((title() && title()->getCurrentPopup()) || currentType() == SCENE_MAINTENANCE);
            },
            15s));
        EXPECT_NE(currentType(), SCENE_TOP_PAGE);
        frames(10);
        // `opened` keeps what was opened on the way, so a home screen that had already been left
        // again would still be found.
        EXPECT_EQ(std::count(opened.begin(), opened.end(), SCENE_TOP_PAGE), 0);
    }
}

// The broken-resource popup's one way on: the archives that would not bind are deleted, the
// sound ones stay, and the title opens afresh.
TEST_F(StartupRoadTest, TheBrokenResourcePopupDeletesTheBrokenArchivesAndOpensTheTitle) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    const std::string archive = testsupport::listedMainArchive(*server, dir);
    ASSERT_FALSE(archive.empty());
    // Placed in the same directory as the sound archive, differing only in its file name.
    const std::string broken = std::filesystem::path(archive).replace_filename("maincn_c.cpk").string();
    // The file exists and can be read, but its content cannot be bound; that makes it broken and
    // not merely missing.
    fltest::writeFile(broken, "not an archive");
    auto listed = [](const char* file) {
        return engine::Value(engine::ValueMap{{"file", engine::Value(file)},
                                              {"md5", engine::Value("0123456789abcdef0123456789abcdef")},
                                              {"path", engine::Value("main/")}});
    };
    // Both archives have to be in the local list before the title opens, so that the broken one is
    // tried along with the sound one.
    ASSERT_TRUE(ConfigAllFileData::getInstance()->CreateJsonFileWithList(
        {listed("maincn_a.cpk"), listed("maincn_c.cpk")}));
    fixture::Fault f;
    // The popup is brought up by this failing call. The broken archive alone stops neither the
    // opening nor the login.
    f.replyStatus = 2;
    server->setFault("download/assets", f);
    auto* parameter = new StartPelmoraLayerParameter();
    // Binding on opening makes the broken file known before the popup appears.
    parameter->bindResourcesTiming = 1;
    openTitle(parameter);
    // Exactly one: the sound archive must not be counted as broken, or the popup would delete it
    // too.
    ASSERT_EQ(testsupport::TestAccess::brokenFilesOf(*ResourceManager::getInstance()).size(), 1u);
    tapAndLogIn();
    // Waits until the popup has finished opening, not just until it exists, before its button is
    // pressed.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return title() && title()->getCurrentPopup() &&
                   title()->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        15s));
    engine::RefPtr<StartPelmoraLayer> first(title());
    std::vector<PopupButton*> buttons;
    collectButtons(first->getCurrentPopup(), buttons);
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]->pressedButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return title() && title() != first.get() && idle(); }, 10s));
    // The two checks belong together: deleting everything or deleting nothing would each satisfy
    // one of them.
    EXPECT_FALSE(std::filesystem::exists(broken));
    EXPECT_TRUE(std::filesystem::exists(archive));
    EXPECT_TRUE(opened.empty());
}

} // namespace

namespace {

// Adds to the fixture what a download needs: a directory whose files the server can hand out, and
// a stubbed answer for the device's free storage.
class DownloadSceneTest : public StartupRoadFixture {
protected:
    // The base class has to run first, since `dir` is used below. Tests that call SetUp() again
    // for each case also get the free storage put back to 1 GiB, far above the 16 bytes the
    // largest list here asks for.
    void SetUp() override {
        StartupRoadFixture::SetUp();
        java.answer("com/kolvex/zelklib/Storage", "getFreeStorageSize", "()J",
                    engine::JniValue(int64_t{1} << 30));
        std::filesystem::create_directories(dir + "cdn/m");
    }
    // Writes a file into the download directory and returns the MD5 of the same bytes for the
    // asset list. The caller writes the size into the list by hand, so it must match the text:
    // "first file" is 10 bytes, "second" is 6.
    std::string serve(const std::string& file, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, so the file is closed
        // before the test goes on. A missing directory would raise no error here, which is why
        // SetUp() creates it.
        std::ofstream(dir + "cdn/m/" + file, std::ios::binary) << bytes;
        unsigned char digest[16];
        MD5_EX_CTX ctx;
        MD5_EX_Init(&ctx);
        MD5_EX_Update(&ctx, bytes.data(), static_cast<unsigned long>(bytes.size()));
        MD5_EX_Final(digest, &ctx);
        return PlatformUtils::hextostr(digest);
    }
    // Looks only at the direct children of the running scene and returns null when there is no
    // scene or no such layer, as can happen during a change of screen. The waiting predicates
    // therefore test the result before they ask for its popup.
    PelmoraCoreLayer* runningLayer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PelmoraCoreLayer*>(child)) return layer;
        return nullptr;
    }
    // A member, so it lives through repeated SetUp() calls, and an answer given in one case stays
    // until it is replaced.
    testsupport::FakeJava java;
};

// Covers the whole round trip: title, download screen, title again and home, with a single tap at
// the start.
TEST_F(DownloadSceneTest, TwoFilesThenTheTitleLogsInAgainWithoutDataLoads) {
    startServer("startup");
    // A file at m/one.cpk in the local directory is served as /cdn/m/one.cpk.
    server->mountFiles("/cdn/", dir + "cdn");
    const std::string m1 = serve("one.cpk", "first file");
    const std::string m2 = serve("two.cpk", "second");
    // Has to be set before the login, because the road fetches this list by itself right after
    // "download/assets".
    server->setReply("/json/json_6009_uo.json", R"({"assetslist":[{"file":"one.cpk","md5":")" + m1 +
                                                    R"(","size":10,"path":"m/"},{"file":"two.cpk","md5":")" +
                                                    m2 + R"(","size":6,"path":"m/"}]})");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_RESOURCE_DOWNLOAD));
    // From now on the picker's layout class builds the download layer.
    engine::NodeLoader* picker = engine::NodeLoaderLibrary::getInstance()->getNodeLoader("PrincePicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(dynamic_cast<ResourceDownloadLayer*>(picker->createNode(nullptr, nullptr)), nullptr);
    // The confirmation waits for the player; nothing is fetched before it.
    ASSERT_TRUE(
        pumpUntil([&] { return idle() && runningLayer() && runningLayer()->getCurrentPopup(); }, 10s));
    // The list has been read and compared, but the download has not begun.
    EXPECT_EQ(ResourceDownloader::getInstance()->getState(), ResourceDownloader::LIST_READY);
    std::vector<PopupButton*> buttons;
    collectButtons(runningLayer()->getCurrentPopup(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    // Makes the first recorded call below the returning title's first one.
    server->clearRequests();
    buttons[1]->pressedButton(nullptr, 0); // download
    // Both screens are reached without another tap; the returning title goes through its login on
    // its own.
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    // The local list now holds the new sums, so the same files count as up to date the next time.
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("one.cpk"), m1);
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("two.cpk"), m2);
    // Back on the title: free data, the login at once, then the login sequence.
    const std::vector<std::string> calls = apiCalls(*server);
    // Guards the fixed indexes that follow.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "freedata/status/result");
    EXPECT_EQ(calls[1], "account/login");
    // This call stands fifteenth in the full road and third here: the version check, the data
    // loads, the guild and the asset list are all left out.
    EXPECT_EQ(calls[2], "account/change-device/status");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "load/data/user/account"), 0);
}

// The listed file is never put on the server: the player turns back at the confirmation, so no
// fetch of it is attempted.
TEST_F(DownloadSceneTest, BackFromTheConfirmationReturnsToTheTitleAndAsksForAllVersions) {
    startServer("startup");
    server->setReply("/json/json_6009_uo.json",
                     R"({"assetslist":[{"file":"x.cpk","md5":"m","size":1,"path":"m/"}]})");
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_RESOURCE_DOWNLOAD));
    ASSERT_TRUE(
        pumpUntil([&] { return idle() && runningLayer() && runningLayer()->getCurrentPopup(); }, 10s));
    std::vector<PopupButton*> buttons;
    collectButtons(runningLayer()->getCurrentPopup(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0]->pressedButton(nullptr, 0); // back
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    // The flag is static and outlives the download screen, so the title that has just opened can
    // still read it.
    EXPECT_TRUE(PlatformUtils::isDetectedUnmatchVersionResource());
}

// The texts of every label under `node`.
void collectTexts(engine::Node* node, std::vector<std::string>& out) {
    // The same walk as collectButtons(), so `node` must not be null here either.
    if (auto* l = dynamic_cast<engine::Label*>(node)) out.push_back(l->getString());
    for (engine::Node* child : node->getChildren())
        collectTexts(child, out);
}

// A download that fails after the confirmation: the message by error, a popup the back key
// leaves open, the retry that asks for the list again and confirms again before fetching, and
// the way back to the title.
TEST_F(DownloadSceneTest, AFailedDownloadOffersARetryOrTheTitle) {
    // The messages are looked up while the table is built, with the first SetUp() in force, and
    // kept as strings, so the TearDown() in the loop does not affect them. `retry` selects which
    // button the test presses; both cases show the two of them.
    struct Case {
        const char* what;
        int64_t freeBytes;
        bool secondServed;
        std::string message;
        bool retry;
    } cases[] = {
        // 16 bytes to fetch: one byte short is shown as one whole MB.
        {"one byte short", 15, true,
         PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01435"), 1), true},
        {"a file missing", int64_t{1} << 30, false, CCINIParserManager::getInstance()->getCNLang("01438"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Has to follow SetUp(), which would otherwise overwrite it with 1 GiB.
        java.answer("com/kolvex/zelklib/Storage", "getFreeStorageSize", "()J", engine::JniValue(c.freeBytes));
        startServer("startup");
        server->mountFiles("/cdn/", dir + "cdn");
        // Makes sure that no copy from an earlier case is left to be served. Removing a file that
        // is not there is no error.
        std::filesystem::remove(dir + "cdn/m/two.cpk");
        const std::string m1 = serve("one.cpk", "first file");
        const std::string m2 = c.secondServed ? serve("two.cpk", "second") : std::string("0123456789abcdef");
        server->setReply("/json/json_6009_uo.json",
                         R"({"assetslist":[{"file":"one.cpk","md5":")" + m1 +
                             R"(","size":10,"path":"m/"},{"file":"two.cpk","md5":")" + m2 +
                             R"(","size":6,"path":"m/"}]})");
        recordScreen(SCENE_TOP_PAGE);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_RESOURCE_DOWNLOAD));
        ASSERT_TRUE(
            pumpUntil([&] { return idle() && runningLayer() && runningLayer()->getCurrentPopup(); }, 10s));
        PelmoraCoreLayer* layer = runningLayer();
        std::vector<PopupButton*> buttons;
        collectButtons(layer->getCurrentPopup(), buttons);
        ASSERT_EQ(buttons.size(), 2u);
        // Held, so that the next popup cannot take its freed address.
        engine::RefPtr<PelmoraPopupBase> confirmation(layer->getCurrentPopup());
        buttons[1]->pressedButton(nullptr, 0); // download
        // The confirmation may still be present when the state turns to FAILED, so the wait also
        // asks for a popup other than that one.
        ASSERT_TRUE(pumpUntil(
            [&] {
                return ResourceDownloader::getInstance()->getState() == ResourceDownloader::FAILED &&
                       layer->getCurrentPopup() && layer->getCurrentPopup() != confirmation.get();
            },
            15s));
        frames(30);
        // Held for the same reason as the confirmation: the retry below waits for a popup that is
        // not this one.
        engine::RefPtr<PelmoraPopupBase> held(layer->getCurrentPopup());
        PelmoraPopupBase* failure = held.get();
        std::vector<std::string> texts;
        collectTexts(failure, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end()) << "message " << c.message;
        // Unlike on the title, where the back key closes an open popup, the player has to choose a
        // button here.
        layer->keyBackClicked(nullptr); // stays open
        frames(30);
        EXPECT_EQ(layer->getCurrentPopup(), failure);
        EXPECT_TRUE(failure->isOpen());
        EXPECT_EQ(currentType(), SCENE_RESOURCE_DOWNLOAD);
        // collectButtons() appends. Without this the confirmation's two buttons would still be in
        // front, the count would be 4, and the indexes would press the wrong popup.
        buttons.clear();
        collectButtons(failure, buttons);
        ASSERT_EQ(buttons.size(), 2u);
        if (!c.retry) {
            // In the failure popup [0] is the retry and [1] the way to the title.
            buttons[1]->pressedButton(nullptr, 0);
            ASSERT_TRUE(reach(SCENE_APP_TOP));
            continue;
        }
        // Room enough now: the retry checks again and asks before any file is fetched.
        java.answer("com/kolvex/zelklib/Storage", "getFreeStorageSize", "()J",
                    engine::JniValue(int64_t{1} << 30));
        // Cleared before the retry, so that the checks below see only what the retry itself sends.
        server->clearRequests();
        buttons[0]->pressedButton(nullptr, 0);
        // LIST_READY together with a new popup means that the list has been read again and the
        // player is being asked again.
        ASSERT_TRUE(pumpUntil(
            [&] {
                return ResourceDownloader::getInstance()->getState() == ResourceDownloader::LIST_READY &&
                       layer->getCurrentPopup() && layer->getCurrentPopup() != failure;
            },
            15s));
        // No file request so far: the retry goes back to the confirmation and not straight into
        // the download.
        for (const fixture::RecordedRequest& r : server->requests())
            EXPECT_EQ(r.path.find("/cdn/m/"), std::string::npos) << r.path;
        const std::vector<std::string> calls = apiCalls(*server);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "download/assets"), calls.end());
        EXPECT_EQ(currentType(), SCENE_RESOURCE_DOWNLOAD);
    }
}

// The way out of a finished download: a forced one waits on the finished gauge for its button
// (pressed twice, it leaves once) and opens the title for a full login; another next scene is
// opened as it is, without a parameter.
TEST_F(DownloadSceneTest, TheFinishedDownloadLeavesByItsModeAndNextScene) {
    struct Case {
        const char* what;
        int mode;
        int nextScene;
    } cases[] = {
        {"forced", ResourceDownloader::FORCE, 0},
        {"to another scene", ResourceDownloader::NORMAL, SCENE_TOP_PAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startServer("startup");
        server->mountFiles("/cdn/", dir + "cdn");
        const std::string m1 = serve("one.cpk", "first file");
        server->setReply("/json/json_6009_uo.json", R"({"assetslist":[{"file":"one.cpk","md5":")" + m1 +
                                                        R"(","size":10,"path":"m/"}]})");
        // The parameter is copied inside the callback, so the checks further down do not depend on
        // how long the original lives. An empty optional stands for a title opened without a
        // parameter of this type.
        std::vector<std::optional<StartPelmoraLayerParameter>> titles;
        std::vector<bool> nextWithParameter;
        recordScreen(SCENE_APP_TOP, [&](SceneParameter* p) {
            auto* t = dynamic_cast<StartPelmoraLayerParameter*>(p);
            titles.push_back(t ? std::optional<StartPelmoraLayerParameter>(*t) : std::nullopt);
        });
        recordScreen(SCENE_TOP_PAGE, [&](SceneParameter* p) { nextWithParameter.push_back(p != nullptr); });
        // The download screen is opened directly, without a title or login before it, so that mode
        // and next scene come from this parameter alone.
        auto* parameter = new ResourceDownloadLayerParameter();
        parameter->downloadMode = c.mode;
        parameter->nextSceneType = c.nextScene;
        app->runWithSceneExec(SceneBuildInfo(SCENE_RESOURCE_DOWNLOAD, parameter));
        ASSERT_TRUE(
            pumpUntil([&] { return idle() && runningLayer() && runningLayer()->getCurrentPopup(); }, 10s));
        frames(30);
        // isFinished() and the button handler belong to the concrete layer, not to the base type
        // that runningLayer() returns.
        auto* layer = dynamic_cast<ResourceDownloadLayer*>(runningLayer());
        ASSERT_NE(layer, nullptr);
        std::vector<PopupButton*> buttons;
        collectButtons(layer->getCurrentPopup(), buttons);
        ASSERT_EQ(buttons.size(), 2u);
        buttons[1]->pressedButton(nullptr, 0); // download
        if (c.mode == ResourceDownloader::FORCE) {
            ASSERT_TRUE(pumpUntil([&] { return layer->isFinished(); }, 15s))
                << ResourceDownloader::getInstance()->getState() << " error "
                << ResourceDownloader::getInstance()->getErrorCode();
            // Time enough to leave by itself, which a forced download must not do; `titles` is
            // still empty after it.
            frames(120);
            EXPECT_EQ(currentType(), SCENE_RESOURCE_DOWNLOAD);
            EXPECT_TRUE(layer->getNodeVisible("finishedLoading"));
            EXPECT_FALSE(layer->getNodeVisible("loadingGage"));
            EXPECT_TRUE(titles.empty());
            // The second press comes before the screen can change and has to be ignored. The 120
            // frames after the title's arrival would reveal a second opening.
            layer->onClickNextSceneButton(nullptr, 0);
            layer->onClickNextSceneButton(nullptr, 0);
            ASSERT_TRUE(reach(SCENE_APP_TOP));
            frames(120);
            ASSERT_EQ(titles.size(), 1u);
            ASSERT_TRUE(titles[0].has_value());
            const StartPelmoraLayerParameter& t = *titles[0];
            // The opposite of the return after a normal download, where the title logs in at once
            // and skips the data: here the player taps again and everything is loaded anew. Timing
            // 0 means that this title does not bind the archives.
            EXPECT_FALSE(t.isAutoLogin);
            EXPECT_FALSE(t.isSkipLoadData);
            EXPECT_TRUE(t.isReloadUserData);
            EXPECT_TRUE(t.isShowLoadingTips);
            EXPECT_EQ(t.bindResourcesTiming, 0);
            EXPECT_TRUE(t.isCheckSdkLoginOnEnter);
            continue;
        }
        // In this mode no button is pressed at the end; the layer moves on by itself once the
        // download is done.
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        // One element, false: the scene was opened exactly once and its parameter was null.
        EXPECT_EQ(nextWithParameter, std::vector<bool>{false});
        EXPECT_TRUE(titles.empty());
    }
}

} // namespace
