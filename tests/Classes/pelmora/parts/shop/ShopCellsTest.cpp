// What the coin cells show of an item: the sale text's line breaks, the coin count and the
// marks by kind of item, and the grey of the buy button's holder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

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

class ShopCoinMenuItemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("1");
        cell = dynamic_cast<ShopCoinMenuItem*>(PartsBase::loadUI(ShopCoinMenuItem::kLayout));
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
    }
    void TearDown() override {
        MSaleDao::destroyInstance();
        TSaleBuyCountDao::destroyInstance();
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
    }
    std::string text(const char* member) const {
        auto* label = dynamic_cast<engine::Label*>(cell->getObject(member));
        return label ? label->getString() : "(none)";
    }
    bool visible(const char* member) const { return cell->getNodeVisible(member); }
    ShopCoinMenuItem* cell = nullptr;
};

TEST_F(ShopCoinMenuItemTest, MarksByKindOfItem) {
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
    EXPECT_EQ(text("_itemNumberLabel"), "65");
    EXPECT_FALSE(visible("_saleIcon"));
    EXPECT_FALSE(visible("_itemTrendLabel"));
    EXPECT_FALSE(visible("_nodeRemainCount"));

    item.saleId = 7;
    item.itemText = "one\\ntwo";
    cell->setItemLabel(item);
    EXPECT_TRUE(visible("_saleIcon"));
    EXPECT_EQ(text("_itemTrendLabel"), "one\ntwo");
    EXPECT_FALSE(visible("_nodeRemainCount"));

    item.platformType = 22; // a beginner item: its purchases left
    cell->setItemLabel(item);
    EXPECT_FALSE(visible("_saleIcon"));
    EXPECT_TRUE(visible("_beginnerIcon"));
    EXPECT_TRUE(visible("_nodeRemainCount"));
    EXPECT_FALSE(visible("_remainTime"));
}

TEST_F(ShopCoinMenuItemTest, GreyingTintsTheHolderAndItsChildrenOnce) {
    engine::Node* holder = cell->getObject("_nodeBuyButton");
    ASSERT_NE(holder, nullptr);
    ASSERT_FALSE(holder->getChildren().empty());
    cell->setGrayedOut(true);
    EXPECT_TRUE(cell->isGrayedOut());
    EXPECT_EQ(holder->getColor(), PartsBaseObj::_color3BGray);
    EXPECT_EQ(holder->getChildren().front()->getColor(), PartsBaseObj::_color3BGray);
    holder->setColor(engine::Color3B(1, 2, 3));
    cell->setGrayedOut(true);
    EXPECT_EQ(holder->getColor(), engine::Color3B(1, 2, 3)) << "the same flag again changes nothing";
    cell->setGrayedOut(false);
    EXPECT_EQ(holder->getChildren().front()->getColor(), PartsBaseObj::_color3BWhite);
}

} // namespace
