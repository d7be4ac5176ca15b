// The orb hearts: the recovery step against the clock (written back to the account row), the
// hearts, the wait and the orbs beyond five, the gift badge, and one refresh schedule.
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"

#include <string>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using scoremodetest::kMe;

// Writes an account row and an interval, loads a heart part, and checks what refreshOrb leaves on
// screen and in the row. The device clock is frozen at one instant, so elapsed time comes only
// from how far back the row's last step is dated. Order matters: the row and the interval must be
// in place before the refresh, and the row is read back only after it, since the refresh itself
// writes the recovered orbs, the remainder and the new step time.
class ScoreModeHeartTest : public scoremodetest::PartsTest {
protected:
    // The clock hook wants milliseconds while now and the row dates are in seconds, hence the
    // factor of 1000. The lambda holds its own copy of ms, so it doesn't reach into the fixture
    // object.
    void SetUp() override {
        PartsTest::SetUp();
        now = DateUtil::timeValueOf("2024-05-01 12:00:00");
        const std::int64_t ms = now * 1000;
        TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // The clock hook is global, so it is taken out here; otherwise later tests would still run at
    // the frozen instant.
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PartsTest::TearDown();
    }
    // Stores the player's row as if the last recovery step happened at `last`, in seconds, with
    // `carry` milliseconds left over from it. The date text holds whole seconds, so finer
    // remainders can live only in the carry.
    void account(int orbs, std::int64_t last, int carry) {
        TAccount a;
        a.accountId = kMe;
        a.orb = orbs;
        a.lastOrbRecoveryTime = DateUtil::format("%Y-%m-%d %H:%M:%S", last);
        a.lastOrbModSec = carry;
        TAccountDao::updateEntity(a);
    }
    // Counts the visible heart images, so the result stays within 0 to 5 however many orbs the row
    // holds.
    int hearts() {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += shown(*heart, ("img_heart" + std::to_string(i)).c_str()) ? 1 : 0;
        return n;
    }
    std::int64_t now = 0;
    ScoreModeHeart* heart = nullptr;
};

// The carried remainder goes into a 32-bit column: an interval past that range is kept at its
// limit, so the stored remainder never wraps negative.
TEST_F(ScoreModeHeartTest, AnIntervalPastThe32BitRangeKeepsTheCarryInItsColumn) {
    // The interval of 3,000,000,000 ms is cut to 2,147,483,647. The 5,500,000 s that passed are
    // 5,500,000,000 ms, which gives two steps and leaves 1,205,032,706 ms. Uncut, it would be one
    // step with 2,500,000,000 ms left, too much for a signed 32-bit column.
    appConfig("orb_gain_time_span", "3000000000");
    account(0, now - 5500000, 0);
    heart = load<ScoreModeHeart>("ccbi/parts/scoremode/ScoreModeHeart");
    ASSERT_NE(heart, nullptr);
    heart->refreshOrb();
    const TAccount& row = TMyAccountDao::selectMyTAccount();
    EXPECT_EQ(row.orb, 2);
    EXPECT_EQ(row.lastOrbModSec, 5500000000LL - 2LL * 2147483647LL);
    heart->removeFromParent();
}

// Steps are elapsed milliseconds plus carry, divided by the interval; the rest becomes the new
// carry. In the first case 630 s are 630,000 ms: two steps of 300,000 take 2 orbs to 4, 30,000 ms
// are carried, and 270 s remain, shown as 04:30. With the last step 600 s in the future the
// elapsed time counts as zero, so only the 1,000 ms carry shortens the wait, to 299 s. An interval
// of 1 ms would give 1,000 steps in a second, but recovery stops at five.
TEST_F(ScoreModeHeartTest, TheRecoveryStepAgainstTheClock) {
    struct Case {
        const char* what;
        const char* interval;
        int orbs;
        std::int64_t ago; // seconds before now of the last step
        int carry;
        int count, carryAfter;
        // True when the refresh restarts the count from now. Below one interval the old time must
        // stay, or frequent refreshes would keep pushing the next orb away.
        bool lastIsNow;
        const char* wait; // "txt_time", empty when hidden
    } cases[] = {
        {"two steps and a half", "300000", 2, 630, 0, 4, 30000, true, "04:30"},
        {"exactly one interval", "300000", 3, 300, 0, 4, 0, true, "05:00"},
        {"below one interval: only the wait goes down", "300000", 3, 100, 0, 3, 0, false, "03:20"},
        {"the clock went back: the carry alone counts", "300000", 1, -600, 1000, 1, 1000, true, "04:59"},
        {"no interval counts as one millisecond", "", 0, 1, 0, 5, 0, true, ""},
        {"five: nothing changes", "300000", 5, 5000, 0, 5, 0, false, ""},
        {"above five: no recovery adds", "300000", 7, 5000, 0, 7, 0, false, ""},
        {"zero with 30 s left", "300000", 0, 270, 0, 0, 0, false, "00:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        appConfig("orb_gain_time_span", c.interval);
        account(c.orbs, now - c.ago, c.carry);
        heart = load<ScoreModeHeart>("ccbi/parts/scoremode/ScoreModeHeart");
        ASSERT_NE(heart, nullptr);
        // The return value tells that the orbs are full, which is five or more.
        EXPECT_EQ(heart->refreshOrb(), c.count > 4);
        const TAccount& row = TMyAccountDao::selectMyTAccount();
        EXPECT_EQ(row.orb, c.count);
        EXPECT_EQ(row.lastOrbModSec, c.carryAfter);
        EXPECT_EQ(DateUtil::timeValueOf(row.lastOrbRecoveryTime), c.lastIsNow ? now : now - c.ago);
        EXPECT_EQ(hearts(), c.count < 5 ? c.count : 5);
        // An empty wait text in the table means the label is hidden, so its first character
        // decides the expectation.
        EXPECT_EQ(shown(*heart, "txt_time"), *c.wait != 0);
        if (*c.wait) {
            EXPECT_EQ(text(*heart, "txt_time"), c.wait);
        }
        heart->removeFromParent();
    }
}

// The extra number is the orbs minus five: 104 gives +99, and 105 gives +100, where the third
// digit brings the smaller font. The last step is dated now, so no recovery can change the count.
// The size in the first row isn't compared, because the number is hidden there.
TEST_F(ScoreModeHeartTest, OrbsBeyondFive) {
    appConfig("orb_gain_time_span", "300000");
    struct Case {
        int orbs;
        bool shownNum;
        const char* text;
        float size;
    } cases[] = {{5, false, "", 0}, {6, true, "+1", 9}, {104, true, "+99", 9}, {105, true, "+100", 7.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orbs);
        account(c.orbs, now, 0);
        heart = load<ScoreModeHeart>("ccbi/parts/scoremode/ScoreModeHeart");
        ASSERT_NE(heart, nullptr);
        heart->refreshOrb();
        EXPECT_EQ(hearts(), 5);
        EXPECT_EQ(shown(*heart, "node_num"), c.shownNum);
        if (c.shownNum) {
            EXPECT_EQ(text(*heart, "txt_num"), c.text);
            auto* label = dynamic_cast<engine::Label*>(heart->getObject("txt_num"));
            ASSERT_NE(label, nullptr);
            EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.size);
        }
        heart->removeFromParent();
    }
}

TEST_F(ScoreModeHeartTest, TheGiftBadgeAndOneRefreshSchedule) {
    appConfig("orb_gain_time_span", "300000");
    appConfig("max_size_presentbox", "5");
    account(2, now, 0);
    // Eight gifts against a box size of 5 make the badge read "5+" instead of the real count.
    ConfigScoreMode::getInstance()->setPresentedOrb(8);
    heart = load<ScoreModeHeart>("ccbi/parts/scoremode/ScoreModeHeart");
    ASSERT_NE(heart, nullptr);
    // Filling the part twice must leave a schedule that one full refresh can end, which the check
    // after the frames below relies on.
    heart->dispData();
    heart->dispData();
    EXPECT_TRUE(heart->isScheduled("refreshOrb"));
    EXPECT_TRUE(shown(*heart, "btn_item"));
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(heart->getObject("node_itemNum"));
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(testsupport::TestAccess::badgeLabelOf(*badge), nullptr);
    EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getString(), "5+");
    // Full: the schedule ends by itself.
    account(5, now, 0);
    // Only the stored row was changed, so the running schedule has to read it again, find five
    // orbs and stop; the test makes no direct refresh call here.
    frames(12);
    EXPECT_FALSE(heart->isScheduled("refreshOrb"));
    // The gift count lives in the shared state, so the part hides its button and badge only after
    // another dispData.
    ConfigScoreMode::getInstance()->setPresentedOrb(0);
    heart->dispData();
    EXPECT_FALSE(shown(*heart, "btn_item"));
    EXPECT_FALSE(shown(*heart, "node_itemNum"));
}

} // namespace
