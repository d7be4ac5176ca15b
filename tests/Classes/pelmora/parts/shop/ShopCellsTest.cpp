// What the coin cells show of an item: the sale text's line breaks, the coin count and the
// marks by kind of item, and the grey of the buy button's holder; the pack cell's purchases left
// and sale period, and the VIP card row's purchase limit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"

namespace {

// In these literals \\n is two characters, a backslash and an n, and only that pair becomes a line
// break. With two backslashes before the n, the second one forms the pair and the first stays,
// giving a backslash and then a break.
TEST(ShopCellsTest, BackslashNPairsBecomeLineBreaks) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\nb\\nc", "a\nb\nc"}, {"plain", "plain"}, {"lone \\ and n", "lone \\ and n"},
        {"end\\", "end\\"},       {"\\\\n", "\\\n"},  {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shopcell::withLineBreaks(c.in), c.out) << c.in;
}

// The cells' layouts of resources/ for account 1.
class ShopCellFixture : public EngineFixture {
protected:
    // The class loaders must be registered before any layout is loaded, or the casts to the cell
    // classes would find no such cell. Account id 1 is the one the purchase and account rows of
    // the tests are stored under.
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable the resources are looked for below the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("1");
    }
};

class ShopCoinMenuItemTest : public ShopCellFixture {
protected:
    void SetUp() override {
        ShopCellFixture::SetUp();
        // The cast gives null if the layout is missing or builds another class. The fatal check
        // then ends SetUp, and the test body does not run.
        cell = dynamic_cast<ShopCoinMenuItem*>(PartsBase::loadUI(ShopCoinMenuItem::kLayout));
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
    }
    // Clears only the two tables that the fixture expects its tests to fill; a test that fills
    // others has to clear them itself.
    void TearDown() override {
        MSaleDao::destroyInstance();
        TSaleBuyCountDao::destroyInstance();
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    // A member that is missing or is no label gives "(none)", so a wrong name can't pass for a
    // label without text.
    std::string text(const char* member) const {
        auto* label = dynamic_cast<engine::Label*>(cell->getObject(member));
        return label ? label->getString() : "(none)";
    }
    bool visible(const char* member) const { return cell->getNodeVisible(member); }
    ShopCoinMenuItem* cell = nullptr;
};

// One cell is filled again and again, so setItemLabel must also hide the marks left by the item
// before, not just show the new ones.
TEST_F(ShopCoinMenuItemTest, MarksByKindOfItem) {
    // Three purchases allowed and one made leave 3 - 1 = 2, the number expected further down.
    MSale sale;
    sale.saleId = 7;
    sale.maxBuyCount = 3;
    MSaleDao::updateEntity(sale);
    TSaleBuyCount bought;
    bought.accountId = 1;
    bought.saleId = 7;
    bought.buyCount = 1;
    TSaleBuyCountDao::updateEntity(bought);

    MPaymentItem item;
    item.itemName = "60";
    item.num = 60;
    item.bonusNum = 5;
    item.dispAmount = "6";
    item.platformType = 2;
    cell->setItemLabel(item);
    // The label adds the bonus to the base count: 60 + 5 = 65.
    EXPECT_EQ(text("_itemNumberLabel"), "65");
    EXPECT_FALSE(visible("_saleIcon"));
    EXPECT_FALSE(visible("_itemTrendLabel"));
    EXPECT_FALSE(visible("_nodeRemainCount"));

    // The sale row was there from the start; the mark appears only now that the item names it.
    item.saleId = 7;
    item.itemText = "one\\ntwo";
    cell->setItemLabel(item);
    EXPECT_TRUE(visible("_saleIcon"));
    EXPECT_EQ(text("_itemTrendLabel"), "one\ntwo");
    EXPECT_FALSE(visible("_nodeRemainCount"));

    // Only the platform type changes. The item still names sale 7, yet the sale mark gives way to
    // the beginner mark.
    item.platformType = 22; // a beginner item: its purchases left
    cell->setItemLabel(item);
    EXPECT_FALSE(visible("_saleIcon"));
    EXPECT_TRUE(visible("_beginnerIcon"));
    EXPECT_TRUE(visible("_nodeRemainCount"));
    EXPECT_FALSE(visible("_remainTime"));
    const std::string left = CCINIParserManager::getInstance()->getCNLang("02505");
    EXPECT_EQ(text("_remainCount"), PelmoraFormat::format(left, 2)) << "no term: the sale's purchases left";

    // A term of 48 hours for a player who started 49 hours ago: over, nothing left to buy.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    MAppConfig term;
    term.name = "beginner_term_hour";
    term.val = "48";
    MAppConfigDao::updateEntity(term);
    TAccount account;
    account.accountId = 1;
    // Started 49 hours ago with a term of 48: the term ended an hour ago, so the count is 0
    // although the sale itself would still allow 2.
    account.startGameDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - 49 * 3600);
    TAccountDao::updateEntity(account);
    cell->setItemLabel(item);
    EXPECT_EQ(text("_remainCount"), PelmoraFormat::format(left, 0));
    // At 47 hours one hour of the term remains, and the count goes back to the sale's 3 - 1 = 2.
    account.startGameDate = DateUtil::format("%Y-%m-%d %H:%M:%S", now - 47 * 3600);
    TAccountDao::updateEntity(account);
    cell->setItemLabel(item);
    EXPECT_EQ(text("_remainCount"), PelmoraFormat::format(left, 2)) << "inside the term";
    // TearDown does not clear these two tables, and a leftover term would change the counts of
    // later tests.
    MAppConfigDao::destroyInstance();
    TAccountDao::destroyInstance();
}

TEST_F(ShopCoinMenuItemTest, GreyingTintsTheHolderAndItsChildrenOnce) {
    engine::Node* holder = cell->getObject("_nodeBuyButton");
    ASSERT_NE(holder, nullptr);
    // The checks below take front() of the children, which is undefined on an empty list.
    ASSERT_FALSE(holder->getChildren().empty());
    cell->setGrayedOut(true);
    EXPECT_TRUE(cell->isGrayedOut());
    EXPECT_EQ(holder->getColor(), PartsBaseObj::_color3BGray);
    EXPECT_EQ(holder->getChildren().front()->getColor(), PartsBaseObj::_color3BGray);
    // A colour that greying would never set serves as a marker: if the second call painted again,
    // the marker would be gone.
    holder->setColor(engine::Color3B(1, 2, 3));
    cell->setGrayedOut(true);
    EXPECT_EQ(holder->getColor(), engine::Color3B(1, 2, 3)) << "the same flag again changes nothing";
    cell->setGrayedOut(false);
    EXPECT_EQ(holder->getChildren().front()->getColor(), PartsBaseObj::_color3BWhite);
}

// ---- the pack cell

std::int64_t s_clock = 0;

// The clock stands still at a fixed noon, so the hours and minutes left come out the same on every
// run. It is a variable outside the class because the clock lambda captures nothing.
class ShopCoinPackItemCellTest : public ShopCellFixture {
protected:
    void SetUp() override {
        ShopCellFixture::SetUp();
        s_clock = DateUtil::timeValueOf("2026-06-15 12:00:00");
        // The device clock counts in milliseconds while s_clock holds seconds, hence the factor of
        // 1000.
        TimeSyncLogic::setDeviceClockForTesting([] { return s_clock * 1000; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Each lambda has a type of its own; the plus turns them into plain function pointers, so
        // that they fit in one list.
        for (auto* reset :
             {+[] { MSaleDao::destroyInstance(); }, +[] { TSaleBuyCountDao::destroyInstance(); },
              +[] { MPackDao::destroyInstance(); }, +[] { MAppConfigDao::destroyInstance(); },
              +[] { TAccountDao::destroyInstance(); }})
            reset();
        // The real clock is put back before the synced time is reset, so that later tests do not
        // run on the fixed noon.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::resetForTests();
        CCINIParserManager::destroyInstance();
        EngineFixture::TearDown();
    }
    // Builds a new cell on each call, so nothing shown for one case carries over to the next. The
    // result may be null, which callers check, and they also take the cell off the scene.
    ShopCoinPackItemCell* cell() {
        auto* c =
            dynamic_cast<ShopCoinPackItemCell*>(PartsBase::loadUI("ccbi/parts/shop/ShopCoinPackItemCell"));
        if (c) scene->addChild(c);
        return c;
    }
    static std::string text(ShopCoinPackItemCell* c, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(c->getObject(member));
        return label ? label->getString() : "(none)";
    }
    static std::string lang(const char* key) { return CCINIParserManager::getInstance()->getCNLang(key); }
    // The offset is in seconds from the fixed noon and negative for the past: at(-3600) is 11:00
    // on the same day.
    static std::string at(std::int64_t offset) {
        return DateUtil::format("%Y-%m-%d %H:%M:%S", s_clock + offset);
    }
};

// The count is shown while purchases are left of the 3. The period is hidden for pack types 999
// and 1000; a beginner pack shows whichever ends first, its term or its sale.
TEST_F(ShopCoinPackItemCellTest, PurchasesLeftAndThePeriodByKindOfPack) {
    // The sale ends 100 hours after the fixed noon. The beginner cases set their terms below and
    // above that, to 48 and 200 hours.
    const std::string saleEnd = at(100 * 3600);
    const std::string period = PelmoraFormat::format(
        lang("02511"), DateUtil::format("%Y/%m/%d %H:%M", DateUtil::timeValueOf(saleEnd)));
    const struct {
        const char* name;
        int packType;
        int platformType;
        int bought; // of 3
        int termHours;
        // Seconds since the player started. With 10 hours gone from a term of 48, 38 hours and 0
        // minutes are left, which is less than the sale's 100, so the time left is shown instead
        // of the end date.
        std::int64_t startedAgo;
        bool countShown;
        std::string count;
        bool periodShown;
        std::string periodText;
    } cases[] = {
        {"a returning pack used up", 999, 2, 3, 0, 0, false, "", false, ""},
        {"a returning pack with two left", 1000, 2, 1, 0, 0, true, PelmoraFormat::format(lang("02510"), 2),
         false, ""},
        {"a pack with one left", 1, 2, 2, 0, 0, true, PelmoraFormat::format(lang("02510"), 1), true, period},
        {"a pack used up keeps its period", 1, 2, 3, 0, 0, false, "", true, period},
        {"a beginner pack outlasting the term", 1, 22, 0, 48, 10 * 3600, true,
         PelmoraFormat::format(lang("02510"), 3), true, PelmoraFormat::format(lang("02512"), 38, 0)},
        {"a beginner pack ending within the term", 1, 22, 0, 200, 0, true,
         PelmoraFormat::format(lang("02510"), 3), true, period},
    };
    // Every case writes its rows under the same keys, so they replace those of the case before and
    // no clearing is needed in between.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MPack pack;
        pack.packId = 7;
        pack.packType = c.packType;
        MPackDao::updateEntity(pack);
        MSale sale;
        sale.saleId = 31;
        sale.maxBuyCount = 3;
        sale.endDate = saleEnd;
        MSaleDao::updateEntity(sale);
        TSaleBuyCount bought;
        bought.accountId = 1;
        bought.saleId = 31;
        bought.buyCount = c.bought;
        TSaleBuyCountDao::updateEntity(bought);
        MAppConfig term;
        term.name = "beginner_term_hour";
        term.val = std::to_string(c.termHours);
        MAppConfigDao::updateEntity(term);
        TAccount account;
        account.accountId = 1;
        account.startGameDate = at(-c.startedAgo);
        TAccountDao::updateEntity(account);
        // The item holds only the ids; the cell has to find the pack, the sale and the purchases
        // made through the tables filled above.
        MPaymentItem item;
        item.paymentItemId = 1;
        item.packId = 7;
        item.saleId = 31;
        item.platformType = c.platformType;
        ShopCoinPackItemCell* part = cell();
        ASSERT_NE(part, nullptr);
        part->dispItemInfo(item, false);
        EXPECT_EQ(part->getNodeVisible("_buyLimitedCountLabel"), c.countShown);
        // The text is compared only when the label is shown; what a hidden label holds is left
        // open.
        if (c.countShown) {
            EXPECT_EQ(text(part, "_buyLimitedCountLabel"), c.count);
        }
        EXPECT_EQ(part->getNodeVisible("_buyLimitedLabel"), c.periodShown);
        if (c.periodShown) {
            EXPECT_EQ(text(part, "_buyLimitedLabel"), c.periodText);
        }
        part->removeFromParent();
    }
}

// A limit of -1 means no limit, but 0 is a real one and must be shown as 0, not taken for
// unlimited.
TEST_F(ShopCoinPackItemCellTest, AVipCardRowShowsItsLimitOrNoLimit) {
    const struct {
        int limitBuy;
        bool countShown;
        std::string count;
        std::string noLimit;
    } cases[] = {{-1, false, "", "不限购买次数"}, {0, true, PelmoraFormat::format(lang("02510"), 0), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limitBuy);
        ShopCoinPackItemCell* part = cell();
        ASSERT_NE(part, nullptr);
        // Read before the cell is filled, so that the case with a limit can check that the
        // layout's own text was left alone.
        const std::string laidOut = text(part, "_itemLimitLabel");
        MPaymentItem item;
        item.limitBuy = c.limitBuy;
        part->dispVipCardItemInfo(&item);
        EXPECT_EQ(part->getNodeVisible("_buyLimitedCountLabel"), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(text(part, "_buyLimitedCountLabel"), c.count);
        }
        EXPECT_EQ(text(part, "_itemLimitLabel"), c.noLimit.empty() ? laidOut : c.noLimit);
        EXPECT_EQ(text(part, "btn_txt_buy"), "查看");
        part->removeFromParent();
    }
}

// ---- the sale banners

using ShopSaleBannerTest = ShopCoinPackItemCellTest; // its clock, texts and account

// The beginner banner's time left of the term: minutes up to an hour, hours and minutes above,
// 0 minutes once the term is over.
TEST_F(ShopSaleBannerTest, TheBeginnerBannerTellsTheTermLeftInHoursAboveAnHour) {
    // 3600 seconds is the last value told in minutes, as 60. One second more switches to hours:
    // 3601 gives 1 hour and 0 minutes, the odd second being dropped. A term that ended an hour ago
    // gives 0, not a negative number.
    const struct {
        std::int64_t left; // seconds of the 48 h term left
        std::string shown;
    } cases[] = {{3600, PelmoraFormat::format(lang("02514"), 60)},
                 {3601, PelmoraFormat::format(lang("02513"), 1, 0)},
                 {-3600, PelmoraFormat::format(lang("02514"), 0)}};
    MAppConfig term;
    term.name = "beginner_term_hour";
    term.val = "48";
    MAppConfigDao::updateEntity(term);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        TAccount account;
        account.accountId = 1;
        // Works back from the time left to the start: with 3600 seconds left of 48 hours, the
        // player started 47 hours ago.
        account.startGameDate = at(c.left - 48 * 3600);
        TAccountDao::updateEntity(account);
        auto* banner =
            dynamic_cast<ShopCoinSaleBeginnerInfo*>(PartsBase::loadUI(ShopCoinSaleBeginnerInfo::kLayout));
        ASSERT_NE(banner, nullptr);
        scene->addChild(banner);
        // A default sale is enough, since the expected times follow from the term and the
        // account's start alone.
        banner->setDispData(MSale());
        auto* label = dynamic_cast<engine::Label*>(banner->getObject("_saleTimeLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shown);
        banner->removeFromParent();
    }
}

// One tap on the banner reports once; another button only closes it; nothing while it moves.
TEST_F(ShopSaleBannerTest, ABannerReportsATapOnItsBannerOnlyAndNothingWhileMoving) {
    // The two results are separate: another button reports no tap but is disabled all the same,
    // while a moving banner ignores the press and leaves its button enabled.
    const struct {
        const char* name;
        const char* button;
        bool moving;
        int taps;
        bool disabled;
    } cases[] = {{"the banner", "btn_banner", false, 1, true},
                 {"another button", "btn_other", false, 0, true},
                 {"the banner while moving", "btn_banner", true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* banner = ShopCoinSaleInfo::create();
        scene->addChild(banner);
        int taps = 0;
        banner->onTap = [&taps] { ++taps; };
        banner->setIsMovePage(c.moving);
        engine::ControlButton* button = engine::ControlButton::create();
        // The bare button has nothing but a name, and that name is what sets the first two cases
        // apart.
        button->setName(c.button);
        banner->addChild(button);
        // The handler is called directly, as a finished touch would call it, so no touch has to be
        // simulated.
        banner->btnEvent(button, PartsBase::kTouchUpInside);
        EXPECT_EQ(taps, c.taps);
        // A disabled button takes no further touches, which keeps a quick second tap from being
        // reported too.
        EXPECT_EQ(!button->isEnabled(), c.disabled);
        banner->removeFromParent();
    }
}

} // namespace
