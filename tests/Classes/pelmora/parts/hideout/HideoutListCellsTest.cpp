// The hideout list cells from their layouts in the game's resources: record player rows
// joined into one panel with the chosen row lit, wardrobe tiles by their group's marks (the
// no-clothes tile, an unknown group, the chosen tile taking no tap), and the gacha cells that
// show a clothes reward through the tile.
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Builds the hideout cells from the real layout resources, feeds them data and reads back the
// visibility, opacity and colour of named layout objects. SetUp adds the resources directory to
// the search path, and TearDown drops the DAO singletons so that master rows written by one test
// do not reach the next. A tile gets its marks by its group id from those tables, so the rows are
// written before setData is called. The record player row instead keeps a shared record, which its
// test changes in place before asking for a redraw.
class HideoutListCellsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the path becomes "./resources/", so the test must then run from the
        // source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    void TearDown() override {
        MHideoutClothesGroupDao::destroyInstance();
        MHideoutPrinceActionDao::destroyInstance();
        MHideoutPrincePresentDao::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // An object the layout lacks counts as not shown, so a false result does not prove that the
    // name exists.
    static bool shown(PartsBaseObj* parts, const char* member) {
        engine::Node* n = parts->getObject(member);
        return n && n->isVisible();
    }
    static void group(std::int64_t id, int addLimit) {
        MHideoutClothesGroup g;
        g.hideoutClothesGroupId = id;
        g.addLimitDearnessLevel = addLimit;
        g.displayClothesName = "Coat";
        g.clothesImageId = "clothes_1.png";
        MHideoutClothesGroupDao::updateEntity(g);
    }
};

TEST_F(HideoutListCellsTest, RecordPlayerRowsJoinIntoOnePanel) {
    struct Case {
        bool top, last;
        bool middle, topLook, lastLook;
    } cases[] = {
        {true, true, false, true, false}, // a list of one row: the top look only
        {true, false, false, true, false},
        {false, false, true, false, false},
        {false, true, false, false, true},
    };
    for (const Case& c : cases) {
        // The trace reads as two digits, top then last: "10" is the first of several rows.
        SCOPED_TRACE(std::to_string(c.top) + std::to_string(c.last));
        HideoutRecordPlayerItem* row = HideoutRecordPlayerItem::createFromCcb();
        ASSERT_NE(row, nullptr);
        auto data = std::make_shared<HideoutRecordPlayerItemData>();
        data->title = "Waltz";
        data->isTop = c.top;
        data->isLast = c.last;
        row->setDispData(data);
        EXPECT_EQ(shown(row, "_background"), c.middle);
        EXPECT_EQ(shown(row, "_topBackgroundNode"), c.topLook);
        EXPECT_EQ(shown(row, "_lastBackgroundNode"), c.lastLook);
        // The owner chooses the row in the shared record and asks for a redraw.
        EXPECT_EQ(row->getObject("_background")->getOpacity(), 255);
        data->isSelected = true;
        row->updateSelfData();
        // The chosen look is set on whichever background is visible or not: for a top row
        // _background is hidden, yet its opacity still drops from 255 to 76.
        EXPECT_EQ(row->getObject("_background")->getOpacity(), 76);
        EXPECT_EQ(row->getObject("_topBackground")->getColor(), engine::Color3B(255, 255, 255));
        // Clearing the flag must bring the plain colour back, or a row once chosen would stay lit.
        data->isSelected = false;
        row->updateSelfData();
        EXPECT_EQ(row->getObject("_topBackground")->getColor(), engine::Color3B(228, 218, 154));
    }
}

TEST_F(HideoutListCellsTest, WardrobeTilesShowTheirGroupsMarks) {
    // The two groups are opposites: 5 has a level limit and an action, 6 has neither but has a
    // present. Each mark is therefore checked once shown and once hidden.
    group(5, 2);
    group(6, 0);
    MHideoutPrinceAction action;
    action.hideoutPrinceActionId = "a1";
    action.hideoutClothesGroupId = 5;
    MHideoutPrinceActionDao::updateEntity(action);
    MHideoutPrincePresent present;
    present.hideoutPrincePresentId = "p1";
    // The present points at its trigger by type and id together; the id alone would not say that 6
    // is a clothes group.
    present.triggerObjectType = GameObjectType::HideoutClothesGroup;
    present.triggerObjectId = 6;
    MHideoutPrincePresentDao::updateEntity(present);

    struct Case {
        std::int64_t group;
        bool level, gift, speak;
    } cases[] = {{5, true, false, true}, {6, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        HideoutClothesTableViewItem* tile = HideoutClothesTableViewItem::createFromCcb(nullptr);
        ASSERT_NE(tile, nullptr);
        tile->setData(c.group, false);
        ASSERT_NE(tile->getData(), nullptr);
        EXPECT_TRUE(shown(tile, "_normalItem"));
        EXPECT_FALSE(shown(tile, "_unequipItem"));
        EXPECT_EQ(shown(tile, "_levelIconImage"), c.level);
        EXPECT_EQ(shown(tile, "_presentIconImage"), c.gift);
        EXPECT_EQ(shown(tile, "_speakIconImage"), c.speak);
        EXPECT_FALSE(shown(tile, "_selectedNode"));
        EXPECT_TRUE(tile->isLongTapEnabled());
    }
    // A group the table does not hold leaves the tile as it was.
    HideoutClothesTableViewItem* tile = HideoutClothesTableViewItem::createFromCcb(nullptr);
    ASSERT_NE(tile, nullptr);
    tile->setData(5, true);
    // Both arguments must be ignored here: had the false been applied on its own, the chosen mark
    // of group 5 would go out.
    tile->setData(99, false);
    EXPECT_EQ(tile->getData()->hideoutClothesGroupId, 5);
    EXPECT_TRUE(shown(tile, "_selectedNode"));
    // The no-clothes tile: its own look, a tap but no long press.
    auto none = std::make_shared<HideoutClothesTableViewItemData>();
    none->isUnequip = true;
    tile->setData(none);
    EXPECT_TRUE(shown(tile, "_unequipItem"));
    EXPECT_FALSE(shown(tile, "_normalItem"));
    EXPECT_FALSE(tile->isLongTapEnabled());
    EXPECT_TRUE(tile->isButtonEnabled());
}

TEST_F(HideoutListCellsTest, TheChosenTileTakesNoTap) {
    group(5, 1);
    int taps = 0;
    // The tile is given a raw pointer, so the test holds the delegate itself to keep the callback
    // valid for its whole length.
    engine::RefPtr<ThumbnailViewItemDelegate> delegate(ThumbnailViewItemDelegate::create());
    delegate->onTap = [&](ThumbnailViewItem*, int, int) { ++taps; };
    HideoutClothesTableViewItem* tile = HideoutClothesTableViewItem::createFromCcb(delegate.get());
    ASSERT_NE(tile, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(tile->getObject("btn_select"));
    ASSERT_NE(button, nullptr);
    tile->btnEvent(button); // no data yet
    tile->setData(5, true);
    tile->btnEvent(button);
    // One check covers both presses above, the one without data and the one on the chosen tile.
    EXPECT_EQ(taps, 0);
    // The same button on the same tile now counts, which shows that the silence before came from
    // the chosen state.
    tile->setData(5, false);
    tile->btnEvent(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(HideoutListCellsTest, AGachaExchangeCellShowsAClothesRewardThroughTheTile) {
    group(5, 1);
    auto* cell =
        dynamic_cast<GachaCellExchangeStory*>(PartsBase::loadUI(GachaCellExchangeStory::kItemLayout));
    ASSERT_NE(cell, nullptr);
    // The entry's objectId becomes the tile's group id, so group 5 has to be in the table before
    // setDispData runs.
    engine::ValueMap entry{
        {"objectType", engine::Value(26)}, {"objectId", engine::Value(5)}, {"rewardCount", engine::Value(1)}};
    cell->setDispData(entry, true);
    // The cast also checks that the layout loader built the nested object as the tile's own class
    // and not as a plain node.
    auto* tile = dynamic_cast<HideoutClothesTableViewItem*>(cell->getObject("hideout_cloth_item"));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isVisible());
    ASSERT_NE(tile->getData(), nullptr);
    EXPECT_EQ(tile->getData()->hideoutClothesGroupId, 5);
    EXPECT_FALSE(shown(cell, "img_item"));
}

} // namespace
