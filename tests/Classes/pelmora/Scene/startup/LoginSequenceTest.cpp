// The login sequence after the title: its screens in order and its silent and loud
// request failures.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/Classes/pelmora/Scene/startup/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

class LoginSequenceTest : public StartupRoadFixture {};

TEST_F(LoginSequenceTest, TwoEventBonusesThenBeginnerThenSeriesOpenTheBonusScreenInOrder) {
    startServer("startup");
    server->setReply("campaign/login-bonus",
                     R"({"status":0,"result":{"total":{"totalLoginCount":3},"series":{"day":2},)"
                     R"("events":[{"id":1},{"id":2,"isAdvent":true}]}})");
    std::vector<int> kinds;
    recordScreen(SCENE_LOGIN_BONUS, [&](SceneParameter* p) {
        auto* bonus = dynamic_cast<LogInBonusParameter*>(p);
        kinds.push_back(bonus ? bonus->kind : -1);
    });
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    for (int shown = 0; shown < 4; ++shown) {
        ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(kinds.size()) > shown && idle(); }, 15s))
            << shown;
        // The player leaves the bonus screen: an event bonus is taken off first.
        const int kind = kinds.back();
        if (kind >= LogInBonusParameter::EVENT)
            ConfigLogInBonus::getInstance()->removeCurrentEventLoginBonus();
        LoginSequenceManager::getInstance()->resumeSequence(lastBuilt);
    }
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(kinds, (std::vector<int>{LogInBonusParameter::EVENT, LogInBonusParameter::ADVENT,
                                       LogInBonusParameter::BEGINNER, LogInBonusParameter::SERIES}));
}

TEST_F(LoginSequenceTest, NoBonusDayOpensHomeAboutOneSecondAfterTheMusicStops) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(pumpUntil([] { return LoginSequenceManager::getInstance()->remainingSteps() == 1; }, 15s));
    // The last step waits for its timer: a second at the title's 60 frames a second.
    const int before = currentType();
    frames(50);
    EXPECT_EQ(currentType(), before);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
}

TEST_F(LoginSequenceTest, LateEndAfterTheLastStepOpensHome) {
    startServer("startup");
    recordScreen(SCENE_TOP_PAGE);
    LoginSequenceManager* manager = LoginSequenceManager::getInstance();
    ASSERT_EQ(manager->remainingSteps(), 0u);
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
         R"([{"processType":2,"actionUrl":"SCENE_GACHA_TOP","actionParam":"","mypageActionId":7}])", true,
         false, SCENE_TOP_PAGE},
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
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(c.screen));
        const std::vector<std::string> paths = server->apiPaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "loginjack/show"), c.loginJackSent ? 1 : 0);
    }
}

} // namespace
