// The rows of the limited-item shop: the beginner and normal sections with their titles, the
// unit each row shows and the row heights; and the beginner cell's term line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/pelmora/Scene/shop/ShopLimitedItemLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "tests/support/EngineFixture.h"

namespace {

class ShopLimitedItemLayerTest : public EngineFixture {};

TEST_F(ShopLimitedItemLayerTest, SectionsTitlesAndRows) {
    const struct {
        const char* name;
        std::vector<int> coinTypes; // paymentCoinType of the units, in display order
        bool beginner;
        int extra;
        std::vector<int> heights;
        std::vector<int> titles;                  // rows that are titles
        std::vector<std::pair<int, int>> indexes; // row, unit
    } cases[] = {
        {"empty", {}, false, 2, {50, 70}, {}, {}},
        {"normal only", {0, 1}, false, 2, {35, 125, 125, 70}, {0}, {{1, 0}, {2, 1}}},
        {"both sections",
         {2, 2, 0, 0},
         true,
         3,
         {35, 125, 125, 35, 125, 125, 70},
         {0, 3},
         {{1, 0}, {2, 1}, {4, 2}, {5, 3}}},
        {"one beginner unit", {2}, true, 2, {35, 125, 70}, {0}, {{1, 0}}},
        {"beginners only", {2, 2}, true, 3, {35, 125, 125, 70, 70}, {0}, {{1, 0}, {2, 1}}},
        {"a normal unit first", {0, 2}, true, 3, {35, 35, 125, 125, 70}, {0, 1}, {{2, 0}, {3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopLimitedItemLayer* layer = ShopLimitedItemLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->itemList.clear();
        for (int type : c.coinTypes) {
            ConfigSalesShopList::ShopLimitedItemInfo unit;
            unit.paymentCoinType = type;
            layer->itemList.push_back(unit);
        }
        layer->hasBeginnerSection = c.beginner;
        layer->extraRowCount = c.extra;
        ASSERT_EQ(layer->numberOfCellsInTableView(nullptr), static_cast<ssize_t>(c.heights.size()));
        for (std::size_t row = 0; row < c.heights.size(); ++row) {
            EXPECT_EQ(layer->tableCellSizeForIndex(nullptr, row).height, c.heights[row]) << "row " << row;
            const bool title =
                std::find(c.titles.begin(), c.titles.end(), static_cast<int>(row)) != c.titles.end();
            EXPECT_EQ(layer->isTitle(row), title) << "row " << row;
        }
        for (const auto& [row, unit] : c.indexes)
            EXPECT_EQ(layer->getIndex(row), static_cast<std::size_t>(unit)) << row;
    }
}

TEST_F(ShopLimitedItemLayerTest, TheBeginnerTermLine) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    auto minutes = [texts](long long n) {
        return texts->getCNLang("02678") + PelmoraFormat::format(texts->getCNLang("02521"), n);
    };
    EXPECT_EQ(ShopLimitedItemBeginnerCell::termText(3601),
              texts->getCNLang("02677") + PelmoraFormat::format(texts->getCNLang("02520"), 1LL, 0LL));
    EXPECT_EQ(ShopLimitedItemBeginnerCell::termText(3600), minutes(60));
    EXPECT_EQ(ShopLimitedItemBeginnerCell::termText(59), minutes(0));
    EXPECT_EQ(ShopLimitedItemBeginnerCell::termText(-5), minutes(0));
}

} // namespace
