// The paid-item catalogue of the selling screens: which items each list offers (sales
// standing in for their parents, beginner term, pack kinds), the rows of a coin table, and
// the monthly spending limit by age band.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

std::int64_t s_now = 0;
constexpr std::int64_t kAccount = 100001;

class ShopCoinBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([] { return s_now * 1000; });
        at("2026-03-10 12:00:00");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        TAccount account;
        account.accountId = kAccount;
        account.startGameDate = "2026-03-01 10:00:00";
        TAccountDao::updateEntity(account);
    }
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        PlatformUtils::resetForTests();
        for (auto* reset :
             {+[] { MPaymentItemDao::destroyInstance(); }, +[] { MSaleDao::destroyInstance(); },
              +[] { MPackDao::destroyInstance(); }, +[] { TSaleBuyCountDao::destroyInstance(); },
              +[] { MAppConfigDao::destroyInstance(); }, +[] { MPaymentAgeLimitDao::destroyInstance(); },
              +[] { TAccountDao::destroyInstance(); }})
            reset();
    }
    static void at(const char* date) { s_now = DateUtil::timeValueOf(date); }
    static void setting(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    static void item(int id, int platform, int saleId, int sortNo, int parent = 0, int packId = 0,
                     int itemType = 1, std::int64_t amount = 100) {
        MPaymentItem i;
        i.paymentItemId = id;
        i.platformType = platform;
        i.saleId = saleId;
        i.sortNo = sortNo;
        i.parentPaymentItemId = parent;
        i.packId = packId;
        i.itemType = itemType;
        i.amount = amount;
        MPaymentItemDao::updateEntity(i);
    }
    static void sale(int id, int max, const char* start = "", const char* end = "", int termFlg = 0,
                     int completed = 0) {
        MSale s;
        s.saleId = id;
        s.maxBuyCount = max;
        s.startDate = start;
        s.endDate = end;
        s.termFlg = termFlg;
        s.completedSaleId = completed;
        MSaleDao::updateEntity(s);
    }
    static void bought(int saleId, int count) {
        TSaleBuyCount b;
        b.accountId = kAccount;
        b.saleId = saleId;
        b.buyCount = count;
        TSaleBuyCountDao::updateEntity(b);
    }
    static void pack(int id, int type) {
        MPack p;
        p.packId = id;
        p.packType = type;
        MPackDao::updateEntity(p);
    }
    static std::vector<int> ids(const ShopCoinRows::Items& items) {
        std::vector<int> out;
        for (const MPaymentItem& i : items)
            out.push_back(i.paymentItemId);
        return out;
    }
    std::vector<int> normal() const {
        ShopCoinRows::Items out;
        shop.findPaymentItem(shop.getPlatformTypeList(), out);
        return ids(out);
    }
    std::vector<int> beginner() const {
        ShopCoinRows::Items out;
        shop.findBeginnerPaymentItem(shop.getPlatformTypeBeginnerList(), out);
        return ids(out);
    }
    std::vector<int> packs() const {
        ShopCoinRows::Items out;
        shop.findPackPaymentItem(shop.getPlatformTypePackList(), out);
        return ids(out);
    }
    ShopCoinBase shop;
};

// A catalogue of a hundred thousand coin items: the rows of the table the shop builds from
// it are worked out without a walk over the items per row (which took minutes), and the
// table shows no more than a coin table holds.
TEST_F(ShopCoinBaseTest, AHundredThousandItemsMakeATableInLinearTime) {
    constexpr int kCount = 100000;
    for (int i = 1; i <= kCount; ++i)
        item(i, 2, i == kCount ? 50 : 0, i);
    sale(50, 2, "2026-03-10 12:00:00", "2026-03-20 00:00:00", 1);
    const auto start = std::chrono::steady_clock::now();
    ShopCoinBase base;
    ShopCoinRows::Items normal;
    base.findPaymentItem(base.getPlatformTypeList(), normal);
    ASSERT_EQ(normal.size(), static_cast<std::size_t>(kCount));
    const bool saleRow = shopcoinrow::hasNormalSaleRow(normal);
    EXPECT_TRUE(saleRow);
    const ShopCoinRows::Items none;
    std::int64_t items = 0;
    for (std::int64_t row = 0; row < kCount + 3; ++row)
        items +=
            ShopCoinRows::listItemTypeByIdx(row, none, none, normal, saleRow) == shopcoinrow::kRowNormalItem;
    EXPECT_EQ(items, kCount);
    EXPECT_EQ(ShopCoinRows::fitIdx(kCount + 1, none, none, normal, saleRow), kCount - 1);

    ShopCoinRows rows(ShopCoinRows::Look{"", false, true, false});
    rows.build(base, false, 0);
    EXPECT_EQ(rows.normal.size(), static_cast<std::size_t>(kCount)) << "every item the rules give is offered";
    const std::int64_t count = rows.rowCount();
    float height = 0.f;
    for (std::int64_t row = 0; row < count; ++row)
        height += rows.rowSize(row).height;
    EXPECT_GT(height, 0.f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(ShopCoinBaseTest, AnOpenSaleStandsInForItsParentUntilItIsBoughtOut) {
    item(1, 2, 0, 2);
    item(2, 2, 0, 3);
    item(3, 2, 0, 4, 0, 0, 2); // a month card: never in the coin list
    item(10, 2, 50, 1, 1);     // the sale of item 1
    sale(50, 2, "2026-03-10 12:00:00", "2026-03-20 00:00:00", 1);
    EXPECT_EQ(normal(), (std::vector<int>{10, 2})) << "the sale from its first second on";
    at("2026-03-20 00:00:00");
    EXPECT_EQ(normal(), (std::vector<int>{10, 2})) << "and at its last second";
    EXPECT_EQ(shop.findNowSale(), nullptr) << "the running sale ends before its end date";
    at("2026-03-15 00:00:00");
    ASSERT_NE(shop.findNowSale(), nullptr);
    EXPECT_EQ(shop.findNowSale()->saleId, 50);
    bought(50, 2);
    EXPECT_EQ(normal(), (std::vector<int>{1, 2})) << "bought out: the parent is back";
    at("2026-03-20 00:00:01");
    bought(50, 0);
    EXPECT_EQ(normal(), (std::vector<int>{1, 2})) << "outside the window: the parent";

    ShopCoinRows::Items cards;
    shop.findMonthCardPaymentItem(shop.getPlatformTypeList(), cards);
    EXPECT_EQ(ids(cards), (std::vector<int>{3}));
}

TEST_F(ShopCoinBaseTest, BeginnerItemsLastAsLongAsTheTermAndFollowTheirChain) {
    item(20, 22, 60, 1);
    item(21, 22, 61, 2); // offered once sale 60 is bought out
    item(22, 22, 0, 3);  // no sale: never offered
    item(23, 22, 99, 4); // a sale without row: never offered
    sale(60, 1);
    sale(61, 1, "", "", 0, 60);
    setting("beginner_term_hour", "24");
    at("2026-03-02 09:59:59");
    EXPECT_EQ(beginner(), (std::vector<int>{20}));
    bought(60, 1);
    EXPECT_EQ(beginner(), (std::vector<int>{21}));
    at("2026-03-02 10:00:00");
    EXPECT_TRUE(beginner().empty()) << "the term is over at its end";
    for (const char* hours : {"0", "-3"}) {
        setting("beginner_term_hour", hours);
        at("2030-01-01 00:00:00");
        EXPECT_EQ(beginner(), (std::vector<int>{21})) << hours << ": the term never ends";
    }
}

TEST_F(ShopCoinBaseTest, PackKindsDecideWhoIsOffered) {
    const struct {
        int packType;
        bool returning;
        bool offered;
    } cases[] = {
        {0, false, true},    {1, false, true}, // inside the (endless) beginner term
        {998, false, false}, {998, true, false}, {999, false, false}, {999, true, true},
    };
    sale(70, 1, "2026-03-01 00:00:00", "2026-04-01 00:00:00", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packType << " returning " << c.returning);
        MPackDao::destroyInstance();
        pack(7, c.packType);
        item(30, 2, 70, 1, 0, 7);
        shop.setThisIsReturnAccount(c.returning ? 1 : 0);
        EXPECT_EQ(packs(), c.offered ? std::vector<int>{30} : std::vector<int>{});
    }
    shop.setThisIsReturnAccount(0);
    EXPECT_EQ(ShopCoinBase().getThisIsReturnAccount(), 0) << "a fresh screen hides returning packs";
    MPackDao::destroyInstance();
    pack(7, 0);
    bought(70, 1);
    EXPECT_TRUE(packs().empty()) << "bought as often as the sale allows";
    item(31, 2, 0, 1, 0, 8);
    EXPECT_TRUE(packs().empty()) << "a pack without its rows is skipped";
}

// Only a sale of term flag 1 has a window; a pack sale of another flag is offered whatever
// its dates say. A chained pack waits while the sale before it has purchases left.
TEST_F(ShopCoinBaseTest, PackSaleWindowAndChain) {
    pack(7, 0);
    const struct {
        const char* name;
        int termFlg;
        const char *start, *end, *now;
        bool offered;
    } cases[] = {
        {"flag 0, no dates", 0, "", "", "2026-03-10 12:00:00", true},
        {"flag 0, dates past", 0, "2026-01-01 00:00:00", "2026-02-01 00:00:00", "2026-03-10 12:00:00", true},
        {"flag 1, first second", 1, "2026-03-10 12:00:00", "2026-03-20 00:00:00", "2026-03-10 12:00:00",
         true},
        {"flag 1, last second", 1, "2026-03-10 12:00:00", "2026-03-20 00:00:00", "2026-03-20 00:00:00", true},
        {"flag 1, a second late", 1, "2026-03-10 12:00:00", "2026-03-20 00:00:00", "2026-03-20 00:00:01",
         false},
        {"flag 1, a second early", 1, "2026-03-10 12:00:00", "2026-03-20 00:00:00", "2026-03-10 11:59:59",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sale(70, 1, c.start, c.end, c.termFlg);
        item(30, 2, 70, 1, 0, 7);
        at(c.now);
        EXPECT_EQ(packs(), c.offered ? std::vector<int>{30} : std::vector<int>{});
    }
    at("2026-03-10 12:00:00");
    sale(71, 1, "", "", 0, 70); // after sale 70
    item(31, 2, 71, 2, 0, 7);
    sale(70, 1);
    EXPECT_EQ(packs(), (std::vector<int>{30})) << "the chained pack waits";
    bought(70, 1);
    EXPECT_EQ(packs(), (std::vector<int>{31})) << "sale 70 bought out";
    sale(72, 1, "", "", 0, 99); // names a sale without row
    item(32, 2, 72, 3, 0, 7);
    EXPECT_EQ(packs(), (std::vector<int>{31, 32}));
}

// The three sale lists name each open sale once, in the order its first item is met, each
// from its own rows: beginner sales only inside the term and without a window, normal and
// pack sales inside their window with purchases left.
TEST_F(ShopCoinBaseTest, SaleListsNameEachOpenSaleOnceFromTheirOwnRows) {
    auto saleIds = [](const std::vector<MSale>& sales) {
        std::vector<int> out;
        for (const MSale& s : sales)
            out.push_back(s.saleId);
        return out;
    };
    sale(50, 1, "2026-03-10 12:00:00", "2026-03-20 00:00:00", 1); // windowed
    sale(51, 1);                                                  // no window
    sale(52, 1);                                                  // bought out below
    sale(60, 1, "2026-01-01 00:00:00", "2026-01-02 00:00:00", 1); // beginner: its window is ignored
    bought(52, 1);
    item(1, 2, 51, 1); // normal rows
    item(2, 2, 50, 2);
    item(3, 2, 51, 3); // sale 51 again
    item(4, 2, 52, 4);
    item(5, 2, 99, 5); // no sale row
    item(6, 22, 60, 6);
    item(7, 2, 50, 7, 0, 8);              // a pack of sale 50
    item(8, 22, 51, 8, 0, 9);             // a beginner pack of sale 51
    setting("beginner_term_hour", "240"); // to 2026-03-11 10:00
    const struct {
        const char* name;
        const char* now;
        std::vector<int> beginner, normal, pack;
    } cases[] = {
        {"inside the term, sale 50 open", "2026-03-10 12:00:00", {60}, {51, 50}, {50, 51}},
        {"at the window's last second", "2026-03-20 00:00:00", {}, {51, 50}, {50}},
        {"the window over", "2026-03-20 00:00:01", {}, {51}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.now);
        EXPECT_EQ(saleIds(PaymentSalesLogic::findBeginnerSaleList()), c.beginner);
        EXPECT_EQ(saleIds(PaymentSalesLogic::findNormalSaleList()), c.normal);
        EXPECT_EQ(saleIds(PaymentSalesLogic::findPackSaleList()), c.pack);
    }
}

// A month card is missing from its list while an open sale item names it as parent.
TEST_F(ShopCoinBaseTest, AMonthCardOnSaleLeavesItsList) {
    item(3, 2, 0, 1, 0, 0, 2);
    item(11, 2, 50, 2, 3); // its sale
    sale(50, 1);
    ShopCoinRows::Items cards;
    shop.findMonthCardPaymentItem(shop.getPlatformTypeList(), cards);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(normal(), (std::vector<int>{11})) << "the sale is offered in the coin list";
    bought(50, 1);
    shop.findMonthCardPaymentItem(shop.getPlatformTypeList(), cards);
    EXPECT_EQ(ids(cards), (std::vector<int>{3}));
}

TEST_F(ShopCoinBaseTest, RowsOfTheCoinTable) {
    sale(80, 5);
    auto items = [](int n, int saleId = 0) {
        ShopCoinRows::Items v(static_cast<std::size_t>(n));
        for (MPaymentItem& i : v)
            i.saleId = saleId;
        return v;
    };
    using K = shopcoinrow::Kind;
    const struct {
        const char* name;
        int p, b, n;
        bool sale;
        std::vector<int> kinds;
        std::vector<int> positions;
    } cases[] = {
        {"empty", 0, 0, 0, false, {K::kRowClosing, K::kRowClosing}, {0, 0}},
        {"packs only",
         2,
         0,
         0,
         false,
         {K::kRowTitle, K::kRowPack, K::kRowPack, K::kRowClosing},
         {0, 0, 1, 0}},
        {"beginner only",
         0,
         2,
         0,
         false,
         {K::kRowTitle, K::kRowBeginnerSale, K::kRowBeginnerItem, K::kRowBeginnerItem, K::kRowClosing},
         {0, 0, 0, 1, 0}},
        {"normal without sale",
         0,
         0,
         2,
         false,
         {K::kRowSeparator, K::kRowNormalItem, K::kRowNormalItem, K::kRowClosing},
         {0, 0, 1, 0}},
        {"everything",
         2,
         1,
         3,
         true,
         {K::kRowTitle, K::kRowPack, K::kRowPack, K::kRowSpacer, K::kRowBeginnerSale, K::kRowBeginnerItem,
          K::kRowSeparator, K::kRowNormalSale, K::kRowNormalItem, K::kRowNormalItem, K::kRowNormalItem,
          K::kRowClosing, K::kRowClosing},
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopCoinRows::Items p = items(c.p), b = items(c.b), n = items(c.n, c.sale ? 80 : 0);
        for (std::size_t r = 0; r < c.kinds.size(); ++r) {
            EXPECT_EQ(ShopCoinBase::listItemTypeByIdx(static_cast<std::int64_t>(r), b, p, n), c.kinds[r])
                << r;
            EXPECT_EQ(ShopCoinBase::fitIdx(static_cast<std::int64_t>(r), b, p, n), c.positions[r]) << r;
        }
        EXPECT_EQ(ShopCoinBase::listItemTypeByIdx(-1, b, p, n), K::kRowClosing);
    }
    std::vector<MPaymentItem> two(2);
    const std::vector<MPaymentItem*> vip{&two[0], &two[1]};
    EXPECT_EQ(ShopCoinBase::listItemVipCardTypeByIdx(1, vip), K::kRowPack);
    EXPECT_EQ(ShopCoinBase::listItemVipCardTypeByIdx(2, vip), K::kRowClosing);
    EXPECT_EQ(ShopCoinBase::fitVipCardIdx(5, vip), 0);
}

TEST_F(ShopCoinBaseTest, TheMonthlyLimitOfTheAgeBand) {
    for (const MPaymentAgeLimit& band : {MPaymentAgeLimit{1, 0, 15, 5000}, MPaymentAgeLimit{2, 15, 17, 10000},
                                         MPaymentAgeLimit{3, 18, 19, 0}})
        MPaymentAgeLimitDao::updateEntity(band);
    // In March 2026 a player born in March 2011 is still 14; the birth month counts as not yet had.
    const struct {
        const char* birth;
        int limit;
    } cases[] = {
        {"201103", 5000},  {"201102", 10000}, // 15: both bands hold, the later one wins
        {"200803", 10000}, {"200802", 0},     // 17, then 18: a band whose limit is 0
        {"200001", 0},                        // no band: no limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        TAccount account = TAccountDao::selectById(kAccount);
        account.birthYearMonth = c.birth;
        TAccountDao::updateEntity(account);
        EXPECT_EQ(PaymentSalesLogic::getPaymentLimitAmount(), c.limit);
    }
}

TEST_F(ShopCoinBaseTest, TheGateGreysWhatPassesTheMonthAndDropsWhatPassesTheLimit) {
    const struct {
        int limit, month;
        std::int64_t amount;
        bool greyed, listed;
    } cases[] = {
        {3000, 2500, 500, false, true},
        {3000, 2500, 501, true, true},
        {3000, 2500, 3001, true, false},
        {3000, 0, 3000, false, true},
        {0, 999999, 5000, false, true},             // 0: no limit at all
        {3000, 2147483000, 1000, true, true},       // no wrap of the sum
        {2147483647, 2147483000, 1000, true, true}, // the highest limit: the sum passes it, no wrap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.month << " " << c.amount);
        EXPECT_EQ(ShopCoinRows::isPaymentItemLimitOver(c.limit, c.month, c.amount), c.greyed);
        ShopCoinRows::Items list(1);
        list[0].amount = c.amount;
        ShopCoinRows::filterPaymentItemByLimit(list, c.limit);
        EXPECT_EQ(list.size(), c.listed ? 1u : 0u);
    }
}

// An item above the month's limit is dropped before the sale terms are summed: its sale
// picks no banner for the items that stay.
TEST_F(ShopCoinBaseTest, TheSaleTermsCountOnlyTheItemsLeftUnderTheLimit) {
    item(1, 2, 0, 1, 0, 0, 1, 100);
    item(2, 2, 60, 2, 0, 0, 1, 5000);
    sale(60, 5);
    MSale withTerm = MSaleDao::selectById(60);
    withTerm.showTerm = 1;
    MSaleDao::updateEntity(withTerm);
    const struct {
        bool gate;
        std::size_t listed;
        int terms;
    } cases[] = {{false, 2u, 1}, {true, 1u, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gate);
        ShopCoinRows rows(ShopCoinRows::Look{"", false, true, false});
        rows.build(shop, c.gate, 3000);
        EXPECT_EQ(rows.normal.size(), c.listed);
        EXPECT_EQ(rows.saleTermCount, c.terms);
    }
}

TEST_F(ShopCoinBaseTest, TheMonthBeginsAtLocalMidnightOfItsFirstDay) {
    at("2026-03-31 23:30:00");
    EXPECT_EQ(ShopCoinBase::getBeginMonthDate(), DateUtil::timeValueOf("2026-03-01 00:00:00"));
}

} // namespace
