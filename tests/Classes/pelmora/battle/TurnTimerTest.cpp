#include "Classes/pelmora/battle/TurnTimer.h"

#include <gtest/gtest.h>

#include <limits>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/base/Clock.h"

namespace {

// The timer on the stepped clock: one call to tick moves the clock by whole battle
// frames (1/30 s) and updates the timer once.
class TurnTimerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clock::useSteppedTime(1000000); }
    void TearDown() override { engine::clock::useWallTime(); }
    void tick(TurnTimer& timer, double seconds) {
        engine::clock::advance(seconds);
        timer.update();
    }
};

TEST_F(TurnTimerTest, CountdownNumberOverTheLastSeconds) {
    TurnTimer timer(10, 4, 4);
    EXPECT_EQ(timer.getRemainingFrames(), 300);
    struct Step {
        int framesLeft;
        int shown;
    };
    // Shown: (frames left + 1) / 30 rounded up.
    const Step steps[] = {{90, 4}, {89, 3}, {60, 3}, {59, 2}, {29, 1}, {0, 1}};
    for (const Step& s : steps) {
        tick(timer, (timer.getRemainingFrames() - s.framesLeft) / 30.0);
        SCOPED_TRACE(s.framesLeft);
        EXPECT_EQ(timer.getRemainingFrames(), s.framesLeft);
        EXPECT_EQ(timer.getRemainingSecondsForCountdownClock(), s.shown);
    }
    EXPECT_EQ(timer.getRemainingTime(), 0.0);
}

TEST_F(TurnTimerTest, PausedTimeDoesNotCount) {
    TurnTimer timer(10, 4, 4);
    tick(timer, 3);
    EXPECT_EQ(timer.getRemainingFrames(), 210);
    engine::clock::advance(5); // paused: no update ran
    timer.resetPrevFrameRealTime();
    tick(timer, 0);
    EXPECT_EQ(timer.getRemainingFrames(), 210);
}

// The attached controller's auto-play speed stretches the frames credited: fast auto-play (mode 2,
// allowed here by an active mission pass) takes 60 frames a second, any other speed 30.
TEST_F(TurnTimerTest, TheControllersAutoSpeedStretchesTheFrames) {
    MQuest quest;
    quest.questId = 501;
    quest.isAutoBattleFlg = 1;
    MQuestDao::updateEntity(quest);
    ConfigQuest::getInstance()->questId = 501;
    ConfigMypage::getInstance()->getRestrictFunctionList().push_back(engine::Value(engine::ValueMap{
        {"functionType", engine::Value(FUNCTION_TYPE_AUTO_BATTLE)}, {"playStatus", engine::Value(2)}}));
    ConfigMypage::getInstance()->setMissionPassStatus(1);
    struct Case {
        const char* what;
        bool attached;
        int mode;
        int framesLeft;
    };
    const Case cases[] = {
        {"no controller", false, AutoBattleController::AUTO_MODE_DOUBLE, 270},
        {"normal auto-play", true, AutoBattleController::AUTO_MODE_NORMAL, 270},
        {"fast auto-play", true, AutoBattleController::AUTO_MODE_DOUBLE, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PelmoraOptionManager::getInstance()->setAutoStatus(static_cast<unsigned>(c.mode), true);
        AutoBattleController controller(7, 11);
        TurnTimer timer(10, 4, 4);
        if (c.attached) timer.attachAutoBattleController(&controller);
        tick(timer, 1);
        EXPECT_EQ(timer.getRemainingFrames(), c.framesLeft);
        EXPECT_FLOAT_EQ(timer.getElapsedFrames(), static_cast<float>(300 - c.framesLeft));
        timer.attachAutoBattleController(nullptr);
    }
}

TEST_F(TurnTimerTest, FeverExtendsAndTurnBackCapsAtTheTurn) {
    TurnTimer timer(10, 4, 2);
    tick(timer, 2);
    timer.startFever();
    EXPECT_EQ(timer.getRemainingFrames(), 240 + 60);
    EXPECT_EQ(timer.getTotalFrames(), 360);
    EXPECT_FLOAT_EQ(timer.getFeverProgressRate(), 1.0f);
    EXPECT_FLOAT_EQ(timer.getRemainingRate(), 1.0f);
    timer.turnBack(1);
    EXPECT_EQ(timer.getRemainingFrames(), 300); // shortened to the turn
    tick(timer, 2);
    EXPECT_FLOAT_EQ(timer.getFeverProgressRate(), 0.5f);
    timer.startTurn();
    EXPECT_EQ(timer.getTotalFrames(), 300); // the fever's extension no longer counts
    EXPECT_EQ(timer.getRemainingFrames(), 300);
}

TEST_F(TurnTimerTest, HintAfterTwoSecondsWithoutAClear) {
    TurnTimer timer(10, 4, 4);
    tick(timer, 59 / 30.0);
    EXPECT_FALSE(timer.isShowHint());
    tick(timer, 1 / 30.0);
    EXPECT_TRUE(timer.isShowHint());
    timer.logClearPiece();
    EXPECT_FALSE(timer.isShowHint());
}

// A skill's turn time past INT_MAX / 30 s is kept at INT_MAX frames; the frames left, the
// total with a fever's extension and the countdown stay at the limit, never wrap.
TEST_F(TurnTimerTest, AHugeTurnTimeStaysAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        double turn, extension;
        bool fever;
    };
    const Case cases[] = {
        {"turn at the limit", 1e12, 4, false},
        {"fever on top of it", 1e12, 4, true},
        {"extension at the limit", 10, 1e12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTimer timer(c.turn, 4, c.extension);
        if (c.fever) timer.startFever();
        tick(timer, 1.0);
        EXPECT_GT(timer.getRemainingFrames(), kMax / 2);
        EXPECT_EQ(timer.getTotalFrames(), c.fever ? kMax : TurnTimer::secondsToFrames(c.turn));
        EXPECT_GT(timer.getRemainingTime(), 1e6);
        EXPECT_GT(timer.getRemainingSecondsForCountdownClock(), 1000000);
        EXPECT_GT(timer.getRemainingRate(), 0.0f);
    }
}

TEST(TurnTimerFramesTest, SecondsRoundDown) {
    EXPECT_EQ(TurnTimer::secondsToFrames(0.05), 1);
    EXPECT_EQ(TurnTimer::secondsToFrames(0.03), 0);
    EXPECT_EQ(TurnTimer::secondsToFrames(10), 300);
    // Products just below a whole number stay below it.
    EXPECT_EQ(TurnTimer::secondsToFrames(4.1), 122);
    EXPECT_EQ(TurnTimer::secondsToFrames(0.1), 3);
}

} // namespace
