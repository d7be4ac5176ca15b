// The banners a place shows now: group and priority order, the first shown banner of a
// group, the hours after the account's start, the platform, sales and the id filters.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MShopItemUnitConditionDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/TShopBuyCountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Application.h"

namespace {

// The place nearly every case works with: group() files its rows here unless it is given another
// place, so a group elsewhere has to be asked for.
constexpr int kPlace = BANNER_PLACE_MYPAGE;
// The account's first game date. Time limits are tested as offsets from this moment, so moving it
// would also move the clock relative to the fixed dates of the sale test.
constexpr const char* kStart = "2030-01-10 12:00:00";

// Each test starts with emptied tables, account 100001, one date window that is open and a clock
// ten days after kStart. The helpers write master rows through the DAOs, at() moves the clock, and
// BannerLogic is then asked what it shows. Rows and clock live in shared instances, so a test that
// touches a table clearTables() doesn't name has to clean it up itself.
class BannerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The DAO instances outlive a test, so rows left by another one in the same process would
        // join these lists if the tables weren't emptied first.
        clearTables();
        // Makes 100001 the current player. Rows of 100002 in later tests stand for somebody
        // else's.
        PlatformUtils::set64AccoutId("100001");
        TAccount account;
        account.accountId = 100001;
        account.startGameDate = kStart;
        TAccountDao::updateEntity(account);
        // The window banner() refers to by default. A test closes a banner by naming an id without
        // a row here, such as 7 or 9.
        MDateActivationCondition open;
        open.dateActivationId = 1;
        open.startDate = 0;
        open.endDate = 4102444800; // 2100
        // All seven weekdays are on, so the day a test's clock falls on can't hide a banner.
        open.week = std::vector<int>(7, 1);
        MDateActivationConditionDao::updateEntity(open);
        // 10 * 86400 s after kStart is 2030-01-20 12:00:00: past a 24-hour hold after the start,
        // and inside the period the sale test sets up.
        at(DateUtil::timeValueOf(kStart) + 10 * 86400);
    }
    void TearDown() override {
        clearTables();
        // The clock function installed by at() captures this fixture, which is destroyed after the
        // test. It has to be taken out here, or a later time query would read a dead object.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId("");
    }
    // Empties the tables these tests fill or the banner conditions may read. TStoryStatusDao is
    // not among them; the test that writes story rows destroys that instance at its end.
    static void clearTables() {
        MBannerDao::getInstance()->resetEntities(nullptr, false, false);
        MBannerGroupDao::getInstance()->resetEntities(nullptr, false, false);
        MDateActivationConditionDao::getInstance()->resetEntities(nullptr, false, false);
        MSaleDao::getInstance()->resetEntities(nullptr, false, false);
        TSaleBuyCountDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TUserItemDao::getInstance()->resetEntities(nullptr, false, false);
        TQuestStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MPaymentItemDao::getInstance()->resetEntities(nullptr, false, false);
        MShopItemUnitDao::getInstance()->resetEntities(nullptr, false, false);
        MShopItemUnitConditionDao::getInstance()->resetEntities(nullptr, false, false);
        TShopBuyCountDao::getInstance()->resetEntities(nullptr, false, false);
        TIncentiveStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Sets the current time from epoch seconds. The device clock counts in milliseconds, hence the
    // factor of 1000, and the time sync is reset after each move so that nothing kept from the
    // earlier time carries over.
    void at(std::int64_t seconds) {
        nowMs = seconds * 1000;
        // The function reads nowMs through this at each call, so it follows the member and not a
        // copy of the value.
        TimeSyncLogic::setDeviceClockForTesting([this] { return nowMs; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    // Sets the length of the beginner period in hours, counted from the account start. The value
    // is text, as config rows hold strings. Calling it again in one test replaces the earlier
    // length.
    static void beginnerHours(const char* hours) {
        MAppConfig row;
        row.name = "beginner_term_hour";
        row.val = hours;
        MAppConfigDao::updateEntity(row);
    }
    // A sale without a period: termFlg and the dates keep their defaults, so the purchase count is
    // what can close it. With maxBuyCount 1, a single purchase sells it out.
    static void sale(int id, int maxBuyCount) {
        MSale s;
        s.saleId = id;
        s.maxBuyCount = maxBuyCount;
        MSaleDao::updateEntity(s);
    }
    // Ties a paid item to a pack and a sale. The tests pass saleId 0 for an item without a sale
    // and packId 0 for one that belongs to no usable pack.
    static void paymentItem(int id, int platformType, int packId, int saleId) {
        MPaymentItem i;
        i.paymentItemId = id;
        i.platformType = platformType;
        i.packId = packId;
        i.saleId = saleId;
        MPaymentItemDao::updateEntity(i);
    }
    static void group(int id, int sortOrder, int place = kPlace) {
        MBannerGroup g;
        g.bannerGroupId = id;
        g.bannerPlace = place;
        g.sortOrder = sortOrder;
        MBannerGroupDao::updateEntity(g);
    }
    // With the defaults a banner is shown: display type 0 sets no condition, platform 0 fits each
    // platform, disableFromStart 0 means no waiting hours, and date window 1 is open. A test
    // overrides just the argument it is about.
    static void banner(int id, int group, int priority, int display = 0, std::string param = "",
                       int platform = 0, int disableFromStart = 0, int dateActivationId = 1) {
        MBanner b;
        b.bannerId = id;
        b.bannerGroupId = group;
        b.priority = priority;
        // The cast lets a test pass numbers the logic has no condition for, such as 42 and 99,
        // which must come out hidden.
        b.displayControlType = static_cast<DisplayControlType>(display);
        b.displayControlParam = std::move(param);
        b.platform = platform;
        b.disableFromStart = disableFromStart;
        b.dateActivationId = dateActivationId;
        MBannerDao::updateEntity(b);
    }
    // Reduces a result to its ids in list order, so one comparison checks both which banners were
    // chosen and how they were sorted.
    static std::vector<int> ids(const std::list<MBanner>& banners) {
        std::vector<int> out;
        for (const MBanner& b : banners)
            out.push_back(b.bannerId);
        return out;
    }
    // Current time in milliseconds since the epoch, read by the clock function that at() installs.
    std::int64_t nowMs = 0;
};

// Group 30 leads with sort order 1, then 10 and 20 tie at 2 and go by id. Each group gives its
// banner with the lowest priority number, which makes 302, 101, 201. The rows are written in a
// different order, so insertion order can't pass by luck.
TEST_F(BannerListTest, GroupsBySortOrderThenIdAndOneBannerEach) {
    group(30, 1);
    group(20, 2);
    group(10, 2);     // same sort order as 20: group id order
    // Sort order 0 would put this group at the head of the list if the place were not checked.
    group(40, 0, 99); // another place
    banner(301, 30, 5);
    banner(302, 30, 1); // first by priority
    banner(201, 20, 3);
    banner(101, 10, 3);
    banner(102, 10, 3); // priority tie: banner id order keeps 101 first
    banner(401, 40, 0);
    EXPECT_EQ(ids(BannerLogic::findBannerList(BANNER_PLACE_MYPAGE)), (std::vector<int>{302, 101, 201}));
    // The notice board's list: every shown banner, by descending priority, ties in id order.
    EXPECT_EQ(ids(BannerLogic::findInformationBannerList(BANNER_PLACE_MYPAGE)),
              (std::vector<int>{301, 302, 101, 102, 201}));
}

// Each hidden banner fails for a different reason and has a lower priority number than 13, so the
// search must go on past both. A group with nothing to show leaves no gap or empty entry.
TEST_F(BannerListTest, HiddenBannersGiveWayToTheGroupsNextOne) {
    group(1, 0);
    group(2, 1);
    banner(11, 1, 0, 0, "", 0, 0, 7); // no such date window: never active
    banner(12, 1, 1, 42);             // unknown display condition
    banner(13, 1, 2, 5);              // shown
    banner(21, 2, 0, 99);             // the whole group hidden
    EXPECT_EQ(ids(BannerLogic::findBannerList(BANNER_PLACE_MYPAGE)), std::vector<int>{13});
}

TEST_F(BannerListTest, HoursAfterTheAccountStartAndPlatform) {
    group(1, 0);
    group(2, 1);
    group(3, 2);
    group(4, 3);
    // Held back for the first 24 hours of the account, which is 24 * 3600 = 86400 seconds.
    banner(10, 1, 0, 0, "", 0, 24);
    banner(20, 2, 0, 0, "", 2); // never on this platform
    banner(30, 3, 0, 0, "", 3); // only on this platform
    banner(40, 4, 0, 0, "", 1);
    const std::int64_t start = DateUtil::timeValueOf(kStart);
    // One second before the 24 hours are over banner 10 is still hidden; at exactly 86400 it
    // appears, so the limit itself counts as over.
    at(start + 86399);
    EXPECT_EQ(ids(BannerLogic::findBannerList(BANNER_PLACE_MYPAGE)), (std::vector<int>{30, 40}));
    at(start + 86400);
    EXPECT_EQ(ids(BannerLogic::findBannerList(BANNER_PLACE_MYPAGE)), (std::vector<int>{10, 30, 40}));
    // The platform is the one the app runs on.
    struct App : engine::Application {
        // Constructing the object is what makes it the running application, whose
        // getTargetPlatform() then answers with the platform given here.
        explicit App(engine::Platform p) : platform(p) {}
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
        engine::Platform getTargetPlatform() override { return platform; }
        engine::Platform platform;
    };
    // The clock still stands at start + 86400, so banner 10 is in both lists. Code 2 shows on
    // iPhone, code 3 on Android, and codes 0 and 1 on both.
    const struct Case {
        engine::Platform platform;
        std::vector<int> ids;
    } cases[] = {{engine::Platform::OS_ANDROID, {10, 30, 40}}, {engine::Platform::OS_IPHONE, {10, 20, 40}}};
    for (const Case& c : cases) {
        // Nothing is handed this object; it takes effect by existing, and ends with each turn of
        // the loop before the next platform's one is built.
        App app(c.platform);
        EXPECT_EQ(ids(BannerLogic::findBannerList(BANNER_PLACE_MYPAGE)), c.ids)
            << static_cast<int>(c.platform);
        EXPECT_EQ(ids(BannerLogic::findInformationBannerList(BANNER_PLACE_MYPAGE)), c.ids)
            << static_cast<int>(c.platform);
    }
}

TEST_F(BannerListTest, SaleConditionFollowsItsPeriodAndPurchases) {
    MSale sale;
    sale.saleId = 5;
    sale.maxBuyCount = 2;
    // Turns the period on, so that startDate and endDate count besides the purchases.
    sale.termFlg = 1;
    sale.startDate = "2030-01-01 00:00:00";
    sale.endDate = "2030-12-31 00:00:00";
    MSaleDao::updateEntity(sale);
    const DisplayControlType saleType = static_cast<DisplayControlType>(8);
    EXPECT_TRUE(BannerLogic::isVisibleBanner(saleType, "5"));
    EXPECT_FALSE(BannerLogic::isVisibleBanner(saleType, ""));
    EXPECT_FALSE(BannerLogic::isVisibleBanner(saleType, "6")); // no such sale
    TSaleBuyCount bought;
    bought.accountId = 100001;
    bought.saleId = 5;
    // Two purchases against a maxBuyCount of 2: reaching the limit already hides the banner.
    bought.buyCount = 2;
    TSaleBuyCountDao::updateEntity(bought);
    EXPECT_FALSE(BannerLogic::isVisibleBanner(saleType, "5"));
    // Back under the limit, so that the expired period alone can explain the hidden banner below.
    bought.buyCount = 1;
    TSaleBuyCountDao::updateEntity(bought);
    at(DateUtil::timeValueOf("2031-01-01 00:00:00"));
    EXPECT_FALSE(BannerLogic::isVisibleBanner(saleType, "5")); // the period is over
}

// Condition 1: an open beginner sale, and the named shop unit never bought or still under
// its buy-count limit. Condition 4: no sequence-1 row of the incentive, whoever's it is.
TEST_F(BannerListTest, BeginnerShopUnitAndIncentiveConditions) {
    const DisplayControlType beginner = static_cast<DisplayControlType>(1);
    const DisplayControlType incentive = static_cast<DisplayControlType>(4);
    EXPECT_FALSE(BannerLogic::isVisibleBanner(beginner, "")); // no beginner sale
    MSale sale;
    sale.saleId = 5;
    sale.maxBuyCount = 1;
    MSaleDao::updateEntity(sale);
    // Links sale 5 to a paid item of type 22, the beginner kind. The sale row by itself is not
    // what the beginner condition looks for.
    MPaymentItem item;
    item.paymentItemId = 1;
    item.saleId = 5;
    item.platformType = 22;
    MPaymentItemDao::updateEntity(item);
    MShopItemUnit unit;
    unit.shopItemUnitId = 30;
    MShopItemUnitDao::updateEntity(unit);
    MShopItemUnitCondition limit;
    limit.shopItemUnitConditionId = 1;
    limit.shopItemUnitId = 30;
    // Condition type 3 carries the buy-count limit, here 3 purchases.
    limit.conditionType = 3;
    limit.conditionParam = "3";
    MShopItemUnitConditionDao::updateEntity(limit);
    // A condition of another type on the same unit. If its 9 were taken for the limit, three
    // purchases would still count as under it and the last case of the loop would fail.
    MShopItemUnitCondition otherKind = limit;
    otherKind.shopItemUnitConditionId = 2;
    otherKind.conditionType = 1;
    otherKind.conditionParam = "9";
    MShopItemUnitConditionDao::updateEntity(otherKind);
    TShopBuyCount bought;
    bought.accountId = 100001;
    bought.shopItemUnitId = 30;
    // An empty parameter names no shop unit, so the open beginner sale is enough.
    EXPECT_TRUE(BannerLogic::isVisibleBanner(beginner, ""));
    EXPECT_TRUE(BannerLogic::isVisibleBanner(beginner, "30")); // never bought
    // Two bought is under the limit of 3 and shown; three bought has reached it and is hidden.
    for (auto [count, shown] : {std::pair{2, true}, std::pair{3, false}}) {
        bought.buyCount = count;
        TShopBuyCountDao::updateEntity(bought);
        EXPECT_EQ(BannerLogic::isVisibleBanner(beginner, "30"), shown) << count << " bought";
    }
    // Copies the count of 3 left by the loop. Unit 31 has no limit row, and a bought unit without
    // a limit is hidden instead of being free to buy for ever.
    TShopBuyCount otherUnit = bought;
    otherUnit.shopItemUnitId = 31;
    TShopBuyCountDao::updateEntity(otherUnit);
    EXPECT_FALSE(BannerLogic::isVisibleBanner(beginner, "31")); // bought, and no limit of its own

    EXPECT_TRUE(BannerLogic::isVisibleBanner(incentive, "70"));
    TIncentiveStatus received;
    received.incentiveId = 70;
    received.incentiveSeq = 2;
    // Deliberately not the current player: once the sequence is 1, this row hides the banner for
    // 100001 as well.
    received.accountId = 100002;
    TIncentiveStatusDao::updateEntity(received);
    EXPECT_TRUE(BannerLogic::isVisibleBanner(incentive, "70")); // only sequence 1 counts
    received.incentiveSeq = 1;
    TIncentiveStatusDao::updateEntity(received);
    EXPECT_FALSE(BannerLogic::isVisibleBanner(incentive, "70"));
    EXPECT_TRUE(BannerLogic::isVisibleBanner(incentive, "71"));
    EXPECT_TRUE(BannerLogic::isExistTIncentiveStatus("70"));
    // Text that is not a number turns into id 0, and no row has that id.
    EXPECT_FALSE(BannerLogic::isExistTIncentiveStatus("x")); // reads as incentive 0
}

TEST_F(BannerListTest, IdFiltersKeepTheListsOrderAndEachBannerOnce) {
    group(1, 0);
    group(2, 1);
    group(3, 2);
    banner(11, 1, 0);
    banner(21, 2, 0);
    banner(31, 3, 0);
    // The result follows the place's list and not the order of the request: 31 is asked for first
    // but comes after 11. The repeated 11 appears once, and the unknown 999 is dropped.
    EXPECT_EQ(ids(BannerLogic::findBannerListByBannerId(BANNER_PLACE_MYPAGE, {31, 11, 11, 999})),
              (std::vector<int>{11, 31}));
    // An empty id list selects nothing; it does not mean "no filter".
    EXPECT_TRUE(BannerLogic::findBannerListByBannerId(BANNER_PLACE_MYPAGE, {}).empty());
    EXPECT_EQ(ids(BannerLogic::findInformationBannerListByBannerId(BANNER_PLACE_MYPAGE, {21})),
              std::vector<int>{21});
}

// Group 5 has no group row, so the lookup works from the banners alone. Banners 1 and 2 tie at
// priority 1 and are written in reverse, which shows that the id decides.
TEST_F(BannerListTest, GroupBannersByPriorityWithOrWithoutTheirDateWindow) {
    banner(2, 5, 1);
    banner(1, 5, 1, 0, "", 0, 0, 9); // closed window
    banner(3, 5, 0);
    EXPECT_EQ(ids(BannerLogic::getBannersFromGroupId(5, false)), (std::vector<int>{3, 1, 2}));
    // With true the date window is checked, and banner 1 drops out because window 9 has no row.
    EXPECT_EQ(ids(BannerLogic::getBannersFromGroupId(5, true)), (std::vector<int>{3, 2}));
}

// A shown item banner lets the group's next shown banner in too, for as long as each one let
// in is an item banner; a hidden item banner lets nothing in.
TEST_F(BannerListTest, ItemBannersLetTheGroupsNextShownBannerIn) {
    TUserItem held;
    held.accountId = 100001;
    held.itemId = 7;
    held.num = 1;
    TUserItemDao::updateEntity(held);
    group(1, 0);
    banner(11, 1, 0, 3, "7");
    banner(12, 1, 1, 3, "7");
    banner(13, 1, 2, 0);
    banner(14, 1, 3, 0);
    group(2, 1);
    banner(21, 2, 0, 0);
    banner(22, 2, 1, 3, "7");
    group(3, 2);
    banner(31, 3, 0, 3, "8"); // not held: hidden
    banner(32, 3, 1, 0);
    banner(33, 3, 2, 0);
    EXPECT_EQ(ids(BannerLogic::findBannerList(BANNER_PLACE_MYPAGE)), (std::vector<int>{11, 12, 13, 21, 32}));
}

// Packs: only each pack's first paid item (types 2 and 22) counts, pack 0 is skipped, and a
// beginner item needs the beginner period.
TEST_F(BannerListTest, PackConditionTakesTheFirstPackWhoseFirstItemSells) {
    sale(50, 1);
    sale(51, 1);
    TSaleBuyCount soldOut;
    soldOut.accountId = 100001;
    soldOut.saleId = 50;
    soldOut.buyCount = 1;
    TSaleBuyCountDao::updateEntity(soldOut);
    paymentItem(3, 1, 12, 51);  // another platform: not the pack's first
    paymentItem(5, 2, 12, 50);  // pack 12's first: sold out
    paymentItem(6, 2, 12, 51);  // on sale, but not the first
    paymentItem(7, 2, 13, 51);  // pack 13's first
    paymentItem(8, 22, 14, 51); // a beginner pack
    paymentItem(9, 2, 15, 0);   // no sale
    paymentItem(10, 2, 0, 51);  // pack 0
    // {12, 13} gives 7: pack 12 stops at its sold-out item 5 without trying item 6, so pack 13
    // decides. {15, 14} gives 8, as item 9 has no sale and the beginner period has no end yet. 0
    // means no pack sells.
    struct Case {
        std::list<int> packs;
        int id;
    } cases[] = {
        {{12, 13}, 7}, {{12}, 0}, {{13, 12}, 7}, {{0}, 0}, {{15, 14}, 8}, {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaymentSalesLogic::findPackActivePaymentItemId(c.packs), c.id) << c.packs.size();
    const DisplayControlType pack = static_cast<DisplayControlType>(6);
    EXPECT_FALSE(BannerLogic::isVisibleBanner(pack, ""));
    // The parameter is a comma-separated pack list. Pack 0 is skipped and pack 12 is sold out,
    // which leaves nothing.
    EXPECT_FALSE(BannerLogic::isVisibleBanner(pack, "0,12"));
    EXPECT_TRUE(BannerLogic::isVisibleBanner(pack, "12,13"));
    // Past the beginner period the beginner pack no longer sells.
    beginnerHours("72");
    const std::int64_t start = DateUtil::timeValueOf(kStart);
    at(start + 72 * 3600 - 1);
    EXPECT_EQ(PaymentSalesLogic::findPackActivePaymentItemId({14}), 8);
    // 72 * 3600 = 259200 seconds after the start the period is closed. Pack 14 fails and the
    // search moves on to pack 13 and its item 7.
    at(start + 72 * 3600);
    EXPECT_EQ(PaymentSalesLogic::findPackActivePaymentItemId({14, 13}), 7);
}

// The beginner gacha banner: the home reply's flag and the beginner period, which is open
// for ever without hours and closes that many hours after the account start.
TEST_F(BannerListTest, TheBeginnerGachaBannerFollowsTheFlagAndThePeriod) {
    const DisplayControlType gacha = static_cast<DisplayControlType>(2);
    ConfigMypage* home = ConfigMypage::getInstance();
    // ConfigMypage is a shared instance that clearTables() doesn't reset, so the flag is kept here
    // and put back at the end.
    const bool saved = home->getIsBeginnerGachaExist();
    const std::int64_t start = DateUtil::timeValueOf(kStart);
    // The period counts as endless for 0 hours and for a negative number, still open after 1000
    // days. With 72 hours the last open second is 72 * 3600 - 1. Without the flag the banner is
    // hidden even at second 0.
    struct Case {
        const char* hours;
        bool flag;
        std::int64_t after;
        bool shown;
    } cases[] = {
        {"0", true, 1000LL * 86400, true},  {"0", false, 0, false},
        {"72", true, 72 * 3600 - 1, true},  {"72", true, 72 * 3600, false},
        {"-5", true, 1000LL * 86400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + " hours, " + std::to_string(c.after) + " s");
        beginnerHours(c.hours);
        home->setIsBeginnerGachaExist(c.flag);
        at(start + c.after);
        EXPECT_EQ(BannerLogic::isVisibleBanner(gacha, ""), c.shown);
    }
    // Reached even when a case fails, because EXPECT_EQ records the failure without leaving the
    // test.
    home->setIsBeginnerGachaExist(saved);
}

} // namespace

// Stands outside the unnamed namespace but can still use its fixture, as both are in the same
// translation unit.
TEST_F(BannerListTest, ItemAndQuestConditionsReadThePlayersOwnRows) {
    TUserItem held;
    held.accountId = 100001;
    held.itemId = 7;
    held.num = 2;
    TUserItemDao::updateEntity(held);
    // A row with a count of 0 is treated like an item that isn't held.
    TUserItem usedUp = held;
    usedUp.itemId = 8;
    usedUp.num = 0;
    TUserItemDao::updateEntity(usedUp);
    TUserItem someoneElses = held;
    someoneElses.accountId = 100002;
    someoneElses.itemId = 9;
    TUserItemDao::updateEntity(someoneElses);
    TQuestStatus cleared;
    cleared.accountId = 100001;
    cleared.questId = 50;
    cleared.playStatus = 2;
    TQuestStatusDao::updateEntity(cleared);
    TQuestStatus playing = cleared;
    playing.questId = 51;
    playing.playStatus = 1;
    TQuestStatusDao::updateEntity(playing);
    TQuestStatus clearedByOther = cleared;
    clearedByOther.accountId = 100002;
    clearedByOther.questId = 52;
    TQuestStatusDao::updateEntity(clearedByOther);
    TStoryStatus read;
    read.accountId = 100001;
    // Too large for 32 bits, so the banner's parameter has to be read as a 64-bit number to match
    // this story.
    read.storyId = 12345678901LL;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    TStoryStatus open = read;
    open.storyId = 61;
    open.playStatus = 0;
    TStoryStatusDao::updateEntity(open);

    struct Case {
        int type;
        const char* param;
        bool shown;
    };
    // Type 3 shows while the item is held, and type 10 is its opposite. Type 9 shows until the
    // player has cleared the quest, type 7 until the story is read. Another account's row counts
    // as no row, so item 9 is not held and quest 52 is not cleared.
    const Case cases[] = {
        {3, "7", true},  {3, "8", false},           {3, "9", false},  {3, "", false},  {10, "7", false},
        {10, "8", true}, {10, "9", true},           {9, "50", false}, {9, "51", true}, {9, "52", true},
        {9, "53", true}, {7, "12345678901", false}, {7, "61", true},  {7, "62", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BannerLogic::isVisibleBanner(static_cast<DisplayControlType>(c.type), c.param), c.shown)
            << "type " << c.type << " param " << c.param;
    // Drops the story rows with their instance, since clearTables() leaves that table alone.
    TStoryStatusDao::destroyInstance();
}
