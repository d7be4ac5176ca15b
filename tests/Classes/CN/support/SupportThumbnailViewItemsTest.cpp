// The support editor's two thumbnails from their layouts: the slot badge on the item itself,
// one at most and only for the first slot, and an absent memory piece as the plain empty cell;
// the deck-select candidates over the cost limit, chosen or on the slot; a dressed prince's style.
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/SlotBadge.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

// A page view that only counts the moves that reach it.
class CountingPageView : public ImprovedPageView {
public:
    // Claims the touch so that the moves that follow can be counted. None of these overrides calls
    // the base class, so the page never scrolls.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override { ++moved; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void handlePressLogic(engine::Touch*) override {}
    // Grows for the life of the page view; a test that drags several items sets it back to 0
    // before each one.
    int moved = 0;
};

// The tests build a status, draw it on a thumbnail loaded from its layout, and then read the nodes
// of the item or of the face inside it. Tests that need princes, pieces or a cost limit call
// candidates first; the others work with empty cells or hand-made statuses.
class SupportThumbnailViewItemsTest : public screenfixture::ScreenRequestTest {
protected:
    // A cost limit of 10; prince 101 (cost 20, dressed in style 77) and 102 (cost 5); piece 201
    // (cost 20), 202 (cost 5) and 203, whose master row is gone.
    void candidates() {
        TAccount account;
        // The row is stored under the id of the current account, so that the limit applies to the
        // player whose candidates are built.
        account.accountId = PlatformUtils::getAccountId<long long>();
        account.attackCostLimit = 10;
        TAccountDao::updateEntity(account);
        // Each pair gives a master id and a cost, and the owned ids are derived from it: 11 makes
        // prince 90 + 11 = 101 and piece 190 + 11 = 201, while 12 makes 102 and 202. Card and
        // piece masters may share an id because they sit in separate tables.
        for (auto [id, cost] : {std::pair{11, 20}, std::pair{12, 5}}) {
            MCard m;
            m.cardId = id;
            m.cost = cost;
            MCardDao::updateEntity(m);
            TUserCard c;
            c.userCardId = 90 + id;
            c.cardId = id;
            // Only prince 101 wears a style; 0 stands for undressed.
            c.princeStyleId = id == 11 ? 77 : 0;
            TUserCardDao::updateEntity(c);
            MMemoryPiece mp;
            mp.memoryPieceId = id;
            mp.cost = cost;
            MMemoryPieceDao::updateEntity(mp);
            TUserMemoryPiece p;
            p.userMemoryPieceId = 190 + id;
            p.memoryPieceId = id;
            TUserMemoryPieceDao::updateEntity(p);
        }
        TUserMemoryPiece orphan;
        // Only the owned id is set, so no master row stored above belongs to this piece.
        orphan.userMemoryPieceId = 203;
        TUserMemoryPieceDao::updateEntity(orphan);
    }
};

TEST_F(SupportThumbnailViewItemsTest, TheSlotBadgeSitsOnTheItemForTheFirstSlotOnly) {
    auto* item = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    // Counts by tag among the item's direct children, so a badge placed on an inner node would not
    // be found.
    auto badges = [&] {
        int n = 0;
        for (engine::Node* child : item->getChildren())
            n += child->getTag() == slotbadge::kTag ? 1 : 0;
        return n;
    };
    // An empty support, for calls where no other slot's content should matter.
    const TUserSupport none;
    struct Case {
        int slotNo;
        int badges;
    };
    // Slot 1 comes twice in a row because a second draw that added a badge would give 2. Slot 2
    // must then take the badge away, and the last step must bring it back.
    for (const Case& c : {Case{1, 1}, Case{1, 1}, Case{2, 0}, Case{1, 1}}) {
        // All ids are 0, so the badge depends on the slot number even when the cell holds no
        // prince.
        item->setStatus(SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
            0, 0, 0, none, 0, false, c.slotNo, false, false));
        EXPECT_EQ(badges(), c.badges) << "slot " << c.slotNo;
    }
}

// Past the known sort types the caption keeps its text, yet still follows the shown flag.
TEST_F(SupportThumbnailViewItemsTest, AnUnknownSortKeepsTheCaptionTextButFollowsItsFlag) {
    auto* item = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    auto* face = dynamic_cast<PrinceFaceMini*>(item->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    // The caption line and its value belong to the face inside the item, so they are looked up on
    // the face.
    engine::Node* line = face->getObject("node_status");
    auto* value = dynamic_cast<engine::Label*>(face->getObject("txt_statusValue"));
    ASSERT_TRUE(line && value);
    // A marker text that no caption would produce; if it is still there after a draw, the draw did
    // not write the label.
    value->setString("kept");
    // Starting and ending with false checks that the line is hidden both on a fresh item and after
    // it was shown.
    for (bool shown : {false, true, false}) {
        SupportPrinceThumbnailViewItem::Status s;
        // Sort type 10 lies outside the types that have a caption text.
        s.sortType = 10;
        s.isStatusVisible = shown;
        item->setStatus(s);
        EXPECT_EQ(line->isVisible(), shown);
        EXPECT_EQ(value->getString(), "kept");
    }
}

// The memory-piece thumbnail draws through its face: an empty cell hides its picture and caption.
TEST_F(SupportThumbnailViewItemsTest, TheMemoryPieceFaceDrawsTheEmptyCell) {
    auto* item = dynamic_cast<SupportMemopiThumbnailViewItem*>(
        SupportMemopiThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    auto* face = dynamic_cast<MemopiFaceMini*>(item->getObject("ccb_memopi"));
    ASSERT_NE(face, nullptr);
    engine::Node* picture = face->getObject("img_bk");
    engine::Node* line = face->getObject("node_status");
    ASSERT_TRUE(picture && line);
    const TUserSupport none;
    // The last argument asks for the sort caption and sort type 3 is given, yet the line must stay
    // hidden: having no piece wins over the request for a caption.
    item->setStatus(SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(0, 0, 0, none, 3, false, 1,
                                                                                   false, true));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(line->isVisible());
}

TEST_F(SupportThumbnailViewItemsTest, AnAbsentMemoryPieceIsThePlainEmptyCell) {
    const TUserSupport none;
    const SupportMemopiThumbnailViewItem::Status s =
        SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(424242, 0, 0, none, 3, false, 2, false,
                                                                       true);
    // Piece 424242 has no row, so the status falls back to id 0 and does not keep the id asked
    // for. The cell still takes a tap, and the slot number and sort type pass through unchanged.
    EXPECT_EQ(s.userMemoryPieceId, 0);
    EXPECT_FALSE(s.isNormalFrame);
    EXPECT_TRUE(s.isButtonEnabled);
    EXPECT_EQ(s.slotNo, 2);
    EXPECT_EQ(s.sortType, 3);
}

// A candidate over the cost limit is masked with the second message and takes no tap, unless it
// is the chosen one; the slot's own entry shows the remove plate. The prince keeps the id asked
// for even when the player lacks it; a piece without master row has reached no maximum.
TEST_F(SupportThumbnailViewItemsTest, DeckSelectCandidatesFollowTheCostLimit) {
    candidates();
    const TUserSupport none;
    // In each case a is the candidate's id, b the id already on the slot and s the id chosen on
    // the screen. showSort is read only for memory pieces, which is why the prince cases leave it
    // false and still expect sort type 3.
    struct Case {
        const char* what;
        bool prince;
        std::int64_t a, b, s;
        bool showSort;
        bool mask, button, selected, remove, maxLimitBreak;
        int sortType;
    };
    // With the limit at 10, cost 20 masks 101 and 201 and turns their buttons off. When s equals
    // a, the mask goes and the button comes back, so a choice already made can be undone. 102 and
    // 202 cost 5 and equal b, so they show the remove plate. 203 has no master row to give a cost
    // and stays free to tap.
    const Case cases[] = {
        {"prince over the limit", true, 101, 0, 0, false, true, false, false, false, false, 3},
        {"prince over the limit, chosen", true, 101, 0, 101, false, false, true, true, false, false, 3},
        {"prince on the slot", true, 102, 102, 0, false, false, true, false, true, false, 3},
        {"piece over the limit", false, 201, 0, 0, true, true, false, false, false, false, 3},
        {"piece over the limit, chosen", false, 201, 0, 201, true, false, true, true, false, false, 3},
        {"piece on the slot, no sort shown", false, 202, 202, 0, false, false, true, false, true, false, 0},
        {"piece without master row", false, 203, 0, 0, true, false, true, false, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two Status types share these field names, so a generic lambda can check both. The
        // second message is compared with the mask flag because the two must appear together.
        const auto marks = [&c](const auto& m) {
            EXPECT_EQ(m.isMask, c.mask);
            EXPECT_EQ(m.isMessage2, c.mask);
            EXPECT_EQ(m.isButtonEnabled, c.button);
            EXPECT_EQ(m.isSelectedImage, c.selected);
            EXPECT_EQ(m.isRemove, c.remove);
            EXPECT_EQ(m.isMaxLimitBreak, c.maxLimitBreak);
            EXPECT_EQ(m.sortType, c.sortType);
        };
        if (c.prince) {
            const auto s = SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
                c.a, c.b, c.s, none, 3, false, 1, false, false);
            EXPECT_EQ(s.userCardId, c.a);
            marks(s);
        } else {
            // Without the sort shown, the status carries sort type 0 although 3 is passed in; with
            // it, the 3 is kept.
            const auto s = SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(
                c.a, c.b, c.s, none, 3, false, 1, false, c.showSort);
            EXPECT_EQ(s.userMemoryPieceId, c.a);
            marks(s);
        }
    }
    // The player has no prince 999: the id asked for stays in the status while the card id is 0,
    // so code that reads the status must not take a user card id as proof of a card.
    const auto absent = SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
        999, 0, 0, none, 3, false, 1, false, false);
    EXPECT_EQ(absent.userCardId, 999);
    EXPECT_EQ(absent.cardId, 0);
}

// A dressed prince shows its style's picture and the style mark; an undressed one neither.
TEST_F(SupportThumbnailViewItemsTest, ADressedPrinceShowsItsStyle) {
    // The style comes from the stored user card, so the rows must exist before a status is built.
    candidates();
    auto* item = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(item, nullptr);
    auto* face = dynamic_cast<PrinceFaceMini*>(item->getObject("ccb_prince"));
    ASSERT_NE(face, nullptr);
    const TUserSupport none;
    // Style 77 is used as a card id in the image path, in place of the prince's own card 11.
    const std::string style =
        PelmoraResourceUtil::getCardImagePath(77, PelmoraResourceUtil::CARD_IMAGE_SMALL);
    item->setStatus(SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(101, 0, 0, none, 0, false,
                                                                                   1, false, false));
    ASSERT_NE(face->getObject("img_prince"), nullptr);
    // The picture is identified by the path it reports as missing, so the test checks which image
    // was asked for without needing the image.
    EXPECT_EQ(face->getObject("img_prince")->getMissingArt(), style);
    EXPECT_TRUE(item->getNodeVisible("img_style"));
    // The same item is drawn again, as happens when a cell is reused, so the undressed prince must
    // clear the style mark left by the dressed one.
    item->setStatus(SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(102, 0, 0, none, 0, false,
                                                                                   1, false, false));
    EXPECT_NE(face->getObject("img_prince")->getMissingArt(), style);
    EXPECT_FALSE(item->getNodeVisible("img_style"));
}

// A support item's status draws its own marks only: the reset cells of the shared thumbnail are
// left as they stand.
TEST_F(SupportThumbnailViewItemsTest, TheStatusLeavesTheResetCellsAsTheyStand) {
    candidates();
    const TUserSupport none;
    auto* prince = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    auto* piece = dynamic_cast<SupportMemopiThumbnailViewItem*>(
        SupportMemopiThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(prince, nullptr);
    ASSERT_NE(piece, nullptr);
    // Both cells are set by hand to known values, one hidden and one shown, so that a draw which
    // touched either could be noticed. The cast to the shared base lets one loop serve both
    // thumbnails.
    for (PartsBase* item : {static_cast<PartsBase*>(prince), static_cast<PartsBase*>(piece)}) {
        item->setNodeVisible("_defaultNode", false);
        item->setNodeVisible("_extraNode", true);
    }
    // Real candidates are drawn, not empty cells, so the full drawing of a filled thumbnail runs
    // over the two cells.
    prince->setStatus(SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(102, 0, 0, none, 0,
                                                                                     false, 1, false, false));
    piece->setStatus(SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(202, 0, 0, none, 0, false,
                                                                                    1, false, true));
    for (PartsBase* item : {static_cast<PartsBase*>(prince), static_cast<PartsBase*>(piece)}) {
        SCOPED_TRACE(item->getTypeName());
        // The node must exist in the layout, or the visibility checks below would say nothing
        // about it.
        ASSERT_NE(item->getObject("_extraNode"), nullptr);
        EXPECT_FALSE(item->getNodeVisible("_defaultNode"));
        EXPECT_TRUE(item->getNodeVisible("_extraNode"));
    }
}

// A badge shows only with a count above 0, on both thumbnails.
TEST_F(SupportThumbnailViewItemsTest, ABadgeShowsOnlyWithACountAboveZero) {
    auto* prince = dynamic_cast<SupportPrinceThumbnailViewItem*>(
        SupportPrinceThumbnailViewItem::createFromFile(nullptr));
    auto* piece = dynamic_cast<SupportMemopiThumbnailViewItem*>(
        SupportMemopiThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(prince, nullptr);
    ASSERT_NE(piece, nullptr);
    // setStatus takes a different Status type on each thumbnail, so the caller passes in the draw
    // step and a matching status. The status is taken by value, and the changes made here stay
    // inside the check.
    const auto check = [](PartsBase* item, auto draw, auto status) {
        SCOPED_TRACE(item->getTypeName());
        ASSERT_NE(item->getObject("node_badge"), nullptr);
        // The flag stays on for the whole loop, so only the count decides whether the badge shows.
        status.isBadge = true;
        // The order 0, 3, 0 gives hidden, shown, hidden; the last step fails if a badge once shown
        // is not hidden again.
        for (int count : {0, 3, 0}) {
            status.badgeCount = count;
            draw(status);
            EXPECT_EQ(item->getNodeVisible("node_badge"), count > 0) << count;
        }
    };
    // A default status names no prince or piece, so the badge does not depend on the cell being
    // filled.
    check(
        prince, [prince](const auto& s) { prince->setStatus(s); }, SupportPrinceThumbnailViewItem::Status{});
    check(
        piece, [piece](const auto& s) { piece->setStatus(s); }, SupportMemopiThumbnailViewItem::Status{});
}

// A sort type the caption table does not know shows the caption and leaves its text: 8 for a
// memory piece; 5 on a prince is the level.
TEST_F(SupportThumbnailViewItemsTest, TheCaptionShowsForEverySortAndKeepsItsTextForAnUnknownOne) {
    candidates();
    auto* piece = dynamic_cast<SupportMemopiThumbnailViewItem*>(
        SupportMemopiThumbnailViewItem::createFromFile(nullptr));
    ASSERT_NE(piece, nullptr);
    auto* face = dynamic_cast<MemopiFaceMini*>(piece->getObject("ccb_memopi"));
    ASSERT_NE(face, nullptr);
    auto* value = dynamic_cast<engine::Label*>(face->getObject("txt_statusValue"));
    ASSERT_NE(value, nullptr);
    value->setString("kept");
    SupportMemopiThumbnailViewItem::Status s;
    // Ids 202 and 12 match the rows from candidates (190 + 12 = 202), so the cell counts as filled
    // and its caption is not hidden as it is for an empty one.
    s.userMemoryPieceId = 202;
    s.memoryPieceId = 12;
    s.isStatusVisible = true;
    s.sortType = 8;
    piece->setStatus(s);
    EXPECT_TRUE(face->getNodeVisible("node_status"));
    EXPECT_EQ(value->getString(), "kept");
    // Sort type 1 is known, so the same label must now change. Without this step a label that is
    // never written would pass as well.
    s.sortType = 1;
    piece->setStatus(s);
    EXPECT_NE(value->getString(), "kept");
}

// With the direction lock, a support thumbnail's first move past 10 points only fixes the drag's
// axis: the page view gets the later sideways moves, and none across.
TEST_F(SupportThumbnailViewItemsTest, TheFirstLockedMoveOnlyFixesTheAxis) {
    // Held by a reference for the whole test, as the delegate's callback hands out the raw
    // pointer. The page is declared before the delegate, so it is destroyed after the callback
    // that captures it.
    engine::RefPtr<CountingPageView> page(engine::createAutoreleased<CountingPageView>());
    ASSERT_NE(page.get(), nullptr);
    engine::RefPtr<SupportThumbnailViewItemDelegate> delegate(SupportThumbnailViewItemDelegate::create());
    delegate->callbackGetPageView = [&page]() -> ImprovedPageView* { return page.get(); };
    // The rule under test applies only while the delegate reports the direction lock.
    delegate->callbackIsDirectionLock = [] { return true; };
    delegate->callbackIsPageViewPress = [] { return true; };
    // Both kinds of thumbnail run with the same delegate and page, as the drag rule must hold for
    // each.
    for (const bool prince : {true, false}) {
        SCOPED_TRACE(prince ? "prince" : "memory piece");
        SupportThumbnailViewItem* item = prince
                                             ? SupportPrinceThumbnailViewItem::createFromFile(delegate.get())
                                             : SupportMemopiThumbnailViewItem::createFromFile(delegate.get());
        ASSERT_NE(item, nullptr);
        // The touch lands on the select button, so the button is enabled before the drag starts.
        item->setButtonEnabled(true);
        item->setPosition(engine::Vec2(100, 200));
        engine::Director::getInstance()->getRunningScene()->addChild(item);
        // Lets the item settle on the scene before the button's place on the screen is worked out.
        frames(1);
        engine::Node* button = item->getObject("btn_select");
        ASSERT_NE(button, nullptr);
        // A node's position is given in its parent's space, so the parent does the conversion to
        // the point that is touched.
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        page->moved = 0;
        engine::input::touchBegan(1, at.x, at.y);
        // Thirty points sideways is past the threshold of 10, so this move fixes the axis as
        // horizontal and is not passed on.
        engine::input::touchMoved(1, at.x + 30, at.y);
        EXPECT_EQ(page->moved, 0) << "the first move decides only";
        // Five more points along the fixed axis reach the page view, and the count becomes 1.
        engine::input::touchMoved(1, at.x + 35, at.y);
        // This step goes 1 point sideways and 60 across. It is held back although the axis is
        // horizontal, so the count is still 1 at the end.
        engine::input::touchMoved(1, at.x + 36, at.y + 60);
        // The touch is ended before the item is removed, so touch 1 is free again for the second
        // thumbnail.
        engine::input::touchEnded(1, at.x + 36, at.y + 60);
        EXPECT_EQ(page->moved, 1);
        item->removeFromParent();
        frames(1);
    }
}

} // namespace
