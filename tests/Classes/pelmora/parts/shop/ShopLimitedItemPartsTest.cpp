// The limited-item cell from its layout: a unit without its shop item leaves the cell as laid
// out, a long text takes the smaller font, the paid-only mark by the kind of payment; and the
// confirmation's price line by the kind of coins that pay.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Checks that the limited-item cell and its confirmation popup turn their input into the right
// labels, font and mark. The cell test stores one shop item in the shared MShopItemDao, loads a
// new cell for each case and passes it a unit, whose id decides whether that item is found. The
// popup test needs no stored item and compares with texts built from the same language table.
// TearDown empties the DAO so that no item reaches a later test.
class ShopLimitedItemPartsTest : public AppLayoutPartsFixture {
protected:
    void TearDown() override {
        MShopItemDao::getInstance()->resetEntities(nullptr, false, false);
        AppLayoutPartsFixture::TearDown();
    }
    // Gives null both when no node has the name and when the node is not a label.
    static engine::Label* label(engine::Node* part, const char* name) {
        return dynamic_cast<engine::Label*>(testsupport::findNamed(part, name));
    }
    // Counts whole characters, not bytes: 41 copies of a three-byte character make 123 bytes, so
    // the limit of 40 is tested on characters.
    static std::string repeated(const char* character, int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += character;
        return out;
    }
};

TEST_F(ShopLimitedItemPartsTest, TheCellByItsShopItemTextLengthAndPayment) {
    MShopItem item;
    item.shopItemId = 1;
    item.shopItemUnitId = 50;
    item.objectType = 1;
    MShopItemDao::updateEntity(item);
    const struct {
        const char* name;
        int unitId;
        int textChars; // of a three-byte character
        int coinType;
        bool filled, smallerFont, paidMark;
    } cases[] = {
        // The layout shows the mark; a unit without its shop item does not change it.
        {"no shop item for the unit", 77, 41, 0, false, false, true},
        {"40 characters keep the font", 50, 40, 0, true, false, false},
        {"41 characters take the smaller one", 50, 41, 0, true, true, false},
        {"paid coins only", 50, 1, 1, true, false, true},
        {"a beginner unit", 50, 1, 2, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cell =
            dynamic_cast<ShopLimitedItemNormalCell*>(PartsBase::loadUI(ShopLimitedItemNormalCell::kLayout));
        ASSERT_NE(cell, nullptr);
        engine::Label* detail = label(cell, "_itemDetailLabel");
        ASSERT_NE(detail, nullptr);
        // Read before setItemLabel, which may change the font; both size checks below start from
        // the layout's own value.
        const float layoutSize = detail->getSystemFontSize();
        ConfigSalesShopList::ShopLimitedItemInfo unit;
        unit.shopItemUnitId = c.unitId;
        unit.itemUnitName = "Unit";
        unit.itemUnitText = repeated("\xE3\x81\x82", c.textChars);
        unit.coin = 300;
        unit.paymentCoinType = c.coinType;
        cell->setItemLabel(unit);
        EXPECT_EQ(label(cell, "_itemNameLabel")->getString(), c.filled ? "Unit" : "");
        EXPECT_EQ(label(cell, "_itemPriceLabel")->getString(), c.filled ? "300" : "");
        EXPECT_EQ(detail->getString(), c.filled ? unit.itemUnitText : "");
        // The smaller size is the layout size less 2, cut to a whole number: 22.5 would give 20.
        // Comparing the result with the flag also proves that 40 characters do not get that size.
        EXPECT_EQ(detail->getTTFConfig().fontSize == static_cast<float>(static_cast<int>(layoutSize - 2)),
                  c.smallerFont);
        if (c.smallerFont) {
            // Line height comes from the original size, not the reduced one: a layout size of 24
            // gives font 22 and line height 48.
            EXPECT_FLOAT_EQ(detail->getLineHeight(), layoutSize * 2);
        }
        // Payment type 0 hides the mark once the item is found; the first case has type 0 too, yet
        // keeps it visible because the cell is left untouched.
        EXPECT_EQ(testsupport::findNamed(cell, "_purchased_label")->isVisible(), c.paidMark);
    }
}

TEST_F(ShopLimitedItemPartsTest, TheConfirmationsPriceLineByTheCoinsThatPay) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    for (bool bothCoins : {true, false}) {
        SCOPED_TRACE(bothCoins ? "either kind" : "paid only");
        // The popup is never added to a scene, so this reference keeps it alive through the
        // checks.
        engine::RefPtr<ShopLimitedItemConfirmPopup> popup(
            ShopLimitedItemConfirmPopup::createPopup(bothCoins));
        ASSERT_TRUE(popup);
        // The two amounts differ so that a swap would show: 300 belongs in the price line, 120 in
        // the coin line. The coin line's text is the same for both kinds of payment.
        popup->setDispData("Unit", 300, 120, "", bothCoins, false);
        EXPECT_EQ(label(popup.get(), "txt_title1_1")->getString(), "Unit");
        EXPECT_EQ(label(popup.get(), "txt_title1_2")->getString(),
                  PelmoraFormat::format(texts->getCNLang(bothCoins ? "02522" : "02523"), 300));
        EXPECT_EQ(label(popup.get(), "_coin")->getString(),
                  PelmoraFormat::format(texts->getCNLang("02524"), 120));
    }
}

} // namespace
