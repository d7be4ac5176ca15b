// The date rules: date warnings by the prince's time of day and the time slot, the
// running date, the labels of the times of day and the once-a-day invitation.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountDateDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"

namespace {

// Puts rows into the Dao tables and then asks HideoutWork's static functions what they make of
// them. SetUp gives every test account 100001 with c001 as current prince and two time slots
// covering the whole day; a test adds its own master and account rows and moves the clock with
// at(). Several HideoutWork calls take no prince id, so their answers rest on that account row.
// The running date also needs a flag on the HideoutApiResponseManager singleton, and the
// invitation keeps its last date between calls.
class HideoutDateRulesTest : public HideoutClockTest {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        // Slot 2 ends earlier than it starts because it runs past midnight. So 12:00 falls in slot
        // 1 and 23:00 in slot 2, which the warning cases rely on.
        for (auto [id, start, end] : {std::tuple{1, "05:00", "17:59"}, std::tuple{2, "18:00", "04:59"}}) {
            MHideoutTimeSlot slot;
            slot.hideoutTimeSlotId = id;
            slot.startTime = start;
            slot.endTime = end;
            MHideoutTimeSlotDao::updateEntity(slot);
        }
    }
    void TearDown() override {
        HideoutClockTest::TearDown();
        PlatformUtils::resetForTests();
    }
    // The character id is what tells these rows apart, so a test gives each prince his own.
    static void prince(const char* id, DateConditionType condition) {
        MDatePrince row;
        row.characterId = id;
        row.dateConditionType = condition;
        MDatePrinceDao::updateEntity(row);
    }
};

TEST_F(HideoutDateRulesTest, TheDateWarningFollowsThePrinceAndTheTimeSlot) {
    prince("c001", DateConditionType::NIGHT);
    prince("c002", DateConditionType::DAYTIME);
    prince("c003", DateConditionType::ANY);
    // Every prince is tried in both slots. At 12:00 slot 1 is on: c001 wants the night, so he
    // warns, while c002 warns only at 23:00 and c003 at neither hour. An empty id stands for the
    // current prince, and an id without a prince row gives no warning.
    const struct {
        const char* now;
        const char* prince;
        bool warning;
    } cases[] = {
        {"2026-06-10 12:00:00", "c001", true},  {"2026-06-10 23:00:00", "c001", false},
        {"2026-06-10 12:00:00", "c002", false}, {"2026-06-10 23:00:00", "c002", true},
        {"2026-06-10 12:00:00", "c003", false}, {"2026-06-10 23:00:00", "c003", false},
        {"2026-06-10 23:00:00", "", false}, // the current prince, c001
        {"2026-06-10 12:00:00", "none", false},
    };
    for (const auto& c : cases) {
        // All cases share one EXPECT line, so the trace puts the time and the prince into a
        // failure's message.
        SCOPED_TRACE(std::string(c.now) + " " + c.prince);
        at(c.now);
        EXPECT_EQ(HideoutWork::isDateConditionTypeSpecial(c.prince), c.warning);
    }
    // No id is passed: c001 is the current prince and his row says NIGHT.
    EXPECT_TRUE(HideoutWork::isNightDateOnlyPrince());
    // Only 1 and 2 have a label; their neighbours 0 and 3 give an empty text.
    EXPECT_EQ(HideoutWork::convertTimeTypeToString(0), "");
    // No language file here: the text shows as its id.
    EXPECT_EQ(HideoutWork::convertTimeTypeToString(1), "03146");
    EXPECT_EQ(HideoutWork::convertTimeTypeToString(2), "03147");
    EXPECT_EQ(HideoutWork::convertTimeTypeToString(3), "");
}

// The date's prince is the current one only when the player's date row names him.
// A date's presents are the prince's own at that spot and time of day, by item id; an absent
// row's number is 0.
TEST_F(HideoutDateRulesTest, ADatesPresentsAreThePrincesAtThatSpotAndTime) {
    // The first two rows match the key asked for below (c001, spot 3, NIGHT) and are written with
    // item 52 ahead of 51, so the sorting shows. Each of the other three differs from that key in
    // one part only: the prince, the spot or the time.
    const struct {
        const char* character;
        std::int64_t spot;
        DateTimeType time;
        std::int64_t item;
        int seq;
    } rows[] = {
        {"c001", 3, DateTimeType::NIGHT, 52, 2},          {"c001", 3, DateTimeType::NIGHT, 51, 1},
        {"c002", 3, DateTimeType::NIGHT, 53, 1},          {"c001", 4, DateTimeType::NIGHT, 54, 1},
        {"c001", 3, static_cast<DateTimeType>(1), 55, 1},
    };
    for (const auto& r : rows) {
        MDatePresent row;
        row.characterId = r.character;
        row.dateSpotId = r.spot;
        row.dateTimeType = r.time;
        row.itemId = r.item;
        row.seqNo = r.seq;
        MDatePresentDao::updateEntity(row);
    }
    std::vector<std::int64_t> items;
    for (const MDatePresent& p : HideoutWork::getPresentListBy("c001", 3, DateTimeType::NIGHT))
        items.push_back(p.itemId);
    EXPECT_EQ(items, (std::vector<std::int64_t>{51, 52}));
    // The count takes no prince and uses the current one. Three rows lie at spot 3 by night, but
    // item 53 is c002's, which leaves 2.
    EXPECT_EQ(HideoutWork::getDatePresentKindCount(3, DateTimeType::NIGHT), 2);
    EXPECT_EQ(HideoutWork::getDatePresentKindCount(9, DateTimeType::NIGHT), 0);
    EXPECT_EQ(HideoutWork::getDatePresentSeqNo("c001", 3, DateTimeType::NIGHT, 52), 2);
    // Item 53 has a row at this spot and time, but for c002, so for c001 it reads as absent.
    EXPECT_EQ(HideoutWork::getDatePresentSeqNo("c001", 3, DateTimeType::NIGHT, 53), 0);
    // Emptied so that these presents do not reach another test. The checks above are EXPECTs,
    // which let the test run on after a failure, so this line is still reached.
    MDatePresentDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(HideoutDateRulesTest, TheDatePrinceIsTheCurrentOneOnlyByTheDateRow) {
    EXPECT_FALSE(HideoutWork::equalsCurrentPrinceAndDatePrince()); // no row
    TAccountDate date;
    date.accountId = 100001;
    date.characterId = "c002";
    TAccountDateDao::updateEntity(date);
    EXPECT_FALSE(HideoutWork::equalsCurrentPrinceAndDatePrince()); // another prince
    // The account id stays the same, so this update replaces the c002 row instead of adding a
    // second one.
    date.characterId = "c001";
    TAccountDateDao::updateEntity(date);
    EXPECT_TRUE(HideoutWork::equalsCurrentPrinceAndDatePrince());
}

// Two things must hold together: the reply's flag on the response manager and a row whose
// dateStatus counts as running. The row alone gives false, the row with the flag gives true, and
// the same row changed from status 1 to 7 gives false again although the flag is still set.
TEST_F(HideoutDateRulesTest, ARunningDateCountsOnlyWhenTheReplySaidSo) {
    TAccountDateStatus status;
    status.accountId = 100001;
    status.characterId = "c001";
    status.dateSpotId = 4;
    status.dateTimeType = DateTimeType::NIGHT;
    status.dateStatus = 1;
    TAccountDateStatusDao::updateEntity(status);
    EXPECT_FALSE(HideoutWork::hasUncompletedDate());
    HideoutApiResponseManager::getInstance()->hasDateStatusInfoFlg = true;
    EXPECT_TRUE(HideoutWork::hasUncompletedDate());
    status.dateStatus = 7;
    TAccountDateStatusDao::updateEntity(status);
    EXPECT_FALSE(HideoutWork::hasUncompletedDate());

    // The spot is missing: no texts at all.
    EXPECT_EQ(HideoutWork::getChibiMovingLoadingInfo(), (std::pair<std::string, std::string>{}));
    // The id matches the status row's spot 4. That row's NIGHT picks night_bg over day_bg, and the
    // second text is the row's prince. The status is 7 by now, so the loading info does not depend
    // on the date still running.
    MDateSpot spot;
    spot.dateSpotId = 4;
    spot.loadingDaytimeBackground = "day_bg";
    spot.loadingNightBackground = "night_bg";
    MDateSpotDao::updateEntity(spot);
    EXPECT_EQ(HideoutWork::getChibiMovingLoadingInfo(),
              (std::pair<std::string, std::string>{"night_bg", "c001"}));
}

TEST_F(HideoutDateRulesTest, TheInvitationShowsOncePerGameDay) {
    at("2026-06-10 12:00:00");
    // Starts from no saved date, so the first question is not answered by one stored earlier.
    HideoutWork::resetDateInviteLastDate();
    EXPECT_TRUE(HideoutWork::displayedDateInvitePopup());
    HideoutWork::saveDateInviteLastDate();
    // The full time of saving is kept, not just the day. At 20:00 on the same day the popup stays
    // away; at noon on the next day it is due again.
    EXPECT_EQ(HideoutWork::getDateInviteLastDate(), "2026-06-10 12:00:00");
    at("2026-06-10 20:00:00");
    EXPECT_FALSE(HideoutWork::displayedDateInvitePopup());
    at("2026-06-11 12:00:00");
    EXPECT_TRUE(HideoutWork::displayedDateInvitePopup());
    // Drops the saved date so that it does not outlive the test.
    HideoutWork::resetDateInviteLastDate();

    // Without a date_enabling_date row dates count as open. The clock stands at 2026-06-11 12:00
    // here, so a row naming the following midnight closes them.
    EXPECT_TRUE(HideoutWork::openedDate());
    MHideoutConfig opening;
    opening.name = "date_enabling_date";
    opening.val = "2026-06-12 00:00:00";
    MHideoutConfigDao::updateEntity(opening);
    EXPECT_FALSE(HideoutWork::openedDate());
    // The opening second itself already counts as open.
    at("2026-06-12 00:00:00");
    EXPECT_TRUE(HideoutWork::openedDate());
}

} // namespace
