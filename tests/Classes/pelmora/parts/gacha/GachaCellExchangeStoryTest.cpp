/*
 * Builds exchange cells from entries shaped like server replies and checks the texts and groups
 * each one shows. makeCell() loads the layout, adds the cell to the scene and fills it from an
 * entry and an open flag. entry() supplies the fields common to all cases, and each test adds the
 * ones it is about. Names and descriptions come from the master data, so these must be stored
 * before the cell is filled.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

class GachaCellExchangeStoryTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaCellExchangeStory", BaseNodeLoader<GachaCellExchangeStory>::loader());
    }
    // Returns nullptr when the layout is not of the expected class. The cell stays in the scene
    // until a test removes it, so several can exist side by side.
    GachaCellExchangeStory* makeCell(const engine::ValueMap& entry, bool open) {
        auto* cell =
            dynamic_cast<GachaCellExchangeStory*>(PartsBase::loadUI(GachaCellExchangeStory::kStoryLayout));
        if (!cell) return nullptr;
        scene->addChild(cell);
        cell->setDispData(entry, open);
        return cell;
    }
    static engine::ValueMap entry(int type,
                                  std::initializer_list<std::pair<const char*, engine::Value>> more) {
        engine::ValueMap m;
        m["objectType"] = engine::Value(type);
        m["objectId"] = engine::Value(2001);
        m["rewardCount"] = engine::Value(1);
        m["objectCount"] = engine::Value(10);
        m["exchangeObjectId"] = engine::Value(1203);
        // Merged last, so a key in more also replaces the common value of the same name.
        for (const auto& [key, value] : more)
            m[key] = value;
        return m;
    }
};

TEST_F(GachaCellExchangeStoryTest, OpenAndClosedEntries) {
    // 10 allowed and 3 made leave 7. An entry with a limit shows the remaining group and has its
    // exchange text at height 20.
    GachaCellExchangeStory* limited = makeCell(
        entry(2, {{"maxExchangeCount", engine::Value(10)}, {"userExchangeCount", engine::Value(3)}}), true);
    ASSERT_NE(limited, nullptr);
    EXPECT_TRUE(limited->getNodeVisible("node_remain"));
    EXPECT_EQ(limited->getText("txt_remain"), "7 left");
    EXPECT_FLOAT_EQ(limited->getNodePositionY("txt_exchange"), 20);
    EXPECT_EQ(limited->getText("txt_required_cnt"), "x10");

    // Without "maxExchangeCount" there is no limit to count down from, so the whole group is
    // hidden instead of showing a number.
    GachaCellExchangeStory* unlimited = makeCell(entry(2, {}), true);
    EXPECT_FALSE(unlimited->getNodeVisible("node_remain"));

    engine::ValueMap first;
    first["needClearQuestText"] = engine::Value("Clear 1-1");
    engine::ValueMap second;
    second["needClearQuestText"] = engine::Value("Clear 1-2");
    // A closed entry of type 15 lists what has still to be cleared, one condition per line in list
    // order. It has a release date as well, yet the disabled group stays hidden.
    GachaCellExchangeStory* style =
        makeCell(entry(15, {{"needClearList",
                             engine::Value(engine::ValueVector{engine::Value(first), engine::Value(second)})},
                            {"nextReleaseDate", engine::Value("2027-02-03 04:05:06")}}),
                 false);
    EXPECT_EQ(style->getText("txt_condition"), "Clear 1-1\nClear 1-2");
    EXPECT_FALSE(style->getNodeVisible("node_disabled"));

    // The same date on a closed entry of type 2 does bring up the disabled group. The text stops
    // at the minutes, so "04:05:06" becomes "04:05".
    GachaCellExchangeStory* item =
        makeCell(entry(2, {{"nextReleaseDate", engine::Value("2027-02-03 04:05:06")}}), false);
    EXPECT_TRUE(item->getNodeVisible("node_disabled"));
    EXPECT_EQ(item->getText("txt_release_date"), "2027-02-03 04:05");
    EXPECT_FALSE(item->getNodeVisible("node_end_date"));

    // A clothes group: its description and its shown name.
    MHideoutClothesGroup group;
    // Must equal the entry's "objectId", 2001, since that is how the cell finds the group. For
    // type 26 the title is the display name.
    group.hideoutClothesGroupId = 2001;
    group.clothesText = "A coat for rain";
    group.displayClothesName = "Rain coat";
    MHideoutClothesGroupDao::updateEntity(group);
    GachaCellExchangeStory* clothes = makeCell(entry(26, {}), true);
    ASSERT_NE(clothes, nullptr);
    EXPECT_EQ(clothes->getText("txt_detail"), "A coat for rain");
    EXPECT_EQ(clothes->getText("txt_title"), "Rain coat");
}

// The remaining count is the difference of two reply numbers and stays within the int range.
TEST_F(GachaCellExchangeStoryTest, RemainingCountOfAnyReply) {
    // 5 of 5 still shows "0 left" instead of hiding the line. In the last row 2147483647 - (-1) is
    // 2147483648, one more than an int holds, so the result must stop at 2147483647 and not wrap
    // to a negative count.
    const struct {
        int limit, made;
        const char* remain;
    } cases[] = {
        {10, 3, "7 left"},
        {5, 5, "0 left"},
        {2147483647, -1, "2147483647 left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remain);
        GachaCellExchangeStory* cell = makeCell(entry(2, {{"maxExchangeCount", engine::Value(c.limit)},
                                                          {"userExchangeCount", engine::Value(c.made)}}),
                                                true);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getText("txt_remain"), c.remain);
        cell->removeFromParent();
    }
}

TEST_F(GachaCellExchangeStoryTest, ExchangeButtonHandsTheCellOver) {
    GachaCellExchangeStory* cell = makeCell(entry(2, {}), true);
    ASSERT_NE(cell, nullptr);
    // Collecting the pointers checks two things in one comparison: the callback ran once, and it
    // received this very cell.
    std::vector<GachaCellExchangeStory*> handedCells;
    cell->setCallbackOnExchange([&](GachaCellExchangeStory* c) { handedCells.push_back(c); });
    cell->invokeButtonEvent("btn_exchange");
    EXPECT_EQ(handedCells, std::vector<GachaCellExchangeStory*>{cell});
    // The cell does not lock its button after handing itself over, so the player can press it
    // again.
    EXPECT_TRUE(cell->getBtnEnable("btn_exchange"));
}
