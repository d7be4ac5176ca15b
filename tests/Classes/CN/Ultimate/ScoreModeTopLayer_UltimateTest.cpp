// The challenge top's reward panel: the countdown to the reward time, the closed window before
// it, the reload at its end; the rank text and the ranking's band marks.
#include <gtest/gtest.h>

#include <ctime>

#include "Classes/CN/Ultimate/ScoreModeTopLayer_Ultimate.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "tests/support/TestAccess.h"

namespace {

using Top = ScoreModeTopLayer_Ultimate;
using Panel = Top::Panel;
using testsupport::TestAccess;

TEST(ScoreModeTopLayer_Ultimate, CountdownToTheRewardTime) {
    struct Case {
        const char* now;
        int hour, minute;
        int remain;
    } cases[] = {
        {"2026-06-01 21:00:00", 22, 30, 5403},
        {"2026-06-01 22:00:04", 22, 30, 1799},  // the closed window has begun
        {"2026-06-01 22:30:00", 22, 30, 86403}, // at H:M the next day's is the target
        {"2026-06-01 22:29:59", 22, 30, 4},
        {"2026-06-01 05:00:00", 5, 0, 86403}, // M 0: h = H is already past
        {"2026-06-01 04:59:00", 5, 0, 63},
        {"2026-06-01 23:10:00", 5, 30, 22803},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestAccess::remainSecondsAtOf<Top>(DateUtil::timeValueOf(c.now), c.hour, c.minute),
                  c.remain)
            << c.now;
    EXPECT_EQ(TestAccess::countdownTextOf<Top>(5403), "1:30:03");
    EXPECT_EQ(TestAccess::countdownTextOf<Top>(3661), "1:01:01");
    EXPECT_EQ(TestAccess::countdownTextOf<Top>(90000), "25:00:00");
}

TEST(ScoreModeTopLayer_Ultimate, PanelStates) {
    struct Case {
        int remain, minutes, presentStatus;
        long long total;
        Panel panel;
    } cases[] = {
        {5403, 30, 0, 100, Panel::COUNTDOWN},
        {1800, 30, 0, 100, Panel::COUNTDOWN},
        {1799, 30, 1, 100, Panel::CLOSED}, // closed even with a reward waiting
        {0, 30, 0, 100, Panel::RELOAD},
        {5403, 30, 1, 100, Panel::READY},
        {5403, 30, 0, 0, Panel::NO_SCORE},
        {0, 0, 0, 100, Panel::RELOAD}, // M 0: the counting down reloads at 0
        {0, 0, 0, 0, Panel::NO_SCORE},
        {-1, 0, 0, 0, Panel::RELOAD},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestAccess::panelFor<Top>(c.remain, c.minutes, c.presentStatus, c.total), c.panel)
            << c.remain << " " << c.minutes << " " << c.presentStatus << " " << c.total;
}

TEST(ScoreModeTopLayer_Ultimate, RankAndBandMarks) {
    EXPECT_EQ(TestAccess::rankTextOf<Top>(0), "--");
    EXPECT_EQ(TestAccess::rankTextOf<Top>(5000), "5000");
    EXPECT_EQ(TestAccess::rankTextOf<Top>(5001), CCINIParserManager::getInstance()->getCNLang("10297"));

    engine::ValueVector rows;
    for (long long score : {3500000LL, 3200000LL, 2900000LL, 2100000LL, 900000LL})
        rows.push_back(engine::Value(engine::ValueMap{{"highScore", engine::Value(std::to_string(score))}}));
    const int marks[] = {3, 0, 3, 3, 3}; // 2,100,000 ends its band with only one row after it
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(TestAccess::bandMarkOf<Top>(rows, i), marks[i]) << i;
    const engine::ValueVector two(rows.begin() + 1, rows.begin() + 3);
    EXPECT_EQ(TestAccess::bandMarkOf<Top>(two, 0), 3);
}

} // namespace
