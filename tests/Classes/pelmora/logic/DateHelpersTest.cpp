/*
 * Pins the date helpers to exact results under a fixed time zone, a fixed language file and a
 * clock the tests set by hand. The fixture writes the texts and the day-boundary setting, then
 * lets the helpers read them through their usual singletons, so a test steers them by changing the
 * config row, the stored previous check time or the clock field. Most cases are tables whose rows
 * sit one second or one minute on either side of a limit. Everything changed is process-wide, so
 * the teardown has to put back the zone, clock, config and parser.
 */
#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/LanguageLines.h"

namespace {

// Calendar work is local time: the tests pin a zone of their own (UTC+8, no DST).
class DateTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        const char* tz = std::getenv("TZ");
        oldTz = tz ? tz : "";
        hadTz = tz != nullptr;
        // POSIX zone strings count the offset westwards, so "CST-8" is eight hours ahead of UTC.
        // tzset() must follow before any local-time conversion, or the old zone could stay in use.
        setenv("TZ", "CST-8", 1);
        tzset();
        writeFile(testsupport::kLanguageFile,
                  "02595=just now\n02596=%d min ago\n02597=%d h ago\n02598=%d days ago\n02599=long ago\n"
                  "02600=%s left\n02601=%d min\n02602=%d h %d min\n02603=under a minute\n02604=%d minutes\n"
                  "02605=%d hours\n02606=%d days\n"
                  "10348=Sun\n10349=Mon\n10350=Tue\n10351=Wed\n10352=Thu\n10353=Fri\n10354=Sat\n10355=?\n"
                  "02669=AM\n02670=PM\n");
        // The parser is dropped only after the new language file is written, so the next lookup
        // starts from this text and not from an earlier test's.
        CCINIParserManager::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
        // The device clock counts milliseconds, the field seconds. The lambda reads the field at
        // each call, so assigning nowSeconds moves the clock at once, but it also holds this and
        // must be removed before the fixture dies.
        TimeSyncLogic::setDeviceClockForTesting([this] { return nowSeconds * 1000; });
        setBoundary(0);
        DateBoundaryLogic::setPreviousCheckTime(0);
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        CCINIParserManager::destroyInstance();
        DateBoundaryLogic::setPreviousCheckTime(0);
        // An unset TZ and an empty one are different states, so the flag decides which one comes
        // back; the saved string alone could not tell them apart.
        if (hadTz)
            setenv("TZ", oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        CoreTest::TearDown();
    }
    // Minutes after midnight at which a new day begins: 240 is 04:00. The helpers see the row at
    // their next call, which lets a loop change it for each case.
    void setBoundary(int minutes) {
        MAppConfig row;
        row.name = "date_boundary_difference";
        row.val = std::to_string(minutes);
        MAppConfigDao::updateEntity(row);
    }
    // Reads the text as local time, so its result depends on the zone pinned in SetUp.
    static std::int64_t t(const char* text) { return DateUtil::timeValueOf(text); }

    std::int64_t nowSeconds = 0;
    std::string oldTz;
    bool hadTz = false;
};

TEST_F(DateTest, ParsingAndClamping) {
    EXPECT_EQ(t("2019-04-01 15:00:00"), 1554102000); // 07:00 UTC
    EXPECT_EQ(DateUtil::timeValueOfSeparateSlash("2019/04/01 15:00:00"), 1554102000);
    EXPECT_EQ(PelmoraTimeUtils::clampDate("2040-01-01 00:00:00"), "2037-01-01 00:00:00");
    EXPECT_EQ(PelmoraTimeUtils::clampDate("2040--01"), "2037-01");
    EXPECT_EQ(PelmoraTimeUtils::clampDate(""), "");
    EXPECT_EQ(DateUtil::format("%Y-%m-%d %H:%M:%S", 1554102000), "2019-04-01 15:00:00");
    // Equal values pass, so the limits are inclusive; one second beyond them fails.
    EXPECT_TRUE(DateUtil::isStillValidNow(5, 5, 5));
    EXPECT_FALSE(DateUtil::isStillValidNow(6, 5, 5));
}

// Game-day boundaries around the server's daily reset and month ends.
TEST_F(DateTest, GameDayTable) {
    // A day is found by taking the boundary off the time first. With 240, 02:00 on March 1 becomes
    // 22:00 on February 28 and 05:00 becomes 01:00 on March 1, so the two are one game day apart.
    // The elapsed count is signed: from January 31 back to January 1 it is -30.
    const struct {
        int boundary;
        const char* a;
        const char* b;
        bool sameDay;
        std::int64_t elapsed;
    } cases[] = {
        {240, "2026-03-10 03:59:00", "2026-03-10 04:00:00", false, 1},
        {240, "2026-03-10 04:00:00", "2026-03-11 03:59:00", true, 0},
        {240, "2026-03-31 23:00:00", "2026-04-01 03:59:59", true, 0},
        {240, "2026-03-31 23:00:00", "2026-04-01 04:00:00", false, 1},
        {240, "2026-03-01 02:00:00", "2026-03-01 05:00:00", false, 1}, // 02:00 belongs to Feb 28
        {0, "2026-02-28 23:59:59", "2026-03-01 00:00:00", false, 1},
        {0, "2024-02-28 12:00:00", "2024-03-01 12:00:00", false, 2}, // leap year
        {0, "2026-12-31 23:59:59", "2027-01-01 00:00:00", false, 1},
        {0, "2026-01-31 10:00:00", "2026-01-01 10:00:00", false, -30},
    };
    for (const auto& c : cases) {
        setBoundary(c.boundary);
        EXPECT_EQ(DateUtil::isGameSameDay(c.a, c.b), c.sameDay) << c.a << " / " << c.b;
        EXPECT_EQ(DateUtil::getElapsedGameDays(c.a, c.b), c.elapsed) << c.a << " / " << c.b;
    }
    setBoundary(240);
    EXPECT_EQ(DateUtil::getGameStartTimeOfDay("2026-03-01 02:00:00"), t("2026-02-28 04:00:00"));
    // At 05:00 the current game day began at 04:00, so 04:30 belongs to it and 03:30 still belongs
    // to the day before.
    nowSeconds = t("2026-03-10 05:00:00");
    EXPECT_TRUE(DateUtil::isGameToday("2026-03-10 04:30:00"));
    EXPECT_FALSE(DateUtil::isGameToday("2026-03-10 03:30:00"));
}

TEST_F(DateTest, TimeTexts) {
    EXPECT_EQ(DateUtil::pastTimeString(0, 59), "just now");
    EXPECT_EQ(DateUtil::pastTimeString(0, 60), "1 min ago");
    EXPECT_EQ(DateUtil::pastTimeString(0, 7200), "2 h ago");
    // The day count is cut down, not rounded: 2678399 seconds are one short of 31 days and read as
    // 30. At 2678400, exactly 31 days, the text stops counting. A moment that lies in the future,
    // as in the 100 to 0 case, reads as "just now".
    EXPECT_EQ(DateUtil::pastTimeString(0, 2678399), "30 days ago");
    EXPECT_EQ(DateUtil::pastTimeString(0, 2678400), "long ago");
    EXPECT_EQ(DateUtil::pastTimeString(100, 0), "just now");
    EXPECT_EQ(DateUtil::timeSpanString(30), "under a minute");
    EXPECT_EQ(DateUtil::timeSpanString(86400 * 3), "3 days");
    EXPECT_EQ(DateUtil::remainTimeString(7200), "2 hours left");
    EXPECT_EQ(DateUtil::remainTimeStringForParty(90000), "1 h 0 min");
    EXPECT_EQ(DateUtil::remainTimeStringForParty(600), "10 min");
    EXPECT_EQ(DateUtil::getWeekDayByIndex(0), "Sun");
    EXPECT_EQ(DateUtil::getWeekDayByIndex(7), "?");
    EXPECT_EQ(DateUtil::getWeekDay(t("2026-12-27 12:00:00")), "Sun");
}

// Server times with a zone: the wall-clock part is read as local time, the zone and the
// milliseconds left out, so two zones of the same wall clock are the same moment here.
TEST_F(DateTest, ZonedServerTimesKeepTheirWallClock) {
    const std::int64_t local = t("2026-05-01 10:00:00");
    for (const char* text :
         {"2026-05-01 10:00:00.000+0900", "2026-05-01 10:00:00-0500", "2026-05-01 10:00:00"})
        EXPECT_EQ(PelmoraTimeUtils::zonedTextToLocalTime(text), local) << text;
    // A text that does not read gives a time before 1970: a sale of that date shows no notice.
    EXPECT_LT(PelmoraTimeUtils::zonedTextToLocalTime("soon"), 0);
}

TEST_F(DateTest, TextsThatDoNotFitTheirArgumentsStayUnformatted) {
    // These entries ask for arguments other than the ones the helpers pass: one number for the
    // first two, a text for the last. Formatting them anyway would be undefined behaviour, so the
    // entry has to come back exactly as written.
    writeFile(testsupport::kLanguageFile, "02596=%s%s%n min\n02604=%d %s\n02600=%d left\n");
    CCINIParserManager::destroyInstance();
    EXPECT_EQ(DateUtil::pastTimeString(0, 120), "%s%s%n min");
    EXPECT_EQ(DateUtil::timeSpanString(120), "%d %s");
    EXPECT_EQ(DateUtil::remainTimeString(30), "%d left");
}

TEST_F(DateTest, DateBoundaryTable) {
    // A boundary may exceed one day: 1500 minutes are 25 hours, so the day of May 1 at 10:00 lasts
    // until 01:00 on May 2. Any difference in the day counts as a change, also a step backwards.
    const struct {
        int boundary;
        const char* previous;
        const char* now;
        bool changed;
    } cases[] = {
        {240, "2026-05-01 03:59:00", "2026-05-01 04:00:00", true},
        {240, "2026-05-01 03:59:00", "2026-05-01 03:59:59", false},
        {240, "2026-05-01 04:00:00", "2026-05-02 03:59:59", false},
        {240, "2026-05-01 04:00:00", "2026-05-02 04:00:00", true},
        {0, "2026-05-31 23:59:59", "2026-06-01 00:00:00", true},
        {0, "2026-05-31 00:00:00", "2026-05-31 23:59:59", false},
        {240, "2026-05-01 10:00:00", "2026-05-01 03:00:00", true}, // clock set back
        {1500, "2026-05-01 10:00:00", "2026-05-02 00:59:59", false},
        {1500, "2026-05-01 10:00:00", "2026-05-02 01:00:00", true},
    };
    for (const auto& c : cases) {
        setBoundary(c.boundary);
        DateBoundaryLogic::setPreviousCheckTime(static_cast<long>(t(c.previous)));
        nowSeconds = t(c.now);
        EXPECT_EQ(DateBoundaryLogic::isDateChanged(), c.changed)
            << c.boundary << " " << c.previous << " -> " << c.now;
    }
}

TEST_F(DateTest, ChangeEventIsDispatchedOncePerCallWhileTheConditionHolds) {
    int events = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener("ConfigBase_EventChangeDate",
                                                        [&](engine::EventCustom*) { ++events; });
    nowSeconds = t("2026-05-02 00:00:01");
    // A previous check time of 0 means there is nothing to compare with, so no change is reported
    // and no event sent.
    EXPECT_FALSE(DateBoundaryLogic::checkChangeDate()); // no previous check
    DateBoundaryLogic::setPreviousCheckTime(static_cast<long>(t("2026-05-01 12:00:00")));
    EXPECT_TRUE(DateBoundaryLogic::checkChangeDate());
    // The check does not move the previous check time itself. Until someone stores a new one, each
    // call reports the change and dispatches again, which gives the two events counted below.
    EXPECT_TRUE(DateBoundaryLogic::checkChangeDate());
    // The listener captures the local counter by reference, so it must not outlive this test.
    dispatcher->removeEventListener(listener);
    EXPECT_EQ(events, 2);
}

TEST_F(DateTest, TimeOfDayTextsWithLocalisedMarkers) {
    // The markers are the AM and PM entries of the language file written in SetUp. Twelve AM is
    // hour 0, and the date fields stay at zero.
    std::tm pm = PelmoraTimeUtils::createTimeStringToTm("10:30:00 PM");
    EXPECT_EQ(pm.tm_hour, 22);
    EXPECT_EQ(pm.tm_min, 30);
    EXPECT_EQ(pm.tm_sec, 0);
    std::tm midnight = PelmoraTimeUtils::createTimeStringToTm("12:00:00 AM");
    EXPECT_EQ(midnight.tm_hour, 0);
    EXPECT_EQ(midnight.tm_year, 0);
}

} // namespace
