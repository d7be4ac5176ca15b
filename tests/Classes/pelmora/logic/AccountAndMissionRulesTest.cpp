// Remaining-time texts of mission groups, the player's age and the leader fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/AccountLogic.h"
#include "Classes/pelmora/logic/MissionLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Test clock in seconds, shared by the whole namespace. The device clock set in SetUp reads it on
// each call, so a test moves time by assigning to it and must put the old value back.
std::int64_t s_now = 1800000000;

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCINIParserManager::destroyInstance(); // no language file: a text is its own key
        TimeSyncLogic::getInstance()->resetForTesting();
        // The clock hook works in milliseconds, hence the factor of 1000. The lambda needs no
        // capture because s_now has static storage, and it returns the current value, not the one
        // at registration.
        TimeSyncLogic::setDeviceClockForTesting([] { return s_now * 1000; });
        PlatformUtils::resetForTests();
        // The rows written by the age and leader tests carry this same account number, which is
        // how the logic under test finds them.
        PlatformUtils::set64AccoutId("100001");
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        CCINIParserManager::destroyInstance();
        PlatformUtils::resetForTests();
        // The tables are singletons that outlive a test, so rows left here would show up in the
        // next one.
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        engine::AutoreleasePool::getInstance()->clear();
    }
};

TEST_F(RulesTest, RemainingTimeTexts) {
    struct Case {
        int remain;
        const char* text;
        bool red;
    };
    // The cases sit on both sides of each change of unit. 2678400 is 31 days of 86400 seconds and
    // gets the fixed text; one second less gives 2678399 / 86400 = 30 whole days. Divisions round
    // down, so 86399 gives 23 hours and 119 gives 1 minute. Zero and negative remainders still
    // show 1 minute. Red starts just below one day.
    const Case cases[] = {
        {2678400, "103117", false},
        {2678399,
         "03119"
         "30"
         "03118",
         false},
        {86400,
         "03119"
         "1"
         "03118",
         false},
        {86399,
         "03119"
         "23"
         "03120",
         true},
        {3600,
         "03119"
         "1"
         "03120",
         true},
        {3599,
         "03119"
         "59"
         "03121",
         true},
        {120,
         "03119"
         "2"
         "03121",
         true},
        {119,
         "03119"
         "1"
         "03121",
         true},
        {0,
         "03119"
         "1"
         "03121",
         true},
        {-500,
         "03119"
         "1"
         "03121",
         true},
    };
    for (const Case& c : cases) {
        const long end = static_cast<long>(s_now + c.remain);
        // The raw remainder is not clamped: an end time 500 seconds in the past gives -500,
        // although its text still says 1.
        EXPECT_EQ(MissionLogic::getRemainTime(end), c.remain);
        EXPECT_EQ(MissionLogic::getMissionRemainTimeText(end), c.text) << c.remain;
        EXPECT_EQ(MissionLogic::isRedByRemainTime(end), c.red) << c.remain;
    }
}

// Builds a local time at noon, well away from the day's edges. struct tm counts years from 1900
// and months from 0, and tm_isdst = -1 lets mktime work out daylight saving itself.
std::int64_t localTime(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

TEST_F(RulesTest, AgeByYearAndMonth) {
    struct Case {
        const char* birthYearMonth;
        int year, month;
        int age;
    };
    // The age goes up in the month after the birth month: 200005 gives 23 in May 2024 and 24 in
    // June. A bare year is enough for a plain difference, 2024 - 2000 = 24, while three digits
    // give 0.
    const Case cases[] = {
        {"", 2024, 5, 0},         {"200005", 2024, 5, 23}, {"200005", 2024, 6, 24}, {"200005", 2024, 4, 23},
        {"200012", 2024, 12, 23}, {"200001", 2025, 2, 25}, {"2000", 2024, 6, 24},   {"200", 2024, 6, 0},
    };
    for (const Case& c : cases) {
        TAccount row;
        row.accountId = 100001;
        row.birthYearMonth = c.birthYearMonth;
        // The same account is written on each pass, so the new birth month replaces the last one.
        TAccountDao::updateEntity(row);
        s_now = localTime(c.year, c.month, 15);
        EXPECT_EQ(AccountLogic::getMyAge(), c.age) << c.birthYearMonth << " " << c.year << "-" << c.month;
    }
    // s_now outlives the test, so leaving the last case's date in it would shift the clock for
    // tests that run later.
    s_now = 1800000000;
}

TEST_F(RulesTest, LeaderFieldsFollowTheMainDeck) {
    TAccount account;
    account.accountId = 100001;
    account.nickname = "keep";
    TAccountDao::updateEntity(account);
    MCard master;
    master.cardId = 1001;
    master.attr = 3;
    master.nationalOriginId = 4;
    MCardDao::updateEntity(master);
    TUserCard card;
    card.userCardId = 5000001;
    card.cardId = 1001;
    TUserCardDao::updateEntity(card);

    // This deck has a leader but no main flag, which shows that a leader alone is not enough to
    // touch the account.
    TUserDeck other;
    other.accountId = 100001;
    other.deckNo = 1;
    TUserDeckCard slot;
    slot.slotNo = 1;
    slot.userCardId = 5000001;
    slot.leaderFlg = 1;
    other.deckCardList = {slot};
    TUserDeckDao::updateEntity(other);
    AccountLogic::updateLeaderCardInfo(); // no main deck: nothing changes
    EXPECT_EQ(TAccountDao::selectById(100001).leaderCardId, 0);

    // The copy gets its own deck number, so deck 1 stays in the table with its leader. If the main
    // flag were ignored, that leader could be picked up in the next step.
    TUserDeck main = other;
    main.deckNo = 2;
    main.mainDeckFlg = 1;
    main.deckCardList[0].leaderFlg = 0;
    TUserDeckDao::updateEntity(main);
    AccountLogic::updateLeaderCardInfo(); // a main deck without a leader: nothing changes
    EXPECT_EQ(TAccountDao::selectById(100001).leaderCardId, 0);

    main.deckCardList[0].leaderFlg = 1;
    TUserDeckDao::updateEntity(main);
    AccountLogic::updateLeaderCardInfo();
    const TAccount& after = TAccountDao::selectById(100001);
    EXPECT_EQ(after.leaderUserCardId, 5000001);
    EXPECT_EQ(after.leaderCardId, 1001);
    EXPECT_EQ(after.leaderCardAttr, 3);
    EXPECT_EQ(after.leaderCardNationalOriginId, 4);
    // The nickname shows that the update changes the leader fields of the stored row and leaves
    // its other data alone.
    EXPECT_EQ(after.nickname, "keep");
}

} // namespace
