/*
 * Drives the piece selection panel through its tables, search parameters, page views and buttons.
 * Rows written to the tables become pages of fifteen when initUILayer or restoreUITableView runs,
 * one set of pages per sort order, and grids are then built for the pages near the shown one. Most
 * tests therefore fill the tables first, build the panel and let a frame pass before reading
 * arrows or grids. The filter test needs no pages: it changes searchParam and asks findList
 * directly. Callbacks set on the panel decide each thumbnail's status and record which touches get
 * through.
 */
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/MemopiThumbnailFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using Status = MemopiThumbnailViewItem::Status;

class MemopiSelectPartsTest : public MemopiThumbnailFixture {
protected:
    // Both callbacks are in place before any test builds the grids. The status callback singles
    // out user piece 2 as masked and user piece 3 as selected, whatever the test; the touch
    // callback records an id, with a star when the piece was selected.
    void SetUp() override {
        MemopiThumbnailFixture::SetUp();
        panel =
            dynamic_cast<MemopiSelectParts*>(PartsBase::loadUI("ccbi/parts/common/TestMemopiSelectParts"));
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        panel->callbackOnUpdateItem = [](MemopiThumbnailViewItem* item, const TUserMemoryPiece& p) {
            item->setStatus(Status::createMemoryModeStatus(p.userMemoryPieceId, p.userMemoryPieceId == 2,
                                                           p.userMemoryPieceId == 3, false));
        };
        panel->callbackOnTouchItem = [this](const TUserMemoryPiece& p, bool selected) {
            touched.push_back(std::to_string(p.userMemoryPieceId) + (selected ? "*" : ""));
        };
    }
    // n owned rarity-4 pieces, user ids 1..n, each its own memory piece in book order.
    void pieces(int n) {
        // Book numbers rise with the user ids and the rarity is the same for all, so ascending
        // order is simply 1 to n and expected pages can be written as user ids.
        for (int i = 1; i <= n; ++i) {
            master(1000 + i, 4, 5, i);
            owned(i, 1000 + i);
        }
    }
    // User ids on one page, in order. A page that does not exist gives an empty list. The iterator
    // is compared across separate getPages calls, so this relies on the same map coming back each
    // time.
    std::vector<std::int64_t> ids(bool ascending, int page) const {
        std::vector<std::int64_t> out;
        auto it = panel->getPages(ascending).find(page);
        if (it != panel->getPages(ascending).end())
            for (const TUserMemoryPiece& p : it->second)
                out.push_back(p.userMemoryPieceId);
        return out;
    }
    void init() {
        panel->initUILayer(300);
        frames(1);
    }
    bool arrow(const char* member) { return shown(panel, member); }
    // The button's own touch-up-inside, through the selector its layout binds.
    void press(const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(panel->getObject(member));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(32u);
    }

    MemopiSelectParts* panel = nullptr;
    std::vector<std::string> touched;
};

TEST_F(MemopiSelectPartsTest, PagesOfFifteenInBothOrders) {
    pieces(31);
    init();
    // 31 pieces fill pages of 15, 15 and 1. Ascending, the last page holds only 31; descending,
    // the pages run 31 to 17, 16 to 2, and then 1.
    EXPECT_EQ(panel->searchParam.pageCount, 3);
    EXPECT_EQ(ids(true, 0).front(), 1);
    EXPECT_EQ(ids(true, 2), (std::vector<std::int64_t>{31}));
    const std::vector<std::int64_t> firstDescending = ids(false, 0);
    ASSERT_EQ(firstDescending.size(), 15u);
    EXPECT_EQ(firstDescending.front(), 31);
    EXPECT_EQ(firstDescending.back(), 17);
    EXPECT_EQ(ids(false, 2), (std::vector<std::int64_t>{1}));
    // Grids exist for the shown page and its neighbour only; each scroll-locked.
    EXPECT_EQ(testsupport::TestAccess::gridsOf(*panel, true).size(), 2u);
    for (MemopiThumbnailView* grid : testsupport::TestAccess::gridsOf(*panel, true))
        EXPECT_TRUE(grid->isScrollLock());
    EXPECT_FALSE(arrow("swipe_left"));
    EXPECT_TRUE(arrow("swipe_right"));
    EXPECT_TRUE(panel->getPageView(true)->isVisible());
    EXPECT_FALSE(panel->getPageView(false)->isVisible());

    // The right arrow pages on; the last page shows only the left arrow.
    auto* right = dynamic_cast<SwipeLeft*>(panel->getObject("swipe_right"));
    ASSERT_NE(right, nullptr);
    right->callback(right);
    // Half a second lets the page turn finish before the arrow is pressed again.
    seconds(0.5f);
    right->callback(right);
    seconds(0.5f);
    EXPECT_EQ(panel->searchParam.currentPage, 2);
    EXPECT_TRUE(arrow("swipe_left"));
    EXPECT_FALSE(arrow("swipe_right"));
    // The third grid was added on the way to the last page, and the two earlier ones are kept.
    EXPECT_EQ(testsupport::TestAccess::gridsOf(*panel, true).size(), 3u);

    // Reverse: the other order from its first page; the image turns.
    press("reverseButton");
    frames(1);
    EXPECT_FALSE(panel->searchParam.isAscending);
    EXPECT_EQ(panel->getNodeRotation("reverseImage"), 90.f);
    EXPECT_EQ(panel->searchParam.currentPage, 0);
    EXPECT_FALSE(panel->getPageView(true)->isVisible());
    EXPECT_TRUE(panel->getPageView(false)->isVisible());
    press("reverseButton");
    // The image rests at 270 degrees for ascending and 90 for descending, so a second press brings
    // it back.
    EXPECT_EQ(panel->getNodeRotation("reverseImage"), 270.f);
}

// A layout without the scroll node builds no page views (they would belong to nothing and be
// freed while kept); rebuilding, reversing and the arrows then change nothing.
TEST_F(MemopiSelectPartsTest, WithoutTheScrollNodeNoPagesAreBuilt) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") +
                     "/tests/fixtures/Classes/parts/ccbi/parts/common/TestMemopiSelectParts.ccbi");
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The panel finds the scroll node by member name, so renaming it in a copy of the layout is
    // enough to make it missing. The check on the search result stops the test if the fixture no
    // longer contains this text; otherwise it would run on a complete layout.
    const std::string member = "\"name\": \"node_scroll\"";
    const std::size_t at = layout.find(member);
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, member.size(), "\"name\": \"node_no_scroll\"");
    testsupport::TempDir dir{"memopi-select-no-scroll"};
    dir.write("ccbi/parts/common/NoScrollMemopiSelectParts.ccbi", layout);
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);
    auto* bare =
        dynamic_cast<MemopiSelectParts*>(PartsBase::loadUI("ccbi/parts/common/NoScrollMemopiSelectParts"));
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->getObject("node_scroll"), nullptr);
    scene->addChild(bare);
    // Enough pieces for three pages, so the missing page views cannot be explained by an empty
    // list.
    pieces(31);
    bare->initUILayer(300);
    frames(2); // a page view kept without a parent would be gone now
    EXPECT_EQ(bare->getPageView(true), nullptr);
    EXPECT_EQ(bare->getPageView(false), nullptr);
    // Rebuilding and reversing both reach for the page views, so each has to cope with null.
    bare->restoreUITableView();
    auto* reverse = dynamic_cast<engine::ControlButton*>(bare->getObject("reverseButton"));
    ASSERT_NE(reverse, nullptr);
    reverse->sendActionsForControlEvents(32u);
    frames(2);
    EXPECT_EQ(bare->getPageView(true), nullptr);
    EXPECT_EQ(bare->getPageView(false), nullptr);
}

TEST_F(MemopiSelectPartsTest, OnePageTwoPagesAndNone) {
    pieces(15);
    init();
    EXPECT_EQ(panel->searchParam.pageCount, 1);
    EXPECT_FALSE(arrow("swipe_left"));
    EXPECT_FALSE(arrow("swipe_right"));
    // Piece 1001 is already listed through user piece 1. Only user piece 17 is new, which makes 16
    // entries: a full first page and 17 alone on the second.
    owned(16, 1001); // a second copy of piece 1 is not listed again
    master(1016, 4, 5, 16);
    owned(17, 1016);
    panel->restoreUITableView();
    frames(1);
    EXPECT_EQ(panel->searchParam.pageCount, 2);
    EXPECT_EQ(ids(true, 1), (std::vector<std::int64_t>{17}));
    EXPECT_TRUE(arrow("swipe_right"));

    // With no rows left, the rebuild must also drop the page views of the earlier list, not just
    // set the count to 0.
    clearTables();
    panel->restoreUITableView();
    EXPECT_EQ(panel->searchParam.pageCount, 0);
    EXPECT_EQ(panel->getPageView(true), nullptr);
    press("reverseButton"); // only turns the image
    EXPECT_FALSE(panel->searchParam.isAscending);
    EXPECT_EQ(panel->getNodeRotation("reverseImage"), 90.f);
}

TEST_F(MemopiSelectPartsTest, RarityLeadAndPrinceFilters) {
    // Arguments are id, rarity, cost, book number, assign type and relationship group. Pieces 1
    // and 3 share group 7, which prince() below ties to card 900. Piece 4 is left out as a
    // material and piece 5 because its release date is moved to 2999.
    master(1, 5, 5, 3, 1, 7);
    master(2, 4, 5, 2);
    master(3, 3, 5, 1, 1, 7);
    master(4, 4, 5, 4, 2); // a material
    master(5, 4, 5, 5);
    MMemoryPiece future = MMemoryPieceDao::selectById(5);
    future.releaseDate = "2999-01-01 00:00:00";
    MMemoryPieceDao::updateEntity(future);
    for (int i = 1; i <= 5; ++i)
        owned(10 + i, i);
    prince(500, 900, 7);
    auto list = [this] {
        std::vector<std::int64_t> out;
        for (const TUserMemoryPiece& p : panel->findList())
            out.push_back(p.memoryPieceId);
        return out;
    };
    EXPECT_EQ(list(), (std::vector<std::int64_t>{2, 3, 1})); // 4, then 3, then 5
    panel->searchParam.leadRarity = 5;
    // Rarities run downwards from the lead and wrap round: lead 5 gives 5, 4, 3, while the default
    // gave 4, 3, 5. Book numbers do not override this, as piece 3 has a lower one than piece 2 yet
    // follows it.
    EXPECT_EQ(list(), (std::vector<std::int64_t>{1, 2, 3}));
    panel->searchParam.rarityFlags[MEMORY_PIECE_RARITY_3] = true;
    EXPECT_EQ(list(), (std::vector<std::int64_t>{3}));
    // With every flag false there is no rarity filter, so all three rarities are listed again.
    panel->searchParam.rarityFlags[MEMORY_PIECE_RARITY_3] = false;

    MemopiModeSearchParameter byPrince = panel->searchParam;
    byPrince.condition.label = "prince";
    byPrince.condition.cardId = 900;
    EXPECT_FALSE(panel->isSameSearchParam(byPrince));
    panel->searchParam = byPrince;
    EXPECT_EQ(list(), (std::vector<std::int64_t>{1, 3}));
    panel->searchParam.condition.cardId = 777; // no such card: no filter
    EXPECT_EQ(list(), (std::vector<std::int64_t>{1, 2, 3}));

    // Same lists: ascending, page and the card behind an equal label do not count.
    MemopiModeSearchParameter other = panel->searchParam;
    other.isAscending = false;
    other.currentPage = 3;
    other.condition.cardId = 900;
    EXPECT_TRUE(panel->isSameSearchParam(other));
    other.leadRarity = 4;
    EXPECT_FALSE(panel->isSameSearchParam(other));

    MemopiModeSearchParameter none;
    none.rarityFlags[MEMORY_PIECE_RARITY_5] = true;
    EXPECT_TRUE(panel->existPiece(none));
    none.condition.label = "prince";
    none.condition.cardId = 900;
    none.rarityFlags = {
        {MEMORY_PIECE_RARITY_3, false}, {MEMORY_PIECE_RARITY_4, true}, {MEMORY_PIECE_RARITY_5, false}};
    // Card 900 has pieces 1 and 3, of rarity 5 and 3, so asking for rarity 4 alone finds nothing
    // although an owned rarity-4 piece exists.
    EXPECT_FALSE(panel->existPiece(none)); // piece 2 is nobody's

    panel->searchParam = MemopiModeSearchParameter();
    panel->updateSearchButton();
    EXPECT_EQ(field(panel, "searchText", "text"), "01825");
    panel->searchParam.rarityFlags[MEMORY_PIECE_RARITY_4] = true;
    panel->updateSearchButton();
    EXPECT_EQ(field(panel, "searchText", "text"), "01826");
}

TEST_F(MemopiSelectPartsTest, TouchesSlidesAndSearch) {
    pieces(3);
    init();
    int slidIn = 0, slidOut = 0, searched = 0;
    panel->callbackOnSlideIn = [&] { ++slidIn; };
    panel->callbackOnSlideOut = [&] { ++slidOut; };
    panel->callbackOnSearch = [&] { ++searched; };
    MemopiThumbnailView* grid = testsupport::TestAccess::gridsOf(*panel, true).at(0);
    for (int c = 0; c < 3; ++c) {
        MemopiThumbnailViewItem* item = grid->getThumbnailViewItem(c, 0);
        ASSERT_NE(item, nullptr);
        // The handler is called directly with the item and its owned row, so the item's status
        // alone decides whether the touch is passed on.
        panel->touchedThumbnailMemopi(item, TUserMemoryPieceDao::selectById(c + 1));
    }
    EXPECT_EQ(touched, (std::vector<std::string>{"1", "3*"})); // piece 2 is masked
    // Three pieces leave the fourth cell of the row without one; the cell exists but must be
    // hidden.
    EXPECT_FALSE(grid->getThumbnailViewItem(3, 0)->isVisible());

    panel->slideIn();
    // The slide callbacks are counted after the movement has had half a second to end.
    seconds(0.5f);
    panel->slideOut();
    seconds(0.5f);
    EXPECT_EQ(slidIn, 1);
    EXPECT_EQ(slidOut, 1);
    press("searchButton");
    EXPECT_EQ(searched, 1);
    // Only the panel's two selectors are bound.
    EXPECT_EQ(panel->onResolveCCBCCControlSelector(panel, "btnEvent:"), nullptr);
    EXPECT_EQ(panel->onResolveCCBCCControlSelector(nullptr, "pressedSearch:"), nullptr);
}

} // namespace
