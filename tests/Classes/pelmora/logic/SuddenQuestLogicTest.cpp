// Sudden quests: which quest groups are sudden, when the player's latest appearance of one
// ends and how many minutes are left of it; and the gathering-dream quest's id.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"
#include "Classes/pelmora/logic/SuddenQuestLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/CoreTestSupport.h"

namespace {

constexpr std::int64_t kAccount = 100001;
constexpr std::int64_t kGroup = 5001;
constexpr std::int64_t kOtherGroup = 5002;
// Whole minutes from an epoch second, so the date text keeps every second.
constexpr std::int64_t kNow = 1900000020;

class SuddenQuestLogicTest : public coretest::CoreTest {
protected:
    // The account id is set as text but matched against the numeric id in the status rows. The
    // clock is reset before the fixed one is installed, and that one returns milliseconds, hence
    // the factor of 1000. Sudden ids 1 and 2 share a group, so one group can have several
    // appearances to choose from.
    void SetUp() override {
        CoreTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
        sudden(1, kGroup);
        sudden(2, kGroup);
        sudden(3, kOtherGroup);
    }
    // The tables, clock and quest id are shared by the whole process, so they are cleared here to
    // keep one test's rows and time out of the next. The base tear-down runs last, mirroring the
    // set-up.
    void TearDown() override {
        MSuddenQuestGroupDao::destroyInstance();
        TSuddenQuestStatusDao::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        ConfigQuest::getInstance()->questId = 0;
        CoreTest::TearDown();
    }
    static void sudden(int suddenId, std::int64_t group) {
        MSuddenQuestGroup g;
        g.suddenId = suddenId;
        g.questGroupId = group;
        MSuddenQuestGroupDao::updateEntity(g);
    }
    // An appearance ending `secondsFromNow` from now (local time text, as the server sends).
    static void appearance(int suddenId, std::int64_t secondsFromNow, std::int64_t account = kAccount,
                           const std::string& day = "d") {
        TSuddenQuestStatus s;
        s.accountId = account;
        s.suddenId = suddenId;
        // The text is built from the sudden id and the offset, so two endings of one sudden id get
        // different values: id 1 with 3600 gives "d13600".
        s.textDate = day + std::to_string(suddenId) + std::to_string(secondsFromNow);
        s.limitPlayable = DateUtil::format("%Y-%m-%d %H:%M:%S", kNow + secondsFromNow);
        TSuddenQuestStatusDao::updateEntity(s);
    }
};

TEST_F(SuddenQuestLogicTest, AGroupWithoutASuddenRowIsNoSuddenQuestAndHasNoTimeLeft) {
    // With a running appearance in the table, the zeros for 9999 come from its missing group row
    // and not from an empty table.
    appearance(1, 600);
    EXPECT_TRUE(SuddenQuestLogic::isSuddenQuest(kGroup));
    EXPECT_TRUE(SuddenQuestLogic::isSuddenQuest(kOtherGroup));
    EXPECT_FALSE(SuddenQuestLogic::isSuddenQuest(9999));
    EXPECT_EQ(0, SuddenQuestLogic::findLongestQuestEndDate(9999));
    EXPECT_EQ(0, SuddenQuestLogic::getRemainMinutes(9999));
}

TEST_F(SuddenQuestLogicTest, TheLatestOwnAppearanceOfTheGroupCounts) {
    appearance(1, 3600);
    appearance(2, 7200);
    // Longer, but another player's or another group's: ignored.
    appearance(1, 90000, kAccount + 1);
    appearance(3, 90000);
    // Of the group's two own appearances the later end wins over 3600, and 7200 / 60 gives the 120
    // minutes.
    EXPECT_EQ(kNow + 7200, SuddenQuestLogic::findLongestQuestEndDate(kGroup));
    EXPECT_EQ(120, SuddenQuestLogic::getRemainMinutes(kGroup));
    // The row ignored for the first group does count for its own.
    EXPECT_EQ(kNow + 90000, SuddenQuestLogic::findLongestQuestEndDate(kOtherGroup));
}

TEST_F(SuddenQuestLogicTest, MinutesLeftAreRoundedUp) {
    struct Case {
        std::int64_t secondsLeft;
        int minutes;
    };
    // A started minute counts as a whole one: 3601 seconds give 61. An end that is now or already
    // past gives 0, not a negative number.
    for (const Case& c :
         {Case{3600, 60}, Case{3601, 61}, Case{1, 1}, Case{60, 1}, Case{61, 2}, Case{0, 0}, Case{-30, 0}}) {
        // Each case needs an empty table. Otherwise the 3601 row would remain the latest end and
        // the following 1-second case would still report 61.
        TSuddenQuestStatusDao::destroyInstance();
        appearance(1, c.secondsLeft);
        EXPECT_EQ(c.minutes, SuddenQuestLogic::getRemainMinutes(kGroup)) << c.secondsLeft << " s left";
    }
}

TEST_F(SuddenQuestLogicTest, OnlyOneQuestIsTheGatheringDreamQuest) {
    // The ids directly below and above the real one are included, so the check has to be an exact
    // match and not a range; 0 is the value the tear-down leaves behind.
    for (std::int64_t id : {0LL, 212270LL, 212272LL, 1LL}) {
        ConfigQuest::getInstance()->questId = id;
        EXPECT_FALSE(GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle()) << id;
    }
    ConfigQuest::getInstance()->questId = 212271;
    EXPECT_TRUE(GatheringDreamQuestBattleWork::isGatheringDreamQuestBattle());
    EXPECT_EQ(100, GatheringDreamQuestBattleWork::getDreamCountMax());
}

} // namespace
