// The greeting flags of the player's hideout row and the room music choice: open periods,
// the default cue's row and a stored choice.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

// Account and time are fixed before each test, so the music periods can be laid around noon on 10
// June 2026.
class HideoutSleepAndMusicTest : public HideoutClockTest {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        at("2026-06-10 12:00:00");
    }
    void TearDown() override {
        // The chosen music is kept in UserDefault, outside the rows, so it is deleted here;
        // otherwise the next test would not start with nothing chosen.
        engine::UserDefault::getInstance()->deleteValueForKey("pelmora:hideout:bgm_id");
        HideoutClockTest::TearDown();
        PlatformUtils::resetForTests();
    }
    static void bgm(std::int64_t id, const char* cue, const char* start, const char* end) {
        MHideoutBgm row;
        row.hideoutBgmId = id;
        row.bgmId = cue;
        row.startDate = start;
        row.endDate = end;
        MHideoutBgmDao::updateEntity(row);
    }
};

// Without a hideout row the flags read as false. In the stored row the value 1 switches a flag on,
// while the 2 in presentReceiveFlg does not allow a present, and the good-night flag was left
// unset.
TEST_F(HideoutSleepAndMusicTest, FlagsOfTheHideoutRow) {
    EXPECT_FALSE(HideoutWork::canGoodMorning());
    EXPECT_FALSE(HideoutWork::isSleeping());
    TAccountHideout row;
    row.accountId = 100001;
    row.goodMorningFlg = 1;
    row.sleepStatus = 1;
    row.presentReceiveFlg = 2;
    TAccountHideoutDao::updateEntity(row);
    EXPECT_TRUE(HideoutWork::canGoodMorning());
    EXPECT_FALSE(HideoutWork::canGoodNight());
    EXPECT_TRUE(HideoutWork::isSleeping());
    EXPECT_FALSE(HideoutWork::canReceivePresent());
}

// Empty dates leave a period open on that side. Row 2 ended on 1 June and is left out, and row 3
// starts at the very second of the clock and is included.
TEST_F(HideoutSleepAndMusicTest, TheRoomMusicOfOpenPeriods) {
    EXPECT_EQ(HideoutWork::getDefaultHideoutBgmId(), 0);
    bgm(1, "00117", "", "");
    bgm(2, "00200", "2026-01-01 00:00:00", "2026-06-01 00:00:00");
    bgm(3, "00300", "2026-06-10 12:00:00", "");
    const auto enabled = HideoutWork::getEnabledBgmMasterList();
    ASSERT_EQ(enabled.size(), 2u);
    EXPECT_EQ(enabled[0].hideoutBgmId, 1);
    EXPECT_EQ(enabled[1].hideoutBgmId, 3);
    // The default is the row that carries cue "00117", here row 1; before any rows were stored the
    // answer was 0.
    EXPECT_EQ(HideoutWork::getDefaultHideoutBgmId(), 1);
    EXPECT_EQ(HideoutWork::getHideoutBgmId(), 1); // nothing chosen yet
    HideoutWork::setHideoutBgmId(3);
    EXPECT_EQ(HideoutWork::getHideoutBgmId(), 3);
}

// The room music: the sleeping cue while he sleeps with the switch on, else the chosen row's
// cue, and the default cue for a choice whose period has ended.
TEST_F(HideoutSleepAndMusicTest, TheRoomMusicFollowsSleepTheSwitchAndTheChoice) {
    // Cue "00118" is known to the sound manager but has no music row below: the sleeping music
    // does not depend on the table.
    SoundCues sound({{1, "00117", 1000, true, 0, 0},
                     {2, "00118", 1000, true, 0, 0},
                     {3, "00300", 1000, true, 0, 0},
                     {4, "00400", 1000, true, 0, 0}});
    bgm(1, "00117", "", "");
    bgm(3, "00300", "2026-06-10 12:00:00", "");
    bgm(4, "00400", "2026-01-01 00:00:00", "2026-06-01 00:00:00");
    // Starts the room music anew and reports the cue now playing, so each check sees the effect of
    // the settings made just before it.
    auto playing = [] {
        HideoutWork::playHideoutBgm();
        return PelmoraSoundManager::getInstance()->getCurrentBgmCueName();
    };
    HideoutWork::setHideoutBgmId(3);
    EXPECT_EQ(playing(), "00300");
    HideoutWork::setHideoutBgmId(4); // its period is over
    EXPECT_EQ(playing(), "00117");
    // He falls asleep while the ended choice 4 is still stored. The sleeping cue comes before any
    // choice as long as the switch is on.
    TAccountHideout row;
    row.accountId = 100001;
    row.sleepStatus = 1;
    TAccountHideoutDao::updateEntity(row);
    HideoutWork::setHideoutDefaultSleepingBgmEnable(true);
    EXPECT_EQ(playing(), "00118");
    // He is still asleep here; with the switch off, the choice decides again and row 3 plays.
    HideoutWork::setHideoutDefaultSleepingBgmEnable(false);
    HideoutWork::setHideoutBgmId(3);
    EXPECT_EQ(playing(), "00300");
}

} // namespace
