// The mission gauge: the line by score type, the bar's width and squeeze under its caps with
// the width taken once, the progress the top screen reads, the reward image.
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Checks the mission gauge in two ways: its text and progress rules are called directly with
// numbers, while the button and the bar are tested on a part loaded from its layout. For the bar,
// the amounts are set in the shared ConfigScoreMode state and dispData then turns them into a
// width, a scale and the progress value. That state outlives a single dispData call, so each check
// sets the amounts it depends on first.
class ScoreModeMissionTest : public scoremodetest::PartsTest {};

// Four score types have a language text that takes the progress and the goal. Other types fall
// back to the mission's own text, two spaces and the plain numbers, as in "Win  300/1000".
TEST_F(ScoreModeMissionTest, TheMissionLineByScoreType) {
    struct Case {
        int type;
        const char* key; // null: the mission's own text
    } cases[] = {{21, "02457"}, {24, "02460"}, {25, "02462"}, {26, "02461"}, {20, nullptr}, {0, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreModeMission::missionText(c.type, "Win", 300, 1000),
                  c.key ? PelmoraFormat::format(lang(c.key), 300LL, 1000LL) : std::string("Win  300/1000"))
            << c.type;
}

// The gauge's button: the cue, then the mission callback; nothing while the screen is leaving,
// the button left enabled.
TEST_F(ScoreModeMissionTest, TheButtonCallsBackUnlessTheScreenIsLeaving) {
    ScoreModeMission* part = load<ScoreModeMission>("ccbi/parts/scoremode/ScoreModeMission");
    ASSERT_NE(part, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(part->getObject("btn_mission"));
    ASSERT_NE(button, nullptr);
    int called = 0;
    // The callback receives the part that was pressed, so one handler can tell its sender.
    part->setCallbackOnMission([&](ScoreModeMission* from) {
        EXPECT_EQ(from, part);
        ++called;
    });
    SoundCues sound;
    part->btnEvent(button, PartsBase::kTouchUpInside);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"});
    part->setIsMovePage(true);
    part->btnEvent(button, PartsBase::kTouchUpInside);
    EXPECT_EQ(called, 1);
    // The first read returned the cue of the accepted press. This one is empty, so it covers only
    // what was started since then, and the ignored press was silent.
    EXPECT_TRUE(sound.started().empty());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ScoreModeMissionTest, TheGaugeScalesFromTheFirstWidth) {
    ScoreModeMission* part = load<ScoreModeMission>("ccbi/parts/scoremode/ScoreModeMission");
    ASSERT_NE(part, nullptr);
    auto* gauge = dynamic_cast<engine::Scale9Sprite*>(part->getObject("img_gage_slice"));
    ASSERT_NE(gauge, nullptr);
    // The width must be read before the first dispData, because that call resizes the bar and the
    // layout's full width would be lost.
    const float full = gauge->getContentSize().width;
    const float caps = gauge->getInsetLeft() + gauge->getInsetRight();
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->passingAmount = 1000;
    // The 300 at the end repeats the first case on purpose. After the bar was emptied by 0, it
    // must return to 0.3 of the full width; scaling from the current width would give a different
    // result.
    struct Case {
        long long progress;
        float prog;
    } cases[] = {{300, 0.3f}, {1500, 1.f}, {0, 0.f}, {300, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        state->progressAmount = c.progress;
        part->dispData();
        EXPECT_FLOAT_EQ(part->getMissionProg(), c.prog);
        EXPECT_EQ(gauge->isVisible(), c.prog > 0);
        EXPECT_FALSE(shown(*part, "img_gage"));
        const float w = c.prog * full;
        // A sliced sprite can't be drawn narrower than its two caps, so below that the width stays
        // at the caps and the scale squeezes it. With caps of 20 and a wanted width of 10, the
        // scale would be 0.5.
        if (w < caps && caps > 0) {
            EXPECT_FLOAT_EQ(gauge->getContentSize().width, caps);
            EXPECT_FLOAT_EQ(gauge->getScaleX(), w / caps);
        } else {
            EXPECT_FLOAT_EQ(gauge->getContentSize().width, w);
            // The scale has to go back to 1 here, or a squeeze from an earlier, smaller value
            // would remain.
            EXPECT_FLOAT_EQ(gauge->getScaleX(), 1.f);
        }
    }
    // An empty reward list hides the reward.
    EXPECT_FALSE(shown(*part, "img_item"));
    EXPECT_FALSE(shown(*part, "txt_num"));
    // No passing amount: an empty gauge.
    state->passingAmount = 0;
    state->progressAmount = 10;
    part->dispData();
    EXPECT_FLOAT_EQ(part->getMissionProg(), 0.f);
}

// The progress is a fraction held at 1 from above: 50 of 1000 is 0.05, and 1500 of 1000 is 1. A
// goal of 0 gives 0 instead of a division by zero.
TEST(ScoreModeMissionRules, TheProgress) {
    EXPECT_FLOAT_EQ(ScoreModeMission::progressOf(50, 1000), 0.05f);
    EXPECT_FLOAT_EQ(ScoreModeMission::progressOf(1500, 1000), 1.f);
    EXPECT_FLOAT_EQ(ScoreModeMission::progressOf(0, 1000), 0.f);
    EXPECT_FLOAT_EQ(ScoreModeMission::progressOf(10, 0), 0.f);
}

} // namespace
