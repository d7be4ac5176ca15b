// The jewel exchange's prize list, jewel bar and small popups from their layouts: the layout
// and row height of each prize, the rows without a cell, the scroll bar and the saved scroll
// position, recycled rows, the bar's slots, the new-prize list's rows and the detail popup.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/jewelExchange/JewelBar.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTableView.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Each case builds prizes in memory, seeds the rows it needs into the DAO singletons, and then
// loads the real table, bar or popup, so the checks run against the shipped layouts. Expected row
// sizes are measured from the same layout files instead of being written as numbers. Seeding comes
// before the widget is given its data, because the widgets look records up at that point, and the
// teardown drops the singletons so that no case sees another's rows.
class JewelExchangeListTest : public scoremodetest::PartsTest {
protected:
    void TearDown() override {
        // These singletons live as long as the process. The jewel list that the detail case puts
        // into the config, for example, would otherwise still be there for a later case that
        // expects none.
        ConfigJewelExchangeTop::destroyInstance();
        for (auto destroy : {&MCardDao::destroyInstance, &MMemoryPieceDao::destroyInstance,
                             &MItemDao::destroyInstance, &TUserItemDao::destroyInstance})
            destroy();
        PartsTest::TearDown();
    }
    // Builds a prize with exactly one reward of amount 1. Status 1 takes the released row size,
    // and an empty parcel name means a plain prize; a non-empty name makes it a parcel, whatever
    // the reward is.
    static JewelExchangePrize prize(int type, long long id, int status = 1, const char* parcel = "") {
        JewelExchangePrize p;
        p.changeableStatus = status;
        p.parcelName = parcel;
        JewelExchangePrizeDetail d;
        d.objectType = static_cast<GameObjectType>(type);
        d.objectId = id;
        d.ammount = 1;
        p.prizeDetailDtoList.push_back(d);
        return p;
    }
    // A list of `view` height on the scene showing `prizes`, reloaded.
    JewelExchangeTableView* list(float view, std::vector<JewelExchangePrize> prizes) {
        JewelExchangeTableView* l = JewelExchangeTableView::create(engine::Size(300, view));
        JewelExchangeCategory category;
        category.prizeList = std::move(prizes);
        // The data has to be in place before the reload, which builds the rows from it. The scene
        // then holds the list, so the returned pointer is only borrowed.
        l->setDispData(category);
        scene->addChild(l);
        l->reloadData();
        return l;
    }
    static engine::Size sizeOf(const char* layout, const char* member) {
        // The reference keeps the loaded cell alive just long enough to be measured, and the size
        // is returned by value. The layout's root must be a JewelExchangeCellBase, since the cast
        // is used directly.
        engine::RefPtr<engine::Node> cell(PartsBase::loadUI(layout));
        return dynamic_cast<JewelExchangeCellBase*>(cell.get())->getNodeContentSize(member);
    }
};

TEST_F(JewelExchangeListTest, EachPrizeGetsTheLayoutAndRowHeightOfWhatItHolds) {
    // Two cards that differ in enhanceType: the one left at its default counts as a prince, while
    // the 3 on the other moves it to the kind for other cards.
    MCard prince, material;
    prince.cardId = 1;
    material.cardId = 2;
    material.enhanceType = 3;
    MCardDao::updateEntity(prince);
    MCardDao::updateEntity(material);
    // Pieces 11 and 12 share deckAssignType 1, so rarity decides between them: 3 gives the icon
    // layout and 4 the large one. Piece 13 has the highest rarity but deckAssignType 0, and
    // becomes an item row, so rarity alone does not choose the layout.
    for (auto [id, rare, piece] : {std::tuple{11, 3, 1}, {12, 4, 1}, {13, 5, 0}}) {
        MMemoryPiece row;
        row.memoryPieceId = id;
        row.rare = static_cast<MemoryPieceRarityType>(rare);
        row.deckAssignType = piece;
        MMemoryPieceDao::updateEntity(row);
    }
    using L = JewelExchangeTableView;
    // The size field names the layout node whose content size the row must take. Only status 0
    // uses the unreleased node; 1 and 2 both use the released one.
    struct Case {
        const char* what;
        JewelExchangePrize prize;
        L::Kind kind;
        const char* layout;
        const char* size;
    } cases[] = {
        {"prince", prize(1, 1), L::kPrince, JewelExchangeRingCell::kLayout, "_sizeReleased"},
        {"prince unreleased", prize(1, 1, 0), L::kPrince, JewelExchangeRingCell::kLayout, "_sizeUnreleased"},
        {"prince out until reset", prize(1, 1, 2), L::kPrince, JewelExchangeRingCell::kLayout,
         "_sizeReleased"},
        {"card with an enhance type", prize(1, 2), L::kOtherCard, JewelExchangeOtherCell::kLayout,
         "_sizeReleased"},
        {"style", prize(15, 801), L::kStyle, JewelExchangeStyleCell::kLayout, "_sizeReleased"},
        {"piece of rarity 3", prize(16, 11), L::kMemopiIcon, JewelExchangeMemopiCell::kIconLayout,
         "_sizeReleased"},
        {"piece of rarity 4", prize(16, 12), L::kMemopiLarge, JewelExchangeMemopiCell::kLayout,
         "_sizeReleased"},
        {"material piece", prize(16, 13), L::kItem, JewelExchangeItemCell::kLayout, "_sizeReleased"},
        {"parcel of a prince", prize(1, 1, 1, "set"), L::kItem, JewelExchangeItemCell::kLayout,
         "_sizeReleased"},
        {"gold", prize(3, 0), L::kItem, JewelExchangeItemCell::kLayout, "_sizeReleased"},
    };
    // An empty list will do, because cellSizeOf works from the prize passed in and not from the
    // rows.
    JewelExchangeTableView* l = list(300, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(L::kindOf(c.prize), c.kind);
        EXPECT_EQ(l->cellSizeOf(c.prize), sizeOf(c.layout, c.size));
        // Two zero sizes would also compare equal, so the height is checked on its own.
        EXPECT_GT(l->cellSizeOf(c.prize).height, 0);
    }
}

TEST_F(JewelExchangeListTest, APrizeOfType32OrWithoutRewardIsAnEmptyRowButAParcelAlwaysGetsACell) {
    JewelExchangeTableView* l = list(300, {});
    EXPECT_EQ(l->createCell(prize(32, 1)), nullptr);
    // No reward and no parcel name at first. Once the name is set the reward list is still empty,
    // yet a cell comes back, so being a parcel outweighs having nothing to show.
    JewelExchangePrize bare;
    EXPECT_EQ(l->createCell(bare), nullptr);
    bare.parcelName = "set";
    EXPECT_NE(dynamic_cast<JewelExchangeItemCell*>(l->createCell(bare)), nullptr);
    // A prize without a cell still takes up its row, which keeps row indexes in step with prize
    // indexes.
    JewelExchangeTableView* rows = list(300, {prize(32, 1), prize(3, 0)});
    EXPECT_EQ(rows->getContainer()->getChildrenCount(), 2u) << "both rows, one of them empty";
}

TEST_F(JewelExchangeListTest, TheScrollBarFollowsTheContentAndTheSavedPositionIsKeptInRange) {
    const float row = sizeOf(JewelExchangeItemCell::kLayout, "_sizeReleased").height;
    // Six rows in a view two rows high leave four rows to scroll, and the offsets below follow
    // from that.
    JewelExchangeTableView* l = list(2 * row, std::vector<JewelExchangePrize>(6, prize(3, 0)));
    l->setVisible(false);
    l->setupScrollBar(row);
    ASSERT_NE(l->getScrollBar(), nullptr);
    EXPECT_FALSE(l->getScrollBar()->isVisible()) << "a bar attached to a hidden list starts hidden";
    // The position counts down from the top, while the offset is 0 at the bottom and -4 * row at
    // the top. A saved position of one row therefore gives -4 * row + row = -3 * row.
    EXPECT_FLOAT_EQ(l->getContentOffset().y, -(4 * row - row));
    EXPECT_FLOAT_EQ(l->getScrollPosition(), row);
    l->setVisible(true);
    EXPECT_TRUE(l->getScrollBar()->isVisible());
    l->setupScrollBar(100 * row); // past the end: the bottom
    EXPECT_FLOAT_EQ(l->getContentOffset().y, 0);

    JewelExchangeCategory fewer;
    // Two rows fill the two-row view exactly, so top and bottom coincide at offset 0 and the saved
    // position of one row has nowhere to go.
    fewer.prizeList = {prize(3, 0), prize(3, 0)};
    l->setDispData(fewer);
    l->reloadData();
    l->setupScrollBar(row);
    EXPECT_EQ(l->getScrollBar(), nullptr) << "fits now: the bar goes";
    EXPECT_FLOAT_EQ(l->getContentOffset().y, 0);

    JewelExchangeTableView* empty = list(2 * row, {});
    empty->setupScrollBar(0);
    EXPECT_EQ(empty->getScrollBar(), nullptr);
    // With content of height 0, lining up the tops puts the offset at the full view height.
    EXPECT_FLOAT_EQ(empty->getContentOffset().y, 2 * row) << "the empty content pinned to the top";
}

TEST_F(JewelExchangeListTest, ARecycledRowShowsOnlyItsNewCellAndTapsReachTheCallbackSetLater) {
    JewelExchangeTableView* l = list(300, {prize(3, 0), prize(3, 0)});
    engine::TableViewCell* row = l->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    // The table finds its cell inside a row by this name, so the odd spelling has to match on both
    // sides.
    auto* first = dynamic_cast<JewelExchangeCellBase*>(row->getChildByName("JewellCellNode"));
    ASSERT_NE(first, nullptr);
    std::vector<JewelExchangeCellBase*> tapped;
    // The rows were already built by the reload, so the callback must be looked up when the tap
    // comes and not copied into the cells while they are made.
    l->setCallbackOnExchange([&](JewelExchangeCellBase* c) { tapped.push_back(c); });
    first->onClickedExchange(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(tapped, std::vector<JewelExchangeCellBase*>{first});
    EXPECT_EQ(first->getTableView(), l);
    for (engine::Node* child : row->getChildren())
        EXPECT_EQ(child->getName(), "JewellCellNode");
}

TEST_F(JewelExchangeListTest, TheBarFillsOneSlotPerJewelWithThePlayersOwnCount) {
    // Only item 61 has a row for this player. The second jewel, 62, has none and must read 0
    // rather than the 99 in its record.
    TUserItem held;
    held.accountId = scoremodetest::kMe;
    held.itemId = 61;
    held.num = 1234;
    TUserItemDao::updateEntity(held);
    auto* bar = load<JewelBar>("ccbi/parts/jewelExchange/JewelBar.ccbi");
    ASSERT_NE(bar, nullptr);
    std::vector<JewelInfo> jewels(3);
    for (int i = 0; i < 3; ++i) {
        jewels[static_cast<std::size_t>(i)].itemId = 61 + i;
        jewels[static_cast<std::size_t>(i)].num = 99; // the record's count is not shown
    }
    bar->setup(jewels);
    // Slot names count from 1 while the jewel vector counts from 0; slots past the last jewel are
    // hidden.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(shown(*bar, ("_jewel" + std::to_string(i)).c_str()), i <= 3) << i;
    auto* slot1 = dynamic_cast<JewelBarItem*>(bar->getObject("_jewel1"));
    ASSERT_NE(slot1, nullptr);
    EXPECT_EQ(text(*slot1, "_jewelCount"), "1,234");
    EXPECT_EQ(text(*dynamic_cast<JewelBarItem*>(bar->getObject("_jewel2")), "_jewelCount"), "0");
    slot1->onClickedJewelIcon(nullptr, PartsBase::kTouchUpInside); // no callback yet: nothing
    std::vector<std::int64_t> tapped;
    // Set on the bar after its slots were filled, and it still reaches them. Slot 3 holds the
    // jewel at index 2, whose id is 61 + 2 = 63.
    bar->setCallbackOnClickedJewelIcon([&](JewelBarItem* item) { tapped.push_back(item->getItemId()); });
    dynamic_cast<JewelBarItem*>(bar->getObject("_jewel3"))
        ->onClickedJewelIcon(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(tapped, std::vector<std::int64_t>{63});
    // Setting up again with fewer jewels must also hide slots that were filled before.
    bar->setup({});
    EXPECT_FALSE(shown(*bar, "_jewel1"));
}

TEST_F(JewelExchangeListTest, TheNewPrizeListRunsFromTheTopAndScrollsOnlyWhenItDoesNotFit) {
    auto* popup = JewelExchangeNewPrizePopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setDispData(std::vector<std::string>{"a", "b", "c"}); // 75 high in a 60-high area
    engine::ScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    std::vector<float> ys;
    for (engine::Node* label : view->getContainer()->getChildren())
        ys.push_back(label->getPositionY());
    // Each line sits 25 below the one before, with the first string highest.
    EXPECT_EQ(ys, (std::vector<float>{68.5f, 43.5f, 18.5f}));
    // Starting at the top means area minus content: 60 - 75 = -15.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -15);
    ASSERT_NE(popup->getScrollBar(), nullptr);
    EXPECT_EQ(popup->getScrollBar()->getPosition(), engine::Vec2(230, 5));

    auto* fits = JewelExchangeNewPrizePopup::createPopup();
    scene->addChild(fits);
    // Two lines of 25 make 50, which fits in 60, so no bar is built.
    fits->setDispData(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(fits->getScrollBar(), nullptr);
    int ok = 0;
    fits->setCallBackOnOk([&](JewelExchangeNewPrizePopup*) { ++ok; });
    // The back key answers through the same callback as the OK button, and the first answer shuts
    // out the other two calls.
    fits->keyBackClicked();
    fits->keyBackClicked(); // again while it closes
    fits->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(ok, 1);
}

TEST_F(JewelExchangeListTest, TheDetailShowsTheHeldCountOnlyForAJewelOfTheExchangeAndTakesOneBack) {
    MItem jewel;
    jewel.itemId = 61;
    jewel.itemName = "Ruby";
    MItemDao::updateEntity(jewel);
    auto label = [](JewelDetailPopup* p, const char* member) {
        auto* l = dynamic_cast<engine::Label*>(p->getObject(member));
        // A missing label gives a readable mismatch instead of a null dereference.
        return l ? l->getString() : "<no label>";
    };
    auto* unknown = JewelDetailPopup::createPopup();
    ASSERT_NE(unknown, nullptr);
    scene->addChild(unknown);
    // The name comes from the item master, but the config's jewel list is still empty, so the held
    // count keeps the text it was loaded with.
    unknown->setDispData(61);
    EXPECT_EQ(label(unknown, "_jewelName"), "Ruby");
    EXPECT_EQ(label(unknown, "_haveNum"), "(所持数0)") << "the layout's text";

    JewelInfo listed;
    listed.itemId = 61;
    listed.num = 1500;
    listed.description = "A red stone";
    // Must be filled before setDispData on the next popup, which searches it for the jewel's id.
    // The count shown is the 1500 of this record; unlike the bar's case, no user item row is
    // seeded here.
    ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.itemList = {listed};
    auto* known = JewelDetailPopup::createPopup();
    scene->addChild(known);
    known->setDispData(61);
    EXPECT_EQ(label(known, "_haveNum"),
              "(所持数" +
                  PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, 1500, 61, false) +
                  ")");
    EXPECT_EQ(label(known, "_description"), "A red stone");
    int backs = 0;
    known->setCallbackOnBack([&](JewelDetailPopup*) { ++backs; });
    // A release outside the button, the back key and a proper tap add up to one answer.
    known->onClickedBack(nullptr, PartsBase::kTouchUpOutside);
    known->keyBackClicked();
    known->onClickedBack(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(backs, 1);
}

} // namespace
