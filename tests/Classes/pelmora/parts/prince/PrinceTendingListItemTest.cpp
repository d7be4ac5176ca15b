// The tending item cell from its layout: use or buy by what the player holds, the grey of
// items that cannot move the balance, and which callback the button runs.
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Builds tending cells for one account and checks the mode, button, colour and effect text they
// take from the item, the tended card and the saved rows. The helpers save held counts and shop
// prices, cell() puts a cell in the scene with three callbacks that each write a word to fired,
// and the tests press the button and read that word. Rows have to be saved before cell() is
// called, since the mode is checked straight after it.
constexpr std::int64_t kAccount = 100001;

class PrinceTendingListItemTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        PrincePartsFixture::TearDown();
    }
    static MItem item(std::int64_t id, int type, int param) {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.param = param;
        i.itemName = "item" + std::to_string(id);
        return i;
    }
    static void held(std::int64_t id, int num) {
        TUserItem row;
        row.accountId = kAccount;
        row.itemId = id;
        row.num = num;
        TUserItemDao::updateEntity(row);
    }
    // One id serves as shop item, unit and object id. The shop row leads from the item to its
    // unit, and the unit holds the price, so both rows are needed for a sale.
    static void onSale(std::int64_t id, int price) {
        MShopItem shop;
        shop.shopItemId = static_cast<int>(id);
        shop.shopItemUnitId = static_cast<int>(id);
        shop.objectId = id;
        MShopItemDao::updateEntity(shop);
        MShopItemUnit unit;
        unit.shopItemUnitId = static_cast<int>(id);
        unit.coin = price;
        MShopItemUnitDao::updateEntity(unit);
    }
    static TUserCard prince(int sun, int moon) {
        TUserCard c;
        c.userCardId = 1002;
        c.characterSun = sun;
        c.characterMoon = moon;
        return c;
    }
    // Returns null if the layout gives no cell, for the caller to assert on. The caller also
    // removes the cell from the scene when done.
    PrinceTendingListItem* cell(const MItem& shown, const TUserCard& tended) {
        PrinceTendingListItem* c = PrinceTendingListItem::createFromFile();
        if (!c) return nullptr;
        scene->addChild(c);
        c->setDispData(shown, tended, nullptr);
        c->setCallbackOnUse([this](PrinceTendingListItem*) { fired = "use"; });
        c->setCallbackOnBuy([this](PrinceTendingListItem*) { fired = "buy"; });
        c->setCallbackOnLack([this](PrinceTendingListItem*) { fired = "lack"; });
        return c;
    }
    // Judges by the red channel alone: 128 counts as grey.
    static bool grey(PrinceTendingListItem* c) { return c->getObject("btn_select")->getColor().r == 128; }
    // The last callback that ran; empty means none did, so it is cleared before each case.
    std::string fired;
};

TEST_F(PrinceTendingListItemTest, TheButtonUsesBuysOrReportsTheLack) {
    TCoin coins;
    coins.accountId = kAccount;
    coins.coin = 60;
    // Both kinds of coin count towards a price: 60 + 40 = 100 just pays for item 2 at 100 and
    // falls one short of item 3 at 101.
    coins.fCoin = 40;
    TCoinDao::updateEntity(coins);
    held(1, 2);
    held(2, 0); // a row kept at 0: bought, not used
    onSale(2, 100);
    onSale(3, 101);
    struct Case {
        const char* what;
        std::int64_t id;
        int mode;
        bool button;
        const char* fired;
    };
    const Case cases[] = {
        {"held", 1, PrinceTendingListItem::MODE_USE, true, "use"},
        {"none left, priced at the coins", 2, PrinceTendingListItem::MODE_BUY, true, "buy"},
        {"one coin short", 3, PrinceTendingListItem::MODE_BUY, true, "lack"},
        {"not held, not on sale", 4, PrinceTendingListItem::MODE_BUY, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        PrinceTendingListItem* shown = cell(item(c.id, 1, 10), prince(0, 5));
        ASSERT_NE(shown, nullptr);
        // The mode doesn't tell the last three cases apart, as all are MODE_BUY; the callback and
        // the button's visibility do.
        EXPECT_EQ(shown->getMode(), c.mode);
        EXPECT_EQ(shown->getNodeVisible("node_select"), c.button);
        if (c.button) shown->invokeButtonEvent("btn_select");
        EXPECT_EQ(fired, c.fired);
        shown->removeFromParent();
    }
}

TEST_F(PrinceTendingListItemTest, ItemsThatCannotMoveTheBalanceAreGrey) {
    held(1, 1);
    struct Case {
        int sun, moon, type;
        bool grey;
    };
    // Equal values grey both types. At 4/5 type 1 stays active and type 2 is grey; at 6/5, with
    // the sun higher, type 2 is active.
    const Case cases[] = {
        {5, 5, 1, true}, {5, 5, 2, true}, {4, 5, 1, false}, {4, 5, 2, true}, {6, 5, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sun) + "/" + std::to_string(c.moon) + " type " +
                     std::to_string(c.type));
        PrinceTendingListItem* shown = cell(item(1, c.type, -2), prince(c.sun, c.moon));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(grey(shown), c.grey);
        const char* effect = c.type == 1 ? "02390" : "02392";
        // The expected text goes through the same language table and formatter, so this checks the
        // key chosen for the type and the number -2, not the wording.
        EXPECT_EQ(shown->getText("txt_effect"),
                  PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(effect), -2));
        shown->removeFromParent();
    }
}

} // namespace
