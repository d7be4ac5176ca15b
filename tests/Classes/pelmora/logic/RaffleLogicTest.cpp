// The raffle's date rules: today's month and day whatever the year, the period text's four
// numbers, and a raffle box shown from its start second up to but not at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/event/MRaffleBoxDao.h"
#include "Classes/pelmora/logic/RaffleLogic.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

std::int64_t s_now = 0;

class RaffleLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCINIParserManager::destroyInstance(); // no language file: a text is its own key
        clock("2026-06-10 12:00:00");
        TimeSyncLogic::setDeviceClockForTesting([] { return s_now * 1000; });
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    static void clock(const char* date) {
        s_now = DateUtil::timeValueOf(date);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
};

TEST_F(RaffleLogicTest, TheResultDayIsTodaysMonthAndDayInAnyYear) {
    EXPECT_TRUE(RaffleLogic::isResultTomorrow("2025-06-10 08:00:00"));
    EXPECT_TRUE(RaffleLogic::isResultTomorrow("2026-06-10 23:59:59"));
    EXPECT_FALSE(RaffleLogic::isResultTomorrow("2026-06-11 00:00:00"));
}

TEST_F(RaffleLogicTest, APeriodIsTwoTextsJoinedByATilde) {
    struct Case {
        const char* text;
        const char* out;
    };
    // A text whose conversions do not fit four numbers comes back as it is.
    for (const Case& c :
         {Case{"%d/%d %02d:%02d", "3/1 09:05~3/15 23:00"}, Case{"%s%s%s%s", "%s%s%s%s~%s%s%s%s"}}) {
        testsupport::TempDir tmp("pelmora-raffle");
        tmp.write(testsupport::kLanguageFile, std::string("01690=") + c.text + "\n");
        const std::vector<std::string> old = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({tmp.path() + "/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        EXPECT_EQ(RaffleLogic::convertStartEndDateStr("2026-03-01 09:05:00", "2026-03-15 23:00:00"), c.out)
            << c.text;
        engine::FileUtils::getInstance()->setSearchPaths(old);
        CCINIParserManager::destroyInstance();
    }
}

TEST_F(RaffleLogicTest, ABoxIsShownFromItsStartUpToItsEnd) {
    MRaffleBox box;
    box.raffleBoxId = 1;
    box.showStartDate = "2026-06-10 12:00:00";
    box.showEndDate = "2026-06-11 00:00:00";
    MRaffleBoxDao::updateEntity(box);
    EXPECT_TRUE(RaffleLogic::isExistActiveRaffleBox());
    clock("2026-06-11 00:00:00");
    EXPECT_FALSE(RaffleLogic::isExistActiveRaffleBox());
    clock("2026-06-10 11:59:59");
    EXPECT_FALSE(RaffleLogic::isExistActiveRaffleBox());
}

} // namespace
