// The login sequence after the title: its screens in order and its silent and loud
// request failures.
#include <cjson/cJSON.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class LoginSequenceTest : public StartupRoadFixture {};

TEST_F(LoginSequenceTest, EventBonusesWithTodaysRewardThenBeginnerThenSeriesOpenTheBonusScreenInOrder) {
    startServer("startup");
    server->setReply("campaign/login-bonus",
                     R"({"status":0,"result":{"total":{"totalLoginCount":3},"series":{"seriesLoginCount":2},)"
                     R"("events":[{"eventLoginBonusId":1,"nowBonus":[{"t":2,"c":1,"i":5}]},)"
                     R"({"eventLoginBonusId":9,"nowBonus":[]},)"
                     R"({"eventLoginBonusId":2,"isAdvent":true,"nowBonus":[{"t":2,"c":1,"i":5}]}]}})");
    std::vector<int> kinds;
    recordScreen(SCENE_LOGIN_BONUS, [&](SceneParameter* p) {
        auto* bonus = dynamic_cast<LogInBonusParameter*>(p);
        kinds.push_back(bonus ? static_cast<int>(bonus->type) : -1);
    });
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    for (int shown = 0; shown < 4; ++shown) {
        ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(kinds.size()) > shown && idle(); }, 15s))
            << shown;
        // The player leaves the bonus screen: an event bonus is taken off first.
        const int kind = kinds.back();
        if (kind >= static_cast<int>(LogInBonusParameter::EVENT))
            ConfigLogInBonus::getInstance()->removeCurrentEventLoginBonus();
        LoginSequenceManager::getInstance()->resumeSequence(lastBuilt);
    }
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(kinds, (std::vector<int>{LogInBonusParameter::EVENT, LogInBonusParameter::ADVENT,
                                       LogInBonusParameter::BEGINNER, LogInBonusParameter::SERIES}));
}

// A failed login bonus stops the sequence under the title's popup; its resend, answered, goes
// on to home.
TEST_F(LoginSequenceTest, AFailedLoginBonusResentFromItsPopupGoesOnToHome) {
    startServer("startup");
    fixture::Fault fault;
    fault.replyStatus = 2;
    fault.count = 1;
    fault.result = R"({"errorCode":105,"errorMsg":"x","retryAble":true,"closeAble":true,"loginAble":true})";
    server->setFault("campaign/login-bonus", fault);
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return title() && title()->getCurrentPopup() &&
                   title()->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        15s));
    frames(30);
    EXPECT_TRUE(opened.empty());
    const std::vector<std::string> labels = title()->getCurrentPopup()->getButtonLabels();
    ASSERT_EQ(labels.size(), 3u);
    title()->getCurrentPopup()->pressButton(2);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    const std::vector<std::string> calls = server->apiPaths();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "campaign/login-bonus"), 2);
}

// A bonus screen that cannot be built does not leave the title waiting: each bonus is passed by
// and home opens.
TEST_F(LoginSequenceTest, ABonusScreenThatDoesNotOpenIsPassedBy) {
    startServer("startup");
    server->setReply("campaign/login-bonus",
                     R"({"status":0,"result":{"total":{"totalLoginCount":3},"series":{"seriesLoginCount":2},)"
                     R"("events":[{"eventLoginBonusId":1,"nowBonus":[{"t":2,"c":1,"i":5}]},)"
                     R"({"eventLoginBonusId":2,"nowBonus":[{"t":2,"c":1,"i":5}]}]}})");
    int tried = 0;
    registered.push_back(SCENE_LOGIN_BONUS);
    PelmoraSceneFactory::registerScreen(
        SCENE_LOGIN_BONUS,
        [&](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) -> engine::Layer* {
            ++tried;
            return nullptr;
        });
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(tried, 4); // two event bonuses, the beginner and the series bonus
}

TEST_F(LoginSequenceTest, NoBonusDayOpensHomeAboutOneSecondAfterTheMusicStops) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(pumpUntil(
        [] { return testsupport::TestAccess::stepsLeftOf(*LoginSequenceManager::getInstance()) == 1; }, 15s));
    // The last step waits for its timer: a second at the title's 60 frames a second.
    const int before = currentType();
    frames(50);
    EXPECT_EQ(currentType(), before);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    // The campaign list the sequence asked for answers to no one now.
    EXPECT_EQ(ConfigCampaign::getInstance()->getDelegate(), nullptr);
}

TEST_F(LoginSequenceTest, OnTheBirthdayTheBirthdayScreenComesBeforeTheRestOfTheSequence) {
    startServer("startup");
    server->setReply("account/birthday-check/exec", R"({"status":0,"result":{"isBirthday":true}})");
    recordScreen(SCENE_BIRTHDAY_ANIM);
    recordScreen(SCENE_TOP_PAGE);
    ConfigQuest::getInstance()->setStoryOnlyStoryId(77);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_BIRTHDAY_ANIM, 15s));
    const std::size_t left = testsupport::TestAccess::stepsLeftOf(*LoginSequenceManager::getInstance());
    EXPECT_GT(left, 1u); // the login bonus and the rest still wait
    LoginSequenceManager::getInstance()->resumeSequence(lastBuilt);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE, 15s));
    EXPECT_EQ(ConfigQuest::getInstance()->getStoryOnlyStoryId(), 0);
}

// The campaign list is optional: whatever way it fails, the sequence goes on to home with no
// popup and no resend.
TEST_F(LoginSequenceTest, AFailingCampaignListGoesOnToHomeWithoutAPopup) {
    struct Case {
        const char* what;
        fixture::Fault fault;
    };
    fixture::Fault serverError;
    serverError.replyStatus = 2;
    serverError.result = R"({"errorCode":105,"errorMsg":"x","retryAble":true,"closeAble":true})";
    fixture::Fault dropped;
    dropped.kind = fixture::FaultKind::Drop;
    for (const Case& c : {Case{"server error", serverError}, Case{"connection dropped", dropped}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startServer("startup");
        server->setFault("event/campaign-top/get", c.fault);
        recordScreen(SCENE_TOP_PAGE);
        openTitle();
        tapAndLogIn();
        bool popup = false;
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (title() && title()->getCurrentPopup()) popup = true;
                return currentType() == SCENE_TOP_PAGE;
            },
            15s));
        EXPECT_FALSE(popup);
        const std::vector<std::string> paths = server->apiPaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "event/campaign-top/get"), 1);
    }
}

// The event movie's own action runs instead of home; one that opens no screen, or whose
// screen is not built, still ends at home instead of leaving the title with nothing to run.
TEST_F(LoginSequenceTest, TheEventMoviesActionRunsInsteadOfHomeAndFallsBackToHome) {
    struct Case {
        const char* action;
        bool screenBuilt;
        int screen; // where the sequence ends
    } cases[] = {
        {"SCENE_SERIAL_TOP", true, SCENE_SERIAL_TOP},
        {"NO_SUCH_ACTION", true, SCENE_TOP_PAGE},
        {"SCENE_SERIAL_TOP", false, SCENE_TOP_PAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.screenBuilt ? "" : ", not built"));
        TearDown();
        SetUp();
        startServer("startup");
        server->setReply("event/mypage-interupt/get",
                         std::string(R"({"status":0,"result":{"actionList":[{"processType":1,)") +
                             R"("mypageActionId":9,"playMovieId":3,"movieFileName":"ev_003",)" +
                             R"("playMovieStatus":0,"actionUrl":")" + c.action + R"(","actionParam":""}]}})");
        std::vector<int> shown;
        recordScreen(SCENE_TOP_PAGE, [&](SceneParameter*) { shown.push_back(SCENE_TOP_PAGE); });
        if (c.screenBuilt) {
            recordScreen(SCENE_SERIAL_TOP, [&](SceneParameter*) { shown.push_back(SCENE_SERIAL_TOP); });
        } else {
            registered.push_back(SCENE_SERIAL_TOP);
            PelmoraSceneFactory::registerScreen(SCENE_SERIAL_TOP,
                                                [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&,
                                                   SceneParameter*) -> engine::Layer* { return nullptr; });
        }
        openTitle();
        tapAndLogIn();
        // Movies switched on once the master data is in, before the last step.
        ASSERT_TRUE(pumpUntil(
            [] { return testsupport::TestAccess::stepsLeftOf(*LoginSequenceManager::getInstance()) == 1; },
            15s));
        MAppConfig movies;
        movies.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_ENABLE_MOVIE_PLAY_API);
        movies.val = "1";
        MAppConfigDao::updateEntity(movies);
        ASSERT_TRUE(reach(c.screen));
        frames(60);
        EXPECT_EQ(shown, std::vector<int>{c.screen});
        MAppConfigDao::deleteEntity(movies);
    }
}

TEST_F(LoginSequenceTest, LateEndAfterTheLastStepOpensHome) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    LoginSequenceManager* manager = LoginSequenceManager::getInstance();
    ASSERT_EQ(testsupport::TestAccess::stepsLeftOf(*manager), 0u);
    manager->eventConnectionEnd("event/mypage-interupt/update", nullptr);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
}

} // namespace

namespace {

TEST_F(LoginSequenceTest, InterstitialsAndQueuedHomeActions) {
    struct Case {
        const char* what;
        const char* actions; // "actionList" of the home-screen actions reply
        bool interstitial;   // "loginjack/show" has one
        bool loginJackSent;
        int screen; // where the sequence goes
    } cases[] = {
        {"interstitial", "[]", true, true, SCENE_LOGIN_JACK},
        {"nothing", "[]", false, true, SCENE_TOP_PAGE},
        {"queued action",
         R"([{"processType":2,"actionUrl":"SCENE_SERIAL_TOP","actionParam":"","mypageActionId":7}])", true,
         false, SCENE_SERIAL_TOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startServer("startup");
        server->setReply("event/mypage-interupt/get",
                         std::string(R"({"status":0,"result":{"actionList":)") + c.actions + "}}");
        if (c.interstitial)
            server->setReply(
                "loginjack/show",
                R"({"status":0,"result":{"loginjackList":[{"loginjackId":3,"princeList":[]}]}})");
        recordScreen(SCENE_TOP_PAGE);
        recordScreen(SCENE_LOGIN_JACK);
        recordScreen(SCENE_SERIAL_TOP);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(c.screen));
        const std::vector<std::string> paths = server->apiPaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "loginjack/show"), c.loginJackSent ? 1 : 0);
    }
}

} // namespace

namespace {

// Queued home-screen actions run one at a time, each after its screen hands back; the
// ones that are not scene changes are dropped, story actions are not reported taken.
TEST_F(LoginSequenceTest, QueuedHomeActionsRunInReplyOrderAndReportTheTakenOnes) {
    startServer("startup");
    server->setReply(
        "event/mypage-interupt/get",
        R"({"status":0,"result":{"actionList":[)"
        R"({"processType":2,"actionUrl":"SCENE_SPECIAL_EFFECT","mypageActionId":4,)"
        R"("specialEffect":{"commonCcbFile":"c","baseCcbFile":"b","cardList":[]}},)"
        R"({"processType":2,"actionUrl":"NO_SUCH_ACTION","mypageActionId":5},)"
        R"({"processType":2,"actionUrl":"SCENE_SERIAL_TOP","actionParam":"","mypageActionId":6}]}})");
    std::vector<int> shown;
    int effectReturn = -1;
    recordScreen(SCENE_SPECIAL_EFFECT, [&](SceneParameter* p) {
        shown.push_back(SCENE_SPECIAL_EFFECT);
        if (auto* effect = dynamic_cast<SpecialEffectLayerParameter*>(p)) effectReturn = effect->returnKind;
    });
    recordScreen(SCENE_SERIAL_TOP, [&](SceneParameter*) { shown.push_back(SCENE_SERIAL_TOP); });
    recordScreen(SCENE_TOP_PAGE, [&](SceneParameter*) { shown.push_back(SCENE_TOP_PAGE); });
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_SPECIAL_EFFECT));
    EXPECT_EQ(effectReturn, SpecialEffectLayerParameter::kReturnLoginSequence);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 15s));
    LoginSequenceManager::getInstance()->resumeSequence(lastBuilt);
    // The unknown action is dropped without a report; the serial top comes next.
    ASSERT_TRUE(reach(SCENE_SERIAL_TOP));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 15s));
    LoginSequenceManager::getInstance()->resumeSequence(lastBuilt);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(shown, (std::vector<int>{SCENE_SPECIAL_EFFECT, SCENE_SERIAL_TOP, SCENE_TOP_PAGE}));
    const std::vector<std::string> paths = server->apiPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "event/mypage-interupt/update"), 2);
}

// A taken action is reported with its id, sent as a number or as a text; an id beyond the
// field's range is not reported at all (another action's would be), the action still runs.
TEST_F(LoginSequenceTest, ATakenActionIsReportedOnlyWithAnIdThatFits) {
    struct Case {
        const char* id;   // as the reply writes it
        const char* sent; // "actionId" of the report, null: none
    } cases[] = {{"7", "7"}, {R"("12")", "12"}, {R"("99999999999")", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        startServer("startup");
        server->setReply("event/mypage-interupt/get",
                         std::string(R"({"status":0,"result":{"actionList":[{"processType":2,)") +
                             R"("actionUrl":"SCENE_SERIAL_TOP","actionParam":"","mypageActionId":)" + c.id +
                             "}]}}");
        recordScreen(SCENE_SERIAL_TOP);
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_SERIAL_TOP));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 15s));
        std::vector<std::string> reported;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == "event/mypage-interupt/update" && r.param)
                if (const cJSON* id = cJSON_GetObjectItemCaseSensitive(r.param.get(), "actionId"))
                    reported.push_back(cJSON_IsString(id) ? id->valuestring : std::to_string(id->valueint));
        EXPECT_EQ(reported, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
    }
}

TEST_F(LoginSequenceTest, MovieActionResumesTheSequenceWhenItEnds) {
    startServer("startup");
    server->setReply("event/mypage-interupt/get",
                     R"({"status":0,"result":{"actionList":[{"processType":1,"mypageActionId":9,)"
                     R"("playMovieId":3,"movieFileName":"ev_003","playMovieStatus":0}]}})");
    MovieLayerParameter seen;
    recordScreen(SCENE_MOVIE, [&](SceneParameter* p) {
        if (auto* movie = dynamic_cast<MovieLayerParameter*>(p)) seen = *movie;
    });
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_MOVIE));
    EXPECT_EQ(seen.returnMode, MovieLayerParameter::kReturnLoginSequence);
    EXPECT_EQ(seen.movieName, "ev_003");
}

// The movie screen is not in the program: the manager refuses the change, and the sequence
// goes on to home instead of leaving the title under its loading cover.
TEST_F(LoginSequenceTest, AMovieActionWhoseScreenIsRefusedGoesOnToHome) {
    startServer("startup");
    server->setReply("event/mypage-interupt/get",
                     R"({"status":0,"result":{"actionList":[{"processType":1,"mypageActionId":9,)"
                     R"("playMovieId":3,"movieFileName":"ev_003","playMovieStatus":0}]}})");
    std::vector<int> shown;
    recordScreen(SCENE_TOP_PAGE, [&](SceneParameter*) { shown.push_back(SCENE_TOP_PAGE); });
    const int refusedBefore = PelmoraSceneManager::getUnbuiltSceneCount();
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneCount(), refusedBefore + 1);
    EXPECT_EQ(PelmoraSceneManager::getUnbuiltSceneType(), SCENE_MOVIE);
    EXPECT_EQ(shown, std::vector<int>{SCENE_TOP_PAGE});
}

} // namespace
