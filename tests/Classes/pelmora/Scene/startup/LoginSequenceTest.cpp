// The login sequence after the title: its screens in order and its silent and loud
// request failures.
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
