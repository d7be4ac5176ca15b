// The list cell: what each kind of present shows (a table), the extras a recycled cell drops,
// the orb's sender line, and the list box's cells (the list read as it is at each cell), scroll bar and
// kept scroll position.
#include "Classes/pelmora/parts/present/PresentListItem.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

namespace {

using presentpartstest::PartsTest;

class PresentListItemTest : public PartsTest {
protected:
    PresentListItem* item() {
        PresentListItem* made = PresentListItem::createNode();
        addToScene(made);
        return made;
    }
    static ConfigPresent::PresentInfo info(const std::string& json) {
        return testsupport::TestAccess::presentInfoFrom<ConfigPresent::PresentInfo>(mapOf(json));
    }
};

TEST_F(PresentListItemTest, EachKindShowsItsView) {
    MCard card;
    card.cardId = 10001;
    card.name = "Prince";
    MCardDao::updateEntity(card);
    struct Case {
        const char* present;
        const char* name; // "_cardNameLabel"
        bool stars, attr;
        float scale;
    } cases[] = {
        {R"({"objectType":1,"objectId":10001,"name":"Prince","cardRarity":4,"count":1})", "Prince", true,
         true, 0.9f},
        {R"({"objectType":16,"objectId":5,"name":"Piece","memoryPieceRarity":5,"count":1})", "Piece", true,
         false, 0.9f},
        {R"({"objectType":3,"name":"Gold","count":1500})", "", false, false, 1.0f},
        {R"({"objectType":9,"name":"Points","count":5})", "", false, false, 1.0f},
        {R"({"objectType":2,"objectId":801,"name":"Drop","count":5})", "Drop", false, false, 1.0f},
        {R"({"objectType":7,"name":"","count":1})", "Present", false, false, 1.0f},
    };
    PresentListItem* cell = item();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        cell->setItemInfo(info(c.present)); // the same cell each time, as a recycled one
        EXPECT_EQ(cell->getText("_cardNameLabel"), c.name);
        EXPECT_EQ(cell->getNodeVisible("_rarityStars"), c.stars);
        EXPECT_EQ(cell->getNodeVisible("_attrSprite"), c.attr);
        EXPECT_FLOAT_EQ(cell->getNodeScale("_presentSprite"), c.scale);
    }
    // The card's row of stars is the stars' own layout: its first four are lit.
    cell->setItemInfo(info(cases[0].present));
    auto* stars = dynamic_cast<PrinceRarityStars*>(cell->getObject("_rarityStars"));
    ASSERT_NE(stars, nullptr);
    std::string lit;
    for (int i = 0; i < PrinceRarityStars::kStarCount; ++i)
        lit += stars->getStar(i) && stars->getStar(i)->isVisible() ? '1' : '0';
    EXPECT_EQ(lit, "1111000");
    // A kind no view names: the count and the plain unit.
    cell->setItemInfo(info(R"({"objectType":8,"count":1234})"));
    EXPECT_EQ(cell->getText("_numsLabel"), "1,234 pcs");
}

// A member given as none or as another kind is logged with the cell's own source, once.
TEST_F(PresentListItemTest, AMissingOrWrongMemberIsTheCellsAssertionLine) {
    struct Case {
        const char* member;
        bool missing; // else a plain node
    } cases[] = {
        {"_presentText", true}, {"_presentSprite", true}, {"_takeButton", false}, {"_rarityStars", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        engine::RefPtr<PresentListItem> cell = engine::createAutoreleased<PresentListItem>();
        ASSERT_TRUE(cell);
        LogLines own("Classes/pelmora/parts/present/PresentListItem function:onAssignCCBMemberVariable");
        LogLines map("Classes/pelmora/parts/common/PartsBase");
        EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell.get(), c.member,
                                                    c.missing ? nullptr : engine::Node::create()));
        EXPECT_EQ(own.lines().size(), 1u);
        EXPECT_TRUE(map.lines().empty());
    }
}

TEST_F(PresentListItemTest, AnOrbFromAPlayerShowsTheSenderLine) {
    PresentListItem* cell = item();
    ASSERT_NE(cell, nullptr);
    cell->setItemInfo(info(R"({"objectType":7,"message":"m","fromName":"Alto","orbSubPresentFlg":1})"));
    EXPECT_FALSE(cell->getNodeVisible("_presentSprite"));
    EXPECT_TRUE(cell->getNodeVisible("_orbSprite"));
    EXPECT_TRUE(cell->getNodeVisible("_nodeOrbSubPresent"));
    EXPECT_FALSE(cell->getNodeVisible("_fromSprite")); // the sender's card is not known
    EXPECT_EQ(cell->getText("_presentText"), "From Alto");
    // Without a sender the message stays.
    cell->setItemInfo(info(R"({"objectType":7,"message":"m"})"));
    EXPECT_TRUE(cell->getNodeVisible("_presentSprite"));
    EXPECT_EQ(cell->getText("_presentText"), "m");
    EXPECT_FALSE(cell->getNodeVisible("_nodeOrbSubPresent"));
}

TEST_F(PresentListItemTest, TheListBoxShowsOneTextCellWhenEmptyReadsTheListAsItIsAndKeepsItsScroll) {
    auto* listBox = PresentListBox::create();
    addToScene(listBox);
    listBox->buildListView(engine::Size(320, 300));
    EXPECT_EQ(listBox->numberOfCellsInTableView(listBox->getTableView()), 1);
    engine::TableViewCell* cell = listBox->tableCellAtIndex(listBox->getTableView(), 0);
    auto* empty = dynamic_cast<PresentListItem*>(cell->getChildByTag(PresentListBox::kCellTag));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isTextShown());
    EXPECT_FALSE(empty->getNodeVisible("_nodeItem"));
    EXPECT_TRUE(empty->getNodeVisible("_presentNoItemText"));

    std::string many = "[";
    for (int i = 1; i <= 10; ++i)
        many += (i > 1 ? "," : "") + std::string(R"({"objectType":2,"presentId":)") + std::to_string(i) + "}";
    box(many + "]");
    listBox->setListGetFunc([] { return ConfigPresent::getInstance()->getPresentList(); });
    listBox->buildListView(engine::Size(320, 300)); // 850 high in 300
    auto itemAt = [&](ssize_t i) {
        engine::TableViewCell* c = listBox->tableCellAtIndex(listBox->getTableView(), i);
        return dynamic_cast<PresentListItem*>(c->getChildByTag(PresentListBox::kCellTag));
    };
    PresentListItem* first = itemAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getItemInfo().presentId, 1);
    // A box changed since the build: the cells show it as it is now.
    box(R"([{"objectType":2,"presentId":21}])");
    EXPECT_EQ(itemAt(0)->getItemInfo().presentId, 21);
    box(many + "]");
    EXPECT_EQ(listBox->getScrollOffsetY(), 0);
    listBox->setScrollOffsetY(-5); // nothing
    EXPECT_EQ(listBox->getScrollOffsetY(), 0);
    listBox->setScrollOffsetY(170);
    EXPECT_FLOAT_EQ(listBox->getScrollOffsetY(), 170);
    const float kept = listBox->getScrollOffsetY();
    listBox->buildListView(engine::Size(320, 300));
    listBox->setScrollOffsetY(kept);
    EXPECT_FLOAT_EQ(listBox->getScrollOffsetY(), 170);
    listBox->setScrollOffsetY(10000); // past the range: the end of the list
    EXPECT_FLOAT_EQ(listBox->getScrollOffsetY(), 850 - 300);
}

} // namespace
