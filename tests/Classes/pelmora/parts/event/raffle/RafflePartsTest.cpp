// The raffle top's nodes from their layouts: the apply button's face and type for every
// period and status (the end second still open), presses of the faces that allow none, the
// prize animation's timeline by effect and its finish, and the background panel's files.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatusDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"

namespace {

// The platform's account id and the status rows both use this value; rows under another account
// would not stand for the player's own.
constexpr long long kAccount = 100001;
const char* kNow = "2026-06-01 12:00:00";

// Time and account are pinned here, so periods can be compared to the second. SetUp and TearDown
// mirror each other: what is replaced for a test is put back before the base class tears down.
class RafflePartsTest : public presentpartstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // Worked out once and captured by value, so the clock stands still at kNow however long
        // the test runs. The value is in seconds, hence the factor of 1000 for the device clock.
        const std::int64_t now = DateUtil::timeValueOf(kNow);
        TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; }); // milliseconds
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // The fixed clock is taken out before the time logic is reset, so the reset no longer sees
        // it.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::resetForTests();
        PartsTest::TearDown();
    }
    // Joins the names of all visible faces, looking at the button's direct children only. Two
    // faces shown at once would give a joined name that matches no case, and no face gives an
    // empty string.
    static std::string shownFace(engine::Node* button) {
        std::string shown;
        for (const char* face : {"node_apply", "node_apply_w_chance", "node_result_tomorrow",
                                 "node_result_today", "node_campaign_finish"})
            if (engine::Node* n = button->getChildByName(face); n && n->isVisible()) shown += face;
        return shown;
    }
    // Stores the status of one box part for the test account; a part never passed here has no row.
    static void status(std::int64_t part, int value) {
        TUserRaffleBoxPartStatus row;
        row.accountId = kAccount;
        row.raffleBoxPartId = part;
        row.raffleBoxPartStatus = value;
        TUserRaffleBoxPartStatusDao::updateEntity(row);
    }
};

TEST_F(RafflePartsTest, TheApplyButtonsFaceByPeriodAndStatus) {
    auto* button =
        dynamic_cast<RaffleApplyButton*>(PartsBase::loadUI("ccbi/parts/event/raffle/EventRaffleApplyButton"));
    ASSERT_NE(button, nullptr);
    addToScene(button);
    const std::string now = kNow;
    // One second before kNow, 11:59:59, so the period has just ended. Together with the case that
    // ends at kNow itself it pins the boundary from both sides.
    const std::string earlier = DateUtil::format("%Y-%m-%d %H:%M:%S", DateUtil::timeValueOf(kNow) - 1);
    const std::string today = DateUtil::format("%Y-%m-%d 00:00:00", DateUtil::timeValueOf(kNow));
    const std::string lastWeek =
        DateUtil::format("%Y-%m-%d 10:00:00", DateUtil::timeValueOf(kNow) - 7 * 86400);
    // Three parts with three statuses: 0 still allows the double chance, 1 waits for or shows the
    // result depending on the part's start day, and 5 is a value with no face.
    status(7, 0);
    status(8, 1);
    status(9, 5);
    struct Case {
        bool doubleChance;
        std::string applyEnd;
        std::int64_t part;
        std::string partStart;
        const char* face;
        int type;
    } cases[] = {
        {true, earlier, 7, today, "node_campaign_finish", 3},
        {true, now, 0, today, "node_apply", 0}, // the end second: still open; no box part, no row
        {true, now, 7, today, "node_apply_w_chance", 1},
        {false, now, 7, today, "node_result_tomorrow", 2},
        {true, now, 8, today, "node_result_tomorrow", 2},
        {true, now, 8, lastWeek, "node_result_today", 2},
        {true, now, 9, today, "", 2}, // an unknown status: no face, the type stays
    };
    // The same button runs through all the cases, so each setup also has to hide the face left by
    // the one before. The last case shows this: its face is empty although the previous case
    // showed one.
    for (const Case& c : cases) {
        button->setupButton(c.doubleChance, c.applyEnd, c.part, c.partStart);
        EXPECT_EQ(shownFace(button), c.face) << c.part << " " << c.applyEnd;
        EXPECT_EQ(button->getButtonType(), c.type) << c.part;
    }
    int applied = 0;
    button->setCallbackOnApply([&] { ++applied; });
    // The types are 3, 2, 0 and 1 in this order. The first two presses must be refused and the
    // last two accepted, which makes 2; the callback set before the loop has to survive each new
    // setup.
    for (const Case& c : {cases[0], cases[3], cases[1], cases[2]}) {
        button->setupButton(c.doubleChance, c.applyEnd, c.part, c.partStart);
        button->onClickedApplyButton(nullptr, 32);
    }
    EXPECT_EQ(applied, 2) << "only the two faces that allow applying";
}

TEST_F(RafflePartsTest, ThePrizeAnimationPlaysTheEffectsTimelineAndReportsItsEnd) {
    // Effects 0, 1 and 2 have their own timelines; values below or above that range, here -1 and
    // 99, fall back to "silver".
    struct Case {
        int effect;
        const char* timeline;
    } cases[] = {{0, "rainbow"}, {1, "gold"}, {2, "silver"}, {-1, "silver"}, {99, "silver"}};
    auto* prize =
        dynamic_cast<RafflePrizeReceiveAnim*>(PartsBase::loadUI("ccbi/parts/event/raffle/EventRafflePrize"));
    ASSERT_NE(prize, nullptr);
    addToScene(prize);
    // The layout's animation manager hangs on the node as its user object; through it the test
    // sees which timeline is really running.
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(prize->getUserObject());
    ASSERT_NE(manager, nullptr);
    int finished = 0;
    prize->setCallbackOnAnimFinish([&] { ++finished; });
    for (const Case& c : cases) {
        prize->runAnimation(c.effect);
        // The name can be null when nothing runs; it is then compared as empty text and the case
        // fails with its effect number.
        const char* running = manager->getRunningSequenceName();
        EXPECT_STREQ(running ? running : "", c.timeline) << c.effect;
        // Enough frames for the timeline to reach its end before the next one starts. Started
        // earlier, the next run would cut it off and its finish could go uncounted.
        frames(40);
    }
    EXPECT_EQ(finished, 5) << "each timeline reports its end";
}

TEST_F(RafflePartsTest, TheBackgroundPanelOnlyFromItsOwnKindOfFile) {
    // This layout loads well enough as a button, but its root is not a RaffleTopParts, so the
    // factory must answer null rather than hand back a node of the wrong class.
    EXPECT_EQ(RaffleTopParts::createFromCcbFile("ccbi/parts/event/raffle/EventRaffleApplyButton"), nullptr);
    RaffleTopParts* parts = RaffleTopParts::createFromCcbFile("ccbi/parts/event/raffle/EventRaffleTopParts");
    ASSERT_NE(parts, nullptr);
    addToScene(parts);
    parts->setupDateText("2026-06-07 23:59:00", "2026-06-14 08:05:00");
    auto* apply = dynamic_cast<engine::Label*>(parts->getChildByName("txt_date_apply"));
    auto* receive = dynamic_cast<engine::Label*>(parts->getChildByName("txt_date_receive"));
    ASSERT_NE(apply, nullptr);
    ASSERT_NE(receive, nullptr);
    // Only fragments are searched, so the wording around them is free. The day has no leading
    // zero, since "6/07" would not match, while the hour keeps its own, as in "08:05".
    EXPECT_NE(apply->getString().find("6/7"), std::string::npos) << apply->getString();
    EXPECT_NE(apply->getString().find("23:59"), std::string::npos);
    EXPECT_NE(receive->getString().find("6/14"), std::string::npos);
    EXPECT_NE(receive->getString().find("08:05"), std::string::npos);
}

} // namespace
