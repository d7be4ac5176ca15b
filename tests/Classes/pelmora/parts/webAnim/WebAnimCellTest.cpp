// The new marks of a web animation row last two days from its show start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

TEST(WebAnimCellNewPeriod, TheMarksShowFromTheStartToTheSameClockTimeTwoDaysOn) {
    const std::string start = "2026-03-10 12:00:00";
    EXPECT_EQ(testsupport::TestAccess::newPeriodEndOf<WebAnimCell>(start), "2026-03-12 12:00:00");
    EXPECT_EQ(testsupport::TestAccess::newPeriodEndOf<WebAnimCell>("2026-02-27 08:30:00"),
              "2026-03-01 08:30:00");
    const std::int64_t t0 = DateUtil::timeValueOf(start);
    struct Case {
        std::int64_t hoursLater;
        bool shown;
    } cases[] = {{0, true}, {47, true}, {48, true}, {49, false}, {-1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DateUtil::isStillValidNow(t0 + c.hoursLater * 3600, start,
                                            testsupport::TestAccess::newPeriodEndOf<WebAnimCell>(start)),
                  c.shown)
            << c.hoursLater;
}

// In a zone with daylight time the end keeps the start's clock time, in summer and across
// the change as in winter.
TEST(WebAnimCellNewPeriod, DaylightTimeKeepsTheClockTime) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    struct Case {
        const char* start;
        const char* end;
    } cases[] = {
        {"2026-01-10 12:00:00", "2026-01-12 12:00:00"}, // winter
        {"2026-07-01 12:00:00", "2026-07-03 12:00:00"}, // summer
        {"2026-03-28 12:00:00", "2026-03-30 12:00:00"}, // into summer time
        {"2026-10-24 12:00:00", "2026-10-26 12:00:00"}, // back to winter time
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::newPeriodEndOf<WebAnimCell>(c.start), c.end) << c.start;
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A row from its layout: the prologue button needs a prologue area, the date shows only with a
// text, and each new mark follows its own flag while the show start is within two days.
class WebAnimCellTest : public AppLayoutPartsFixture {};

TEST_F(WebAnimCellTest, TheRowShowsItsPrologueDateAndEachNewMarkByItsOwnFlag) {
    const struct {
        const char* name;
        int prequelArea;
        const char* date;
        int movieNew, prequelNew;
        int startedHoursAgo;
        bool prologue, dateShown, movieMark, prequelMark;
    } cases[] = {
        {"a new movie", 3, "2026/03/10", 1, 0, 1, true, true, true, false},
        {"a new prologue, no date", 3, "", 0, 1, 1, true, false, false, true},
        {"no prologue area", 0, "2026/03/10", 1, 1, 1, false, true, true, true},
        {"new flags past two days", 3, "2026/03/10", 1, 1, 49, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<WebAnimCell> cell(dynamic_cast<WebAnimCell*>(PartsBase::loadUI(WebAnimCell::kLayout)));
        ASSERT_TRUE(cell);
        MWebAnimation record;
        record.title = "T";
        record.prequelAreaId = c.prequelArea;
        record.displayUpdDate = c.date;
        record.animationNewFlag = c.movieNew;
        record.prequelNewFlag = c.prequelNew;
        record.showStartDate =
            DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime() -
                                                      std::int64_t{c.startedHoursAgo} * 3600);
        cell->setDispData(record);
        auto visible = [&](const char* name) {
            engine::Node* node = testsupport::findNamed(cell.get(), name);
            return node && node->isVisible();
        };
        auto* prologue =
            dynamic_cast<engine::ControlButton*>(testsupport::findNamed(cell.get(), "btnPrologue"));
        ASSERT_NE(prologue, nullptr);
        EXPECT_EQ(prologue->isEnabled(), c.prologue);
        EXPECT_EQ(visible("dateNode"), c.dateShown);
        EXPECT_EQ(visible("newMovieNode"), c.movieMark);
        EXPECT_EQ(visible("newNode"), c.prequelMark);
    }
}

} // namespace
