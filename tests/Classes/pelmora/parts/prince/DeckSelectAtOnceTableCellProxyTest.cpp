// The deck page stand-in: a repeat of the last recorded operation is dropped, decks compare
// without their number, and the recorded operations run in order on the cell once it comes.
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCellProxy.h"

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Ref.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

class DeckSelectAtOnceTableCellProxyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        MAppConfig c;
        // The tests address thumbnails up to slot 5, so the deck size is set to match.
        c.name = "card_deck_max_cards_count";
        c.val = "5";
        MAppConfigDao::updateEntity(c);
        proxy = DeckSelectAtOnceTableCellProxy::create();
        scene->addChild(proxy);
    }
    void TearDown() override {
        // The proxy goes first, and one frame passes, while the data and the loaders its cell came
        // from still exist.
        proxy->removeFromParent();
        frames(1);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
    }
    // Builds a deck with a single leader card in slot 1. The name is fixed, so two such decks can
    // differ only in number and leader: deck(1, 11) and deck(2, 11) count as the same drawing,
    // deck(1, 12) does not.
    static TUserDeck deck(int deckNo, std::int64_t leader) {
        TUserDeck d;
        d.deckNo = deckNo;
        d.deckName = "main";
        TUserDeckCard c;
        c.slotNo = 1;
        c.userCardId = leader;
        c.leaderFlg = 1;
        d.deckCardList.push_back(c);
        return d;
    }
    DeckSelectAtOnceTableCellProxy* proxy = nullptr;
};

// A command answers true only for a record of its own kind that matches its own; decks compare
// without their number.
TEST_F(DeckSelectAtOnceTableCellProxyTest, ACommandMatchesOnlyARecordOfItsKindAndValue) {
    // The commands are built by hand, without the proxy, so isEqual is tested apart from the
    // recording.
    CmdParam<Param_resetDeckView> reset(Param_resetDeckView{});
    CmdParam<Param_changeView> princes(Param_changeView{true});
    CmdParam<Param_setDispData> drawn(Param_setDispData{deck(1, 11), nullptr});
    const struct {
        const char* what;
        bool answer;
        bool expected;
    } cases[] = {
        {"reset, reset", reset.isEqual(Param_resetDeckView{}), true},
        {"reset, view", reset.isEqual(Param_changeView{true}), false},
        {"view, same view", princes.isEqual(Param_changeView{true}), true},
        {"view, other view", princes.isEqual(Param_changeView{false}), false},
        {"deck, deck of another number", drawn.isEqual(Param_setDispData{deck(2, 11), nullptr}), true},
        {"deck, another leader", drawn.isEqual(Param_setDispData{deck(1, 12), nullptr}), false},
        {"deck, reset", drawn.isEqual(Param_resetDeckView{}), false},
    };
    // The answers were already computed when the table was initialised. The loop only compares
    // them, and a mismatch does not stop the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.what;
}

// Only the last recorded command is compared: A, B, A keeps all three, so the replay ends on A.
TEST_F(DeckSelectAtOnceTableCellProxyTest, ARecordIsComparedWithTheLastOneOnly) {
    proxy->record(Param_setNodeSelectVisible{2, true, true});
    proxy->record(Param_setNodeSelectVisible{2, false, true});
    // This equals the first record but not the one just before it, so it has to be kept. If it
    // were dropped as a repeat of the first, the replay would end on false and slot 2 would come
    // up unselected.
    proxy->record(Param_setNodeSelectVisible{2, true, true});
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    proxy->attachCell(cell);
    auto* slot2 = dynamic_cast<PrinceThumbnailViewItem*>(cell->getObject("prince_thumbnail2"));
    ASSERT_NE(slot2, nullptr);
    EXPECT_TRUE(slot2->getStatus().selectedImage);
}

// A page never shown keeps its commands until it goes; they go with it without being run,
// not even on a cell already laid under it.
TEST_F(DeckSelectAtOnceTableCellProxyTest, AProxyDestroyedWithItsRecordsRunsNone) {
    TUserCard card;
    card.userCardId = 31;
    card.cardId = 101;
    TUserCardDao::updateEntity(card);
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    // The page holds the cell as its child and will be destroyed below. This extra reference keeps
    // the cell alive so that it can still be inspected afterwards.
    engine::RefPtr<DeckSelectAtOnceTableCell> kept(cell);
    auto* page = DeckSelectAtOnceTableCellProxy::create();
    scene->addChild(page);
    page->addChild(cell);
    // The cell is a child of the page, but attachCell is never called, so both records stay
    // queued.
    page->record(Param_setDispDataTuserCardAt{2, 31, card, deck(1, 11), nullptr, nullptr});
    page->record(Param_setNodeSelectVisible{2, true, true});
    page->removeFromParent();
    frames(1);
    // A parent of null shows that the page itself was destroyed, not just taken out of the scene.
    // From here on the page pointer must not be used.
    EXPECT_EQ(cell->getParent(), nullptr) << "the page is gone";
    auto* slot2 = dynamic_cast<PrinceThumbnailViewItem*>(cell->getObject("prince_thumbnail2"));
    ASSERT_NE(slot2, nullptr);
    // 31 is the card id in the first record, so finding it here would mean that the queue was run
    // on the way out.
    EXPECT_NE(slot2->getStatus().userCardId, 31);
    EXPECT_FALSE(slot2->getStatus().selectedImage);
}

TEST_F(DeckSelectAtOnceTableCellProxyTest, TheCellReplaysTheRecordsInOrderAndThenIsCalledDirectly) {
    TUserCard card;
    card.userCardId = 31;
    card.cardId = 101;
    TUserCardDao::updateEntity(card);
    // The same slot is given user card 0 and then 31. The two records differ, so neither is
    // dropped, and only a replay in recorded order leaves 31 on the thumbnail.
    proxy->record(Param_setDispDataTuserCardAt{2, 0, card, deck(1, 11), nullptr, nullptr});
    proxy->record(Param_setDispDataTuserCardAt{2, 31, card, deck(1, 11), nullptr, nullptr});
    proxy->record(Param_setNodeSelectVisible{2, true, true});

    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    // Laying the cell under the proxy is not enough to start the replay. The flag is still false
    // here and turns true with attachCell.
    EXPECT_FALSE(proxy->_isGeneratingCell);
    proxy->attachCell(cell);
    EXPECT_TRUE(proxy->_isGeneratingCell);
    auto* slot2 = dynamic_cast<PrinceThumbnailViewItem*>(cell->getObject("prince_thumbnail2"));
    ASSERT_NE(slot2, nullptr);
    EXPECT_EQ(slot2->getStatus().userCardId, 31);
    EXPECT_TRUE(slot2->getStatus().selectedImage) << "the later record decides";

    // No second attachCell follows, so the change can only show if record passes it straight to
    // the cell.
    proxy->record(Param_setNodeSelectVisible{2, false, true});
    EXPECT_FALSE(slot2->getStatus().selectedImage) << "called directly once the cell is there";
}

TEST_F(DeckSelectAtOnceTableCellProxyTest, TheCellPutsTheChosenKindWhereThePrincesWereLaidOut) {
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    engine::Node* princeNode = cell->getObject("princeNode");
    engine::Node* memopiNode = cell->getObject("memopiNode");
    ASSERT_NE(princeNode, nullptr);
    ASSERT_NE(memopiNode, nullptr);
    // Both positions are read before the first changeView, because they are the reference for
    // every later check.
    const engine::Vec2 princeAt = princeNode->getPosition();
    const engine::Vec2 memopiAt = memopiNode->getPosition();
    // False brings the pieces forward: their node takes the princes' place at z-order 100, the
    // princes' node takes the pieces' place, and the princes' member node shrinks to half its
    // width.
    cell->changeView(false);
    EXPECT_EQ(memopiNode->getPosition(), princeAt);
    EXPECT_EQ(princeNode->getPosition(), memopiAt);
    EXPECT_EQ(memopiNode->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(cell->getObject("_deckMemberNode1")->getScaleX(), 0.5f);
    // The second call repeats the first on purpose. Code that merely swapped the two positions on
    // each call would be back in the piece view after it.
    cell->changeView(true);
    cell->changeView(true);
    EXPECT_EQ(princeNode->getPosition(), princeAt);
    EXPECT_EQ(memopiNode->getPosition(), memopiAt);
    EXPECT_FLOAT_EQ(cell->getObject("_deckMemopiNode1")->getScaleX(), 0.5f);
}

TEST_F(DeckSelectAtOnceTableCellProxyTest, TheRecordedTotalsReachTheCellsTotalsNode) {
    // One total is above its reference and one below: 1200 against 1000 must show the up mark, 300
    // against 400 the down mark. The labels show the current values, not the differences of 200
    // and 100.
    DeckTotalStatus current, reference;
    current.totalHp = 1200;
    current.totalRecovery = 300;
    reference.totalHp = 1000;
    reference.totalRecovery = 400;
    proxy->record(Param_recalcTotalStatus{current, reference});
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    proxy->attachCell(cell);
    auto* totals = dynamic_cast<DeckTotalStatusNode*>(cell->getObject("_deckTotalStatusNode"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->getText("_totalHpLabel"), "1200");
    EXPECT_TRUE(totals->getNodeVisible("_totalHpUpMark"));
    EXPECT_EQ(totals->getText("_totalRecoveryLabel"), "300");
    EXPECT_TRUE(totals->getNodeVisible("_totalRecoveryDownMark"));
}

// A deck drawn on the page: a filled slot shows its card or piece; an emptied prince slot gets
// the empty status without a slot number, an emptied piece slot keeps its own; slots the deck
// does not list keep the empty status of their number. Every thumbnail's pager is the page's.
TEST_F(DeckSelectAtOnceTableCellProxyTest, ADeckDrawsItsSlotsAndTheirEmptyOnes) {
    // The deck refers to its card and piece by id only, 31 and 44, so their rows are stored before
    // the deck is drawn.
    TUserCard card;
    card.userCardId = 31;
    card.cardId = 101;
    TUserCardDao::updateEntity(card);
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 44;
    piece.memoryPieceId = 7;
    TUserMemoryPieceDao::updateEntity(piece);
    TUserDeck d = deck(1, 31);
    // Slot 3 is listed in the deck but is given no card id. That sets an emptied slot apart from
    // slot 2, which the deck does not list at all.
    TUserDeckCard emptied;
    emptied.slotNo = 3;
    d.deckCardList.push_back(emptied);
    // Piece slot 2 is emptied and slot 4 is filled with piece 44. Both ids are spelled as
    // std::int64_t because the braced list needs pairs of one type.
    for (auto [slot, id] : {std::pair{2, std::int64_t{0}}, std::pair{4, std::int64_t{44}}}) {
        TUserDeckMemoryPiece p;
        p.slotNo = slot;
        p.userMemoryPieceId = id;
        d.deckMemoryPieceList.push_back(p);
    }
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    // The pager is never put in the scene. Only its pointer is compared, and no frame runs before
    // the checks.
    ImprovedPageView* pager = ImprovedPageView::create();
    cell->setDispData(d, pager);

    // The slot picks the thumbnail, while statusSlot is the number its status must hold. They
    // differ only for the emptied prince slot, 3 against 0.
    struct Case {
        bool prince;
        int slot;
        std::int64_t shownId;
        int statusSlot;
    };
    const Case cases[] = {
        {true, 1, 31, 1},  {true, 3, 0, 0},  {true, 2, 0, 2},  // filled, emptied, unlisted
        {false, 4, 44, 4}, {false, 2, 0, 2}, {false, 5, 0, 5}, // filled, emptied, unlisted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.prince ? "prince slot " : "piece slot ") + std::to_string(c.slot));
        if (c.prince) {
            auto* item = dynamic_cast<PrinceThumbnailViewItem*>(
                cell->getObject(("prince_thumbnail" + std::to_string(c.slot)).c_str()));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getStatus().userCardId, c.shownId);
            EXPECT_EQ(item->getStatus().slotNo, c.statusSlot);
            ASSERT_NE(item->getDelegate(), nullptr);
            EXPECT_EQ(item->getDelegate()->getPageView(), pager);
        } else {
            auto* item = dynamic_cast<MemopiThumbnailViewItem*>(
                cell->getObject(("memopi_thumbnail" + std::to_string(c.slot)).c_str()));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getStatus().userMemoryPieceId, c.shownId);
            EXPECT_EQ(item->getStatus().slotNo, c.statusSlot);
            ASSERT_NE(item->getDelegate(), nullptr);
            EXPECT_EQ(item->getDelegate()->getPageView(), pager);
        }
    }
}

// Taps and long taps on the thumbnails reach the callback of their kind with the slot number;
// without one stored nothing is called.
TEST_F(DeckSelectAtOnceTableCellProxyTest, ThumbnailTapsReachTheirCallbackWithTheSlot) {
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    // The deck is empty, so the slot numbers reported below cannot come from its cards or pieces.
    cell->setDispData(TUserDeck(), nullptr);

    std::vector<std::string> calls;
    // Returns a callback that logs its kind and slot, for example "prince tap 2". A null item
    // would log "prince tap null 2" and fail the comparison.
    auto princeRecorder = [&calls](const char* kind) {
        return [&calls, kind](PrinceThumbnailViewItem* item, int slot) {
            calls.push_back(std::string(kind) + (item ? " " : " null ") + std::to_string(slot));
        };
    };
    // The same recorder for pieces; it is separate because the callback takes another item type.
    auto pieceRecorder = [&calls](const char* kind) {
        return [&calls, kind](MemopiThumbnailViewItem* item, int slot) {
            calls.push_back(std::string(kind) + (item ? " " : " null ") + std::to_string(slot));
        };
    };
    struct Case {
        const char* member;
        bool longTap;
        bool withCallbacks;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"prince_thumbnail2", false, true, {"prince tap 2"}},
        {"prince_thumbnail4", true, true, {"prince long 4"}},
        {"memopi_thumbnail3", false, true, {"piece tap 3"}},
        {"memopi_thumbnail5", true, true, {"piece long 5"}},
        {"prince_thumbnail2", false, false, {}},
        {"memopi_thumbnail5", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + (c.longTap ? " long" : " tap") +
                     (c.withCallbacks ? "" : " without callbacks"));
        // The log is shared by all the cases, so the entries of the previous one have to go.
        calls.clear();
        using Prince = DeckSelectAtOnceTableCell::PrinceCallback;
        using Piece = DeckSelectAtOnceTableCell::MemopiCallback;
        // All four callbacks are set again for each case, since the cell is shared. An empty
        // function takes away the one stored before, which the last two cases rely on. With all
        // four stored, a gesture sent to the wrong one shows up as a wrong kind in the log.
        cell->setPrinceTapCallback(c.withCallbacks ? Prince(princeRecorder("prince tap")) : Prince());
        cell->setPrinceLongTapCallback(c.withCallbacks ? Prince(princeRecorder("prince long")) : Prince());
        cell->setMemopiTapCallback(c.withCallbacks ? Piece(pieceRecorder("piece tap")) : Piece());
        cell->setMemopiLongTapCallback(c.withCallbacks ? Piece(pieceRecorder("piece long")) : Piece());
        // The cast goes to the common base, so one path serves prince and piece thumbnails alike.
        auto* item = dynamic_cast<ThumbnailViewItem*>(cell->getObject(c.member));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->getDelegate(), nullptr);
        auto& gesture = c.longTap ? item->getDelegate()->onLongTap : item->getDelegate()->onTap;
        // The delegate's gesture must be set even when the cell has no callback stored. Calling an
        // empty std::function would throw, so this is asserted before the call.
        ASSERT_TRUE(gesture);
        gesture(item, 0, 0);
        EXPECT_EQ(calls, c.expected);
    }
}

} // namespace
