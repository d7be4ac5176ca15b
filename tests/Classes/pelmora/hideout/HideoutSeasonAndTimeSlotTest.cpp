// The season and the time slot in force at a fixed clock: both season bounds inside, a
// dated season before a default one, slots across midnight and the sleeping slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"

namespace {

// Each test stores its own season and slot rows and then asks HideoutWork which of them is in
// force. The two season() overloads differ in their arguments: four give the bounds and leave the
// folder unset, three give a folder and a period covering the whole of 2026.
class HideoutSeasonAndTimeSlotTest : public HideoutClockTest {
protected:
    static void season(std::int64_t id, int defaultFlg, const char* start, const char* end) {
        MHideoutSeason row;
        row.hideoutSeasonId = id;
        row.defaultFlg = defaultFlg;
        row.startDate = start;
        row.endDate = end;
        MHideoutSeasonDao::updateEntity(row);
    }
    static void season(std::int64_t id, int defaultFlg, const char* folder) {
        MHideoutSeason row;
        row.hideoutSeasonId = id;
        row.defaultFlg = defaultFlg;
        row.folderName = folder;
        row.startDate = "2026-01-01 00:00:00";
        row.endDate = "2026-12-31 23:59:59";
        MHideoutSeasonDao::updateEntity(row);
    }
    static void slot(std::int64_t id, const char* start, const char* end, const char* text = "") {
        MHideoutTimeSlot row;
        row.hideoutTimeSlotId = id;
        row.startTime = start;
        row.endTime = end;
        row.replaceText = text;
        MHideoutTimeSlotDao::updateEntity(row);
    }
    // The sleep status belongs to a player's hideout row, so the current account is set along with
    // it; both must carry the same id.
    static void sleeping(int status) {
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.sleepStatus = status;
        TAccountHideoutDao::updateEntity(hideout);
    }
    // The platform state is reset first and the base class cleans up last, in reverse order of the
    // set-up.
    void TearDown() override {
        PlatformUtils::resetForTests();
        HideoutClockTest::TearDown();
    }
};

// Season 1 is the default for the whole year and season 5 is dated to March. The first and last
// second of March both give 5, and the seconds just outside fall back to 1. The default season is
// reported as 1 during March too, so the two queries are independent. In 2027 neither season is
// open and both queries give a row with id 0.
TEST_F(HideoutSeasonAndTimeSlotTest, SeasonBoundsAreInclusiveAndDatedSeasonsComeFirst) {
    season(1, 1, "2026-01-01 00:00:00", "2026-12-31 23:59:59");
    season(5, 0, "2026-03-01 00:00:00", "2026-03-31 23:59:59");
    const struct {
        const char* now;
        std::int64_t current, fallback;
    } cases[] = {
        {"2026-03-01 00:00:00", 5, 1}, {"2026-03-31 23:59:59", 5, 1}, {"2026-04-01 00:00:00", 1, 1},
        {"2026-02-28 23:59:59", 1, 1}, {"2027-01-01 00:00:00", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        at(c.now);
        EXPECT_EQ(HideoutWork::getCurrentSeason().hideoutSeasonId, c.current);
        EXPECT_EQ(HideoutWork::getDefaultSeason().hideoutSeasonId, c.fallback);
    }
}

// Slot 2 ends before it starts, which means that it runs over midnight: 23:30 lies after its start
// and 04:59 before its end, and both belong to it. Noon lies in slots 1 and 4, and the first one
// wins.
TEST_F(HideoutSeasonAndTimeSlotTest, SlotsAcrossMidnightAndTheSleepingSlot) {
    slot(1, "05:01", "21:59");
    slot(2, "22:00", "05:00");
    slot(3, "", "");
    slot(4, "10:00", "14:00"); // inside the daytime slot, which comes first
    // Bounds are exact to the second. 05:00:00 is still inside slot 2, while 05:00:30 falls into
    // the gap before slot 1 begins at 05:01:00 and gives id 0.
    const struct {
        const char* now;
        std::int64_t slot;
    } cases[] = {
        {"2026-06-10 23:30:00", 2},
        {"2026-06-10 04:59:00", 2},
        {"2026-06-10 22:00:00", 2},
        {"2026-06-10 05:00:00", 2},
        {"2026-06-10 12:00:00", 1},
        {"2026-06-10 05:00:30", 0},
        // Past 2037 the bounds lie on the day's own year.
        {"2040-06-10 12:00:00", 1},
        {"2040-06-10 23:30:00", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        at(c.now);
        EXPECT_EQ(HideoutWork::getCurrentTimeSlot().hideoutTimeSlotId, c.slot);
        // Slot 2 counts as night and slot 1 as daytime. In the gap, where the id is 0, both
        // answers must be false, so one is not simply the opposite of the other.
        EXPECT_EQ(HideoutWork::isItNightNowByDateTimeSlot(), c.slot == 2);
        EXPECT_EQ(HideoutWork::isItDaytimeNowByDateTimeSlot(), c.slot == 1);
    }
    // The sleeping slot is found by its empty start and end, whatever the time: the last case left
    // the clock at 23:30, when slot 2 is in force.
    EXPECT_EQ(HideoutWork::getSleepingTimeSlot().hideoutTimeSlotId, 3);
}

// On the day the clocks go forward, midnight and the slot bounds are those of the day's own
// clock times, not an hour off by the daylight-saving flag of now.
TEST_F(HideoutSeasonAndTimeSlotTest, SlotsOnTheDayTheClocksChange) {
    // The old value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv.
    const char* old = std::getenv("TZ");
    const std::string oldTz = old ? old : "";
    // These rules move the clocks on the second Sunday in March and the first Sunday in November,
    // which in 2026 are 8 March and 1 November. tzset makes the C library take up the new zone.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    slot(1, "11:30", "12:30");
    slot(2, "22:00", "05:00");
    // On 8 March noon is 11 hours after midnight. Bounds counted as elapsed seconds would move
    // slot 1 to 12:30 - 13:30, missing 12:00 and matching 12:45. On 1 November noon is 13 hours
    // after midnight, and the same count would end slot 2 at 04:00, missing 04:30.
    const struct {
        const char* now;
        std::int64_t slot;
    } cases[] = {
        {"2026-03-08 12:00:00", 1}, {"2026-03-08 23:00:00", 2}, {"2026-03-08 12:45:00", 0},
        {"2026-11-01 12:00:00", 1}, {"2026-11-01 04:30:00", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        at(c.now);
        // EXPECT is used so that a failure does not leave the test before the time zone is put
        // back.
        EXPECT_EQ(HideoutWork::getCurrentTimeSlot().hideoutTimeSlotId, c.slot);
    }
    if (old)
        setenv("TZ", oldTz.c_str(), 1);
    else
        unsetenv("TZ");
    // The restored variable takes effect in the C library through this call; without it later
    // tests could still run in the changed zone.
    tzset();
    MHideoutTimeSlotDao::destroyInstance();
}

// The slot text replaces "$$" in the name, and the result is put behind the current season's
// folder for the first name and the default season's for the second. "summer" and "day" turn
// "bg_$$" into "summer/bg_day". A missing folder still leaves the slash, as in "/bg_day".
TEST_F(HideoutSeasonAndTimeSlotTest, ResourceNamesTakeTheSeasonFoldersAndTheSlotText) {
    at("2026-06-10 12:00:00");
    const struct {
        const char* name;
        const char* current;
        const char* fallback;
        const char* slotText;
        int sleep;
        const char* first;
        const char* second;
    } cases[] = {
        {"summer and default", "summer", "default", "day", 0, "summer/bg_day", "default/bg_day"},
        {"asleep at noon", "summer", "default", "day", 1, "summer/bg_sleep", "default/bg_sleep"},
        {"no season at all", nullptr, nullptr, "day", 0, "/bg_day", "/bg_day"},
        {"no slot", "summer", "default", nullptr, 0, "summer/bg_", "default/bg_"},
        // Table texts that would leave the folder count as empty.
        {"climbing folder", "../..", "default", "day", 0, "/bg_day", "default/bg_day"},
        {"climbing slot", "summer", "default", "x/../../y", 0, "summer/bg_", "default/bg_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seasons and slots are emptied for each case, because a null entry means that no such row
        // exists, not that the previous case's row stays.
        MHideoutSeasonDao::destroyInstance();
        MHideoutTimeSlotDao::destroyInstance();
        if (c.current) season(5, 0, c.current);
        if (c.fallback) season(1, 1, c.fallback);
        if (c.slotText) slot(1, "05:00", "21:59", c.slotText);
        // The sleeping slot is stored in each case but used only when he sleeps: "asleep at noon"
        // takes "sleep" although slot 1 covers the hour, and "no slot" gets an empty text although
        // this row is there.
        slot(3, "", "", "sleep");
        sleeping(c.sleep);
        const auto names = HideoutWork::getResourceNameWithSeasonAndTimeSlot("bg_$$");
        EXPECT_EQ(names.first, c.first);
        EXPECT_EQ(names.second, c.second);
    }
}

TEST_F(HideoutSeasonAndTimeSlotTest, AMenuBackgroundTakesTheSlotPictureOnlyWhenThereIsOne) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The pictures come from the source tree's own resources, with the working directory as the
    // base when the variable is not set.
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    at("2026-06-10 12:00:00");
    const std::string pattern = "images/hideout/furniture/default/desk_%s.png";
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    // The texture of the empty sprite serves as the mark for "unchanged" in the checks below.
    engine::Texture2D* const blank = sprite->getTexture();
    // A null sprite must be tolerated and simply do nothing.
    HideoutWork::updateBackgroundMenuType(nullptr, pattern);
    HideoutWork::updateBackgroundMenuType(sprite.get(), pattern); // no slot matches
    EXPECT_EQ(sprite->getTexture(), blank);
    slot(1, "05:00", "21:59", "night");
    HideoutWork::updateBackgroundMenuType(sprite.get(), pattern); // no such picture
    EXPECT_EQ(sprite->getTexture(), blank);
    // Storing id 1 again replaces the row, so the slot text changes from "night" to "day" and the
    // pattern now names desk_day.png, which exists.
    slot(1, "05:00", "21:59", "day");
    HideoutWork::updateBackgroundMenuType(sprite.get(), pattern);
    EXPECT_NE(sprite->getTexture(), blank);
    // The texture rectangle must follow the new picture; swapping the texture alone would keep the
    // old size.
    EXPECT_EQ(sprite->getTextureRect().size, engine::Size(32, 32));
}

} // namespace
